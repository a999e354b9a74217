/*
 * Tests what a MenuLayer does as a layer and as a popup: how its id decides its input, how popups
 * stack and hand touch back, and how the animations end in hooks. A probe subclass records the
 * hooks, and one such probe runs as the layer that popups open over. Opening puts a popup on the
 * static popupArray and into the node tree together, but closing by a button takes the stack entry
 * at once and the node some frames later, so the tests check the two apart. Animation lengths are
 * exact frame counts at 60 a second.
 */
#include "ui/menu_layer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map/popup_tutorial.h"
#include "platform/base/frame_loop.h"
#include "platform/engine/event_dispatcher.h"
#include "platform/engine/scroll_view.h"
#include "platform/engine/touch_input.h"
#include "play/main_inplay.h"
#include "play/main_layer.h"
#include "play/main_submenu.h"
#include "play/video/czemgrp.h"
#include "support/ui_fixture.h"
#include "ui/popup_box.h"
#include "ui/popup_flex.h"

namespace {

using testing_support::UiFixture;
using Sounds = std::vector<std::string>;

// A menu layer that records its hooks, with the frame of each.
class Probe : public MenuLayer {
public:
    // After this the parent and the popup stack keep the layer alive, so a test that reads it past
    // its removal has to hold an eng::RefPtr.
    static Probe* make(int id = 10000) { return eng::createAutoreleased<Probe>(id, false); }
    void prePopup(MenuLayer* popup) override { pre.push_back(popup); }
    void postPopup() override { ++posts; }
    void postPopping() override { popped.push_back(platform::FrameLoop::instance().frames()); }
    void postRapping() override { rapped.push_back(platform::FrameLoop::instance().frames()); }
    // Counts without calling the base action, so back on the running layer changes no scene.
    void onBack_B(CRSprite*) override { ++backs; }

    // Raw pointers that are compared and never followed, so an entry may outlast its popup.
    std::vector<MenuLayer*> pre;
    int posts = 0, backs = 0;
    std::vector<std::int64_t> popped, rapped;
};

class MenuLayerTest : public UiFixture {
protected:
    // A running scene whose layer 0 is a probe; the stack starts empty, as after a scene change.
    Probe* runProbe(int id = 2001) {
        resetMenuState();
        root = Probe::make(id);
        scene = eng::Scene::create();
        scene->addChild(root, 0, 0);
        eng::Director::getInstance()->runWithScene(scene);
        step();
        return root;
    }
    // The in-play root with its popup host (when host) and the host's HUD child.
    MenuLayer* runPlay(bool host) {
        auto* play = eng::createAutoreleased<MainLayer>();
        // MainLayer brings its host along, so the case without one has to take it out.
        if (!host) play->removeChildByTag(MenuLayer::kTagPlayHost);
        scene = eng::Scene::create();
        scene->addChild(play, 0, 0);
        eng::Director::getInstance()->runWithScene(scene);
        step();
        return play;
    }
    // The layer's own flag and the engine's switch have to agree; with one of them off, the layer
    // counts as off.
    static bool touchOn(MenuLayer* l) { return l->m_bTouchOn && l->isTouchEnabled(); }
    // Plain pointers in stack order with the top last, so that one comparison covers both the
    // content and the order.
    static std::vector<MenuLayer*> stack() {
        std::vector<MenuLayer*> out;
        for (const auto& p : MenuLayer::popupArray) out.push_back(p.get());
        return out;
    }

