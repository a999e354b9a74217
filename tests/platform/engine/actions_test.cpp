// What the actions do to their nodes.
#include <cmath>
#include <numbers>

#include "engine_fixture.h"
#include "platform/base/log.h"

namespace {

using namespace eng;
using engine_test::EngineTest;

// Each test gets a running scene with one plain node in it, and moves time on by counting frames
// of 1/60 s.
class ActionsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = runScene();
        node = Node::create();
        scene->addChild(node);
    }
    // Runs the action to its end (plus one frame).
    void finish(Action* a) {
        node->runAction(a);
        // The limit of 6,000 frames, 100 s of play, ends the loop for an action that never
        // finishes, such as a RepeatForever.
        for (int i = 0; i < 6000 && node->getNumberOfRunningActions() > 0; ++i) step();
    }
    Scene* scene = nullptr;
    Node* node = nullptr;
};

TEST_F(ActionsTest, ToAndByActionsEndAtTheirTargets) {
    node->setPosition(10, 10);
    finish(MoveBy::create(0.2f, Vec2(5, -5)));
    EXPECT_EQ(node->getPosition(), Vec2(15, 5));
    finish(ScaleTo::create(0.1f, 2, 3));
    EXPECT_EQ(node->getScaleX(), 2);
    EXPECT_EQ(node->getScaleY(), 3);
    finish(ScaleBy::create(0.1f, 2));
    EXPECT_EQ(node->getScaleX(), 4);
    // The reverse scales by 1/2, bringing 4 back to 2.
    finish(ScaleBy::create(0.1f, 2)->reverse());
    EXPECT_EQ(node->getScaleX(), 2);
    finish(RotateBy::create(0.1f, 400));
    EXPECT_EQ(node->getRotation(), 400);
    finish(FadeTo::create(0.1f, 100));
    EXPECT_EQ(node->getOpacity(), 100);
    finish(FadeIn::create(0.1f));
    EXPECT_EQ(node->getOpacity(), 255);
    finish(FadeIn::create(0.1f)->reverse());
    EXPECT_EQ(node->getOpacity(), 0);
    finish(TintTo::create(0.1f, 61, 40, 26));
    EXPECT_EQ(node->getColor(), Color3B(61, 40, 26));
    // Channels are held to 0..255: 61 + 10 = 71, 40 - 40 = 0, and 26 + 300 = 326 becomes 255.
    finish(TintBy::create(0.1f, 10, -40, 300));
    EXPECT_EQ(node->getColor(), Color3B(71, 0, 255));
}

TEST_F(ActionsTest, RotateToTurnsTheShorterWay) {
    // From 350 to 10 is +20 by the shorter way and -340 by the longer. Halfway, the short turn
    // stands at 360, which the remainder below turns into 0; the long one would stand at 180.
    node->setRotation(350);
    node->runAction(RotateTo::create(1, 10));
    step(30);
    EXPECT_NEAR(std::fmod(node->getRotation() + 360, 360), 0, 1e-3);
    step(30);
    EXPECT_NEAR(node->getRotation(), 10, 1e-3);
}

TEST_F(ActionsTest, ReversesOfByActionsUndoThemAndToActionsHaveNone) {
    node->setPosition(3, 4);
    // Kept past the frames that drain the pool.
    RefPtr<Sequence> seq(Sequence::create(MoveBy::create(0.1f, Vec2(10, 0)), RotateBy::create(0.1f, 30),
                                          BezierBy::create(0.1f, BezierConfig{Vec2(7, 9), Vec2(1, 1), Vec2(2, 8)})));
    // A clone runs forward, so seq itself stays unstarted for reverse(). The node goes from (3, 4)
    // by (10, 0) and (7, 9) to (20, 13) and turns by 30; the reverse takes all of it back.
    finish(seq->clone());
    finish(seq->reverse());
    EXPECT_NEAR(node->getPositionX(), 3, 1e-4);
    EXPECT_NEAR(node->getPositionY(), 4, 1e-4);
    EXPECT_NEAR(node->getRotation(), 0, 1e-4);
    // A To action knows only its target, so there is no way back to build and reverse() returns
    // null. One such step makes the whole Sequence irreversible.
    EXPECT_EQ(MoveTo::create(1, Vec2(1, 1))->reverse(), nullptr);
    EXPECT_EQ(Sequence::create(MoveTo::create(1, Vec2(1, 1)), DelayTime::create(1))->reverse(), nullptr);
}

TEST_F(ActionsTest, BezierPathsPassThroughTheirEndPoints) {
    node->setPosition(100, 100);
    // The first point of BezierConfig is the end, the other two are the controls c1 and c2. For y
    // halfway: 12.5 + 75 + 75 + 0 = 162.5.
    auto* to = BezierTo::create(0.5f, BezierConfig{Vec2(0, 0), Vec2(100, 200), Vec2(-100, 200)});
    node->runAction(to);
    step(15);
    // Halfway along the curve: 1/8 start + 3/8 c1 + 3/8 c2 + 1/8 end.
    EXPECT_NEAR(node->getPositionX(), 12.5f, 0.01f);
    EXPECT_NEAR(node->getPositionY(), 162.5f, 0.01f);
    step(15);
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
}

