// Labels and widgets as records, and the scroll view's behaviour.
#include <cmath>
#include <vector>

#include "engine_fixture.h"
#include "platform/base/files.h"
#include "platform/base/log.h"

namespace {

using namespace eng;
using engine_test::EngineTest;

using WidgetsTest = EngineTest;

// The system label is given fixed dimensions, so its content size is that box whatever the text.
// The bitmap and TTF labels have none, and theirs is estimated from the character count and the
// font size.
TEST_F(WidgetsTest, LabelsKeepWhatTheScreenGaveThem) {
    Label* sys = Label::createWithSystemFont("Save complete", "/system/fonts/bold.ttf", 26, Size(460, 286),
                                             TextHAlignment::CENTER, TextVAlignment::CENTER);
    sys->enableBold();
    sys->setTextColor(Color4B(255, 240, 0, 255));
    sys->enableOutline(Color4B(0, 0, 0, 128), 2);
    EXPECT_EQ(sys->getKind(), Label::Kind::System);
    EXPECT_EQ(sys->getFontName(), "/system/fonts/bold.ttf");
    EXPECT_EQ(sys->getFontSize(), 26);
    EXPECT_TRUE(sys->isBold());
    EXPECT_FALSE(sys->isItalic());
    EXPECT_EQ(sys->getDimensions(), Size(460, 286));
    EXPECT_EQ(sys->getContentSize(), Size(460, 286));
    EXPECT_EQ(sys->getHorizontalAlignment(), TextHAlignment::CENTER);
    EXPECT_EQ(sys->getVerticalAlignment(), TextVAlignment::CENTER);
    EXPECT_EQ(sys->getTextColor(), Color4B(255, 240, 0, 255));
    EXPECT_EQ(sys->getOutlineSize(), 2);
    EXPECT_EQ(sys->getOutlineColor().a, 128);
    // Removes the outline set above, so that the check after the shadow shows both that the
    // outline is gone and that a shadow does not bring it back.
    sys->disableEffect();
    sys->enableShadow(Color4B::BLACK, Size(2, -2), 0);
    EXPECT_FALSE(sys->isOutlineEnabled());
    EXPECT_EQ(sys->getShadowOffset(), Size(2, -2));

    // The font is not registered here. The label is still made and keeps its path, and only a log
    // entry tells of the missing font.
    Label* bm = Label::createWithBMFont("fhd/rank_font_l.txt", "12");
    EXPECT_TRUE(platform::logContains("bitmap font fhd/rank_font_l.txt missing"));
    // Kerning is set after the text, so the size has to follow the setter: two characters of 10
    // and one gap of 5 make 25.
    bm->setAdditionalKerning(5);
    bm->enableGlow(Color4B(255, 255, 255, 200));
    EXPECT_EQ(bm->getKind(), Label::Kind::BMFont);
    EXPECT_EQ(bm->getBMFontFilePath(), "fhd/rank_font_l.txt");
    EXPECT_EQ(bm->getAdditionalKerning(), 5);
    EXPECT_TRUE(bm->isGlowEnabled());
    EXPECT_EQ(bm->getContentSize(), Size(2 * 10 + 5, 25));  // the fixed estimate of a 20-point bitmap font

    // The two characters take six bytes in UTF-8. Counting bytes would give a width of 60 instead
    // of 2 * 10 = 20.
    Label* ttf = Label::createWithTTF("가나", "font/NanumGothicBold.ttf", 20);
    EXPECT_EQ(ttf->getKind(), Label::Kind::TTF);
    EXPECT_EQ(ttf->getContentSize(), Size(20, 25));  // two characters, counted in UTF-8
    // The width is that of the longest line and the height grows by the line: "bcd" gives 3 * 10 =
    // 30, two lines give 2 * 25 = 50.
    ttf->setString("a\nbcd");
    EXPECT_EQ(ttf->getContentSize(), Size(30, 50));
}

// The frame's own size of 100 by 80 and the preferred size of 500 by 300 differ on purpose, so a
// getter that returned the wrong one of the two would show.
TEST_F(WidgetsTest, NineSlicesAndSpritesReadBackTheirLook) {
    Texture2D* tex = Texture2D::create("ihd/41_popup.png", 256, 256);
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(tex, Rect(0, 0, 100, 80)), "popup_9");
    Scale9Sprite* box = Scale9Sprite::createWithSpriteFrameName("popup_9", Rect(36, 36, 4, 4));
    ASSERT_NE(box, nullptr);
    box->setPreferredSize(Size(500, 300));
    box->setColor(Color3B(61, 40, 26));
    box->setShaderName(kShaderGrey);
    box->setFlippedX(true);
    EXPECT_EQ(box->getSpriteFrameName(), "popup_9");
    EXPECT_EQ(box->getCapInsets(), Rect(36, 36, 4, 4));
    EXPECT_EQ(box->getPreferredSize(), Size(500, 300));
    EXPECT_EQ(box->getOriginalSize(), Size(100, 80));
    EXPECT_EQ(box->getColor(), Color3B(61, 40, 26));
    EXPECT_TRUE(box->isFlippedX());
    // Setting a frame must not fall back to the frame's 100 by 80, or a box already laid out would
    // shrink whenever its picture changed.
    box->setSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName("popup_9"));
    EXPECT_EQ(box->getContentSize(), Size(500, 300));  // the preferred size stays

    Sprite* cloud = Sprite::createWithSpriteFrameName("popup_9");
    // A plain sprite, unlike the nine-slice, takes its content size from the texture rectangle, so
    // cutting the rectangle to half the height also halves the sprite.
    cloud->setTextureRect(Rect(0, 40, 100, 40));  // the lower half only
    EXPECT_EQ(cloud->getTextureRect(), Rect(0, 40, 100, 40));
    EXPECT_EQ(cloud->getContentSize(), Size(100, 40));
    EXPECT_EQ(Scale9Sprite::create()->getContentSize(), Size::ZERO);
}

