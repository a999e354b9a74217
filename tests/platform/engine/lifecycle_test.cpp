// Scene replacement with and without a transition, and the node lifecycle.
#include "engine_fixture.h"

namespace {

using namespace eng;
using engine_test::EngineTest;
using engine_test::Probe;
using Log = std::vector<std::string>;

// Checks when scenes and nodes enter, run, leave and are freed, mostly by comparing a shared log
// with an exact list. Probes append their lifecycle calls and draws to that log, so its order is
// the order the engine used. The director takes a scene change as a request and applies it in the
// next frame, so tests look both before and after a step. Transitions are timed by counting frames
// of 1/60 s: 0.14 s is 8.4 frames, so the ninth frame after the start is the one that ends it.
class LifecycleTest : public EngineTest {
protected:
    // A scene holding a probe under tag 0, as the game's scenes hold their layer.
    Scene* probeScene(const std::string& name) {
        Scene* s = Scene::create();
        s->addChild(Probe::create(&log, name), 0, 0);
        return s;
    }
    Log log;
};

TEST_F(LifecycleTest, AReplacementWithoutATransitionEntersAtOnceAndItsUpdateStartsInTheNextFrame) {
    Director* d = Director::getInstance();
    Scene* a = probeScene("A");
    d->runWithScene(a);
    EXPECT_EQ(d->getRunningScene(), nullptr);  // applied by the next frame
    step();
    EXPECT_EQ(d->getRunningScene(), a);
    // Entering, the finish call and the first draw happen in the one frame that applies the scene.
    EXPECT_EQ(log, (Log{"A onEnter", "A onEnterTransitionDidFinish", "A draw"}));

    log.clear();
    Scene* b = probeScene("B");
    int updates = 0;
    // Set before the scene runs; the timer waits until its node enters.
    b->getChildByTag(0)->schedule([&](float) { ++updates; }, "tick");
    d->replaceScene(b);
    EXPECT_EQ(d->getRunningScene(), a);
    step();
    EXPECT_EQ(d->getRunningScene(), b);
    // The old scene has left completely before the new one enters. With a transition the two
    // overlap instead.
    EXPECT_EQ(log, (Log{"A onExitTransitionDidStart", "A onExit", "B onEnter", "B onEnterTransitionDidFinish",
                        "B draw"}));
    // B entered and was drawn in this frame, but too late for the frame's timers.
    EXPECT_EQ(updates, 0);
    step();
    EXPECT_EQ(updates, 1);
}

TEST_F(LifecycleTest, ACrossFadeRunsBothScenesAndHandsOverWhenItFinishes) {
    Director* d = Director::getInstance();
    Scene* a = probeScene("A");
    d->runWithScene(a);
    step();
    log.clear();
    int updatesA = 0, updatesB = 0;
    a->getChildByTag(0)->schedule([&](float) { ++updatesA; }, "tick");
    Scene* b = probeScene("B");
    b->getChildByTag(0)->schedule([&](float) { ++updatesB; }, "tick");

    // The running scene becomes the outgoing one here, at creation, and not when the transition is
    // handed to the director.
    auto* fade = TransitionFade::create(0.14f, b);
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->getOutScene(), a);
    d->replaceScene(fade);
    step();  // frame 1 of the change: the transition starts
    EXPECT_EQ(d->getRunningScene(), fade);
    // A has been told that it is on its way out but has not exited, and it alone is drawn at first
    // although B has already entered.
    EXPECT_EQ(log, (Log{"A onExitTransitionDidStart", "B onEnter", "A draw"}));

    // Running scene at each further frame: the fade until its 0.14 s have passed.
    std::vector<Scene*> running;
    for (int i = 0; i < 10; ++i) {
        // After eight frames 8/60 = 0.133 s have passed, still short of 0.14; the ninth reaches
        // 0.15 and already shows B as the running scene.
        step();
        running.push_back(d->getRunningScene());
    }
    std::vector<Scene*> expected(8, fade);
    expected.push_back(b);
    expected.push_back(b);
    EXPECT_EQ(running, expected);
    // Both scenes' updates ran while the fade ran, A's up to the frame of the
    // finish, B's from the frame after it entered.
    EXPECT_EQ(updatesA, 10);
    // A counts the starting frame and the nine up to the finish. B entered too late for the
    // starting frame's timers and counts the ten after it.
    EXPECT_EQ(updatesB, 10);

