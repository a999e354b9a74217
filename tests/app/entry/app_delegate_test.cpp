/*
 * Runs AppDelegate through launch, background and foreground, and reads the results from the
 * launch trace, the recorded Java calls, the director and the log. Much of the state involved is
 * static, such as the trace, the sound state, the popup list and the two input flags, so the
 * fixture resets it on both sides of each test. A scene handed to the director becomes the running
 * one only at the next frame, so tests step the FrameLoop before looking at it. Going to the
 * background asks for the pause menu only if play is running unpaused with its popup host in
 * place.
 */
#include "app/entry/app_delegate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/keys.h"
#include "app/core/plist_registry.h"
#include "app/core_fixture.h"
#include "app/sound/sound.h"
#include "platform/base/frame_loop.h"
#include "platform/base/log.h"
#include "platform/engine/director.h"
#include "platform/engine/scene.h"
#include "platform/engine/tree_dump.h"
#include "play/main_layer.h"
#include "play/main_submenu.h"
#include "play/video/czemgrp.h"
#include "ui/logo_layer.h"
#include "ui/menu_layer.h"

namespace {

class AppDelegateTest : public testing_support::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        resetAll();
        // Launch calls these four methods on the activity, so they are defined with their
        // signatures before any test runs.
        for (const char* m : {"JniServiceInit", "JniInitAd", "JniActStart"}) defineJava(m, "()V");
        defineJava("JniPurchaseInit", "(Ljava/lang/String;)V");
    }
    void TearDown() override {
        resetAll();
        CoreFixture::TearDown();
    }
    static void resetAll() {
        clearLaunchTrace();
        resetSound();
        MenuLayer::popupArray.clear();
        // Clearing a vector keeps its capacity. Without giving it back, an earlier launch's
        // reservation could satisfy the capacity check in a later test.
        MenuLayer::popupArray.shrink_to_fit();
        MenuLayer::backClick = false;
        MainLayer::touchPause = false;
    }
    static eng::Director* director() { return eng::Director::getInstance(); }

    // A running scene whose layer under tag 0 is `layer`, entered by one frame.
    static void runScene(MenuLayer* layer) {
        eng::Scene* scene = eng::Scene::create();
        scene->addChild(layer, 0, 0);
        director()->runWithScene(scene);
        platform::FrameLoop::instance().step();
    }
    // An in-play root with its popup host under tag 20410.
    static MenuLayer* playLayer() {
        auto* root = eng::createAutoreleased<MainLayer>();
        root->addChild(eng::createAutoreleased<MainSubmenu>(), 0, MainSubmenu::kTag);
        return root;
    }
    // The request is recognised by MainSubmenu's log line. If that tag or text changes, this
    // returns 0, and the tests that expect no request would go on passing without checking
    // anything.
    static int pauseAsks() {
        int n = 0;
        for (const auto& line : platform::logLines()) n += line.tag == "MainSubmenu" && line.text == "onBackPressed";
        return n;
    }
    static bool pauseAsked() { return pauseAsks() > 0; }

    // Constructed with the fixture and so before SetUp; its constructor runs ahead of the resets.
    AppDelegate app;
};

TEST_F(AppDelegateTest, StartRunsTheThirteenLaunchStepsInOrder) {
    ASSERT_TRUE(app.run());
    // The leading number is the launch step, and one step can leave several lines. The whole list
    // is compared, so an extra, absent or moved line fails the test.
    std::vector<std::string> expected = {
        "0 GL attributes r8 g8 b8 a8 depth24 stencil8",
        "1 view qarnvex",
        "2 design 720x1280 exact-fit",
        "2 stats off",
        "2 interval 1/60",
        "3 SoundInit",
        "4 CZEMGrp::AppOn",
        "5 NativeUtils::serviceInit",
        "5 NativeUtils::initVungle",
        "5 NativeUtils::initAd",
    };
    // Sixteen lines, four per name: netwKey1 to netwKey4 first, saveKey4 last.
    for (const char* k : {"netwKey", "zip2Key", "zip3Key", "saveKey"})
        for (int i = 1; i <= 4; ++i) expected.push_back("6 " + std::string(k) + std::to_string(i));
    // Step 8 reads the enciphered price table, so the keys of step 6 are built ahead of it.
    for (const char* line : {"7 GameManager::In", "7 GameManager::runAppStart", "8 InitUserInfo",
                             "9 popupArray reserve 16", "10 initPList", "10 loadPList ihd/logo",
                             "11 runWithScene LogoLayer", "12 GameManager::inAppPurchaseInit", "13 return true"})
        expected.push_back(line);
    EXPECT_EQ(launchTrace(), expected);
}

TEST_F(AppDelegateTest, LaunchSetsUpTheSurfaceAndTheFrames) {
    ASSERT_TRUE(app.run());
    eng::GLContextAttrs attrs = eng::GLView::getGLContextAttrs();
    EXPECT_EQ((std::vector<int>{attrs.redBits, attrs.greenBits, attrs.blueBits, attrs.alphaBits, attrs.depthBits,
                                attrs.stencilBits}),
              (std::vector<int>{8, 8, 8, 8, 24, 8}));
    eng::GLView* view = director()->getOpenGLView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getViewName(), "qarnvex");
    // The design size is taken from the frame itself, so one design unit is one pixel in both
    // directions.
    EXPECT_EQ(view->getDesignResolutionSize(), view->getFrameSize());
    EXPECT_FALSE(director()->isDisplayStats());
    // 1/60 has no exact binary form, hence the tolerance.
    EXPECT_NEAR(director()->getAnimationInterval(), 1.0 / 60, 1e-6);
    EXPECT_EQ(CZEMGrp::szWindow, view->getFrameSize());
}