    Probe* root = nullptr;
};

// --- init and touch ---

TEST_F(MenuLayerTest, TheIdMakesASubLayerWhichNeverTakesTheKeyboard) {
    struct Case {
        int id;
        bool sub;
    };
    // The rule is not a plain range of ids: 2061 lies between the sub layers 2051 and 2081 and is
    // none itself.
    const Case cases[] = {{2011, true}, {2021, true}, {2031, true},  {2041, true},  {2051, true},  {2081, true},
                          {2099, true}, {31000, true}, {2001, false}, {2061, false}, {10000, false}, {0, false}};
    runProbe();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Probe* l = Probe::make(c.id);
        EXPECT_EQ(l->layerId(), c.id);
        EXPECT_EQ(l->isSubLayer(), c.sub);
        EXPECT_EQ(l->m_nTag, 200);
        root->addChild(l);
        EXPECT_TRUE(touchOn(l));
        EXPECT_EQ(l->getTouchMode(), eng::TouchMode::OneByOne);
        EXPECT_EQ(l->isKeyboardEnabled(), !c.sub);
        l->disableTouch();
        EXPECT_FALSE(l->m_bTouchOn || l->isTouchEnabled() || l->isKeyboardEnabled());
        // Switching touch back on must not hand a sub layer the keyboard that it did not have
        // before.
        l->enableTouch();
        EXPECT_TRUE(touchOn(l));
        EXPECT_EQ(l->isKeyboardEnabled(), !c.sub);
        l->removeFromParent();
        EXPECT_FALSE(l->isTouchEnabled() || l->isKeyboardEnabled()) << "leaving switches both off";
    }
}

TEST_F(MenuLayerTest, TouchSwitchesCarryTheScrollViews) {
    Probe* l = runProbe();
    // disableTouch and enableTouch find the scroll views through these two fields, so the returned
    // tags have to be stored in them.
    l->m_nScrollTag = l->addScrollView(1, {0, 0}, {100, 100}, 300, 0);
    l->m_nTextScrollTag = l->addScrollView(1, {0, 0}, {100, 100}, 300, 0);
    auto* a = dynamic_cast<eng::ScrollView*>(l->getChildByTag(l->m_nScrollTag));
    auto* b = dynamic_cast<eng::ScrollView*>(l->getChildByTag(l->m_nTextScrollTag));
    ASSERT_TRUE(a && b);
    // Both start switched on, so that disableTouch has something to turn off.
    a->setTouchEnabled(true);
    b->setTouchEnabled(true);
    l->disableTouch();
    EXPECT_FALSE(a->isTouchEnabled() || b->isTouchEnabled());
    l->enableTouch();
    EXPECT_TRUE(a->isTouchEnabled() && b->isTouchEnabled());
    // A tag naming no scroll view is passed over.
    l->m_nTextScrollTag = 999;
    l->disableTouch();
    EXPECT_FALSE(a->isTouchEnabled());
}

// --- closing flag and once bits ---

TEST_F(MenuLayerTest, ClosingTimerRestartsWithEachCall) {
    Probe* l = runProbe();
    const std::int64_t f0 = frame();
    l->initOn(0.3f);
    step(10);
    // 0.3 s is 18 frames. The first call alone would clear the flag in frame 18; this one, made in
    // frame 10, moves the end to 28, so the flag still stands after 10 + 17 = 27.
    l->initOn(0.3f);
    step(17);
    EXPECT_TRUE(l->noInit()) << "frame " << frame() - f0;
    step();
    EXPECT_FALSE(l->noInit()) << "clear in frame 28";
    l->initOn();
    EXPECT_TRUE(l->noInit());
    l->initOff();
    EXPECT_FALSE(l->noInit());
}

// The claimed bits are static and shared by the layers, while isOnce is kept per layer and tells
// whether its own claim succeeded.
TEST_F(MenuLayerTest, OnceBitsAreClaimedOncePerRun) {
    Probe* a = Probe::make();
    Probe* b = Probe::make();
    EXPECT_TRUE(a->checkOn(4));
    EXPECT_TRUE(a->isOnce());
    EXPECT_FALSE(b->checkOn(4));
    EXPECT_FALSE(b->isOnce());
    EXPECT_TRUE(b->checkOn(8)) << "another bit is still free";
    // Both bits are taken by now, so asking for them together claims nothing and onceIn stays 4 +
    // 8 = 12.
    EXPECT_FALSE(a->checkOn(4 | 8));
    EXPECT_EQ(MenuLayer::onceIn, 12);
}

// --- the stack ---