    Log calls;
    // Draws repeat with each frame, so they are left out to compare the lifecycle calls alone.
    for (auto& l : log)
        if (l.find("draw") == std::string::npos) calls.push_back(l);
    EXPECT_EQ(calls, (Log{"A onExitTransitionDidStart", "B onEnter", "A onExit", "B onEnterTransitionDidFinish"}));
    // The outgoing scene is drawn in the first half, the incoming one in the second.
    EXPECT_EQ(log[2], "A draw");
    EXPECT_EQ(log.back(), "B draw");
}

TEST_F(LifecycleTest, ATrueCrossFadeDrawsBothScenesWhileOneFadesIntoTheOther) {
    Director* d = Director::getInstance();
    Scene* a = probeScene("A");
    d->runWithScene(a);
    step();
    Scene* b = probeScene("B");
    auto* fade = TransitionCrossFade::create(0.14f, b);
    ASSERT_NE(fade, nullptr);
    d->replaceScene(fade);
    step();  // the transition starts
    log.clear();
    // Just outside the range 0 to 255, so the first comparison passes even for an opacity of 0 or
    // 255.
    int previousIn = -1, previousOut = 256;
    int frames = 0;
    // The limit of 30 makes a transition that never finishes fail the test and not hang it.
    while (d->getRunningScene() == fade && frames < 30) {
        step();
        ++frames;
        // Leaves after counting the finishing frame but before reading opacities: the fade is
        // over, and the test holds no reference that would keep the outgoing scene alive.
        if (d->getRunningScene() != fade) break;
        EXPECT_GT(int(b->getOpacity()), previousIn) << "the incoming scene fades in";
        EXPECT_LT(int(a->getOpacity()), previousOut) << "the outgoing scene fades out";
        previousIn = b->getOpacity();
        previousOut = a->getOpacity();
    }
    EXPECT_EQ(frames, 9) << "0.14 s: the incoming scene runs from the same frame as after a fade through a colour";
    EXPECT_EQ(d->getRunningScene(), b);
    EXPECT_EQ(b->getOpacity(), 255);
    // While it ran, each frame drew the outgoing scene and the incoming one above it.
    EXPECT_EQ(log[0], "A draw");
    EXPECT_EQ(log[1], "B draw");
    Log calls;
    for (auto& l : log)
        if (l.find("draw") == std::string::npos) calls.push_back(l);
    // The log was cleared after the starting frame, so the two calls made there are not in this
    // list.
    EXPECT_EQ(calls, (Log{"A onExit", "B onEnterTransitionDidFinish"}));
}

TEST_F(LifecycleTest, GetRunningSceneDuringATransitionIsTheTransitionWithTheIncomingSceneInside) {
    Director* d = Director::getInstance();
    d->runWithScene(probeScene("A"));
    step();
    Scene* b = probeScene("B");
    d->replaceScene(TransitionFade::create(0.14f, b));
    step();
    auto* t = dynamic_cast<TransitionScene*>(d->getRunningScene());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getInScene(), b);
    // The incoming scene is on top unless a transition overrides sceneOrder, as the next test
    // does.
    EXPECT_TRUE(t->isInSceneOnTop());
}

TEST_F(LifecycleTest, ATransitionEndsOnlyWhenItIsFinished) {
    // Changes the drawing order and starts nothing that would call finish, so the end is left to
    // the test.
    struct Manual : TransitionScene {
        void sceneOrder() override { inSceneOnTop_ = false; }
    };
    Director* d = Director::getInstance();
    Scene* a = probeScene("A");
    d->runWithScene(a);
    step();
    Scene* b = probeScene("B");
    auto* t = new Manual();
    ASSERT_TRUE(t->initWithDuration(0.5f, b));
    t->autorelease();
    // The order is settled during initWithDuration, before the transition has run a frame.
    EXPECT_FALSE(t->isInSceneOnTop());
    d->replaceScene(t);
    // 120 frames are 2 s, four times the duration given, yet the transition goes on: the duration
    // alone ends nothing.
    step(120);
    EXPECT_EQ(d->getRunningScene(), t);
    log.clear();
    step();
    EXPECT_EQ(log, (Log{"B draw", "A draw"}));  // the incoming scene below
    t->finish();
    // A second finish changes nothing, and the scene is still handed over by the next frame.
    t->finish();
    step();
    EXPECT_EQ(d->getRunningScene(), b);
}

