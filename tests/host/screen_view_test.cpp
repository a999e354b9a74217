// The screen pictures drawn from small trees: the visit's order and
// visibility, transforms, cascaded opacity, blending, clips, progress
// timers, decoded textures with flips, labels' text and its alignment.
#include "host/screen_view.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/engine/engine.h"
#include "support/fresh_platform.h"

namespace {

using testing_support::FreshPlatform;

// One engine unit is one pixel in these pictures, so picture row r shows engine y from 63 - r to
// 64 - r: row 60, sampled often below, is the strip y 3..4.
constexpr int kW = 64, kH = 64;

// Alpha is left out of the comparison. The channels are int so that a stream prints them as
// numbers, where a uint8_t would come out as a character.
struct Px {
    int r, g, b;
    bool operator==(const Px&) const = default;
};

// GoogleTest finds this by the type's namespace and uses it to print both pixels when an EXPECT_EQ
// fails.
std::ostream& operator<<(std::ostream& o, const Px& p) { return o << "(" << p.r << "," << p.g << "," << p.b << ")"; }

// Picture pixel at (x, y), y counted from the picture's top.
Px at(const PngImage& img, int x, int y) {
    // Rows are stored one after another from the top, four bytes a pixel: in a 64-wide picture (2,
    // 62) starts at (62 * 64 + 2) * 4 = 15880. Nothing checks the range, so x and y must lie
    // inside the picture.
    const std::uint8_t* p = &img.rgba[(std::size_t(y) * std::size_t(img.width) + std::size_t(x)) * 4];
    return Px{p[0], p[1], p[2]};
}

// A solid square of a colour, anchored at its lower-left corner.
eng::LayerColor* square(eng::Color3B c, float x, float y, float size, std::uint8_t alpha = 255) {
    auto* l = eng::LayerColor::create(eng::Color4B(c.r, c.g, c.b, alpha), size, size);
    l->setPosition(x, y);
    return l;
}

class ScreenViewTest : public FreshPlatform {
protected:
    // The platform is set up before the screen view is reset and the first node made; TearDown
    // undoes the steps in reverse.
    void SetUp() override {
        FreshPlatform::SetUp();
        screen::ResetScreenView();
        root = eng::Node::create();
        // The fixture holds its own reference to the root, which keeps it valid until TearDown
        // gives it back.
        root->retain();
    }
    void TearDown() override {
        root->release();
        screen::ResetScreenView();
        FreshPlatform::TearDown();
    }
    // Draws the tree as it stands at the call. A picture taken earlier does not follow later
    // changes, so the tests draw again after each one.
    PngImage draw() const { return screen::DrawTree(root, kW, kH); }
    // A 2 x 1 PNG in the asset folder: red on the left, blue on the right.
    std::string redBluePng() const {
        PngImage img;
        img.width = 2, img.height = 1;
        img.rgba = {255, 0, 0, 255, 0, 0, 255, 255};
        std::string error;
        std::filesystem::create_directories(assets());
        // EXPECT rather than ASSERT, because an ASSERT returns without a value and does not
        // compile in a function that returns a string.
        EXPECT_TRUE(PngWrite((assets() / "rb.png").string(), img, error)) << error;
        return "rb.png";
    }
    eng::Node* root = nullptr;
};

const eng::Color3B kRed(255, 0, 0), kGreen(0, 255, 0), kBlue(0, 0, 255);

TEST_F(ScreenViewTest, ChildrenBelowZeroFirstThenTheNodeThenTheRestAndHiddenOnesNot) {
    // Engine y runs up, the picture's down: a square at y 0..16 fills rows 48..63.
    auto* parent = square(kGreen, 0, 0, 16);
    root->addChild(parent);
    parent->addChild(square(kRed, 0, 0, 8), -1);   // under the parent: hidden by it
    parent->addChild(square(kBlue, 8, 0, 8), 1);   // over it
    auto* hidden = square(kRed, 0, 8, 8);
    parent->addChild(hidden, 2);
    hidden->setVisible(false);
    const PngImage img = draw();
    // (2, 62) is y 1..2, inside both the red child and the green parent, so green shows only if
    // the child was drawn first.
    EXPECT_EQ(at(img, 2, 62), (Px{0, 255, 0})) << "the parent over its child at z -1";
    EXPECT_EQ(at(img, 12, 62), (Px{0, 0, 255})) << "the child at z 1 over the parent";
    EXPECT_EQ(at(img, 2, 50), (Px{0, 255, 0})) << "a hidden child draws nothing";
    EXPECT_EQ(at(img, 30, 62), (Px{0, 0, 0})) << "outside every square";

    // Reordering within the parent changes what shows.
    parent->reorderChild(parent->getChildren().back(), -2);
    // Visible again, so only the order can hide it: at its old z of 2 the red would cover (2, 50).
    hidden->setVisible(true);
    EXPECT_EQ(at(draw(), 2, 50), (Px{0, 255, 0})) << "now under the parent";
}

TEST_F(ScreenViewTest, PositionAnchorScaleAndRotationPlaceTheContent) {
    auto* bar = square(kRed, 0, 0, 10);
    bar->setContentSize(eng::Size(20, 4));
    // Without this the layer is placed by its lower-left corner, as square() relies on, and the
    // anchor would not centre it.
    bar->ignoreAnchorPointForPosition(false);
    bar->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    bar->setPosition(32, 32);
    root->addChild(bar);
    PngImage img = draw();
    // Centred on (32, 32), the bar spans x 22..42 and y 30..34, which is rows 30 to 33; (23, 31)
    // is just inside its left end.
    EXPECT_EQ(at(img, 23, 31), (Px{255, 0, 0})) << "20 wide about the centre";
    EXPECT_EQ(at(img, 32, 27), (Px{0, 0, 0})) << "4 high";
    bar->setRotation(90);
    img = draw();
    // A quarter turn swaps the extents to x 30..34 and rows 22 to 41, so the old left end is now
    // empty.
    EXPECT_EQ(at(img, 32, 23), (Px{255, 0, 0})) << "turned upright";
    EXPECT_EQ(at(img, 23, 31), (Px{0, 0, 0}));
    bar->setRotation(0);
    bar->setScale(2, 1);
    // Scaled about its centre it spans x 12..52, and column 13 is covered for the first time.
    EXPECT_EQ(at(draw(), 13, 31), (Px{255, 0, 0})) << "twice as wide";
}

TEST_F(ScreenViewTest, CascadedOpacityAndColourAndTheAdditiveBlend) {
    auto* under = square(kRed, 0, 0, 32);
    root->addChild(under);
    auto* parent = eng::Node::create();
    // The opacity is set on the parent, not on the square; without the cascade the blue would stay
    // solid.
    parent->setCascadeOpacityEnabled(true);
    root->addChild(parent);
    parent->addChild(square(kBlue, 0, 0, 16));
    parent->setOpacity(128);
    // Blue at 128/255 over red gives 255 * 127/255 = 127 red and 128 blue; the tolerance of 2
    // leaves room for rounding.
    const Px half = at(draw(), 4, 60);
    EXPECT_NEAR(half.r, 127, 2);
    EXPECT_NEAR(half.b, 128, 2);

    parent->setOpacity(255);
    auto* sprite = eng::Sprite::createWithTexture(eng::Texture2D::create("none", 8, 8));
    ASSERT_NE(sprite, nullptr);
    sprite->setAnchorPoint(eng::Vec2::ZERO);
    sprite->setPosition(20, 0);
    sprite->setBlendFunc(eng::BlendFunc::ADDITIVE);
    root->addChild(sprite);
    // The sprite covers x 20..28 on top of the red square. Red is already full and the sum stops
    // at 255, while the sprite's other channels show through.
    const Px added = at(draw(), 24, 60);
    EXPECT_EQ(added.r, 255) << "added to the red under it, never darker";
    EXPECT_GT(added.g + added.b, 0);
}

TEST_F(ScreenViewTest, AClipAndAScrollViewKeepTheirChildrenInside) {
    auto* clip = eng::ClippingRectangleNode::create(eng::Rect(0, 0, 10, 10));
    root->addChild(clip);
    clip->addChild(square(kGreen, 0, 0, 30));
    PngImage img = draw();
    EXPECT_EQ(at(img, 5, 60), (Px{0, 255, 0}));
    EXPECT_EQ(at(img, 15, 60), (Px{0, 0, 0})) << "clipped away";
    // The same pixel turns green once clipping is off, which proves that the clip, not the
    // square's size, had hidden it.
    clip->setClippingEnabled(false);
    EXPECT_EQ(at(draw(), 15, 60), (Px{0, 255, 0}));

    root->removeAllChildren();
    auto* view = eng::ScrollView::create(eng::Size(20, 20));
    view->setPosition(30, 30);
    view->setClippingToBounds(true);
    root->addChild(view);
    // Content goes into the view's container. The 40-unit square would reach x 70, but the view
    // ends at x 50, so column 55 must stay empty.
    view->getContainer()->addChild(square(kBlue, 0, 0, 40));
    img = draw();
    EXPECT_EQ(at(img, 40, 25), (Px{0, 0, 255}));
    EXPECT_EQ(at(img, 55, 25), (Px{0, 0, 0})) << "past the view's width";
}

TEST_F(ScreenViewTest, ProgressBarsAndWedgesShowTheirShare) {
    auto* bar = eng::ProgressTimer::create(eng::Sprite::createWithTexture(eng::Texture2D::create("gauge", 40, 10)));
    bar->setType(eng::ProgressTimer::Type::BAR);
    bar->setMidpoint(eng::Vec2(0, 0));
    // Only the width follows the percentage, growing from the midpoint at the left edge: 50 of 40
    // units fills x 0..20 at full height.
    bar->setBarChangeRate(eng::Vec2(1, 0));
    bar->setAnchorPoint(eng::Vec2::ZERO);
    bar->setPosition(0, 0);
    bar->setPercentage(50);
    root->addChild(bar);
    PngImage img = draw();
    // The texture is a placeholder, so the test asks only that something is drawn, not which
    // colour.
    EXPECT_NE(at(img, 10, 60), (Px{0, 0, 0})) << "the left half";
    EXPECT_EQ(at(img, 30, 60), (Px{0, 0, 0})) << "the right half empty";

    bar->setType(eng::ProgressTimer::Type::RADIAL);
    bar->setMidpoint(eng::Vec2(0.5f, 0.5f));
    // The centre is (20, 5). The three samples lie in different quarters around it, and only the
    // one up and to the right falls in the wedge.
    bar->setPercentage(25);  // twelve to three o'clock
    img = draw();
    EXPECT_NE(at(img, 25, 56), (Px{0, 0, 0})) << "up and right of the centre";
    EXPECT_EQ(at(img, 15, 56), (Px{0, 0, 0})) << "up and left";
    EXPECT_EQ(at(img, 25, 62), (Px{0, 0, 0})) << "down and right";
}

TEST_F(ScreenViewTest, APngInTheAssetFolderIsDecodedWithItsFlipsAndOtherTexturesArePlaceholders) {
    auto* s = eng::Sprite::create(redBluePng());
    ASSERT_NE(s, nullptr);
    s->setAnchorPoint(eng::Vec2::ZERO);
    // Each source pixel becomes an 8 x 8 block: red over x 0..8, blue over x 8..16.
    s->setScale(8);
    root->addChild(s);
    PngImage img = draw();
    EXPECT_EQ(at(img, 3, 60), (Px{255, 0, 0}));
    EXPECT_EQ(at(img, 12, 60), (Px{0, 0, 255}));
    s->setFlippedX(true);
    img = draw();
    EXPECT_EQ(at(img, 3, 60), (Px{0, 0, 255})) << "mirrored";
    // The tint multiplies channel by channel: blue (0, 0, 255) is unchanged, red (255, 0, 0)
    // becomes black. The flip still holds, so the red half is now on the right.
    s->setColor(eng::Color3B(0, 255, 255));
    EXPECT_EQ(at(draw(), 3, 60), (Px{0, 0, 255})) << "the tint keeps blue";
    EXPECT_EQ(at(draw(), 12, 60), (Px{0, 0, 0})) << "and takes the red";

    // The same name never found as a file: a box with a darker outline.
    root->removeAllChildren();
    auto* stand = eng::Sprite::createWithTexture(eng::Texture2D::create("stand_in", 30, 30));
    stand->setAnchorPoint(eng::Vec2::ZERO);
    stand->setPosition(10, 10);
    root->addChild(stand);
    img = draw();
    // The box spans x 10..40, so column 10 is its outline and column 25 its inside.
    const Px fill = at(img, 25, 48), edge = at(img, 10, 48);  // below the name
    EXPECT_NE(fill, (Px{0, 0, 0}));
    EXPECT_LT(edge.r + edge.g + edge.b, fill.r + fill.g + fill.b) << "the outline is darker";
    EXPECT_EQ(at(img, 5, 48), (Px{0, 0, 0}));
}

TEST_F(ScreenViewTest, LabelsDrawTheirTextInsideTheirBoxAsAligned) {
    // Where the white ink falls in a row band: the leftmost and rightmost columns.
    auto inkColumns = [](const PngImage& img, int& left, int& right) {
        // These starting values survive a picture without ink, so right == -1 means that nothing
        // was found.
        left = img.width, right = -1;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x)
                if (at(img, x, y).r > 128) left = std::min(left, x), right = std::max(right, x);
    };
    auto* l = eng::Label::createWithSystemFont("II", "Arial", 12, eng::Size(60, 20), eng::TextHAlignment::LEFT,
                                               eng::TextVAlignment::CENTER);
    l->setAnchorPoint(eng::Vec2::ZERO);
    l->setPosition(2, 20);
    root->addChild(l);
    int left = 0, right = 0;
    inkColumns(draw(), left, right);
    ASSERT_GE(right, 0) << "the text is drawn";
    // The box spans x 2..62, so left-aligned ink must start within six columns of its edge;
    // right-aligned ink must end past column 52.
    EXPECT_LT(left, 8);
    l->setHorizontalAlignment(eng::TextHAlignment::RIGHT);
    inkColumns(draw(), left, right);
    EXPECT_GT(right, 52);
    EXPECT_LE(right, 62) << "inside the box";
    l->setString("");
    inkColumns(draw(), left, right);
    EXPECT_EQ(right, -1) << "no text, no ink";
}

}  // namespace

namespace {

TEST_F(ScreenViewTest, ARenderTextureShowsWhatWasDrawnIntoItWhereItStood) {
    auto* rt = eng::RenderTexture::create(40, 40);
    ASSERT_NE(rt, nullptr);
    root->addChild(rt);
    auto* drawn = eng::Sprite::createWithTexture(eng::Texture2D::create("outline", 10, 10));
    drawn->setPosition(30, 30);
    // The sprite is never added to the root, so it can reach the picture only through what the
    // texture takes in between begin and end.
    rt->begin();
    rt->visitNode(drawn);
    rt->end();
    const PngImage img = draw();
    // The 16-unit box of a frame not in the cache, centred on (30, 30).
    EXPECT_NE(at(img, 30, 64 - 30), (Px{0, 0, 0}));
    EXPECT_EQ(at(img, 10, 64 - 10), (Px{0, 0, 0})) << "nothing where nothing was drawn";
}

}  // namespace