TEST_F(MenuLayerTest, NestedPopupsTakeTouchFromTheLayerBelowAndGiveItBack) {
    runProbe();
    clearSounds();
    Probe* first = Probe::make();
    Probe* second = Probe::make(10001);
    EXPECT_EQ(MenuLayer::addPopup(first, 10000), first);
    EXPECT_EQ(MenuLayer::addPopup(second, 10001), second);
    EXPECT_EQ(first->getParent(), root);
    EXPECT_EQ(first->getTag(), 10000);
    EXPECT_EQ(first->getLocalZOrder(), 10000);
    // The second popup hangs under the first and not under the root, because addPopup opens over
    // the top of the stack.
    EXPECT_EQ(second->getParent(), first);
    EXPECT_EQ(stack(), (std::vector<MenuLayer*>{first, second}));
    EXPECT_EQ(root->pre, (std::vector<MenuLayer*>{first}));
    EXPECT_EQ(first->pre, (std::vector<MenuLayer*>{second}));
    EXPECT_FALSE(touchOn(root) || root->isKeyboardEnabled());
    EXPECT_FALSE(touchOn(first) || first->isKeyboardEnabled());
    EXPECT_TRUE(touchOn(second) && second->isKeyboardEnabled());
    EXPECT_EQ(MenuLayer::getPopup(), second);
    EXPECT_EQ(sounds(), (Sounds{"eff_window", "eff_window"}));

    second->removePopup();
    // Touch goes back to the layer directly below. The root has to wait until first is closed as
    // well.
    EXPECT_TRUE(touchOn(first) && first->isKeyboardEnabled());
    EXPECT_FALSE(touchOn(root));
    EXPECT_EQ(stack(), (std::vector<MenuLayer*>{first}));
    EXPECT_EQ(second->getParent(), first) << "the node stays until it is removed";
    // The closed popup is still in the tree, so it must stop listening now or input could reach it
    // until its node goes.
    EXPECT_TRUE(eng::Director::getInstance()->getEventDispatcher()->getListenersForTarget(second).empty());
}

// childPopup names the parent itself. first is on top of the stack, yet side goes under root and
// root gets the hook; the stack still takes side as its new top.
TEST_F(MenuLayerTest, ChildPopupOpensOverTheGivenLayer) {
    runProbe();
    Probe* first = Probe::make();
    MenuLayer::addPopup(first, 10000);
    Probe* side = Probe::make(500);
    EXPECT_EQ(root->childPopup(side, 500), side);
    EXPECT_EQ(side->getParent(), root);
    EXPECT_EQ(stack().back(), side);
    EXPECT_EQ(root->pre.back(), side);
}

// A wait box is replaced, not covered. addPopup takes it off the stack and out of the tree and
// opens the new popup over the layer that was beneath it. That layer had lost touch to the wait
// box already, so neither the switch nor the hook is repeated.
TEST_F(MenuLayerTest, AWaitBoxOnTopGivesItsPlaceSilently) {
    runProbe();
    Probe* below = Probe::make();
    MenuLayer::addPopup(below, 10000);
    PopupFlex* flex = PopupFlex::create(true);
    ASSERT_NE(flex, nullptr);
    EXPECT_TRUE(flex->noInit());
    EXPECT_EQ(flex->layerId(), 31980);
    MenuLayer::addPopup(flex, 31980);
    EXPECT_FALSE(touchOn(below));
    // The replacement lets go of the wait box on the stack and in the tree. This reference keeps
    // it readable for the check of its parent.
    eng::RefPtr<PopupFlex> keep(flex);
    // Cleared after the wait box has opened, so the silence checked below is that of the
    // replacement alone.
    clearSounds();

    PopupBox* box = PopupBox::create(PopupBox::kOk | 3, 0);
    EXPECT_EQ(MenuLayer::addPopup(box, 10000), box);
    EXPECT_EQ(box->getParent(), below);
    EXPECT_EQ(flex->getParent(), nullptr);
    EXPECT_EQ(stack(), (std::vector<MenuLayer*>{below, box}));
    EXPECT_TRUE(sounds().empty());
    EXPECT_FALSE(touchOn(below)) << "the layer below stays as the wait box left it";
    EXPECT_EQ(below->pre, (std::vector<MenuLayer*>{flex})) << "no hook for the replacement";
}

