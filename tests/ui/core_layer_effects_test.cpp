/*
 * Runs the visual effects of CoreLayer on a live layer and checks them frame by frame: films,
 * popup frames, fades, glows, motion loops, frame animations, clouds and the arrow. Each test
 * starts with runLayer(), adds pictures to the sheet with addFrame() and keeps the integer handle
 * an add call returns, which is the tag of the new child. step(n) then advances n frames of 1/60
 * s, so 0.5 s is 30 frames. Ends of timed effects are mostly probed a frame before and a frame
 * after, which makes the tests depend on exact durations.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/text/text_utils.h"
#include "platform/base/files.h"
#include "platform/engine/action_interval.h"
#include "platform/engine/scale9_sprite.h"
#include "platform/engine/skeleton.h"
#include "play/video/czemgrp.h"
#include "support/ui_fixture.h"
#include "ui/core_layer.h"
#include "ui/menu_layer.h"

namespace {

using testing_support::expectPoint;
using testing_support::UiFixture;

class CoreLayerEffectsTest : public UiFixture {};

// Counts direct children carrying the tag. getChildByTag yields a single node and could not show
// that a second film was left beside the first.
std::size_t countTag(eng::Node* parent, int tag) {
    std::size_t n = 0;
    for (eng::Node* c : parent->getChildren()) n += c->getTag() == tag;
    return n;
}

// --- film ---

TEST_F(CoreLayerEffectsTest, FilmReplacesItselfAndFadesByTheSignOfT) {
    runLayer();
    layer->addFilm(0, 50, 3);
    // The second film must take the place of the first, so one child with the film tag remains and
    // it carries the z order 4 of this call.
    layer->addFilm(0.3f, 100, 4);
    EXPECT_EQ(countTag(layer, CoreLayer::kTagFilm), 1u);
    auto* film = dynamic_cast<eng::LayerColor*>(layer->getChildByTag(CoreLayer::kTagFilm));
    ASSERT_NE(film, nullptr);
    EXPECT_EQ(film->getLocalZOrder(), 4);
    const eng::Size& w = CZEMGrp::szWindow;
    // The film is 20 windows wide and high and starts 10 windows left of and below the origin, so
    // it reaches well past the window on each side.
    EXPECT_EQ(film->getContentSize(), eng::Size(20 * w.width, 20 * w.height));
    expectPoint(film->getPosition(), -10 * w.width, -10 * w.height);
    EXPECT_EQ(film->getColor(), eng::Color3B(0, 0, 0));

    struct Case {
        float t;
        int atStart, atEnd;
    };
    // A positive time fades up from 0 to the given opacity, a negative one fades down from 255 to
    // it over the same length, and zero sets it at once.
    const Case cases[] = {{0.3f, 0, 100}, {-0.3f, 255, 100}, {0, 100, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        layer->addFilm(c.t, 100, 1);
        film = dynamic_cast<eng::LayerColor*>(layer->getChildByTag(CoreLayer::kTagFilm));
        EXPECT_EQ(film->getOpacity(), c.atStart);
        step(17);
        // After 17 of 18 frames a running fade must still be short of its goal. With zero time the
        // goal holds from the start, so that case is left out.
        if (c.t != 0) {
            EXPECT_NE(film->getOpacity(), 100);
        }
        step();  // 18 frames are 0.3 s
        EXPECT_EQ(film->getOpacity(), c.atEnd);
    }

    layer->removeFilm();
    EXPECT_EQ(layer->getChildByTag(CoreLayer::kTagFilm), nullptr);
    // Only a colour layer counts as the film.
    layer->addChild(eng::Node::create(), 0, CoreLayer::kTagFilm);
    // The plain node carries the film's tag but is no LayerColor, so removeFilm must leave it in
    // place.
    layer->removeFilm();
    EXPECT_NE(layer->getChildByTag(CoreLayer::kTagFilm), nullptr);
}

TEST_F(CoreLayerEffectsTest, FillBacksAButtonLessItsInset) {
    runLayer();
    addFrame("box", {100, 900}, {80, 60});
    const int h = layer->addSpriteCenter("box", 0);
    const std::size_t before = layer->getChildrenCount();
    // The inset of 5 comes off each side: 80 x 60 becomes 70 x 50. The fill is placed by its
    // corner, hence the expected position 35 left of and 25 below the button's centre.
    layer->addFill(h, 5, -1);
    ASSERT_EQ(layer->getChildrenCount(), before + 1);
    eng::LayerColor* fill = nullptr;
    for (eng::Node* c : layer->getChildren())
        if (auto* l = dynamic_cast<eng::LayerColor*>(c)) fill = l;
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->getContentSize(), eng::Size(70, 50));
    EXPECT_EQ(fill->getColor(), eng::Color3B(61, 40, 26));
    EXPECT_EQ(fill->getOpacity(), 255);
    EXPECT_EQ(fill->getLocalZOrder(), -1);
    const eng::Vec2 home = layer->getChildByTag(h)->getPosition();
    expectPoint(fill->getPosition(), home.x - 35, home.y - 25);
    // An unknown handle and a holder without a picture both get no fill. The count still rises by
    // one, because addNodeCenter adds the holder itself.
    layer->addFill(999, 5, 0);
    layer->addFill(layer->addNodeCenter(0, {}), 5, 0);
    EXPECT_EQ(layer->getChildrenCount(), before + 2);  // the empty holder only
}

// --- popup frame ---

TEST_F(CoreLayerEffectsTest, PopupBackgroundWithAndWithoutItsCloseButton) {
    runLayer();
    addFrame("popup_9", {0, 0}, {100, 100});
    addFrame("popup_shadow", {0, 0}, {60, 60});
    addFrame("popup_close", {0, 0}, {50, 50});
    // An unusual value for the shared press scale, read again below: the close button has to get
    // its own 1.1 without leaving the shared setting changed.
    CRSprite::m_scaleBigger = 1.01f;

    // Without a close button there is no handle to give back, so the result is 0 and the children
    // are just the film and the box.
    EXPECT_EQ(layer->addPopupBackground({0, 10}, {400, 300}, false), 0);
    ASSERT_EQ(layer->getChildrenCount(), 2u);
    ASSERT_NE(layer->getChildByTag(CoreLayer::kTagFilm), nullptr);
    eng::Scale9Sprite* box = nullptr;
    for (eng::Node* c : layer->getChildren())
        if (auto* s = dynamic_cast<eng::Scale9Sprite*>(c)) box = s;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getLocalZOrder(), 11);
    EXPECT_EQ(box->getCapInsets(), eng::Rect(36, 36, 4, 4));
    EXPECT_EQ(box->getContentSize(), eng::Size(400, 300));
    EXPECT_EQ(box->getPosition(), CZEMGrp::ptMenuCenter + eng::Vec2(0, 10));
    EXPECT_EQ(layer->m_aButtons.size(), 0u);

    runLayer();
    const int tag = layer->addPopupBackground({0, 10}, {400, 300}, true, nullptr, release());
    EXPECT_EQ(tag, 200);
    eng::Node* holder = layer->getChildByTag(tag);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->getLocalZOrder(), 500);
    // Half of 400 x 300 leads from the box's centre to its top right corner, and (-38, -3) goes
    // back inside. With the offset of 10 the shadow lies at (162, 157) from the menu centre, the
    // button's holder 2.5 further each way.
    const eng::Vec2 shadow = CZEMGrp::ptMenuCenter + eng::Vec2(0, 10) + eng::Vec2(200, 150) + eng::Vec2(-38, -3);
    expectPoint(holder->getPosition(), shadow.x + 2.5f, shadow.y + 2.5f);
    bool shadowFound = false;
    for (eng::Node* c : layer->getChildren())
        if (auto* s = dynamic_cast<eng::Sprite*>(c); s && s->getSpriteFrameName() == "popup_shadow") {
            shadowFound = true;
            EXPECT_EQ(s->getLocalZOrder(), 12);
            expectPoint(s->getPosition(), shadow.x, shadow.y);
        }
    EXPECT_TRUE(shadowFound);
    CRSprite* close = layer->getButton(tag);
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->getTag(), CoreLayer::kTagPicture);
    EXPECT_EQ(close->getKind(), 0x13);
    // With nullptr for the press handler the button falls back to MenuLayer::onClose_B, while the
    // release handler is the one passed in.
    EXPECT_EQ(close->getPress(), crButton(&MenuLayer::onClose_B));
    EXPECT_EQ(close->getRelease(), release());
    EXPECT_TRUE(layer->hasButton(close));
    EXPECT_FLOAT_EQ(close->getPressScale(), 1.1f);
    EXPECT_FLOAT_EQ(CRSprite::m_scaleBigger, 1.01f);
    // Pressed, it grows to its own scale.
    step(30);
    // The touch point is taken from the button's own hit offset, 5 points inside it. The growth
    // shows on the holder, not on the button sprite, so the scale is read there.
    down(close->getOffsetHit() + eng::Vec2(5, 5));
    step(10);
    EXPECT_FLOAT_EQ(holder->getScale(), 1.1f);
    up(close->getOffsetHit() + eng::Vec2(5, 5));

    // The given press handler, and a decorative close button is not registered.
    runLayer();
    CRSprite* own = layer->getButton(layer->addPopupBackground({}, {400, 300}, true, press(), none()));
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->getPress(), press());
    // With none() as its release handler the button can still be reached through its handle, but
    // it is not in the layer's list of buttons.
    EXPECT_FALSE(layer->hasButton(own));
}

// --- fades ---

TEST_F(CoreLayerEffectsTest, FadeOutHidesAtOnceAndFadeInBringsItBack) {
    runLayer();
    const int h = layer->addNodeCenter(0, {});
    eng::Node* node = layer->getChildByTag(h);
    // The last argument says whether the node is removed at the end; here it stays. isVisibled
    // turns false as soon as the fade starts, while the node itself is drawn until the 12 frames
    // of 0.2 s are over.
    CoreLayer::fadeOut(node, 0.2f, false);
    EXPECT_FALSE(layer->isVisibled(h));
    EXPECT_TRUE(node->isVisible());
    step(12);
    EXPECT_FALSE(node->isVisible());
    // A node faded out and kept is paused as well as hidden, so fadeIn has to resume it or its own
    // fade would not run.
    EXPECT_TRUE(node->isPaused());
    EXPECT_EQ(node->getOpacity(), 0);

    CoreLayer::fadeIn(node, 0.2f);
    EXPECT_TRUE(layer->isVisibled(h));
    EXPECT_FALSE(node->isPaused());
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_NE(node->getActionByTag(CoreLayer::kTagFadeIn), nullptr);
    step(12);
    EXPECT_EQ(node->getOpacity(), 255);

    // A fade-in broken off by a fade-out does not come back.
    CoreLayer::fadeIn(node, 0.2f);
    // The fade-out must drop the running fade-in by its tag. Otherwise two actions would drive the
    // opacity against each other. This time the node is removed after 12 frames.
    CoreLayer::fadeOut(node, 0.2f, true);
    EXPECT_EQ(node->getActionByTag(CoreLayer::kTagFadeIn), nullptr);
    step(12);
    EXPECT_EQ(layer->getChildByTag(h), nullptr);

    // At once.
    const int g = layer->addNodeCenter(0, {});
    // A time of zero takes effect inside the call: no step is made between these calls and their
    // checks, for hiding, showing and removing alike.
    CoreLayer::fadeOut(layer->getChildByTag(g), 0, false);
    EXPECT_FALSE(layer->getChildByTag(g)->isVisible());
    CoreLayer::fadeIn(layer->getChildByTag(g), 0);
    EXPECT_TRUE(layer->getChildByTag(g)->isVisible());
    EXPECT_EQ(layer->getChildByTag(g)->getOpacity(), 255);
    CoreLayer::fadeOut(layer->getChildByTag(g), 0, true);
    EXPECT_EQ(layer->getChildByTag(g), nullptr);
    // A null node must be accepted by both calls without effect.
    CoreLayer::fadeIn(nullptr, 1);
    CoreLayer::fadeOut(nullptr, 1, true);
}

TEST_F(CoreLayerEffectsTest, AButtonFadingInCannotBePressedUntilTheFadeEnds) {
    runLayer();
    addFrame("btn");
    const int h = layer->addButtonCenter("btn", 0, press(), release());
    CRSprite* b = layer->getButton(h);
    // Gives the new button time to become pressable before the fade begins, so that the tap
    // refused below is down to the fade.
    step(30);
    CoreLayer::fadeIn(layer->getChildByTag(h), 0.4f);
    const eng::Vec2 p = b->getOffsetHit() + eng::Vec2(5, 5);
    // The fade of 0.4 s takes 24 frames, so this tap comes one frame early and must leave no call.
    // The second tap, after the fade, records two: the press and the release.
    step(23);
    tap(p);
    step(10);
    EXPECT_TRUE(layer->calls.empty());
    tap(p);
    step(10);
    EXPECT_EQ(layer->calls.size(), 2u);
}

TEST_F(CoreLayerEffectsTest, FadeInHoldOutRemovesTheChildAndFadesItsTree) {
    runLayer();
    addFrame("btn");
    const int h = layer->addButtonCenter("btn", 0, press(), release());
    eng::Node* holder = layer->getChildByTag(h);
    CRSprite* b = layer->getButton(h);
    // In, hold and out add up to 0.7 s, or 42 frames. The steps below reach frame 12, where the
    // picture is fully shown, then 41, where the child is still there, then 43, where it is gone.
    layer->fadeInOut(h, 0.2f, 0.3f, 0.2f);
    EXPECT_EQ(holder->getOpacity(), 0);
    // The opacity has to reach the button inside the holder, not just the holder. The button is
    // also guarded from the start of the effect.
    EXPECT_EQ(b->getOpacity(), 0);
    EXPECT_NE(holder->getActionByTag(CoreLayer::kTagFadeInOut), nullptr);
    EXPECT_TRUE(b->isGuarded());
    step(12);
    EXPECT_EQ(b->getOpacity(), 255);
    step(29);
    EXPECT_NE(layer->getChildByTag(h), nullptr);
    step(2);
    EXPECT_EQ(layer->getChildByTag(h), nullptr);
    // Handle 0 and an unknown handle name no child; both calls must return without doing anything.
    layer->fadeInOut(0, 1, 1, 1);
    layer->fadeInOut(999, 1, 1, 1);
}

// --- glows and motions ---

TEST_F(CoreLayerEffectsTest, GlowGrowsFadesAndGoes) {
    runLayer();
    addFrame("glow");
    const std::size_t before = layer->getChildrenCount();
    const int nextTag = layer->m_nTag;
    layer->addEffectGlow("glow", 0.55f, 1.8f, false, 0, 224, 1.1f);
    // A glow uses up no handle and returns none, so the test finds its holder as the last child of
    // the layer.
    EXPECT_EQ(layer->m_nTag, nextTag);
    ASSERT_EQ(layer->getChildrenCount(), before + 1);
    eng::Node* holder = layer->getChildren().back();
    EXPECT_EQ(holder->getLocalZOrder(), 999);
    EXPECT_FLOAT_EQ(holder->getScale(), 1.1f);
    auto* glow = dynamic_cast<eng::Sprite*>(holder->getChildByTag(CoreLayer::kTagGlow));
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->getBlendFunc(), eng::BlendFunc::ADDITIVE);
    EXPECT_EQ(glow->getOpacity(), 224);
    // 0.55 s are 33 frames: the glow is there after 32 and removes itself with the next.
    step(32);
    EXPECT_EQ(layer->getChildrenCount(), before + 1);
    step();
    EXPECT_EQ(layer->getChildrenCount(), before);

    // With the repeat flag the layer keeps duration, delay and scale in its own fields. The 120
    // frames below are 2 s, far beyond one run of 0.5 s and its delay of 0.25 s.
    layer->addEffectGlow("glow", 0.5f, 2, true, 0.25f, 224, 1);
    EXPECT_FLOAT_EQ(layer->m_fGlowDuration, 0.5f);
    EXPECT_FLOAT_EQ(layer->m_fGlowDelay, 0.25f);
    EXPECT_FLOAT_EQ(layer->m_fGlowScale, 2);
    step(120);
    EXPECT_EQ(layer->getChildrenCount(), before + 1);  // repeats for ever
}

TEST_F(CoreLayerEffectsTest, ClockDigitsSpringBackIntoPlace) {
    runLayer();
    const int h = layer->addNodeCenter(0, {});
    eng::Node* digit = eng::Node::create();
    digit->setPosition(eng::Vec2(10, 10));
    layer->getChildByTag(h)->addChild(digit);
    // The effect works on the children of the given holder. The digit is first set back by the
    // offset, from y 10 to -10, and dimmed to 160, then returns to its place and full opacity
    // within 30 frames.
    EXPECT_TRUE(layer->addEffectClock(h, {0, 20}, 0.5f));
    expectPoint(digit->getPosition(), 10, -10);
    EXPECT_EQ(digit->getOpacity(), 160);
    step(30);
    expectPoint(digit->getPosition(), 10, 10);
    EXPECT_EQ(digit->getOpacity(), 255);
    EXPECT_FALSE(layer->addEffectClock(999, {0, 20}, 0.5f));
}

TEST_F(CoreLayerEffectsTest, ButtonShownAgainIsEnabledOnlyAfterItsFade) {
    runLayer();
    addFrame("btn");
    const int h = layer->addButtonCenter("btn", 0, press(), release());
    CRSprite* b = layer->getButton(h);
    // The two times add up to 0.3 s, or 18 frames. Hiding disables the button at once, although
    // the picture is still seen until the fade ends.
    EXPECT_TRUE(layer->effectButtonVisible(h, false, 0.1f, 0.2f));
    EXPECT_FALSE(b->isEnable());
    step(19);
    EXPECT_FALSE(b->isVisible());
    // The return value tells whether anything was started: asking for the state the button already
    // has gives false.
    EXPECT_FALSE(layer->effectButtonVisible(h, false, 0, 0.2f));  // already hidden

    EXPECT_TRUE(layer->effectButtonVisible(h, true, 0.1f, 0.2f));
    EXPECT_TRUE(b->isVisible());
    EXPECT_EQ(b->getOpacity(), 0);
    EXPECT_FALSE(b->isEnable());
    // One frame before the end of the fade the button is visible but must still be disabled; two
    // frames later it is enabled at full opacity.
    step(17);
    EXPECT_FALSE(b->isEnable());
    step(2);
    EXPECT_TRUE(b->isEnable());
    EXPECT_EQ(b->getOpacity(), 255);
}

TEST_F(CoreLayerEffectsTest, HoverAndRotationLoopsRunForEver) {
    runLayer();
    eng::Node* n = layer->getChildByTag(layer->addNodeCenter(0, {}));
    const eng::Vec2 home = n->getPosition();
    // 20 is the whole sweep and 1 s the time for it. The loop starts in the middle, so its first
    // leg covers 10 in half a second and the later ones 20 in a full second.
    CoreLayer::addAnimHero(n, 20, 1);
    step(30);  // up by 10
    expectPoint(n->getPosition(), home.x, home.y + 10);
    step(60);  // down by 20
    expectPoint(n->getPosition(), home.x, home.y - 10);
    step(60);
    expectPoint(n->getPosition(), home.x, home.y + 10);

    eng::Node* r = layer->getChildByTag(layer->addNodeCenter(0, {}));
    // Each leg lasts 0.5 s: the node turns to 10 degrees in 30 frames and to -10 in the next 30.
    CoreLayer::addEffectRotate(r, 10, -10, 0.5f);
    step(30);
    EXPECT_NEAR(r->getRotation(), 10, 1e-3);
    step(30);
    EXPECT_NEAR(r->getRotation(), -10, 1e-3);

    eng::Node* f = layer->getChildByTag(layer->addNodeCenter(0, {}));
    CoreLayer::callEffectFlicker(f);
    std::vector<bool> seen;
    // The state is sampled after every frame for 66 frames, or 1.1 s. Checking that both states
    // occur leaves the exact moment of the blink open.
    for (int i = 0; i < 66; ++i) {
        step();
        seen.push_back(f->isVisible());
    }
    // One blink in 1.1 s: hidden for a part of it, shown for the rest.
    EXPECT_NE(std::count(seen.begin(), seen.end(), false), 0);
    EXPECT_NE(std::count(seen.begin(), seen.end(), true), 0);
}

TEST_F(CoreLayerEffectsTest, PokesAndLoopsEndWhereTheyStartedAndGo) {
    runLayer();
    struct Case {
        const char* name;
        bool finger;
        int middle;  // a frame after the delay at which the child is back at its start
    };
    // After a delay of 0.5 s: the finger's pokes and moves back (0.3 + 0.4 + 0.3 +
    // 0.4 + 0.3) and 0.5 s, the starter's four loops of 0.55 s, then both go.
    const Case cases[] = {{"finger", true, 18 + 24}, {"starter", false, 33}};
    // Both effects last 132 frames after the delay of 30: for the finger 1.7 s of motion and a
    // rest of 0.5 s, for the starter four times 0.55 s. That is why one total of 162 serves both.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto effect = [&](int tag) {
            return c.finger ? layer->addEffectFinger(tag, {30, 20}, 0.5f) : layer->addEffectStarter(tag, {30, 20}, 0.5f);
        };
        const int h = layer->addNodeCenter(0, {});
        eng::Node* child = layer->getChildByTag(h);
        const eng::Vec2 home = child->getPosition();
        EXPECT_TRUE(effect(h));
        EXPECT_FALSE(child->isVisible());
        // The child is set back by the offset as soon as the effect is added, while it is still
        // hidden, and each poke or loop starts from there.
        expectPoint(child->getPosition(), home.x - 30, home.y - 20);
        step(29);
        EXPECT_FALSE(child->isVisible());
        step(2);
        EXPECT_TRUE(child->isVisible());
        // 31 frames have passed, so this leads to the chosen frame after the delay: 42 for the
        // finger, after one poke (18) and its way back (24), and 33 for the starter, after its
        // first loop.
        step(c.middle - 1);
        expectPoint(child->getPosition(), home.x - 30, home.y - 20);
        // Brings the total to 161 frames, one short of the end. The two that follow pass it, and
        // the child must have removed itself.
        step(162 - 30 - c.middle - 1);
        EXPECT_NE(layer->getChildByTag(h), nullptr);
        step(2);
        EXPECT_EQ(layer->getChildByTag(h), nullptr);
        // The handle now names no child, so starting the effect again has to report false.
        EXPECT_FALSE(effect(h));
    }
}

TEST_F(CoreLayerEffectsTest, StampShineLightAndTheTaggedLoops) {
    runLayer();
    addFrame("star");
    const int reward = layer->addEffectReward("star", 0.5f);
    eng::Node* stamp = layer->getChildByTag(reward);
    ASSERT_NE(stamp, nullptr);
    EXPECT_EQ(stamp->getLocalZOrder(), 999);
    EXPECT_FLOAT_EQ(stamp->getScale(), 2);
    EXPECT_EQ(stamp->getChildByTag(CoreLayer::kTagPicture)->getOpacity(), 0);

    const int light = layer->addLight("star", 7);
    // The shine is added as a child of this holder, at z -1 and so behind it. It starts at opacity
    // 0, then swings between the low of 20 and the high of 200.
    const int shineHolder = layer->addNodeCenter(0, {});
    ASSERT_TRUE(layer->addShine(shineHolder, "star", 20, 200));
    EXPECT_FALSE(layer->addShine(999, "star", 20, 200));
    eng::Node* shine = layer->getChildByTag(shineHolder)->getChildren().front();
    EXPECT_EQ(shine->getLocalZOrder(), -1);
    EXPECT_EQ(shine->getOpacity(), 0);
    const int turn = layer->addNodeCenter(0, {}), grow = layer->addNodeCenter(0, {}), slide = layer->addNodeCenter(0, {});
    // Three loops with legs of 30 frames. The rotation adds up, 90 and then 180 degrees, while the
    // scale and the move go out on the first leg and come back on the second.
    EXPECT_TRUE(layer->addEffectRotate(turn, 90, 0.5f));
    EXPECT_TRUE(layer->addEffectScaleBy(grow, 2, 0.5f));
    EXPECT_TRUE(layer->addEffectMoveBy(slide, {40, 0}, 0.5f));
    EXPECT_FALSE(layer->addEffectMoveBy(999, {40, 0}, 0.5f));
    const eng::Vec2 slideHome = layer->getChildByTag(slide)->getPosition();

    step(30);
    EXPECT_EQ(layer->getChildByTag(reward), nullptr);  // shrunk to 1 and gone
    EXPECT_NEAR(layer->getChildByTag(turn)->getRotation(), 90, 1e-3);
    EXPECT_NEAR(layer->getChildByTag(grow)->getScale(), 2, 1e-4);
    expectPoint(layer->getChildByTag(slide)->getPosition(), slideHome.x + 40, slideHome.y);
    step(30);
    EXPECT_NEAR(layer->getChildByTag(turn)->getRotation(), 180, 1e-3);
    EXPECT_NEAR(layer->getChildByTag(grow)->getScale(), 1, 1e-4);
    expectPoint(layer->getChildByTag(slide)->getPosition(), slideHome.x, slideHome.y);
    step(12);  // 1.2 s: the shine's first pulse at its height
    EXPECT_EQ(shine->getOpacity(), 200);
    step(72);  // 2.4 s
    EXPECT_EQ(shine->getOpacity(), 20);
    // The light turns at a steady rate, so half a turn after 210 frames means a full one in 7 s.
    // The 7 passed to addLight is its z order, checked below.
    step(66);  // 3.5 s: half a turn of the light
    EXPECT_NEAR(layer->getChildByTag(light)->getRotation(), 180, 1e-2);
    EXPECT_EQ(layer->getChildByTag(light)->getLocalZOrder(), 7);

    const int host = layer->addNodeCenter(0, {});
    ASSERT_TRUE(layer->addEffectFlicker(host, "star", 0.5f));
    eng::Node* blink = layer->getChildByTag(host)->getChildren().front();
    EXPECT_FALSE(blink->isVisible());
    int shown = 0;
    // Covers the delay of 30 frames and then the 66 frames of one blink period, so the hidden
    // sprite must have been shown at some point.
    for (int i = 0; i < 30 + 66; ++i) {
        step();
        shown += blink->isVisible();
    }
    EXPECT_GT(shown, 0);
}

// --- frame animations ---

TEST_F(CoreLayerEffectsTest, AnimationRepeatsTheFrameBeforeAMissingOne) {
    runLayer();
    for (int i : {1, 4, 5}) addFrame("boom" + std::string(i < 10 ? "0" : "") + std::to_string(i));
    // The frames run downward from 5 to 1. Numbers 3 and 2 have no picture, so boom04 is held
    // through their turns: 5, 4, 4, 4, 1, each lasting 6 steps.
    const int tag = layer->addAnimation("boom", 5, 1, 1, {0, 0}, 0.1f, 0);
    auto* s = dynamic_cast<eng::Sprite*>(layer->getChildByTag(tag));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getSpriteFrameName(), "boom05");
    std::vector<std::string> shown;
    for (int i = 0; i < 5; ++i) {
        shown.push_back(s->getSpriteFrameName());
        step(6);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"boom05", "boom04", "boom04", "boom04", "boom01"}));
    // Mode 1 stays when done.
    step(30);
    EXPECT_NE(layer->getChildByTag(tag), nullptr);

    // A missing first frame starts from the first one there.
    const int up = layer->addAnimation("boom", 2, 4, 0, {}, 0.1f, 0);
    auto* u = dynamic_cast<eng::Sprite*>(layer->getChildByTag(up));
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->getSpriteFrameName(), "boom04");
    step(18);  // three frames of 0.1 s, then mode 0 removes it
    EXPECT_EQ(layer->getChildByTag(up), nullptr);

    const int before = layer->m_nTag;
    // When no frame of the name exists the result is 0 and no handle is used up.
    EXPECT_EQ(layer->addAnimation("none", 1, 3, 1, {}, 0.1f, 0), 0);
    EXPECT_EQ(layer->m_nTag, before);
}

TEST_F(CoreLayerEffectsTest, AnimationPlacesAndModes) {
    runLayer();
    addFrame("fx01");
    addFrame("fx02");
    struct Case {
        int place;
        eng::Vec2 anchor, at;
        int z;
    };
    // Zero and negative places choose an anchor on the screen. 0 and -3 share the centre and
    // differ in z order; -1 and -2 stand on the bottom and top points with their lower edge.
    const Case cases[] = {{0, {0.5f, 0.5f}, CZEMGrp::ptMenuCenter + eng::Vec2(1, 2), 999},
                          {-3, {0.5f, 0.5f}, CZEMGrp::ptMenuCenter + eng::Vec2(1, 2), 392},
                          {-1, {0.5f, 0}, CZEMGrp::ptMenuBottom + eng::Vec2(1, 2), 300},
                          {-2, {0.5f, 0}, CZEMGrp::ptMenuTop + eng::Vec2(1, 2), 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        const int tag = layer->addAnimation("fx", 1, 2, 2, {1, 2}, 0.1f, c.place);
        eng::Node* s = layer->getChildByTag(tag);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->getAnchorPoint(), c.anchor);
        EXPECT_EQ(s->getPosition(), c.at);
        EXPECT_EQ(s->getLocalZOrder(), c.z);
    }
    // A negative place outside the known ones is handed back unchanged.
    EXPECT_EQ(layer->addAnimation("fx", 1, 2, 2, {}, 0.1f, -7), -7);

    const int h = layer->addNodeCenter(0, {});
    // A positive place is the handle of a holder: the sprite becomes its child, positioned
    // relative to it, and takes the tag given last, which is also the result.
    EXPECT_EQ(layer->addAnimation("fx", 1, 2, 5, {3, 4}, 0.1f, h, 42), 42);
    eng::Node* inside = layer->getChildByTag(h)->getChildByTag(42);
    ASSERT_NE(inside, nullptr);
    EXPECT_EQ(inside->getPosition(), eng::Vec2(3, 4));
    // Mode 5 plays five times (1 s) and goes.
    step(59);
    // Two frames of 0.1 s played five times are 60 steps. The sprite is still there after 59 and
    // gone after 61.
    EXPECT_NE(layer->getChildByTag(h)->getChildByTag(42), nullptr);
    step(2);
    EXPECT_EQ(layer->getChildByTag(h)->getChildByTag(42), nullptr);
    // Mode 2 plays on.
    EXPECT_NE(layer->getChildByTag(200), nullptr);
}

TEST_F(CoreLayerEffectsTest, CloudFramesAreCutByType) {
    runLayer();
    // All 22 pictures get the same size, so the rectangles below hold whichever of them the cloud
    // uses.
    for (int i = 0; i < 22; ++i) addFrame(strKind("cloud_00", i), {0, 0}, {64, 32});
    struct Case {
        int type;
        float y, h;
    };
    // y and h add up to 32 in each row: a higher type starts further into the picture and keeps
    // the far edge, leaving 32, 16 or 6 of its height.
    const Case cases[] = {{0, 0, 32}, {1, 16, 16}, {2, 26, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        auto* s = dynamic_cast<eng::Sprite*>(layer->getChildByTag(layer->addCloud({5, 5}, c.type)));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->getLocalZOrder(), 0);
        EXPECT_EQ(s->getPosition(), CZEMGrp::ptMenuCenter + eng::Vec2(5, 5));
        EXPECT_EQ(s->getTextureRect(), eng::Rect(0, c.y, 64, c.h));
    }
}

TEST_F(CoreLayerEffectsTest, ArrowPointsFromTheNodesHome) {
    const std::string json =
        R"({"animations":{"right":{"bones":{"root":{"translate":[{"time":0.5}]}}},)"
        R"("down":{"bones":{"root":{"translate":[{"time":0.5}]}}}}})";
    // The smallest skeleton data the test needs: two named animations with one key at 0.5 s each.
    // It is registered before the arrow is made, since the arrow looks its animations up in it.
    platform::Files::instance().registerAsset("anim/arrow.json", platform::Bytes(json.begin(), json.end()));
    runLayer();
    const int h = layer->addNodeCenter(0, {100, 100});
    eng::Node* target = layer->getChildByTag(h);
    layer->changePosition(h, {50, 0});  // moved away: the arrow still points at its home
    const int tag = layer->addArrowAniCenter(target, 999, 2, {10, 0});
    eng::Node* holder = layer->getChildByTag(tag);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->getLocalZOrder(), 999);
    // The target's anchor point holds its home position in layer points, which changePosition
    // leaves alone. The arrow is placed from there plus its offset of 10, and its holder records
    // its own home the same way.
    expectPoint(holder->getPosition(), target->getAnchorPoint().x + 10, target->getAnchorPoint().y);
    EXPECT_EQ(holder->getAnchorPoint(), holder->getPosition());
    auto* arrow = dynamic_cast<eng::SkeletonAnimation*>(holder->getChildByTag(CoreLayer::kTagArrow));
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->getJsonFile(), "anim/arrow.json");
    EXPECT_EQ(arrow->getAtlasFile(), "anim/arrow.atlas");
    ASSERT_NE(arrow->getCurrent(0), nullptr);
    // Direction 2 selects the animation named right, and it has to loop.
    EXPECT_EQ(arrow->getCurrent(0)->animation, "right");
    EXPECT_TRUE(arrow->getCurrent(0)->loop);
}

}  // namespace