TEST_F(ActionsTest, TwoMovesAtOnceAddUp) {
    // Both moves write the same position, so each must add its own share per frame; if each set
    // its start plus progress, the last one would win and leave (0, 20).
    node->runAction(MoveBy::create(0.5f, Vec2(30, 0)));
    node->runAction(MoveBy::create(0.5f, Vec2(0, 20)));
    step(30);
    EXPECT_EQ(node->getPosition(), Vec2(30, 20));
}

TEST_F(ActionsTest, EaseCurvesMatchTheirFormulas) {
    struct Case {
        const char* name;
        ActionEase* ease;
        double t, expected;
    };
    auto base = [] { return DelayTime::create(1); };
    // The curves are read directly through ease() with a time from 0 to 1, so no node or step is
    // needed. For the power curves, "in 2" squares 0.5 to 0.25 and "out 2" takes the root of 0.25,
    // which is 0.5.
    const Case cases[] = {
        {"in 2", EaseIn::create(base(), 2), 0.5, 0.25},
        {"out 2", EaseOut::create(base(), 2), 0.25, 0.5},
        {"in-out 1.8 first half", EaseInOut::create(base(), 1.8f), 0.25, 0.5 * std::pow(0.5, 1.8)},
        {"in-out 1.8 second half", EaseInOut::create(base(), 1.8f), 0.75, 1 - 0.5 * std::pow(0.5, 1.8)},
        {"back in", EaseBackIn::create(base()), 0.5, 0.25 * (2.70158 * 0.5 - 1.70158)},
        {"back out", EaseBackOut::create(base()), 0.5, 0.25 * (2.70158 * -0.5 + 1.70158) + 1},
        {"back in-out ends", EaseBackInOut::create(base()), 1, 1},
        {"elastic out 0.3", EaseElasticOut::create(base(), 0.3f), 0.5,
         std::pow(2, -5) * std::sin((0.5 - 0.075) * 2 * std::numbers::pi / 0.3) + 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.ease->ease(c.t), c.expected, 1e-5);
        EXPECT_NEAR(c.ease->ease(0), 0, 1e-6);
        EXPECT_NEAR(c.ease->ease(1), 1, 1e-6);
    }
    // At 0.8 the curve gives 0.04 × (2.70158 × -0.2 + 1.70158) + 1, about 1.046.
    EXPECT_GT(EaseBackOut::create(base())->ease(0.8), 1);  // it overshoots
}

TEST_F(ActionsTest, AnEasedMoveEndsExactlyAndPassesThroughTheEasedPoint) {
    node->runAction(EaseInOut::create(MoveTo::create(1, Vec2(100, 0)), 1.8f));
    step(15);
    // After a quarter of the time the node is at about 14.4; without the ease it would be at 25.
    EXPECT_NEAR(node->getPositionX(), 100 * 0.5 * std::pow(0.5, 1.8), 1e-3);
    step(45);
    EXPECT_EQ(node->getPositionX(), 100);
}

TEST_F(ActionsTest, RepeatsRunTheirRoundsAndCarryTheTimeOver) {
    int calls = 0;
    // Without carrying the remainder over, each 0.025 s round would take two whole frames, and
    // five frames would finish only two rounds. The second step(5) goes past 0.1 s, where the
    // count stops at 4.
    node->runAction(Repeat::create(Sequence::create(DelayTime::create(0.025f), CallFunc::create([&] { ++calls; })), 4));
    step(5);  // 0.083 s: three rounds of 0.025 s
    EXPECT_EQ(calls, 3);
    step(5);
    EXPECT_EQ(calls, 4);

    int forever = 0;
    node->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++forever; }))));
    step(60);
    EXPECT_EQ(forever, 10);
}

TEST_F(ActionsTest, BlinkTogglesAndPutsTheVisibilityBack) {
    // Two blinks in one second make slots of 0.5 s, each hidden for its first half and shown for
    // its second: 1/6 and 2/3 fall in hidden halves, 1/3 and 5/6 in shown ones.
    node->runAction(Blink::create(1, 2));
    std::vector<bool> seen;
    for (int frames : {10, 10, 20, 10}) {  // at 1/6, 1/3, 2/3 and 5/6 of it
        step(frames);
        seen.push_back(node->isVisible());
    }
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false, true}));
    auto* b = Blink::create(1, 5);
    node->runAction(b);
    step(7);
    node->stopAction(b);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(ActionsTest, InstantActionsShowHideAndFlip) {
    Sprite* s = Sprite::createWithTexture(Texture2D::create("t", 8, 8));
    scene->addChild(s);
    s->runAction(Sequence::create(Hide::create(), FlipX::create(true), FlipY::create(true)));
    step();
    EXPECT_FALSE(s->isVisible());
    EXPECT_TRUE(s->isFlippedX());
    EXPECT_TRUE(s->isFlippedY());
    s->runAction(Sequence::create(Show::create(), FlipX::create(true)->reverse()));
    step();
    EXPECT_TRUE(s->isVisible());
    EXPECT_FALSE(s->isFlippedX());
}

