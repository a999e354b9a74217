// Frame timing of actions and timers, in stepped frames of 1/60 s.
#include <functional>

#include "engine_fixture.h"

namespace {

using namespace eng;
using engine_test::EngineTest;

using TimingTest = EngineTest;

struct CallBackCase {
    const char* name;
    // A function and not a finished action, so each case builds its action only when it runs.
    std::function<FiniteTimeAction*()> before;  // what runs ahead of the call-back
    std::int64_t frame;                         // frame of the call-back, counted from the start
};

// The expected frame is the time before the call-back times 60, rounded up, and at least 1. The
// 0.025 s and 0.05 s steps make 4.5 frames, so 5; the two fades make 8.4, so 9. Time left over
// inside a frame has to carry into the next step of a sequence: rounding each step up by itself
// would give 2 + 3 = 5 for the former but 5 + 5 = 10 for the fades.
TEST_F(TimingTest, CallBacksFireInTheFirstFrameWhereTheTimeBeforeThemHasPassed) {
    const CallBackCase cases[] = {
        {"0.3 s delay", [] { return DelayTime::create(0.3f); }, 18},
        {"0.025 s then 0.05 s", [] { return Sequence::create(ScaleTo::create(0.025f, 1.1f), ScaleTo::create(0.05f, 1.f)); }, 5},
        {"two eased 0.07 s fades", [] { return Sequence::create(EaseInOut::create(FadeIn::create(0.07f), 1.8f), FadeOut::create(0.07f)); }, 9},
        {"repeat 3 of 0.1 s", [] { return Repeat::create(DelayTime::create(0.1f), 3); }, 18},
        {"spawn of 0.2 s and 0.3 s", [] { return Spawn::create(DelayTime::create(0.2f), MoveBy::create(0.3f, Vec2(10, 0))); }, 18},
        {"nothing", [] { return DelayTime::create(0); }, 1},
        {"1/60 s", [] { return DelayTime::create(1.f / 60); }, 1},
    };
    Scene* scene = runScene();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = Node::create();
        scene->addChild(node);
        // The -1 stays if the call-back never runs, so that shows up as a plain mismatch.
        std::int64_t start = frame(), fired = -1;
        node->runAction(Sequence::create(c.before(), CallFunc::create([&] { fired = frame() - start; })));
        // 30 frames go well past the latest expected call-back, in frame 18.
        step(30);
        EXPECT_EQ(fired, c.frame);
        // Clears the node away before the next case; its call-back refers to variables that end
        // with this pass of the loop.
        node->removeFromParent();
    }
}

