// Children, transforms, opacity and the visit order of nodes.
#include "engine_fixture.h"

namespace {

using namespace eng;
using engine_test::EngineTest;
using engine_test::Probe;

using NodeTest = EngineTest;

// Compares each axis within 1e-3, because the transforms work in floats and a rotated or scaled
// point seldom comes out exact.
void expectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
}

// Four children go in as a, b, c, d with z 1, -1, 1 and 0, which gives b, d, then a before c,
// since a was added first among the two at z 1. The names spell the order as one string.
TEST_F(NodeTest, ChildrenAreOrderedByZWithTiesInInsertionOrderAndFoundByTag) {
    Node* root = Node::create();
    std::vector<std::string> names = {"a", "b", "c", "d"};
    int zs[] = {1, -1, 1, 0};
    for (int i = 0; i < 4; ++i) {
        Node* n = Node::create();
        n->setName(names[std::size_t(i)]);
        root->addChild(n, zs[i], 100 + i);
    }
    auto order = [&] {
        std::string s;
        for (Node* c : root->getChildren()) s += c->getName();
        return s;
    };
    EXPECT_EQ(order(), "bdac");
    // The child with tag 100 is a, and it already has z 1. Reordering to the same z is not a
    // no-op: it counts as a fresh insertion and puts a behind c.
    root->reorderChild(root->getChildByTag(100), 1);  // to the end of its rank
    EXPECT_EQ(order(), "bdca");
    EXPECT_EQ(root->getChildByTag(103)->getName(), "d");
    // An unknown tag gives null, so a caller has to test the result before using it.
    EXPECT_EQ(root->getChildByTag(999), nullptr);
    root->removeChildByTag(101);
    EXPECT_EQ(order(), "dca");
    EXPECT_EQ(root->getChildByName("c")->getTag(), 102);
}

// The first parent wins: adding c to b while a holds it is ignored, so neither the parent link nor
// b's child list changes. A null child is ignored too and does not alter the count.
TEST_F(NodeTest, AChildWithAParentIsNotAddedTwice) {
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    a->addChild(c);
    b->addChild(c);
    EXPECT_EQ(c->getParent(), a);
    EXPECT_EQ(b->getChildrenCount(), 0u);
    a->addChild(nullptr);
    EXPECT_EQ(a->getChildrenCount(), 1u);
}

// Checks the chain node, parent, world and its inverse. The root keeps its default transform, so
// parent's own position is already a world position.
TEST_F(NodeTest, PointsConvertThroughAScaledAndMovedParentAndBack) {
    Node* root = Node::create();
    Node* parent = Node::create();
    parent->setPosition(100, 50);
    parent->setScale(2, 0.5f);
    parent->setContentSize(Size(40, 40));
    parent->setAnchorPoint(Vec2(0.5f, 0.5f));
    Node* child = Node::create();
    child->setPosition(10, 20);
    child->setScale(3);
    parent->addChild(child);
    root->addChild(parent);

    // parent: anchor (20, 20) sits at (100, 50); child origin at parent (10, 20).
    Vec2 world = child->convertToWorldSpace(Vec2(1, 2));
    // Worked through, x is 10 + 3 * 1 = 13 in the parent, 7 left of its anchor, doubled to 14, so
    // 86. For y, 20 + 3 * 2 = 26 is 6 above the anchor, halved to 3, so 53.
    expectNear(world, Vec2(100 + (10 + 3 * 1 - 20) * 2, 50 + (20 + 3 * 2 - 20) * 0.5f));
    expectNear(child->convertToNodeSpace(world), Vec2(1, 2));
    expectNear(parent->convertToNodeSpace(Vec2(100, 50)), Vec2(20, 20));
    // The AR variants measure from the anchor point and the plain ones from the lower-left corner,
    // so the same world point is zero here and (20, 20) above.
    expectNear(parent->convertToNodeSpaceAR(Vec2(100, 50)), Vec2::ZERO);
    expectNear(parent->convertToWorldSpaceAR(Vec2::ZERO), Vec2(100, 50));
}

TEST_F(NodeTest, RotationIsClockwiseAboutTheAnchor) {
    Node* n = Node::create();
    n->setContentSize(Size(10, 10));
    n->setAnchorPoint(Vec2(0.5f, 0.5f));
    n->setPosition(50, 50);
    n->setRotation(90);
    // With y pointing up, a clockwise quarter turn carries a point 1 to the right of the anchor to
    // 1 below it, so y goes from 50 to 49.
    expectNear(n->convertToWorldSpaceAR(Vec2(1, 0)), Vec2(50, 49));
}