// The counter tells which setters do work. Of the first four calls only the direction and the
// percentage rebuild, which gives start + 2.
TEST_F(WidgetsTest, AProgressTimerCountsItsRebuilds) {
    ProgressTimer* hp = ProgressTimer::create(Sprite::createWithTexture(Texture2D::create("ingame_hp", 64, 64)));
    int start = hp->getRebuildCount();
    hp->setType(ProgressTimer::Type::RADIAL);  // already radial: nothing to rebuild
    hp->setReverseDirection(true);
    hp->setPercentage(49.25f);
    hp->setMidpoint(Vec2(1.0f, 0.99f));  // stored only
    EXPECT_EQ(hp->getRebuildCount(), start + 2);
    // An explicit update rebuilds even though no value has changed since the last one.
    hp->updateProgress();
    EXPECT_EQ(hp->getRebuildCount(), start + 3);
    // Values out of range are held, not refused: 150 becomes 100, and the midpoint is held to 0
    // and 1 in each axis, so (-1, 2) becomes (0, 1).
    hp->setPercentage(150);
    EXPECT_EQ(hp->getPercentage(), 100);
    hp->setMidpoint(Vec2(-1, 2));
    EXPECT_EQ(hp->getMidpoint(), Vec2(0, 1));
    // Changing the type keeps the direction set while the timer was radial, as the last check of
    // this test shows.
    hp->setType(ProgressTimer::Type::BAR);
    hp->setBarChangeRate(Vec2(1, 0));
    EXPECT_EQ(hp->getBarChangeRate(), Vec2(1, 0));
    EXPECT_TRUE(hp->isReverseDirection());
}

// Notes the offset at each notice from the view, so tests can check both the last value told and
// how many notices came.
class OffsetLog : public ScrollViewDelegate {
public:
    void scrollViewDidScroll(ScrollView* v) override { offsets.push_back(v->getContentOffset()); }
    std::vector<Vec2> offsets;
};