// In play the host takes the part of the layer below: it loses touch to the popup and gets it
// back, while the root keeps its own throughout.
TEST_F(MenuLayerTest, InPlayPopupsGoUnderTheHostAndTheRootStaysOn) {
    MenuLayer* play = runPlay(true);
    auto* host = dynamic_cast<MenuLayer*>(play->getChildByTag(MenuLayer::kTagPlayHost));
    // With the stack empty, getPopup falls back to the host.
    EXPECT_EQ(MenuLayer::getPopup(), host);
    Probe* p = Probe::make();
    EXPECT_EQ(MenuLayer::addPopup(p, 10000), p);
    EXPECT_EQ(p->getParent(), host);
    EXPECT_TRUE(touchOn(play));
    EXPECT_FALSE(touchOn(host));
    p->removePopup();
    EXPECT_TRUE(touchOn(host));

    // A popup straight on the root (as the in-play screens open some) leaves the root alone both ways.
    Probe* q = Probe::make();
    play->childPopup(q, 10000);
    EXPECT_TRUE(touchOn(play));
    // Switched off by hand as a marker: if closing q handed touch back to the root, it would be on
    // again.
    play->disableTouch();
    q->removePopup();
    EXPECT_FALSE(touchOn(play));
}

// A refusal must have no side effects: nothing on the stack, no touch taken away, no hook and no
// sound.
TEST_F(MenuLayerTest, NothingToOpenOverOpensNothing) {
    EXPECT_EQ(MenuLayer::addPopup(Probe::make(), 10000), nullptr) << "no running scene";
    runPlay(false);
    EXPECT_EQ(MenuLayer::getPopup(), nullptr);
    EXPECT_EQ(MenuLayer::addPopup(Probe::make(), 10000), nullptr) << "in play without the host";
    runProbe();
    clearSounds();
    EXPECT_EQ(MenuLayer::addPopup(nullptr, 10000), nullptr);
    EXPECT_EQ(root->childPopup(nullptr, 10000), nullptr);
    EXPECT_TRUE(stack().empty());
    EXPECT_TRUE(touchOn(root));
    EXPECT_TRUE(root->pre.empty());
    EXPECT_TRUE(sounds().empty());
    // An empty entry on top: the popup comes back and nothing else happens.
    MenuLayer::popupArray.emplace_back(nullptr);
    Probe* p = Probe::make();
    // Unlike the refusals above, this returns the popup although it has no parent and is not on
    // the stack. A result other than null therefore does not prove that the popup is open.
    EXPECT_EQ(MenuLayer::addPopup(p, 10000), p);
    EXPECT_EQ(p->getParent(), nullptr);
    EXPECT_EQ(stack().size(), 1u);
}

TEST_F(MenuLayerTest, OnlyTheTutorialOpensSilently) {
    runProbe();
    clearSounds();
    MenuLayer::addPopup(eng::createAutoreleased<PopupTutorial>(), 20000);
    EXPECT_TRUE(sounds().empty());
    // Opened over the tutorial, the box makes its sound again, so the silence belongs to the
    // tutorial and not to the state it leaves.
    MenuLayer::addPopup(PopupBox::create(PopupBox::kOk, 0), 10000);
    EXPECT_EQ(sounds(), (Sounds{"eff_window"}));
}

