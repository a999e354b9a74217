/*
 * Drives CRSprite as a touch control: its press look and flash, click sounds, radio groups, frame
 * swaps, creation guard and hit area, and at the end the texture hand-over of CRAsyncSprite. The
 * fixture registers the frames and runs a layer that records handler calls and sounds. Tests make
 * buttons through that layer or by hand, touch them at fixed window points and step the frame
 * loop. New sprites start guarded, so a test steps past the guard before it touches anything.
 */
#include "ui/cr_sprite.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/base/files.h"
#include "platform/engine/engine_fixture.h"
#include "support/ui_fixture.h"
#include "ui/core_layer.h"

namespace {

using testing_support::UiFixture;
using Names = std::vector<std::string>;

class CRSpriteTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        for (const char* name : {"btn", "sw0", "sw1", "ra0", "ra1"}) addFrame(name);
        // The rb pair lies 200 to the right of the others, so each of the two touch points meets
        // one set of frames.
        addFrame("rb0", {300, 900});
        addFrame("rb1", {300, 900});
        runLayer();
    }
    // Middles of the frames in window points: left edge, margin 64 and half the width of 80, so
    // 100 + 64 + 40 = 204 and 300 + 64 + 40 = 404.
    static constexpr eng::Vec2 kOnBtn{204, 930}, kOnB{404, 930};
    // A radio of the frame pair name0/name1 under parent, off.
    CRSprite* radio(eng::Node* parent, const std::string& name, int group) {
        CRSprite* r = CRSprite::createWithSpriteFrameName(name + "0");
        // The group number sits in the bits from 12 up, above the kind 0x41.
        r->setTarget(layer, press(), release(), 0x41 | group << 12);
        r->setFrameName(name + "0");
        r->setOff(true);
        parent->addChild(r);
        // A radio made by hand has to be registered with the layer; the add methods do that
        // themselves.
        layer->registerButton(r);
        return r;
    }
};

TEST_F(CRSpriteTest, PressedLookGrowsTheHolderAndItsLabelsInThreeFrames) {
    CRSprite::m_scaleBigger = 1.01f;
    const int tag = layer->addButtonCenter("btn", 0, press(), release());
    eng::Node* holder = layer->getChildByTag(tag);
    eng::Node* label = eng::Node::create();
    label->setPosition(100, 0);
    holder->addChild(label, 0, CoreLayer::kFirstLabelTag);
    step(20);
    // Taken relative to the holder: the label is its child, so its distance must grow by the same
    // factor as the picture.
    const eng::Vec2 before = label->convertToWorldSpace(eng::Vec2::ZERO) - holder->getPosition();
    down(kOnBtn);
    step();
    // A second press look while one runs does not start it again.
    eng::Action* running = holder->getActionByTag(CRSprite::kTagPressed);
    ASSERT_NE(running, nullptr);
    layer->getButton(tag)->bigger();
    EXPECT_EQ(holder->getActionByTag(CRSprite::kTagPressed), running);
    step();
    EXPECT_LT(holder->getScale(), 1.01f);
    step();
    EXPECT_FLOAT_EQ(holder->getScale(), 1.01f);
    const eng::Vec2 after = label->convertToWorldSpace(eng::Vec2::ZERO) - holder->getPosition();
    EXPECT_NEAR(after.x, before.x * 1.01f, 1e-3);
    up(kOnBtn);
    step(10);
    EXPECT_FLOAT_EQ(holder->getScale(), 1);
}