// A list of 1000 in a view of 400, scrolled vertically. The offset is the container's position in
// the view, so it runs from 400 - 1000 = -600, where the top of the list shows, to 0, where the
// bottom shows.
struct ScrollFixture : EngineTest {
    ScrollView* list = nullptr;
    OffsetLog told;
    void SetUp() override {
        EngineTest::SetUp();
        Scene* scene = runScene();
        list = ScrollView::create(Size(400, 400));
        list->setPosition(120, 200);  // the view covers (120, 200) to (520, 600) in the window
        list->setDirection(ScrollView::Direction::VERTICAL);
        list->setContentSize(Size(400, 1000));
        list->setContentOffset(Vec2(0, -600));  // the top of the list
        // Set after the starting offset, so the log does not begin with a notice from the setup.
        list->setDelegate(&told);
        scene->addChild(list);
    }
};
using ScrollViewTest = ScrollFixture;

TEST_F(ScrollViewTest, OffsetsAndTheirBounds) {
    EXPECT_EQ(list->getViewSize(), Size(400, 400));
    EXPECT_EQ(list->getContentSize(), Size(400, 1000));
    EXPECT_EQ(list->getContainer()->getContentSize(), Size(400, 1000));
    EXPECT_EQ(list->minContainerOffset(), Vec2(0, -600));
    EXPECT_EQ(list->maxContainerOffset(), Vec2(0, 0));
    // With bouncing off, an offset set in code is held to the bounds at once: -900 comes back as
    // -600 and 50 as 0. The delegate is told the held value, not the one asked for.
    list->setBounceable(false);
    list->setContentOffset(Vec2(0, -900));
    EXPECT_EQ(list->getContentOffset(), Vec2(0, -600));
    list->setContentOffset(Vec2(0, 50));
    EXPECT_EQ(list->getContentOffset(), Vec2(0, 0));
    EXPECT_EQ(told.offsets.back(), Vec2(0, 0));
    // A list shorter than its view keeps its top at the top.
    list->setContentSize(Size(400, 300));
    // With content of 300 in a view of 400 the offset asked for is replaced by 400 - 300 = 100,
    // which lifts the list until its upper edge meets the view's.
    list->setContentOffset(Vec2(0, 0));
    EXPECT_EQ(list->getContentOffset(), Vec2(0, 100));
}

// The time is measured in frames: 0.3 seconds at sixty frames a second is 18 steps. The loop gives
// up after 40 frames, so a move that never arrives fails the check and does not hang the test.
TEST_F(ScrollViewTest, AnOffsetSetOverATimeArrivesInTheFrameTheTimeHasPassed) {
    list->setContentOffsetInDuration(Vec2(0, -300), 0.3f);
    std::int64_t start = frame();
    // Emptied once the move is set, so only notices given during the steps are counted.
    told.offsets.clear();
    while (!(list->getContentOffset() == Vec2(0, -300)) && frame() < start + 40) step();
    EXPECT_EQ(frame() - start, 18);
    // The bound of 17 leaves room for one of the 18 frames to pass without a notice.
    EXPECT_GE(told.offsets.size(), 17u);  // told every frame on the way
    std::size_t seen = told.offsets.size();
    step(3);
    EXPECT_EQ(told.offsets.size(), seen);  // and not after the end
}

