// The director's switches, the GL view and the application hooks.
#include "engine_fixture.h"
#include "platform/base/handover.h"

namespace {

using namespace eng;
using engine_test::EngineTest;

using DirectorTest = EngineTest;

// Drives the director through its public switches and reads the results back through the director,
// its view and the frame loop. The fixture has already given it a 640 × 960 view, so tests that
// need another view, or none, replace that one first. Time moves when a test calls step, so calls
// made between two steps fall into the same gap between frames. The director, frame loop,
// hand-over queue and release pool are reached as shared instances, so the order in which a test
// stops, posts, creates and steps decides what it sees.
TEST_F(DirectorTest, AStoppedAnimationRunsNothingUntilItStartsAgain) {
    Scene* scene = runScene();
    Node* n = Node::create();
    scene->addChild(n);
    int ticks = 0, handed = 0;
    n->schedule([&](float) { ++ticks; }, "tick");
    n->runAction(MoveBy::create(1, Vec2(60, 0)));
    Director* d = Director::getInstance();
    d->stopAnimation();
    // Posted while stopped, the call stays in the queue and is not dropped: it runs in the first
    // frame after the restart.
    platform::HandoverQueue::instance().post([&] { ++handed; });
    Node* orphan = Node::create();
    // Counted after the orphan is made, so the pool's later release of it shows as exactly one
    // object fewer.
    std::int64_t live = Ref::liveCount();
    step(10);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(handed, 0);
    EXPECT_EQ(n->getPositionX(), 0);
    EXPECT_EQ(Ref::liveCount(), live);  // the pool did not drain either
    EXPECT_TRUE(AutoreleasePool::instance().contains(orphan));
    d->startAnimation();
    // One frame moves the node 60 × 1/60 = 1 unit. Had the ten stopped frames been caught up, it
    // would stand at 11.
    step();
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(handed, 1);
    EXPECT_NEAR(n->getPositionX(), 1, 1e-3);
    EXPECT_EQ(Ref::liveCount(), live - 1);
}

TEST_F(DirectorTest, TheViewGivesTheWindowSizeFromTheDesignResolution) {
    Director* d = Director::getInstance();
    GLView* view = GLView::create("qarnvex");
    EXPECT_EQ(view->getViewName(), "qarnvex");
    view->setFrameSize(1080, 1920);
    view->setDesignResolutionSize(1080, 1920, ResolutionPolicy::EXACT_FIT);
    d->setOpenGLView(view);
    EXPECT_EQ(d->getWinSize(), Size(1080, 1920));
    EXPECT_EQ(d->getVisibleSize(), Size(1080, 1920));
    EXPECT_EQ(d->getVisibleOrigin(), Vec2::ZERO);
    // A new layer takes the window size of the moment it is created, so the view must be set
    // first.
    EXPECT_EQ(Layer::create()->getContentSize(), Size(1080, 1920));
    view->setDesignResolutionSize(540, 960, ResolutionPolicy::EXACT_FIT);
    // The frame stays 1080 wide while the design width drops to 540, hence 1080 / 540 = 2.
    EXPECT_EQ(view->getScaleX(), 2);
    // A design size with a zero side is refused and the last good one, 540 × 960, stays in force.
    view->setDesignResolutionSize(0, 960, ResolutionPolicy::EXACT_FIT);
    EXPECT_EQ(d->getWinSize(), Size(540, 960));
}

TEST_F(DirectorTest, SwitchesAreRecorded) {
    Director* d = Director::getInstance();
    d->setDisplayStats(false);
    EXPECT_FALSE(d->isDisplayStats());
    d->setAnimationInterval(1.0 / 30);
    EXPECT_NEAR(d->getAnimationInterval(), 1.0 / 30, 1e-12);
    step(3);
    // The interval is also the length of a step: 3 × 1/30 s = 0.1 s, or 100,000 µs on the loop's
    // clock.
    EXPECT_EQ(platform::FrameLoop::instance().nowMicros(), 100'000);
    EXPECT_FALSE(d->isEnded());
    d->end();
    EXPECT_TRUE(d->isEnded());
    EXPECT_EQ(d->getTotalFrames(), 3u);
}

TEST_F(DirectorTest, TheApplicationHooksRunInTheEnginesOrder) {
    struct Hooks : Application {
        std::vector<std::string> calls;
        void initGLContextAttrs() override {
            calls.push_back("attrs");
            GLView::setGLContextAttrs(GLContextAttrs{8, 8, 8, 8, 24, 8});
        }
        bool applicationDidFinishLaunching() override {
            calls.push_back("launch");
            Director* d = Director::getInstance();
            if (!d->getOpenGLView()) d->setOpenGLView(GLView::create("qarnvex"));
            return true;
        }
        void applicationDidEnterBackground() override {
            calls.push_back("background");
            Director::getInstance()->stopAnimation();
        }
        void applicationWillEnterForeground() override {
            calls.push_back("foreground");
            Director::getInstance()->startAnimation();
        }
    };
    // Takes away the fixture's view; otherwise the check in the launch hook would keep it and the
    // name below would be "test".
    Director::getInstance()->setOpenGLView(nullptr);
    Hooks app;
    // Constructing the object is enough to make it the current application; run() has not been
    // called yet.
    EXPECT_EQ(Application::getInstance(), &app);
    EXPECT_TRUE(app.run());
    EXPECT_EQ(Director::getInstance()->getOpenGLView()->getViewName(), "qarnvex");
    EXPECT_EQ(GLView::getGLContextAttrs().stencilBits, 8);
    app.enterBackground();
    EXPECT_FALSE(Director::getInstance()->isAnimating());
    app.enterForeground();
    EXPECT_TRUE(Director::getInstance()->isAnimating());
    EXPECT_EQ(app.calls, (std::vector<std::string>{"attrs", "launch", "background", "foreground"}));
}

TEST_F(DirectorTest, TheDeviceLanguageIsANumberTheHostSets) {
    struct App : Application {};
    App app;
    EXPECT_EQ(app.getCurrentLanguage(), 0);
    Application::setDeviceLanguage(3);
    EXPECT_EQ(app.getCurrentLanguage(), 3);
}

TEST_F(DirectorTest, ReplacingWithANullSceneOrTransitioningToTheRunningSceneIsRefused) {
    Scene* scene = runScene();
    Director* d = Director::getInstance();
    d->replaceScene(nullptr);
    EXPECT_EQ(TransitionFade::create(0.14f, scene), nullptr);
    // Both refusals come back as null, so a caller must check the result before handing it to
    // replaceScene.
    EXPECT_EQ(TransitionFade::create(0.14f, nullptr), nullptr);
    step();
    EXPECT_EQ(d->getRunningScene(), scene);
}

}  // namespace