TEST_F(AppDelegateTest, AViewTheEngineAlreadyHasIsKept) {
    eng::GLView* own = eng::GLView::create("engine-view");
    // A size other than the default 720x1280, so the design size and szWindow below can only have
    // come from this view.
    own->setFrameSize(1080, 1920);
    director()->setOpenGLView(own);
    ASSERT_TRUE(app.run());
    EXPECT_EQ(director()->getOpenGLView(), own);
    EXPECT_EQ(launchTrace().at(1), "1 view engine-view");
    EXPECT_EQ(own->getDesignResolutionSize(), eng::Size(1080, 1920));
    EXPECT_EQ(CZEMGrp::szWindow, eng::Size(1080, 1920));
}

TEST_F(AppDelegateTest, LaunchStartsTheServicesBuildsTheKeysAndShowsTheLogo) {
    // The fixture's set-up has already built the keys. Dropping them makes sure that the nonzero
    // words checked below come from the launch.
    resetKeys();
    // Neither number is the cleared state, 255 and -1, so the checks below prove that launch reset
    // the sound.
    NowPlayMusic = 3;
    BackGroundId = 7;
    ASSERT_TRUE(app.run());

    std::vector<std::string> javaCalls;
    for (const auto& c : java().calls()) javaCalls.push_back(c.name);
    EXPECT_EQ(javaCalls, (std::vector<std::string>{"JniServiceInit", "JniInitAd", "JniActStart", "JniPurchaseInit"}));
    // One word from each of the four key groups stands for its group.
    for (std::uint32_t word : {g_netwKey1, g_zip2Key4, g_zip3Key1, g_saveKey4}) EXPECT_NE(word, 0u);
    EXPECT_EQ(NowPlayMusic, 255);  // sound state cleared
    EXPECT_EQ(BackGroundId, -1);
    EXPECT_GT(countNMS(), 0);  // the records have their slots
    EXPECT_TRUE(MenuLayer::popupArray.empty());
    EXPECT_GE(MenuLayer::popupArray.capacity(), 16u);
    EXPECT_EQ(plistUseCount("ihd/logo"), 1);
    auto calls = app::engineCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "addSpriteFrames ihd/logo.plist"), calls.end());

    // The logo scene becomes the running scene at the first frame.
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    platform::FrameLoop::instance().step();
    EXPECT_NE(dynamic_cast<LogoLayer*>(MenuLayer::getLayer()), nullptr);
}

TEST_F(AppDelegateTest, BackgroundDuringPlayAsksForThePauseMenuOnce) {
    runScene(playLayer());
    app.enterBackground();
    EXPECT_FALSE(director()->isAnimating());
    // Counted exactly, since a second request for the same trip to the background would be an
    // error too.
    EXPECT_EQ(pauseAsks(), 1);
}

TEST_F(AppDelegateTest, BackgroundChangesNothingButTheFramesWhenPausedOrOutsidePlay) {
    struct Case {
        const char* name;
        bool paused;
        std::function<MenuLayer*()> layer;
    };
    // Each case breaks one condition for the pause request: play is already paused, the layer has
    // no child under the tag, or the child there is a plain Node. The last one shows that finding
    // the tag is not enough; the child's type counts as well.
    const Case cases[] = {
        {"paused in play", true, [] { return playLayer(); }},
        {"world map", false, [] { return eng::createAutoreleased<MenuLayer>(); }},
        {"tag 20410 is no popup host", false,
         [] {
             auto* l = eng::createAutoreleased<MenuLayer>();
             l->addChild(eng::Node::create(), 0, MainSubmenu::kTag);
             return l;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case left its scene running, its frames stopped and its log filled, so each
        // case needs a new platform.
        testing_support::resetPlatform();
        runScene(c.layer());
        MainLayer::touchPause = c.paused;
        // A dump of the whole tree catches any node that is added, removed or changed, not just a
        // popup.
        const std::string before = eng::dumpRunningScene();
        const auto frames = director()->getTotalFrames();

        app.enterBackground();
        EXPECT_FALSE(director()->isAnimating());
        // Stepping the loop while stopped must not count a frame; the total staying equal shows
        // that the director itself is halted.
        platform::FrameLoop::instance().step(3);
        EXPECT_EQ(director()->getTotalFrames(), frames);
        EXPECT_EQ(eng::dumpRunningScene(), before);
        EXPECT_FALSE(pauseAsked());
        EXPECT_EQ(MainLayer::touchPause, c.paused);
    }
}

// With no scene there is no layer to look up, and the call has to cope with that.
TEST_F(AppDelegateTest, BackgroundWithNoRunningSceneOnlyStopsTheFrames) {
    app.enterBackground();
    EXPECT_FALSE(director()->isAnimating());
    EXPECT_FALSE(pauseAsked());
}

TEST_F(AppDelegateTest, ComingBackWithTheBackKeyHeldFreesTheBackKeyAndRestartsTheFrames) {
    runScene(eng::createAutoreleased<MenuLayer>());
    MenuLayer::backClick = true;  // pressed, then the app left before the release
    app.enterBackground();
    app.enterForeground();
    // The release went missing while the app was away. Without this reset the key would count as
    // held from then on.
    EXPECT_FALSE(MenuLayer::backClick);
    EXPECT_TRUE(director()->isAnimating());
    const auto frames = director()->getTotalFrames();
    platform::FrameLoop::instance().step(2);
    // Two steps give exactly two more frames: nothing is made up for the time away.
    EXPECT_EQ(director()->getTotalFrames(), frames + 2);
}

}  // namespace