// A second listener on a node at z -5, behind the list, shows who claimed a touch: it is reached
// only when the list lets the touch go by. Its count must rise for the tap outside and stay the
// same through the drag.
TEST_F(ScrollViewTest, ADragClaimsOnlyInsideAndGlidesBackIntoItsBounds) {
    auto* below = EventListenerTouchOneByOne::create();
    int belowGot = 0;
    // The comma expression counts the touch and then returns true, so this listener claims
    // whatever reaches it.
    below->onTouchBegan = [&](Touch*, Event*) { return ++belowGot, true; };
    Node* under = Node::create();
    Director::getInstance()->getRunningScene()->addChild(under, -5);
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(below, under);

    input::tap(Vec2(50, 50));  // outside the view
    EXPECT_EQ(belowGot, 1);

    input::touchBegan(Vec2(300, 300));
    EXPECT_TRUE(list->isDragging());
    // A move of 4 is still taken as a resting finger. The view holds the touch, but neither the
    // moved flag nor the offset changes.
    input::touchMoved(Vec2(300, 304));  // under the drag threshold
    EXPECT_FALSE(list->isTouchMoved());
    EXPECT_EQ(list->getContentOffset(), Vec2(0, -600));
    // The drag is counted from where the touch began, not from the small move before it: 250 - 300
    // = -50 takes the offset from -600 to -650.
    input::touchMoved(Vec2(310, 250));  // down and sideways: only the vertical part counts
    EXPECT_TRUE(list->isTouchMoved());
    EXPECT_EQ(list->getContentOffset(), Vec2(0, -650));  // past the bottom bound while held
    input::touchEnded(Vec2(310, 250));
    EXPECT_FALSE(list->isDragging());
    EXPECT_EQ(belowGot, 1);
    // Forty frames are enough for the view to return from -650 to its bound of -600 after the
    // finger is lifted.
    step(40);
    EXPECT_EQ(list->getContentOffset(), Vec2(0, -600));

    // Up by 40 a move, let go: the glide shrinks each frame and stops inside the bounds.
    input::touchBegan(Vec2(300, 300));
    // Two moves of 40 each bring the offset from -600 to -520, and the last move of 40 sets the
    // speed of the glide.
    input::touchMoved(Vec2(300, 340));
    input::touchMoved(Vec2(300, 380));
    input::touchEnded(Vec2(300, 380));
    Vec2 before = list->getContentOffset();
    step();
    // The first frame after the release repeats the last move in full, and the next one is 0.95 of
    // it: 40 * 0.95 = 38.
    EXPECT_FLOAT_EQ(list->getContentOffset().y, before.y + 40);
    step();
    EXPECT_FLOAT_EQ(list->getContentOffset().y, before.y + 40 + 38);
    // At that rate the glide alone would add up to nearly 800, more than the 520 left above the
    // start, so the upper bound really comes into play. The exact resting place is left open, and
    // only the bounds and the standstill are checked.
    step(200);
    Vec2 rest = list->getContentOffset();
    EXPECT_LE(rest.y, 0);
    EXPECT_GE(rest.y, -600);
    step(5);
    EXPECT_EQ(list->getContentOffset(), rest);
}

// The filter is asked when a touch has left the view at rest, and the view then goes to its
// answer. Every offer is recorded, so the test can tell how often it was asked and with what.
TEST_F(ScrollViewTest, TheOffsetFilterChoosesWhereATouchLeavesTheViewInsideItsBounds) {
    std::vector<Vec2> offered;
    list->setOffsetFilter([&](Vec2 o) {
        offered.push_back(o);
        // Truncating moves toward 0, so an offer of -430 would be answered with -400. The x part
        // goes back unchanged.
        return Vec2(o.x, 100 * std::trunc(o.y / 100));  // whole hundreds toward 0
    });
    // A drag let go while moving: where the glide ends, the filter chooses.
    input::touchBegan(Vec2(300, 300));
    input::touchMoved(Vec2(300, 350));
    input::touchMoved(Vec2(300, 380));
    input::touchEnded(Vec2(300, 380));
    // Long enough for both the glide and the move to the filter's answer.
    step(200);
    ASSERT_FALSE(offered.empty());
    const Vec2 rest = list->getContentOffset();
    EXPECT_FLOAT_EQ(std::fmod(rest.y, 100), 0);
    // The resting place must be the answer to the last offer. Being a whole hundred alone would
    // not show that the filter had been asked about the right offset.
    EXPECT_FLOAT_EQ(rest.y, 100 * std::trunc(offered.back().y / 100));
    EXPECT_EQ(offered.size(), 1u) << "asked once, where the glide ended";
    // A tap offers the offset as it stands.
    offered.clear();
    // A tap has no glide, so the offer is the present offset. It is a whole hundred already, the
    // answer equals it, and the view stays.
    input::tap(Vec2(300, 300));
    step(20);
    EXPECT_EQ(offered, std::vector<Vec2>{rest});
    // The bounds hold the filter's answer; a view without a filter rests where it was left.
    list->setOffsetFilter([](Vec2) { return Vec2(0, -5000); });
    // The answer of -5000 lies far below the lower bound, so the view goes to -600.
    input::tap(Vec2(300, 300));
    step(20);
    EXPECT_EQ(list->getContentOffset(), Vec2(0, -600));
    // Passing null takes the filter away. The offset of -250 is no whole hundred and lies inside
    // the bounds, so staying there shows that neither the old filter nor a bound moved it.
    list->setOffsetFilter(nullptr);
    list->setContentOffset(Vec2(0, -250));
    input::tap(Vec2(300, 300));
    step(20);
    EXPECT_EQ(list->getContentOffset(), Vec2(0, -250));
}