TEST_F(MenuLayerTest, ACloseButtonClosesInTwoSteps) {
    addFrame("close");
    runProbe();
    Probe* p = Probe::make();
    MenuLayer::addPopup(p, 10000);
    // The two callbacks are the two steps. onClose_B takes the popup off the stack and gives touch
    // back; onClose_P follows some frames later and removes the node.
    const int close = p->addButtonCenter("close", 1, crButton(&MenuLayer::onClose_B), crButton(&MenuLayer::onClose_P));
    step(20);
    const eng::Vec2 on{204, 930};
    down(on);
    up(on);
    EXPECT_TRUE(stack().empty());
    EXPECT_TRUE(p->noInit());
    // The node stays on screen for a few frames after the first step. With its buttons forgotten,
    // a second tap in that time cannot start another close.
    EXPECT_TRUE(p->m_aButtons.empty());
    EXPECT_TRUE(touchOn(root)) << "the layer below works at once";
    EXPECT_EQ(p->getParent(), root);

    // The closing popup's button presses no more.
    auto* button = p->getButton(close);
    tap(on);
    EXPECT_FALSE(button->isPressed());
    step(4);
    EXPECT_EQ(p->getParent(), root);
    EXPECT_EQ(root->posts, 0);
    // Taken right before the frame that removes the node, since the popup would be freed along
    // with it.
    eng::RefPtr<Probe> keep(p);
    step();
    EXPECT_EQ(p->getParent(), nullptr);
    // The hook comes with the removal of the node, not with the loss of the stack entry, and the
    // ten frames after it show that it comes once.
    EXPECT_EQ(root->posts, 1);
    step(10);
    EXPECT_EQ(root->posts, 1);
}

// onBackPressed does both steps in one call, so stack entry, node and hook are settled with no
// frame between. The running layer is not on the stack; it stays in its scene and gets onBack_B
// instead.
TEST_F(MenuLayerTest, BackPressedClosesAPopupAndHandsTheRunningLayerToItsBackAction) {
    runProbe();
    Probe* p = Probe::make();
    MenuLayer::addPopup(p, 10000);
    eng::RefPtr<Probe> keep(p);
    p->onBackPressed();
    EXPECT_TRUE(stack().empty());
    EXPECT_EQ(p->getParent(), nullptr);
    EXPECT_TRUE(p->noInit());
    EXPECT_EQ(root->posts, 1);
    EXPECT_EQ(p->backs, 0);
    EXPECT_TRUE(touchOn(root));
    root->onBackPressed();
    EXPECT_EQ(root->backs, 1);
    EXPECT_EQ(root->getParent(), scene);
}

TEST_F(MenuLayerTest, EachBackKeyClosesTheTopPopupOnly) {
    runProbe();
    // Plain popups, held by nothing but the scene and the stack: each goes during its key's dispatch.
    MenuLayer* first = MenuLayer::addPopup(eng::createAutoreleased<MenuLayer>(10000, false), 10000);
    MenuLayer::addPopup(eng::createAutoreleased<MenuLayer>(10001, false), 10001);
    // The checks stand between press and release on purpose. The press frees the popup while its
    // own key is being dispatched and gives the keyboard to the layer below, which must not take
    // the same press as well.
    eng::input::keyPressed(eng::KeyCode::Back);
    EXPECT_EQ(stack(), (std::vector<MenuLayer*>{first}));
    EXPECT_EQ(first->getChildByTag(10001), nullptr);
    EXPECT_TRUE(first->isKeyboardEnabled());
    eng::input::keyReleased(eng::KeyCode::Back);
    // Closing the second popup concerns the first one, so the root has heard nothing yet. Its hook
    // comes when the first goes.
    EXPECT_EQ(root->posts, 0);
    eng::input::keyPressed(eng::KeyCode::Back);
    eng::input::keyReleased(eng::KeyCode::Back);
    EXPECT_TRUE(stack().empty());
    EXPECT_EQ(root->getChildByTag(10000), nullptr);
    EXPECT_EQ(root->posts, 1);
    EXPECT_EQ(root->backs, 0);
    step();
    eng::input::keyPressed(eng::KeyCode::Back);
    eng::input::keyReleased(eng::KeyCode::Back);
    EXPECT_EQ(root->backs, 1) << "with no popup left the running layer's back action";
}