TEST_F(CRSpriteTest, StartFlashGhostFadesOutWhileItsCarrierGrows) {
    const int tag = layer->addButtonCenter("btn", 0, press(), release(), true);
    eng::Node* holder = layer->getChildByTag(tag);
    CRSprite* b = layer->getButton(tag);
    step(20);
    tap(kOnBtn);
    eng::Node* carrier = nullptr;
    // The test holds no tag for the flash's carrier, so it is found by its draw order.
    for (eng::Node* child : holder->getChildren())
        if (child->getLocalZOrder() == 1000) carrier = child;
    ASSERT_NE(carrier, nullptr);
    ASSERT_EQ(carrier->getChildrenCount(), 1u);
    auto* ghost = dynamic_cast<eng::Sprite*>(carrier->getChildren()[0]);
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(ghost->getSpriteFrame(), b->getSpriteFrame());
    EXPECT_EQ(ghost->getPosition(), b->getPosition());
    EXPECT_EQ(ghost->getAnchorPoint(), b->getAnchorPoint());
    EXPECT_EQ(ghost->getBlendFunc(), eng::BlendFunc::ADDITIVE);
    EXPECT_EQ(ghost->getOpacity(), 204);
    step(35);
    EXPECT_EQ(carrier->getChildrenCount(), 1u);
    EXPECT_LT(ghost->getOpacity(), 20);
    step();
    // The ghost goes on the 36th frame after the tap. Its carrier stays under the holder, empty
    // and at its final size.
    EXPECT_EQ(carrier->getChildrenCount(), 0u);
    EXPECT_FLOAT_EQ(carrier->getScale(), 1.05f);
    EXPECT_EQ(sounds(), (Names{"eff_btn"}));
}