// The touch point is well inside the view, so only the visibility or the touch switch can be the
// reason for a refusal.
TEST_F(ScrollViewTest, AHiddenOrTouchlessViewClaimsNothing) {
    list->setVisible(false);
    input::touchBegan(Vec2(300, 300));
    EXPECT_FALSE(list->isDragging());
    // Ends the first touch before the next begins, so that the second refusal does not come from a
    // touch still held.
    input::touchEnded(Vec2(300, 300));
    // Shown again, so the second half tests the touch switch alone.
    list->setVisible(true);
    list->setTouchEnabled(false);
    input::touchBegan(Vec2(300, 300));
    EXPECT_FALSE(list->isDragging());
}

// Takes the code only on return, while each change of text is kept in a list. That lets the test
// tell typing apart from confirming.
class CouponBox : public EditBoxDelegate {
public:
    void editBoxReturn(EditBox* box) override { code = box->getText(); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { changes.push_back(text); }
    std::string code;
    std::vector<std::string> changes;
};

// Each call to typeText replaces the whole text and is then cut to the maximum length. Text that
// does not fit is dropped without an error.
TEST_F(WidgetsTest, AnEditBoxTakesTypedTextUpToItsLengthAndReportsTheReturn) {
    EditBox* box = EditBox::create(Size(470, 50), Scale9Sprite::create());
    CouponBox popup;
    box->setMaxLength(16);
    // The casts from plain numbers pin the enum values: the checks below compare 6, 5 and 1 with
    // their names, so reordering an enum breaks this test.
    box->setInputMode(EditBox::InputMode(6));
    box->setInputFlag(EditBox::InputFlag(5));
    box->setReturnType(EditBox::ReturnType(1));
    box->setFontColor(Color4B::WHITE);
    box->setDelegate(&popup);
    EXPECT_EQ(box->getInputMode(), EditBox::InputMode::SINGLE_LINE);
    EXPECT_EQ(box->getInputFlag(), EditBox::InputFlag::LOWERCASE_ALL);
    EXPECT_EQ(box->getReturnType(), EditBox::ReturnType::DONE);
    EXPECT_EQ(box->getBackground()->getPreferredSize(), Size(470, 50));
    // Of these 21 letters the first 16 are kept, "a" to "p".
    box->typeText("abcdefghijklmnopqrstu");
    EXPECT_EQ(box->getText(), "abcdefghijklmnop");
    EXPECT_TRUE(box->isKeyboardOpen());
    // The box is already full here. Getting only the new text shows that it replaces the old: 18
    // characters typed, 16 kept, which are 48 bytes in UTF-8.
    box->typeText("쿠폰쿠폰쿠폰쿠폰쿠폰쿠폰쿠폰쿠폰쿠폰");
    EXPECT_EQ(box->getText(), "쿠폰쿠폰쿠폰쿠폰쿠폰쿠폰쿠폰쿠폰");  // 16 characters, not bytes
    EXPECT_TRUE(popup.code.empty());
    box->pressReturn();
    EXPECT_EQ(popup.code, box->getText());
    EXPECT_FALSE(box->isKeyboardOpen());
    // One notice for each typeText, and none for the return.
    EXPECT_EQ(popup.changes.size(), 2u);
}

// The percent is the touch's place along the bar. With a frame 200 wide, centred at x 300, a touch
// at 250 gives (250 - 200) / 200 = 25.
TEST_F(WidgetsTest, ASliderFollowsTheFingerAndTellsItsListener) {
    Texture2D* tex = Texture2D::create("ihd/option.png", 512, 512);
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(tex, Rect(0, 0, 200, 20)), "+/option_bar");
    Scene* scene = runScene();
    Slider* slider = Slider::create();
    slider->loadBarTexture("+/option_bar", Slider::TextureResType::PLIST);
    slider->loadSlidBallTextures("+/option_btn_control", "+/option_btn_control", "", Slider::TextureResType::PLIST);
    slider->loadProgressBarTexture("+/option_bar_track", Slider::TextureResType::PLIST);
    slider->setPercent(100);
    slider->setPosition(300, 400);  // the bar spans x 200 to 400
    std::vector<std::pair<Slider::EventType, int>> events;
    slider->addEventListener([&](Ref* s, Slider::EventType e) { events.emplace_back(e, static_cast<Slider*>(s)->getPercent()); });
    scene->addChild(slider);
    using E = Slider::EventType;
    input::touchBegan(Vec2(250, 400));
    // One point left of the bar's start, which would come out below zero and is held to 0. The
    // finger has left the bar, yet the drag goes on, and the release reports the same 0 with no
    // further change notice.
    input::touchMoved(Vec2(199, 400));
    input::touchEnded(Vec2(199, 400));
    EXPECT_EQ(events, (std::vector<std::pair<E, int>>{
                          {E::ON_SLIDEBALL_DOWN, 25}, {E::ON_PERCENTAGE_CHANGED, 25}, {E::ON_PERCENTAGE_CHANGED, 0},
                          {E::ON_SLIDEBALL_UP, 0}}));
    events.clear();
    // The bar is 20 high around y 400, so it ends at 410 and a touch at 450 misses it.
    input::tap(Vec2(300, 450));  // above the bar
    EXPECT_TRUE(events.empty());
    slider->setPercent(70);  // in code: nobody is told
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(slider->getBallPressedTexture(), "+/option_btn_control");
}

