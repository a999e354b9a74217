// The scene-tree dump.
#include "engine_fixture.h"

namespace {

using namespace eng;
using engine_test::EngineTest;

using TreeDumpTest = EngineTest;

// The expected text is matched whole, so a change to the order, spacing or wording of any part
// shown here fails the test. Rectangles are in window coordinates: the holder stands at (100, 100)
// and the 20 by 10 button is centred on it, which puts its corner at (100 - 10, 100 - 5) = (90,
// 95).
TEST_F(TreeDumpTest, TheDumpShowsTagsClassesFramesRectanglesOpacityActionsAndTimers) {
    Scene* scene = runScene();
    Node* holder = Node::create();
    holder->setPosition(100, 100);
    scene->addChild(holder, 5, 200);
    Texture2D* tex = Texture2D::create("sheet", 64, 64);
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(tex, Rect(0, 0, 20, 10)), "btn_ok");
    Sprite* button = Sprite::createWithSpriteFrameName("btn_ok");
    button->setFlippedX(true);
    holder->addChild(button, 0, 121);
    auto* press = ScaleTo::create(1, 1.1f);
    press->setTag(5001);
    button->runAction(press);
    holder->scheduleOnce([](float) {}, 1, "_post_popping");
    // Added last but dumped first, because siblings come out by z order and -1 is below 5. It has
    // no tag, so its line carries none.
    Node* hidden = Node::create();
    hidden->setVisible(false);
    hidden->setOpacity(0);
    scene->addChild(hidden, -1);

    std::string dump = dumpRunningScene();
    EXPECT_EQ(dump,
              "Scene z=0 rect=(0, 0, 640, 960) opacity=255\n"
              "  Node z=-1 rect=(0, 0, 0, 0) opacity=0 hidden\n"
              "  Node tag=200 z=5 rect=(100, 100, 0, 0) opacity=255 timers=[_post_popping]\n"
              "    Sprite tag=121 z=0 frame=btn_ok flipX rect=(90, 95, 20, 10) opacity=255 actions=[5001]\n");
}

// One step into a fade of 0.14 seconds both scenes are still held by the transition, so the dump
// must show each. The searches look for parts of the text only, which leaves the rest of the
// layout free to change.
TEST_F(TreeDumpTest, ATransitionShowsBothOfItsScenes) {
    runScene();
    Scene* next = Scene::create();
    next->addChild(Layer::create(), 0, 0);
    Director::getInstance()->replaceScene(TransitionFade::create(0.14f, next));
    step();
    std::string dump = dumpRunningScene();
    EXPECT_NE(dump.find("TransitionFade z=0"), std::string::npos) << dump;
    EXPECT_NE(dump.find("  out: Scene"), std::string::npos) << dump;
    EXPECT_NE(dump.find("  in: Scene"), std::string::npos) << dump;
    EXPECT_NE(dump.find("    Layer tag=0"), std::string::npos) << dump;
    EXPECT_NE(dump.find("  LayerColor"), std::string::npos) << dump;
}

TEST_F(TreeDumpTest, NoSceneIsSaidSo) { EXPECT_EQ(dumpRunningScene(), "(no running scene)\n"); }

}  // namespace
