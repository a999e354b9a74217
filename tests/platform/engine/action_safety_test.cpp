// Call-backs that remove nodes or start and stop actions while the action
// manager steps.
#include "engine_fixture.h"

namespace {

using namespace eng;
using engine_test::EngineTest;

using ActionSafetyTest = EngineTest;

TEST_F(ActionSafetyTest, ACallBackThatRemovesItsNodesParentLeavesNoActionAndNoLeak) {
    Scene* scene = runScene();
    // Taken once the scene runs, so the scene is part of the baseline and only the nodes and
    // actions made below can raise the count.
    std::int64_t before = Ref::liveCount();
    {
        Node* holder = Node::create();
        Node* button = Node::create();
        Node* sibling = Node::create();
        holder->addChild(button);
        holder->addChild(sibling);
        scene->addChild(holder);
        // The sibling's action comes after the removal in the same step.
        button->runAction(Sequence::create(DelayTime::create(0.05f),
                                           CallFunc::create([button] { button->getParent()->removeFromParent(); }),
                                           MoveBy::create(1, Vec2(5, 5))));
        // Neither this action nor the schedule below finishes by itself, so the count returns to
        // its baseline only if removing the holder also drops the sibling's.
        sibling->runAction(RepeatForever::create(RotateBy::create(0.5f, 90)));
        sibling->schedule([](float) {}, "spin");
    }
    // Five frames are about 0.083 s, enough to pass the 0.05 s delay and run the call-back.
    step(5);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(Ref::liveCount(), before);
    // Further frames show that nothing of the removed nodes is still stepped or released a second
    // time.
    step(5);
    EXPECT_EQ(Ref::liveCount(), before);
}

TEST_F(ActionSafetyTest, RemoveSelfAndACallBackThatRemovesItsOwnNodeEndCleanly) {
    Scene* scene = runScene();
    std::int64_t before = Ref::liveCount();
    Node* a = Node::create();
    Node* b = Node::create();
    scene->addChild(a);
    scene->addChild(b);
    a->runAction(Sequence::create(FadeOut::create(0.1f), RemoveSelf::create()));
    // b goes on the first frame, while the one-second move in the same Spawn is still unfinished.
    b->runAction(Spawn::create(CallFuncN::create([](Node* n) { n->removeFromParent(); }), MoveBy::create(1, Vec2(1, 1))));
    step(10);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(Ref::liveCount(), before);
}

TEST_F(ActionSafetyTest, ACallBackMayStopAndStartActionsOfItsOwnAndOtherNodes) {
    Scene* scene = runScene();
    Node* a = Node::create();
    Node* b = Node::create();
    scene->addChild(a);
    scene->addChild(b);
    auto* bMove = MoveBy::create(1, Vec2(60, 0));
    int later = 0;
    // a got its first action before b: a's call-back runs before b's move steps.
    a->runAction(CallFunc::create([&] {
        // Stops the call-back's own action while it runs, and also the tagged move that is added
        // to a further down.
        a->stopAllActions();
        b->stopAction(bMove);
        b->runAction(MoveBy::create(1, Vec2(0, 60)));
        a->runAction(CallFunc::create([&] { ++later; }));
    }));
    b->runAction(bMove);
    auto* tagged = a->runAction(MoveBy::create(1, Vec2(0, -60)));
    tagged->setTag(7);
    step();
    // The stopped actions did not move their nodes; the new ones start next frame.
    EXPECT_EQ(a->getPosition(), Vec2::ZERO);
    EXPECT_EQ(b->getPosition(), Vec2::ZERO);
    EXPECT_EQ(a->getActionByTag(7), nullptr);
    EXPECT_EQ(later, 0);
    step();
    EXPECT_EQ(later, 1);
    // 60 units in one second is one unit per frame, and this is the new move's first frame.
    EXPECT_NEAR(b->getPositionY(), 1, 1e-3);
}

TEST_F(ActionSafetyTest, ACallBackInsideAnEaseOrRepeatThatStopsItsSequenceEndsTheWholeChain) {
    Scene* scene = runScene();
    Node* n = Node::create();
    scene->addChild(n);
    int after = 0;
    // The first call-back stops the action that contains it. If either the Sequence or the Repeat
    // went on, the second call-back would raise after.
    n->runAction(Repeat::create(
        Sequence::create(CallFunc::create([n] { n->stopAllActions(); }), CallFunc::create([&] { ++after; })), 3));
    step(3);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionSafetyTest, TheEngineResetDropsEverythingAndRestartsTheLiveCount) {
    Scene* scene = runScene();
    Node* n = Node::create();
    scene->addChild(n);
    n->runAction(RepeatForever::create(RotateBy::create(1, 90)));
    n->schedule([](float) {}, "k");
    ASSERT_GT(Ref::liveCount(), 0);
    resetEngine();
    // From here on the checks go through static accessors only; scene and n belong to the engine
    // state that was dropped.
    EXPECT_EQ(Ref::liveCount(), 0);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), nullptr);
    EXPECT_EQ(Director::getInstance()->getOpenGLView(), nullptr);
    EXPECT_EQ(AutoreleasePool::instance().size(), 0u);
}

}  // namespace