// false suits a scene change, where the nodes go with their scene anyway; true also takes them out
// of a scene that stays.
TEST_F(MenuLayerTest, ClearPopupForgetsTheStackAndRemovesTheNodesOnlyWhenAsked) {
    for (bool close : {false, true}) {
        SCOPED_TRACE(close);
        runProbe();
        Probe* a = Probe::make();
        Probe* b = Probe::make();
        MenuLayer::addPopup(a, 10000);
        MenuLayer::addPopup(b, 10001);
        eng::RefPtr<Probe> keepA(a), keepB(b);
        MenuLayer::clearPopup(close);
        EXPECT_TRUE(stack().empty());
        // Clearing has to keep the vector's storage, which swapping in a new vector would give up.
        EXPECT_GE(MenuLayer::popupArray.capacity(), 2u);
        EXPECT_EQ(a->getParent() == root, !close);
        // b hangs under a, so it would leave the scene with a in any case. With true its own link
        // to a is cut as well.
        EXPECT_EQ(b->getParent() == a, !close);
    }
}

TEST_F(MenuLayerTest, RemoveIsTheTwoStepsAtOnceAndDelayedCloseWaitsAFrame) {
    runProbe();
    Probe* p = Probe::make();
    MenuLayer::addPopup(p, 10000);
    eng::RefPtr<Probe> keep(p);
    // onRemove accepts a null sprite. It drops the entry and the node at once like onBackPressed,
    // but does not call postPopup.
    p->onRemove(nullptr);
    EXPECT_TRUE(stack().empty());
    EXPECT_EQ(p->getParent(), nullptr);
    EXPECT_EQ(root->posts, 0) << "no hook";

    Probe* q = Probe::make();
    MenuLayer::addPopup(q, 10000);
    // Does the first step alone, one frame later: the entry goes while the node stays under the
    // root.
    q->delayOnClose();
    EXPECT_EQ(stack().size(), 1u);
    step();
    EXPECT_TRUE(stack().empty());
    EXPECT_EQ(q->getParent(), root);
    EXPECT_EQ(q->load(), q);
}

// --- animations ---