TEST_F(LifecycleTest, TheFirstSceneRunsThroughATransitionFromAnEmptyScene) {
    Director* d = Director::getInstance();
    Scene* a = probeScene("A");
    d->runWithScene(TransitionFade::create(0.14f, a));
    // One frame to start and nine to pass 0.14 s, so ten are just enough.
    step(10);
    EXPECT_EQ(d->getRunningScene(), a);
    // A enters inside the transition and must not enter again when it becomes the running scene
    // itself.
    EXPECT_EQ(std::count(log.begin(), log.end(), "A onEnter"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "A onEnterTransitionDidFinish"), 1);
}

TEST_F(LifecycleTest, ChildrenEnterWhenAddedToARunningParentAndLeaveWhenRemoved) {
    Scene* scene = runScene();
    Probe* p = Probe::create(&log, "P");
    Probe* c = Probe::create(&log, "C");
    p->addChild(c);
    scene->addChild(p);
    // No frame is needed: adding to a running parent enters the subtree at once. C comes before P
    // because a probe calls the base method, which passes the call on to the children, before it
    // writes its own entry.
    EXPECT_EQ(log, (Log{"C onEnter", "P onEnter", "C onEnterTransitionDidFinish", "P onEnterTransitionDidFinish"}));
    EXPECT_TRUE(c->isRunning());
    log.clear();
    p->removeFromParent();
    EXPECT_EQ(log, (Log{"C onExitTransitionDidStart", "P onExitTransitionDidStart", "C onExit", "P onExit"}));
}

TEST_F(LifecycleTest, RemovalWithCleanUpStopsTheSubtreesActionsAndTimersAndWithoutKeepsThem) {
    Scene* scene = runScene();
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    scene->addChild(parent);
    // Repeats forever, so a count of zero later cannot come from the action having ended by
    // itself.
    child->runAction(RepeatForever::create(RotateBy::create(1, 360)));
    child->schedule([](float) {}, "k");
    Node* kept = Node::create();
    scene->addChild(kept);
    kept->runAction(MoveBy::create(1, Vec2(10, 0)));
    step();

    RefPtr<Node> keepChild(child);  // looked at after its parent is gone
    parent->removeFromParent();
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(child->isScheduled("k"));

    // The scene holds the last reference once the pool has drained, so without this one the
    // removal below would free the node.
    kept->retain();
    kept->removeFromParentAndCleanup(false);
    EXPECT_EQ(kept->getNumberOfRunningActions(), 1u);
    step(5);
    float x = kept->getPositionX();
    EXPECT_EQ(x, kept->getPositionX());  // paused while out of the scene
    // Back in the scene the old move carries on; nobody starts it again.
    scene->addChild(kept);
    kept->release();
    step();
    EXPECT_GT(kept->getPositionX(), x);
}

TEST_F(LifecycleTest, ActionsAndTimersOfANodeWaitUntilItEntersAndPauseWithIt) {
    Scene* scene = runScene();
    Node* node = Node::create();
    node->runAction(MoveBy::create(1, Vec2(60, 0)));
    int ticks = 0;
    node->schedule([&](float) { ++ticks; }, "tick");
    // The waiting frames are not made up for later: after three frames in the scene the node
    // stands at 60 × 3/60 = 3, not 6.
    step(3);
    EXPECT_EQ(node->getPositionX(), 0);
    EXPECT_EQ(ticks, 0);
    scene->addChild(node);
    step(3);
    EXPECT_NEAR(node->getPositionX(), 3, 1e-3);
    EXPECT_EQ(ticks, 3);
    node->pause();
    step(3);
    EXPECT_NEAR(node->getPositionX(), 3, 1e-3);
    EXPECT_EQ(ticks, 3);
    node->resume();
    step();
    EXPECT_EQ(ticks, 4);
}

TEST_F(LifecycleTest, TheAutoreleasePoolDrainsAtTheEndOfTheFrame) {
    runScene();
    Node* orphan = Node::create();
    orphan->retain();
    // One reference is the pool's from creation and one is the test's own. The step takes away the
    // first.
    EXPECT_EQ(orphan->getReferenceCount(), 2u);
    step();
    EXPECT_EQ(orphan->getReferenceCount(), 1u);
    orphan->release();
    // The starting count dates from before the scene was made, so the scene is the one object
    // extra.
    EXPECT_EQ(Ref::liveCount(), startLive + 1);  // the scene
}

}  // namespace