TEST_F(CRSpriteTest, ClickSounds) {
    platform::Files::instance().registerAsset("ihd/whole.png", engine_test::pngHeader(4, 4));
    struct Case {
        const char* name;
        // A function, not a ready button, because every case runs on a fresh layer and must create
        // its button after that layer starts.
        std::function<CRSprite*()> make;
        Names heard;
        int calls;  // handler calls after a tap
    };
    // Sound number 0 silences a scale button but not the whole-screen one, and a scale button
    // without callbacks is silent by itself. Two calls mean a press and a release; the slider
    // gives none for a plain tap.
    const Case cases[] = {
        {"scale button", [&] { return layer->getButton(layer->addButtonCenter("btn", 0, press(), release())); },
         {"eff_btn"}, 2},
        {"sound number 0",
         [&] {
             CRSprite* b = layer->getButton(layer->addButtonCenter("btn", 0, press(), release()));
             b->setEffectSoundNum(0);
             return b;
         },
         {}, 2},
        {"no callbacks", [&] { return layer->getButton(layer->addButtonCenter("btn", 0, nullptr, nullptr)); }, {}, 0},
        {"whole screen, holder-relative, sound number 0",
         [&] {
             CRSprite* b = layer->getButton(layer->addButtonWhole(nullptr, nullptr));
             b->setEffectSoundNum(0);
             return b;
         },
         {"eff_btn"}, 0},
        {"picture button", [&] { return layer->getButton(layer->addPictureCenter("btn", 0, press(), release(), 0)); },
         {}, 2},
        {"frame swap", [&] { return layer->getButton(layer->addImageCenter("sw0", 0, press(), release())); }, {}, 2},
        {"slider", [&] { return layer->getButton(layer->addSliderCenter("btn", 0, press(), release())); }, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runLayer();
        c.make();
        // One wait serves all kinds: the picture button test uses the same 61 frames, while 20 do
        // for a scale button.
        step(61);
        clearSounds();
        tap(kOnBtn);
        step(10);
        EXPECT_EQ(sounds(), c.heard);
        EXPECT_EQ(layer->calls.size(), std::size_t(c.calls));
    }

    // A decorative button is never touched, and silent even when chosen by hand.
    runLayer();
    CRSprite* decorative = layer->getButton(layer->addButtonCenter("btn", 0, press(), none()));
    step(20);
    clearSounds();
    tap(kOnBtn);
    decorative->choice();
    step(10);
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(layer->calls.size(), 1u);  // the press handler of the hand-made choice
}

TEST_F(CRSpriteTest, RadiosSelectWithinTheirGroupAndReleaseAtOnce) {
    eng::Node* row = eng::Node::create();
    layer->addChild(row);
    CRSprite* a = radio(row, "ra", 1);
    CRSprite* other = radio(row, "rb", 2);  // another group, older: under b
    CRSprite* b = radio(row, "rb", 1);
    other->setOff(false);
    // setOff sets the flag, and change then brings the frame into line with it, so this radio
    // shows rb1 from the start.
    other->change();
    step(20);

    const std::int64_t k = frame();
    tap(kOnBtn);
    // A single entry, from the very frame of the tap, carrying the tag of the radio's parent.
    EXPECT_EQ(layer->calls, (Names{std::to_string(k) + " P " + std::to_string(row->getTag())}));
    EXPECT_FALSE(a->isOff());
    EXPECT_EQ(a->getSpriteFrameName(), "ra1");
    EXPECT_EQ(sounds(), (Names{"eff_radiobtn"}));

    step(6);
    tap(kOnB);
    EXPECT_TRUE(a->isOff());
    EXPECT_EQ(a->getSpriteFrameName(), "ra0");
    EXPECT_FALSE(b->isOff());
    // It lies under the touched point and shares the parent, but group 2 keeps it out of the
    // choice made in group 1.
    EXPECT_FALSE(other->isOff());
    EXPECT_EQ(other->getSpriteFrameName(), "rb1");
    EXPECT_EQ(layer->calls.size(), 2u);

    // Tapped again: the click only; no handler, no change, no guard.
    step(6);
    clearSounds();
    tap(kOnB);
    EXPECT_EQ(layer->calls.size(), 2u);
    EXPECT_FALSE(b->isOff());
    EXPECT_TRUE(a->isOff());
    EXPECT_EQ(sounds(), (Names{"eff_radiobtn"}));
    EXPECT_FALSE(b->isGuarded());
}

TEST_F(CRSpriteTest, FrameSwapShowsItsDigits) {
    const int tag = layer->addImageCenter("sw0", 0, press(), release());
    CRSprite* b = layer->getButton(tag);
    step(20);
    down(kOnBtn);
    EXPECT_EQ(b->getSpriteFrameName(), "sw1");
    up(kOnBtn);
    EXPECT_EQ(b->getSpriteFrameName(), "sw0");

    layer->changeDisable(tag, true);
    EXPECT_EQ(b->getSpriteFrameName(), "sw1");
    // A foreign frame serves as a marker: a second disable that redrew the button would bring sw1
    // back.
    b->setSpriteFrame("btn");
    layer->changeDisable(tag, true);  // no change of state: the frame stays
    EXPECT_EQ(b->getSpriteFrameName(), "btn");
    EXPECT_FALSE(b->isEnable());
    layer->changeDisable(tag, false);
    EXPECT_EQ(b->getSpriteFrameName(), "sw0");
    EXPECT_TRUE(b->isEnable());
    EXPECT_EQ(b->getShaderName(), eng::kShaderNormal);

    // Without a parent only the flag changes.
    CRSprite* loose = CRSprite::createWithSpriteFrameName("sw0");
    loose->setTarget(layer, press(), release(), 0x61);
    // The frame name is set, so a swap would be possible; the missing parent is what holds it
    // back.
    loose->setFrameName("sw0");
    loose->setDisable(true);
    EXPECT_EQ(loose->getSpriteFrameName(), "sw0");
    EXPECT_FALSE(loose->isEnable());
}

TEST_F(CRSpriteTest, PictureButtonTurnsHoldsAndComesBack) {
    const int tag = layer->addPictureCenter("btn", 0, press(), release(), 30);
    CRSprite* b = layer->getButton(tag);
    b->setPressScale(1.2f);
    b->setHoldTime(0.1f);
    eng::Node* holder = layer->getChildByTag(tag);
    step(61);
    down(kOnBtn);
    step(3);
    EXPECT_FLOAT_EQ(holder->getRotation(), 30);
    EXPECT_FLOAT_EQ(holder->getScale(), 1.2f);
    up(kOnBtn);
    // 0.025 s at the press scale, 0.1 s held, then 0.05 s back: 7.5 frames, then 3.
    step(7);
    EXPECT_FLOAT_EQ(holder->getScale(), 1.2f);
    EXPECT_FLOAT_EQ(holder->getRotation(), 30);
    step();
    EXPECT_LT(holder->getScale(), 1.2f);
    // The way back ends 10.5 frames after the release, so the eleventh, 7 + 1 + 3, finds the
    // holder at rest.
    step(3);
    EXPECT_FLOAT_EQ(holder->getScale(), 1);
    EXPECT_FLOAT_EQ(holder->getRotation(), 0);
    EXPECT_EQ(layer->calls.size(), 2u);
}

TEST_F(CRSpriteTest, CreationNeedsItsPictureAndStartsGuarded) {
    EXPECT_EQ(CRSprite::create("nothing.png"), nullptr);
    EXPECT_EQ(CRSprite::createWithSpriteFrameName("nothing"), nullptr);
    EXPECT_EQ(CRSprite::createWithSpriteFrame(nullptr), nullptr);
    platform::Files::instance().registerAsset("pic.png", engine_test::pngHeader(8, 4));
    CRSprite* file = CRSprite::create("pic.png");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->getMargin(), 0);
    EXPECT_TRUE(file->isGuarded());
    EXPECT_EQ(file->getEffectSoundNum(), 1);
    EXPECT_TRUE(file->isEnable());

    // The layout values are copied at creation (margin 64 on the 768-wide window).
    EXPECT_FLOAT_EQ(CRSprite::createWithSpriteFrameName("btn", CRSprite::kAlignLeft)->getMargin(), 0);
    // The spare width is 128: left alignment takes none of it, centre takes half, and the value 7
    // takes it all.
    EXPECT_FLOAT_EQ(CRSprite::createWithSpriteFrameName("btn", CRSprite::kAlignCenter)->getMargin(), 64);
    EXPECT_FLOAT_EQ(CRSprite::createWithSpriteFrameName("btn", 7)->getMargin(), 128);

    // A holder-relative picture's area is centred on its holder.
    file->setKind(CRSprite::kRefHolder);
    eng::Node* holder = eng::Node::create();
    holder->setPosition(50, 50);
    holder->addChild(file);
    layer->addChild(holder);
    // The 8 x 4 picture around (50, 50) covers 46 to 54 and 48 to 52. Its edges count as hits, and
    // 54.1 is just outside.
    EXPECT_TRUE(file->hitTest({46, 48}));
    EXPECT_TRUE(file->hitTest({54, 52}));
    EXPECT_FALSE(file->hitTest({54.1f, 52}));
    step(17);
    EXPECT_TRUE(file->isGuarded());
    // Still guarded after 17 frames and free after 19; the frame between is left open, so the test
    // does not hang on rounding.
    step(2);
    EXPECT_FALSE(file->isGuarded());
    // A new guard replaces the running one.
    file->noHit(1);
    // 0.05 s is 3 frames at 60 a second. Had the first guard of 1 s gone on, the sprite would
    // still be closed.
    file->noHit(0.05f);
    step(3);
    EXPECT_FALSE(file->isGuarded());
}

TEST_F(CRSpriteTest, AsyncPictureTakesTheLoadedTexture) {
    auto* sprite = eng::createAutoreleased<CRAsyncSprite>();
    // A null texture is accepted and changes nothing, and the sprite can still take a real one
    // later, along with its size.
    sprite->ProfileAsyncCallBack(nullptr);
    EXPECT_EQ(sprite->getTexture(), nullptr);
    eng::Texture2D* texture = eng::Texture2D::create("face", 32, 16);
    sprite->ProfileAsyncCallBack(texture);
    EXPECT_EQ(sprite->getTexture(), texture);
    EXPECT_EQ(sprite->getContentSize(), eng::Size(32, 16));
}

}  // namespace
