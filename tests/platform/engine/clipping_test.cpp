// The clipping node's scissor, as the GL stand-in records it.
#include "engine_fixture.h"

namespace {

using namespace eng;
using engine_test::EngineTest;

class ClippingTest : public EngineTest {
protected:
    std::vector<std::string> callNames() const {
        std::vector<std::string> out;
        for (const auto& c : GLRecord::instance().calls()) out.push_back(c.name);
        return out;
    }
    // Arguments of the nth glScissor call, counted from 0; other calls are passed over without
    // being counted. Past the last one the result is empty, so a comparison with a box fails.
    std::vector<double> scissorArgs(std::size_t nth) const {
        std::size_t seen = 0;
        for (const auto& c : GLRecord::instance().calls())
            if (c.name == "glScissor" && seen++ == nth) return c.args;
        return {};
    }
};

TEST_F(ClippingTest, ThePanelsRectangleIsClippedInWorldSpaceAroundItsChildren) {
    Scene* scene = runScene();
    Node* panel = Node::create();
    // The shift and the scale make world and local coordinates differ, so a box left in the node's
    // own space would not match.
    panel->setPosition(100, 200);
    panel->setScale(2);
    auto* clip = ClippingRectangleNode::create(Rect(10, 20, 50, 40));
    clip->setPosition(5, 5);
    clip->addChild(Sprite::createWithTexture(Texture2D::create("card", 8, 8)));
    panel->addChild(clip);
    scene->addChild(panel);
    step();
    EXPECT_EQ(callNames(), (std::vector<std::string>{"glEnable", "glScissor", "glDisable"}));
    // (5 + 10) × 2 + 100, (5 + 20) × 2 + 200, 50 × 2, 40 × 2.
    EXPECT_EQ(scissorArgs(0), (std::vector<double>{130, 250, 100, 80}));
    ASSERT_EQ(GLRecord::instance().notes().size(), 1u);  // the card was drawn in between
    EXPECT_FALSE(GLRecord::instance().scissorOn);
}

TEST_F(ClippingTest, ANestedClipUsesTheOverlapAndPutsTheOuterBoxBack) {
    Scene* scene = runScene();
    auto* outer = ClippingRectangleNode::create(Rect(0, 0, 100, 100));
    // The overlap with the outer box runs from 50 to 100 across and from 60 to 100 up, hence 50 ×
    // 40.
    auto* inner = ClippingRectangleNode::create(Rect(50, 60, 100, 100));
    // No overlap at all: the box becomes empty at its own corner instead of getting a negative
    // size.
    auto* apart = ClippingRectangleNode::create(Rect(200, 200, 10, 10));
    outer->addChild(inner);
    outer->addChild(apart);
    scene->addChild(outer);
    step();
    // Three clips set five boxes, since the outer one is put back after each inner one; otherwise
    // a later sibling would be drawn with the wrong box.
    EXPECT_EQ(scissorArgs(0), (std::vector<double>{0, 0, 100, 100}));
    EXPECT_EQ(scissorArgs(1), (std::vector<double>{50, 60, 50, 40}));
    EXPECT_EQ(scissorArgs(2), (std::vector<double>{0, 0, 100, 100}));
    EXPECT_EQ(scissorArgs(3), (std::vector<double>{200, 200, 0, 0}));  // nothing shows
    EXPECT_EQ(scissorArgs(4), (std::vector<double>{0, 0, 100, 100}));
    EXPECT_EQ(callNames().back(), "glDisable");
}

TEST_F(ClippingTest, TheScissorIsInPixelsOfTheFrame) {
    // Set before the frame is drawn: at this size one design unit is two pixels, so (10, 10, 20,
    // 20) becomes (20, 20, 40, 40).
    Director::getInstance()->getOpenGLView()->setFrameSize(1280, 1920);  // twice the design size
    Scene* scene = runScene();
    scene->addChild(ClippingRectangleNode::create(Rect(10, 10, 20, 20)));
    step();
    EXPECT_EQ(scissorArgs(0), (std::vector<double>{20, 20, 40, 40}));
}

TEST_F(ClippingTest, ADisabledOrHiddenClipSetsNoScissor) {
    Scene* scene = runScene();
    auto* off = ClippingRectangleNode::create(Rect(0, 0, 10, 10));
    // One node is visible with its clipping off, the other keeps its clipping but is hidden;
    // neither may make a GL call.
    off->setClippingEnabled(false);
    auto* hidden = ClippingRectangleNode::create(Rect(0, 0, 10, 10));
    hidden->setVisible(false);
    scene->addChild(off);
    scene->addChild(hidden);
    step();
    EXPECT_TRUE(GLRecord::instance().calls().empty());
}

}  // namespace