TEST_F(MenuLayerTest, PoppingTimesScalesMovesAndFades) {
    struct Case {
        int style;
        int frames;        // postPopping and the end of the closing flag
        // Read right after Popping, before a frame has run. A value of 1.2 means that the
        // animation starts at 0.6 of the layer's own scale of 2.
        float startScale;  // of the x scale 2
        float startX;      // from x 0
        bool fades;
    };
    // Styles outside the known ones fall back: 9 gives the same numbers as 6, and -3 the same as
    // 0.
    const Case cases[] = {
        {0, 10, 1.2f, 0, false},  {1, 10, 1.8f, 0, false}, {2, 15, 1.0f, 0, false},  {3, 18, 0.8f, 0, false},
        {4, 27, 1.9f, 0, true},   {5, 27, 2, -360, true},  {6, 27, 2, 360, true},    {7, 27, 2, 0, true},
        {9, 27, 2, 360, true},    {-3, 10, 1.2f, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        runProbe();
        Probe* p = Probe::make();
        MenuLayer::addPopup(p, 10000);
        // Two different scales, neither of them 1, so an animation that ends at 1 or mixes up the
        // axes fails the checks at its end.
        p->setScale(2, 3);
        const int child = p->addNodeCenter(1, {10, 10});
        p->Popping(c.style, false);
        const std::int64_t f0 = frame();
        EXPECT_TRUE(p->noInit());
        EXPECT_NEAR(p->getScaleX(), c.startScale, 1e-4);
        EXPECT_NEAR(p->getPositionX(), c.startX, 1e-3);
        EXPECT_EQ(p->getChildByTag(child)->getOpacity(), c.fades ? 0 : 255);
        // Stops one frame short of the end. The flag must still be set and the hook silent, and
        // both change together in the next frame.
        step(c.frames - 1);
        EXPECT_TRUE(p->noInit());
        EXPECT_TRUE(p->popped.empty());
        step();
        EXPECT_FALSE(p->noInit());
        EXPECT_EQ(p->popped, (std::vector<std::int64_t>{f0 + c.frames}));
        EXPECT_NEAR(p->getScaleX(), 2, 1e-3);
        EXPECT_NEAR(p->getScaleY(), 3, 1e-3);
        EXPECT_NEAR(p->getPositionX(), 0, 1e-2);
        EXPECT_EQ(p->getChildByTag(child)->getOpacity(), 255);
        // Well past the longest style of 27 frames, so a hook called twice would be caught.
        step(30);
        EXPECT_EQ(p->popped.size(), 1u);
    }
}

TEST_F(MenuLayerTest, PoppingCentresTheAnchorWhenAsked) {
    runProbe();
    Probe* p = Probe::make();
    MenuLayer::addPopup(p, 10000);
    p->Popping(0, true);
    // Both axes divide by the y scale. With a menu scale of 2 the anchor would be 0.25 on each
    // axis, not 0.5.
    testing_support::expectPoint(p->getAnchorPoint(), 0.5f / CZEMGrp::fMenuScaleY, 0.5f / CZEMGrp::fMenuScaleY);
}

TEST_F(MenuLayerTest, PoppingAndRappingFadeTheScrollViewsRows) {
    runProbe();
    Probe* p = Probe::make();
    MenuLayer::addPopup(p, 10000);
    p->m_nScrollTag = p->addScrollView(1, {0, 0}, {100, 100}, 300, 0);
    eng::Node* row = eng::Node::create();
    // The row sits inside the scroll view and is not a direct child of the popup, so a fade that
    // went over the direct children alone would miss it.
    p->getScrollViewLayer()->addChild(row);
    p->Popping(4, false);
    EXPECT_EQ(row->getOpacity(), 0);
    step(27);
    EXPECT_EQ(row->getOpacity(), 255);

    const std::int64_t f0 = frame();
    // 0.3 s is 18 frames: after 17 the row is still faintly visible, and the 18th brings opacity 0
    // and the hook together.
    p->Rapping(0.3f);
    step(17);
    EXPECT_TRUE(p->rapped.empty());
    EXPECT_GT(row->getOpacity(), 0);
    step();
    EXPECT_EQ(row->getOpacity(), 0);
    EXPECT_EQ(p->rapped, (std::vector<std::int64_t>{f0 + 18}));
}

// scalePopup acts on a popup whose parent is the HUD. The second probe hangs on the play root and
// keeps scale 1 and position 0.
TEST_F(MenuLayerTest, OverTheHudAPopupTakesThePlayAreaScale) {
    MenuLayer* play = runPlay(true);
    auto* hud = eng::createAutoreleased<MainInplay>();
    play->addChild(hud, 0, MainInplay::kTag);
    // Copied before the call, because scalePopup changes the shared metrics while it works and has
    // to put them back.
    const eng::Vec2 centre = CZEMGrp::ptMenuCenter;

    Probe* p = Probe::make();
    hud->addChild(p);
    p->scalePopup();
    // The play field's factors, as the save and restore left them.
    const float fx = CZEMGrp::fGameScaleX, fy = CZEMGrp::fGameScaleY;
    // Both factors are divisors below, so a zero ends the test here.
    ASSERT_GT(fx, 0);
    ASSERT_GT(fy, 0);
    // The popup's scale times the play factor gives the menu scale again. With a menu scale of 1.5
    // and a play factor of 3, for example, the popup gets 0.5. The x axis uses the y menu scale
    // too.
    EXPECT_NEAR(p->getScaleX(), CZEMGrp::fMenuScaleY / fx, 1e-5);
    EXPECT_NEAR(p->getScaleY(), CZEMGrp::fMenuScaleY / fy, 1e-5);
    EXPECT_NEAR(p->getPositionX(), CZEMGrp::szHalf.width / fx - centre.x, 1e-3);
    EXPECT_EQ(CZEMGrp::ptMenuCenter, centre) << "the menu metrics are as they were";

    Probe* other = Probe::make();
    play->addChild(other);
    other->scalePopup();
    EXPECT_EQ(other->getScaleX(), 1);
    EXPECT_EQ(other->getScaleY(), 1);
    EXPECT_EQ(other->getPositionX(), 0);
}

}  // namespace