// A page counts as loaded only if the package holds it.
TEST_F(WidgetsTest, AWebViewLoadsAPackagedPage) {
    platform::Files::instance().registerAsset("html/Privacy.html", platform::Bytes{'<', 'p', '>'});
    WebView* web = WebView::create();
    web->setContentSize(Size(630, 884));
    web->setScalesPageToFit(false);
    web->loadFile("html/Privacy.html");
    EXPECT_TRUE(web->isLoaded());
    EXPECT_EQ(web->getLoadedFile(), "html/Privacy.html");
    // A failed load must also clear the loaded state of the page before it, or the caller would
    // take the old page for the new one.
    web->loadFile("html/none.html");
    EXPECT_FALSE(web->isLoaded());
    EXPECT_TRUE(platform::logContains("web page html/none.html missing"));
}

// The texture keeps a list of what was visited between begin and end, and tests read that list
// instead of pixels.
TEST_F(WidgetsTest, ARenderTextureKeepsWhatItsPassesDrew) {
    RenderTexture* rt = RenderTexture::create(8, 8);
    Sprite* sprite = Sprite::createWithTexture(Texture2D::create("dot", 2, 2));
    Node* hidden = Node::create();
    hidden->setVisible(false);

    // A visit before begin is dropped and logged, not kept for the next pass, or the count below
    // would be three.
    rt->visitNode(sprite);
    EXPECT_TRUE(rt->getDrawn().empty()) << "outside a pass nothing is drawn";
    EXPECT_TRUE(platform::logContains("drawn outside begin and end"));

    rt->begin();
    sprite->setPosition(3, 4);
    sprite->setOpacity(9);
    rt->visitNode(sprite);
    rt->visitNode(hidden);
    rt->visitNode(Label::createWithTTF("x", "font/a.ttf", 10));
    rt->end();
    ASSERT_EQ(rt->getDrawn().size(), 2u) << "an invisible node draws nothing";
    EXPECT_EQ(rt->getDrawn()[0].name, "dot");
    EXPECT_EQ(rt->getDrawn()[0].position, Vec2(3, 4));
    EXPECT_EQ(rt->getDrawn()[0].opacity, 9);
    // A sprite is listed by its texture's name, here "dot", while this label goes by its class
    // name.
    EXPECT_EQ(rt->getDrawn()[1].name, "Label");
}