TEST_F(ActionsTest, AFloatTweenSetsTheWaveAmplitudeAsItGoes) {
    NodeGrid* grid = NodeGrid::create();
    scene->addChild(grid);
    auto* waves = Waves::create(70, Size(15, 5), 100, 100, true, true);
    waves->setTag(5021);
    grid->runAction(waves);
    // The tween lasts 153 frames and the waves 70 s, so after 202 frames the amplitude is 0 while
    // the waves still run; stopping them by tag is what switches the grid off.
    grid->runAction(ActionFloat::create(2.55f, 100, 0, [waves](float v) { waves->setAmplitude(v); }));
    step(2);
    EXPECT_TRUE(grid->getGrid().active);
    EXPECT_EQ(grid->getGrid().gridSize, Size(15, 5));
    step(200);
    EXPECT_EQ(waves->getAmplitude(), 0);
    EXPECT_EQ(grid->getGrid().amplitude, 0);
    grid->stopActionByTag(5021);
    EXPECT_FALSE(grid->getGrid().active);
}

TEST_F(ActionsTest, AFrameAnimationShowsEachFrameForItsDelayAndRepeatsAMissingOne) {
    Texture2D* tex = Texture2D::create("sheet", 64, 64);
    auto* cache = SpriteFrameCache::getInstance();
    for (int i : {1, 4, 5}) cache->addSpriteFrame(SpriteFrame::createWithTexture(tex, Rect(0, 0, 8, 8)), "f0" + std::to_string(i));
    // 5 down to 1 with 3 and 2 missing: the frame before stands in.
    std::vector<SpriteFrame*> frames;
    SpriteFrame* last = nullptr;
    for (int i = 5; i >= 1; --i) {
        std::string name = "f0" + std::to_string(i);
        if (cache->hasSpriteFrame(name)) last = cache->getSpriteFrameByName(name);
        frames.push_back(last);
    }
    Sprite* s = Sprite::createWithSpriteFrame(frames[0]);
    scene->addChild(s);
    // The first sample is taken at 0.1 s, when the second frame is already up, so f05 is not in
    // the expected list. The sample at 0.5 s sees the finished animation, which leaves its last
    // frame on the sprite.
    s->runAction(Animate::create(Animation::createWithSpriteFrames(frames, 0.1f)));
    std::vector<std::string> shown;
    for (int i = 0; i < 5; ++i) {
        step(6);
        shown.push_back(s->getSpriteFrameName());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"f04", "f04", "f04", "f01", "f01"}));
    EXPECT_EQ(s->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, ActionsAreFoundAndStoppedByTagAndClonesRunOnTheirOwn) {
    auto* move = MoveBy::create(1, Vec2(60, 0));
    move->setTag(5001);
    node->runAction(move);
    auto* other = node->runAction(move->clone());
    other->setTag(5001);
    Node* second = Node::create();
    scene->addChild(second);
    second->runAction(move->clone());
    EXPECT_EQ(node->getActionByTag(5001), move);
    // Stops one action, the first started; the clone with the same tag then becomes the one found.
    node->stopActionByTag(5001);
    EXPECT_EQ(node->getActionByTag(5001), other);
    node->stopAllActionsByTag(5001);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    step(60);
    EXPECT_EQ(second->getPositionX(), 60);
    EXPECT_EQ(node->getPositionX(), 0);
}

TEST_F(ActionsTest, ARunningActionIsNotRunTwice) {
    auto* move = MoveBy::create(1, Vec2(60, 0));
    node->runAction(move);
    Node* other = Node::create();
    scene->addChild(other);
    // An action keeps the state of one target, so running it on another node as well is refused
    // and logged.
    other->runAction(move);
    EXPECT_EQ(other->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(platform::logContains("already running"));
}

TEST_F(ActionsTest, MemberCallBacksCallTheirObject) {
    struct Target : Node {
        int pressed = 0;
        Node* removed = nullptr;
        void onPress() { ++pressed; }
        void callBackRemove(Node* n) {
            // n is the child that runs the action, while this is the object given to
            // CallFuncN::create.
            removed = n;
            n->removeFromParent();
        }
    };
    auto* t = new Target();
    t->autorelease();
    scene->addChild(t);
    Node* child = Node::create();
    t->addChild(child);
    child->runAction(Sequence::create(CallFunc::create(t, &Target::onPress), CallFuncN::create(t, &Target::callBackRemove)));
    step();
    EXPECT_EQ(t->pressed, 1);
    EXPECT_EQ(t->removed, child);
    EXPECT_EQ(t->getChildrenCount(), 0u);
}

}  // namespace