// Anchors outside 0 to 1 are not clamped. A layer ignores its anchor when it is placed but still
// uses it as the centre of scaling.
TEST_F(NodeTest, AnchorPointsAreKeptAsGivenAndLayersIgnoreThemForPosition) {
    Node* n = Node::create();
    n->setContentSize(Size(100, 50));
    n->setAnchorPoint(Vec2(1.5f, -0.5f));
    EXPECT_EQ(n->getAnchorPoint(), Vec2(1.5f, -0.5f));
    n->setPosition(0, 0);
    // The corner lies at the position minus anchor times size: 0 - 1.5 * 100 = -150 and 0 + 0.5 *
    // 50 = 25.
    expectNear(n->getBoundingBox().origin, Vec2(-150, 25));

    Layer* layer = Layer::create();
    EXPECT_TRUE(layer->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(layer->getContentSize(), Size(640, 960));
    layer->setPosition(10, 20);
    layer->setScale(2);
    // Placed by its corner; scaled about its centre.
    expectNear(layer->getBoundingBox().origin, Vec2(10 - 320, 20 - 480));
    EXPECT_TRUE(Scene::create()->isIgnoreAnchorPointForPosition());
}

// A node's displayed opacity is its own times the parent's displayed value over 255, and only if
// the parent cascades. The switch belongs to the parent and reaches one level down, so each level
// has to turn it on for itself.
TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhereSwitchedOn) {
    Node* holder = Node::create();
    Node* child = Node::create();
    Node* grandchild = Node::create();
    child->addChild(grandchild);
    holder->addChild(child);
    holder->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    holder->setCascadeOpacityEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 255);  // the child does not cascade
    child->setOpacity(128);
    // 128 * 128 / 255 is 64.25, kept as 64. The child's own opacity stays at 128.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(child->getOpacity(), 128);
    Node* late = Node::create();
    holder->addChild(late);
    // A child added after the opacity was set must pick up the cascaded value on being added,
    // without another call to setOpacity.
    EXPECT_EQ(late->getDisplayedOpacity(), 128);
    holder->setCascadeOpacityEnabled(false);
    // Switching the cascade off has to recompute the children: this one falls back to its own 128.
    EXPECT_EQ(child->getDisplayedOpacity(), 128);

    holder->setCascadeColorEnabled(true);
    holder->setColor(Color3B(255, 0, 128));
    child->setColor(Color3B(128, 255, 255));
    // Each channel is multiplied by itself: 128 * 255 / 255 = 128, 255 * 0 / 255 = 0 and 255 * 128
    // / 255 = 128.
    EXPECT_EQ(child->getDisplayedColor(), Color3B(128, 0, 128));
}

TEST_F(NodeTest, AVisitDrawsLowChildrenThenTheNodeThenTheRestAndRunsCommandsByGlobalZ) {
    Scene* scene = runScene();
    // The probes hold a pointer to this local vector, so they have to be out of the scene before
    // the test returns.
    std::vector<std::string> log;
    Probe* p = Probe::create(&log, "parent");
    p->addChild(Probe::create(&log, "z1"), 1);
    p->addChild(Probe::create(&log, "z-1"), -1);
    p->addChild(Probe::create(&log, "z0"), 0);
    Probe* front = Probe::create(&log, "front");
    front->setGlobalZOrder(5);
    // The local z of -5 alone would put this child before everything else. Its global z of 5
    // decides instead, so it is drawn last.
    p->addChild(front, -5);
    Probe* hidden = Probe::create(&log, "hidden");
    // An invisible node cuts off its whole subtree: neither it nor the visible probe under it
    // appears in the log.
    hidden->setVisible(false);
    hidden->addChild(Probe::create(&log, "under hidden"));
    p->addChild(hidden);
    scene->addChild(p);
    // Drops whatever was logged while the tree was being built, so that the comparison covers one
    // frame's drawing only.
    log.clear();
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"z-1 draw", "parent draw", "z0 draw", "z1 draw", "front draw"}));
    scene->removeAllChildren();  // the probes write to the log as they leave
}

TEST_F(NodeTest, UserDataHoldsAnIntegerAndAFloat) {
    Node* n = Node::create();
    n->setUserInt(3);
    n->setUserFloat(0.25f);
    EXPECT_EQ(n->getUserInt(), 3);
    // 0.25 has an exact binary form, so the float can be compared for equality.
    EXPECT_EQ(n->getUserFloat(), 0.25f);
}

}  // namespace