// Builds one of each widget, removes the scene in the middle of a scroll and a touch, and compares
// the number of live objects before and after. A widget that keeps itself or a child alive through
// a listener, an action or a cycle raises the count.
TEST_F(WidgetsTest, ASceneWithEveryWidgetLeavesNothingBehind) {
    Texture2D* tex = Texture2D::create("sheet", 64, 64);
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(tex, Rect(0, 0, 8, 8)), "f");
    platform::Files::instance().registerAsset("anim/arrow.json", platform::Bytes{'{', '}'});
    // Taken after the texture and its frame were made, so both are in this number. That is why the
    // last check subtracts 2.
    std::int64_t live = Ref::liveCount();
    {
        Scene* scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        step();
        Layer* layer = Layer::create();
        layer->setTouchMode(TouchMode::OneByOne);
        layer->setTouchEnabled(true);
        layer->setKeyboardEnabled(true);
        scene->addChild(layer);
        layer->addChild(Label::createWithSystemFont("x", "", 20));
        layer->addChild(Scale9Sprite::createWithSpriteFrameName("f"));
        layer->addChild(ProgressTimer::create(Sprite::createWithSpriteFrameName("f")));
        ScrollView* list = ScrollView::create(Size(100, 100));
        list->setContentSize(Size(100, 300));
        list->getContainer()->addChild(Sprite::createWithSpriteFrameName("f"));
        layer->addChild(list);
        layer->addChild(EditBox::create(Size(10, 10), Scale9Sprite::create()));
        layer->addChild(WebView::create());
        layer->addChild(Slider::create());
        layer->addChild(RenderTexture::create(16, 16));
        SkeletonAnimation* arrow = SkeletonAnimation::createWithJsonFile("anim/arrow.json", "anim/arrow.atlas", 1);
        layer->addChild(arrow);
        step();
        list->setContentOffsetInDuration(Vec2(0, -100), 1);  // still moving when the scene goes
        // This touch is still held when the scene is replaced and ends only afterwards, so
        // whatever claimed it is gone by then.
        input::touchBegan(Vec2(50, 50));
        step(2);
    }
    Director::getInstance()->replaceScene(Scene::create());
    input::touchEnded(Vec2(50, 50));
    step(2);
    // The cache is emptied only after the old scene is gone, since its sprites use the frame too.
    // Then the frame and the texture lose their last owners.
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    step();
    // Layers, lists and sliders listen for input, and each listener must have left the dispatcher
    // along with its node.
    EXPECT_EQ(Director::getInstance()->getEventDispatcher()->getListenerCount(), 0u);
    // The new running scene is the only object left of the ones made here.
    EXPECT_EQ(Ref::liveCount(), live + 1 - 2);  // the frame and its texture are gone with the cache
}

}  // namespace