TEST_F(TimingTest, AnActionCompletesInTheFrameItsTimeIsReachedAndLeavesTheNode) {
    Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(DelayTime::create(0.3f));
    // 17 frames are about 0.283 s, short of 0.3 s, so the action is still there. The 18th reaches
    // the time and must also remove the action in that same frame.
    step(17);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    step();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(TimingTest, AnActionStartedDuringAFrameFirstAdvancesInTheNextOne) {
    Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    // Started from a call-back in frame 1, from a timer in frame 1, and between frames.
    node->runAction(CallFunc::create([&] { node->runAction(MoveBy::create(1.f, Vec2(60, 0))); }));
    step();
    // The move was started within this frame and must not get any of its time. One frame later it
    // has covered 60 / 60 = 1 unit.
    EXPECT_EQ(node->getPositionX(), 0);
    step();
    EXPECT_NEAR(node->getPositionX(), 1, 1e-3);
    Node* other = Node::create();
    scene->addChild(other);
    // The same rule for a start from a timer: the timer fires in the next step, and the move
    // begins to count in the one after.
    other->scheduleOnce([&](float) { other->runAction(MoveBy::create(1.f, Vec2(60, 0))); }, 0, "start");
    step();
    EXPECT_EQ(other->getPositionX(), 0);
    step();
    EXPECT_NEAR(other->getPositionX(), 1, 1e-3);
}

TEST_F(TimingTest, AMoveCoversItsDistanceExactlyAtItsEnd) {
    Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(MoveTo::create(0.5f, Vec2(300, -150)));
    step(15);
    // 15 of 30 frames is half the time, so half the distance.
    EXPECT_NEAR(node->getPositionX(), 150, 1e-3);
    step(14);
    EXPECT_LT(node->getPositionX(), 300);
    step();
    // Compared exactly, unlike the halfway point: the last step has to land on the target itself
    // and not on a sum of rounded steps.
    EXPECT_EQ(node->getPosition(), Vec2(300, -150));
}

TEST_F(TimingTest, AKeyedTimerWithOneRepeatRunsTwiceUnlessItsCallBackCancelsItsKey) {
    Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    std::vector<std::int64_t> runs, cancelling;
    // Interval 0, one repeat and a delay of 0.5 s: the first run comes after 30 frames and the
    // repeat in the very next one, then the timer is finished and its key is free.
    node->schedule([&](float) { runs.push_back(frame()); }, 0, 1, 0.5f, "twice");
    node->schedule(
        [&](float) {
            cancelling.push_back(frame());
            // Cancelling its own key from inside the call-back drops the repeat that was still
            // due, so this timer runs once where the other runs twice.
            node->unschedule("once");
        },
        0, 1, 0.5f, "once");
    std::int64_t start = frame();
    step(60);
    EXPECT_EQ(runs, (std::vector<std::int64_t>{start + 30, start + 31}));
    EXPECT_EQ(cancelling, (std::vector<std::int64_t>{start + 30}));
    EXPECT_FALSE(node->isScheduled("twice"));
}

TEST_F(TimingTest, ATimerSetAgainUnderItsKeyReplacesTheFirstAndRunsOnce) {
    Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    std::vector<std::int64_t> runs;
    auto record = [&](float) { runs.push_back(frame()); };
    std::int64_t start = frame();
    node->scheduleOnce(record, 0.3f, "_k");
    step(10);
    // Setting the key again restarts the delay from here: 10 frames have passed and 0.3 s is 18
    // more, so the single run falls at 28. The first timer would have fired at 18.
    node->scheduleOnce(record, 0.3f, "_k");
    step(60);
    EXPECT_EQ(runs, (std::vector<std::int64_t>{start + 28}));
}

// The slow timer's 0.1 s is 6 frames, so 30 frames give 5 runs. The fast one's interval is shorter
// than a frame, yet it runs once per frame and does not catch up, and it is handed the true 1/60
// s, not its interval.
TEST_F(TimingTest, AnIntervalTimerFiresAtMostOnceAFrameWithTheRealElapsedTime) {
    Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    std::vector<float> slow, fast;
    node->schedule([&](float dt) { slow.push_back(dt); }, 0.1f, "slow");
    node->schedule([&](float dt) { fast.push_back(dt); }, 0.001f, "fast");
    step(30);
    ASSERT_EQ(slow.size(), 5u);
    for (float dt : slow) EXPECT_NEAR(dt, 0.1, 1e-6);
    ASSERT_EQ(fast.size(), 30u);
    for (float dt : fast) EXPECT_NEAR(dt, 1.0 / 60, 1e-6);
}

// Lower priorities run first, and equal ones in the order they were scheduled: b0 comes before c0
// although a5 was scheduled between them.
TEST_F(TimingTest, UpdatesRunByPriorityThenInOrderOfScheduling) {
    Scene* scene = runScene();
    std::vector<std::string> order;
    struct Ticker : Node {
        std::vector<std::string>* order;
        void update(float) override { order->push_back(getName()); }
    };
    auto add = [&](const char* name, int priority) {
        auto* t = new Ticker();
        t->order = &order;
        t->setName(name);
        // Gives up the reference from new, so that after addChild the scene is what keeps the node
        // alive.
        t->autorelease();
        scene->addChild(t);
        t->scheduleUpdateWithPriority(priority);
    };
    add("b0", 0);
    add("a5", 5);
    add("c0", 0);
    add("m1", -1);
    step();
    EXPECT_EQ(order, (std::vector<std::string>{"m1", "b0", "c0", "a5"}));
}

TEST_F(TimingTest, UnschedulingDuringAStepIsSafeAndEntriesMadeDuringItWaitForTheNextFrame) {
    Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    int first = 0, second = 0, late = 0;
    node->schedule(
        [&](float) {
            ++first;
            // The closure goes on using its captures after dropping its own key, so the scheduler
            // has to keep it alive until it returns.
            node->unschedule("first");
            // This timer is due later in the same step, so its removal must take effect at once:
            // its count stays at 0.
            node->unschedule("second");
            // Scheduled while the step is running, so it must not be reached in this step and has
            // its first run in the next one.
            node->schedule([&](float) { ++late; }, "late");
        },
        "first");
    node->schedule([&](float) { ++second; }, "second");
    step();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(late, 0);
    step();
    EXPECT_EQ(late, 1);
    EXPECT_EQ(first, 1);
}

// Both timers have the same target and the same interval, so only the member function tells them
// apart. An interval of 0.1 s is 6 frames: 12 frames give each 2 runs, and after tick is cancelled
// 6 more bring tock to 3.
TEST_F(TimingTest, MemberTimersAreKeyedByTheirMemberFunction) {
    struct Dots : Node {
        int ticks = 0, other = 0;
        void tick(float) { ++ticks; }
        void tock(float) { ++other; }
    };
    Scene* scene = runScene();
    auto* d = new Dots();
    d->autorelease();
    scene->addChild(d);
    d->schedule(&Dots::tick, 0.1f);
    d->schedule(&Dots::tock, 0.1f);
    step(12);
    d->unschedule(&Dots::tick);
    EXPECT_FALSE(d->isScheduled(&Dots::tick));
    EXPECT_TRUE(d->isScheduled(&Dots::tock));
    step(6);
    EXPECT_EQ(d->ticks, 2);
    EXPECT_EQ(d->other, 3);
}

TEST_F(TimingTest, HandedOverClosuresRunAfterTheFramesTimers) {
    Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    std::vector<std::string> order;
    // Queued first but run last. The three are set up in the reverse of the order they must run
    // in, so the result cannot come from the order of the calls.
    Scheduler::performFunctionInEngineThread([&] { order.push_back("handed over"); });
    node->scheduleOnce([&](float) { order.push_back("timer"); }, 0, "t");
    node->runAction(CallFunc::create([&] { order.push_back("action"); }));
    step();
    EXPECT_EQ(order, (std::vector<std::string>{"action", "timer", "handed over"}));
}

}  // namespace
