/*
 * Checks what CoreLayer promises its callers: which tags it hands out, where its adders put
 * pictures and touch areas, and what the by-tag calls change or refuse. Each test runs a
 * RecordingLayer, registers frames by name and works on from the tag an adder returns. That tag
 * belongs to a holder node, and getButton reaches the CRSprite inside it, so the expectations are
 * split between the two. Tests that need another window shape call setWindow before runLayer.
 * Frames outlive a layer: once registered, they serve later layers of the same test.
 */
#include "ui/core_layer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/engine/engine_fixture.h"
#include "platform/engine/gl_record.h"
#include "play/video/czemgrp.h"
#include "support/ui_fixture.h"

namespace {

using testing_support::RecordingLayer;
using testing_support::expectPoint;
using testing_support::UiFixture;

class CoreLayerTest : public UiFixture {};

// Sprites, nodes and buttons draw on one counter that starts at 200 and only moves forward.
// Removing 202 and 201 gives neither number back, so the next sprite gets 203, and a tag kept
// after its child is gone cannot reach a newer child by mistake.
TEST_F(CoreLayerTest, InitStartsTheFieldsAndTagsAreNeverGivenTwice) {
    RecordingLayer* l = runLayer();
    EXPECT_EQ(l->getAnchorPoint(), eng::Vec2(0, 0));
    EXPECT_EQ(l->m_nLabelTag, 300);
    EXPECT_EQ(l->m_nRadioIndex, 0);
    EXPECT_EQ(l->m_nSignCount, -1);
    EXPECT_FALSE(l->m_bMultiTouch);
    EXPECT_FALSE(l->m_bClosing);
    EXPECT_GE(l->m_aButtons.capacity(), CoreLayer::kButtonRoom);

    addFrame("pic");
    EXPECT_EQ(l->addSpriteCenter("pic", 0), 200);
    EXPECT_EQ(l->addNodeCenter(0, {0, 0}), 201);
    EXPECT_EQ(l->addButtonCenter("pic", 0, press(), release()), 202);
    l->removeButton(202);
    l->callBackRemove(l->getChildByTag(201));
    EXPECT_EQ(l->getChildByTag(201), nullptr);
    EXPECT_EQ(l->addSpriteTop("pic", 0), 203);
    // The backgrounds take no tag from the counter.
    addFrame("background");
    l->addBackground();
    l->addBackground("background");
    EXPECT_EQ(l->addNodeTop(0, {0, 0}), 204);
    // The background sits under the fixed tag 1. Its order of -2 is even below the -1 of the
    // whole-window button's holder.
    ASSERT_NE(l->getChildByTag(1), nullptr);
    EXPECT_EQ(l->getChildByTag(1)->getLocalZOrder(), -2);
}

// One frame of a 640 x 1024 canvas, visible part at (100, 900), 80 x 60.
TEST_F(CoreLayerTest, PlacementAndTouchAreaOnBothWindowShapes) {
    // The expected corners come from the space left around the canvas. The 768 x 1024 window is
    // 128 wider, so left adds 0, the middle 64 and right 128: x is 100, 164 or 228. The 360 x 640
    // window is 640 x 1137.78 in canvas units (640 * 640 / 360), which is 113.78 taller: top
    // buttons rise to 1013.78 and the bottom one stays at 900. With no spare width there, left and
    // right give the same x.
    struct Case {
        const char* name;
        float w, h;
        int (CoreLayer::*add)(const std::string&, int, SEL_CRButton, SEL_CRButton, bool, eng::Rect);
        float x0, y0;  // the touch area's lower-left corner; it is 80 x 60
    };
    const Case cases[] = {
        {"wide, top-left", 768, 1024, &CoreLayer::addButtonTopLeft, 100, 900},
        {"wide, top", 768, 1024, &CoreLayer::addButtonTop, 164, 900},
        {"wide, top-right", 768, 1024, &CoreLayer::addButtonTopRight, 228, 900},
        {"tall, top-left", 360, 640, &CoreLayer::addButtonTopLeft, 100, 1013.78f},
        {"tall, top", 360, 640, &CoreLayer::addButtonTop, 100, 1013.78f},
        {"tall, top-right", 360, 640, &CoreLayer::addButtonTopRight, 100, 1013.78f},
        {"tall, bottom", 360, 640, &CoreLayer::addButtonBottom, 100, 900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setWindow(c.w, c.h);
        RecordingLayer* l = runLayer();
        addFrame("btn");
        const int tag = (l->*c.add)("btn", 0, press(), release(), false, {});
        CRSprite* b = l->getButton(tag);
        ASSERT_NE(b, nullptr);
        expectPoint(b->getOffsetHit(), c.x0, c.y0);
        const float x1 = c.x0 + 80, y1 = c.y0 + 60, ym = c.y0 + 30;
        // The probes keep a small distance from the edges because 1013.78 is itself rounded. The
        // upper edge is really 1073.7778, which lies between the probes at 1073.77 and 1073.80.
        EXPECT_TRUE(b->hitTest({c.x0 + 0.01f, ym}));
        EXPECT_TRUE(b->hitTest({x1 - 0.01f, y1 - 0.01f}));
        EXPECT_FALSE(b->hitTest({x1 + 0.02f, ym}));
        EXPECT_FALSE(b->hitTest({c.x0 - 0.02f, ym}));
        EXPECT_FALSE(b->hitTest({c.x0 + 40, y1 + 0.02f}));
        EXPECT_FALSE(b->hitTest({c.x0 + 40, c.y0 - 0.02f}));
    }

    // Exactly on the bounds counts, on the wide window where they are whole numbers.
    setWindow(768, 1024);
    RecordingLayer* l = runLayer();
    CRSprite* b = l->getButton(l->addButtonTopLeft("btn", 0, press(), release()));
    EXPECT_TRUE(b->hitTest({180, 960}));
    EXPECT_TRUE(b->hitTest({100, 900}));
    EXPECT_FALSE(b->hitTest({180.01f, 930}));
    EXPECT_EQ(b->getHitPoint(), eng::Vec2(100, 900));

    // The centre row on the tall window.
    setWindow(360, 640);
    l = runLayer();
    b = l->getButton(l->addButtonCenter("btn", 0, press(), release()));
    // Centre buttons get half of the spare height: 900 + 113.78 / 2 = 956.89. The other two points
    // take the middle in x, 100 + 40, and the upper edge (956.89 + 60) or the lower edge in y.
    expectPoint(b->getOffsetHit(), 100, 956.89f);
    expectPoint(b->getOffsetCenterTop(), 140, 1016.89f);
    expectPoint(b->getOffsetCenterBottom(), 140, 956.89f);
}

// The holder is placed at the middle of the visible part, 100 + 64 + 40 = 204 and 900 + 30 = 930,
// so scaling it grows the picture around what the player sees. Its anchor point is not a fraction
// here but a copy of that position, the home to which resetPosition returns.
TEST_F(CoreLayerTest, HolderSitsAtTheVisibleCentreAndKeepsItsHome) {
    RecordingLayer* l = runLayer();
    addFrame("btn");
    const int tag = l->addButtonCenter("btn", 3, press(), release());
    eng::Node* holder = l->getChildByTag(tag);
    expectPoint(holder->getPosition(), 204, 930);
    EXPECT_EQ(holder->getAnchorPoint(), holder->getPosition());
    EXPECT_EQ(holder->getContentSize(), eng::Size::ZERO);
    EXPECT_TRUE(holder->isCascadeOpacityEnabled());
    EXPECT_EQ(holder->getLocalZOrder(), 3);
    // The picture is drawn at the centre reference, anchored at its middle.
    CRSprite* b = l->getButton(tag);
    EXPECT_EQ(b->getTag(), CoreLayer::kTagPicture);
    // The sprite's own position makes up for the holder's: (204, 930) plus (180, -418) gives (384,
    // 512), the middle of the 768 x 1024 window.
    expectPoint(holder->getPosition() + b->getPosition(), 384, 512);
    EXPECT_EQ(b->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));

    // Position and pivot move the holder; only the position moves the picture and the touch area.
    const int moved = l->addSpriteCenter("btn", 0, {10, -20}, {5, 7});
    expectPoint(l->getChildByTag(moved)->getPosition(), 204 + 15, 930 - 13);
    CRSprite* s = l->getButton(moved);
    expectPoint(l->getChildByTag(moved)->getPosition() + s->getPosition(), 394, 492);
    EXPECT_EQ(s->getKind(), CRSprite::kRefCenter);
    EXPECT_EQ(s->getFrameName(), "btn");
    EXPECT_FALSE(l->hasButton(s));
    // The position is added to the origin of the adjustment, 1 + 10 = 11 and 2 - 20 = -18, and the
    // size stays 3 x 4.
    const int pushed = l->addButtonCenter("btn", 0, press(), release(), false, {1, 2, 3, 4}, {10, -20});
    EXPECT_EQ(l->getButton(pushed)->getAdjust(), eng::Rect(11, -18, 3, 4));
}

TEST_F(CoreLayerTest, AddersSetKindNameAndAdjustment) {
    RecordingLayer* l = runLayer();
    addFrame("btn");
    // Without this asset addButtonWhole adds no button, and the "whole" row would find nothing in
    // its holder.
    platform::Files::instance().registerAsset("ihd/whole.png", engine_test::pngHeader(4, 4));
    struct Case {
        const char* name;
        std::function<int()> add;
        int kind;
        bool storesName;
    };
    // In these rows the last hex digit follows the placement (0 top, 1 centre, 2 bottom, 3 whole),
    // the digit before it the sort of button, and the start flag adds 0x100. Left and right leave
    // no trace in the kind: both share 0x10 with the plain top button.
    const Case cases[] = {
        {"top", [&] { return l->addButtonTop("btn", 0, press(), release()); }, 0x10, true},
        {"top start", [&] { return l->addButtonTop("btn", 0, press(), release(), true); }, 0x110, true},
        {"top-left", [&] { return l->addButtonTopLeft("btn", 0, press(), release()); }, 0x10, true},
        {"top-right", [&] { return l->addButtonTopRight("btn", 0, press(), release()); }, 0x10, true},
        {"centre", [&] { return l->addButtonCenter("btn", 0, press(), release()); }, 0x11, true},
        {"bottom", [&] { return l->addButtonBottom("btn", 0, press(), release()); }, 0x12, true},
        {"whole", [&] { return l->addButtonWhole(press(), release()); }, 0x13, false},
        {"picture", [&] { return l->addPictureCenter("btn", 0, press(), release(), 15); }, 0x21, false},
        {"image centre", [&] { return l->addImageCenter("btn", 0, press(), release()); }, 0x61, true},
        {"image top", [&] { return l->addImageTop("btn", 0, press(), release()); }, 0x60, true},
        {"press", [&] { return l->addPressCenter("btn", 0, press(), release()); }, 0x51, false},
        {"slider", [&] { return l->addSliderCenter("btn", 0, press(), release()); }, 0x31, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRSprite* b = l->getButton(c.add());
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->getKind(), c.kind);
        EXPECT_EQ(b->getFrameName(), c.storesName ? "btn" : "");
        EXPECT_EQ(b->getTarget(), l);
        EXPECT_EQ(l->m_aButtons.front().get(), b);
    }
    // Twelve rows were added and the newest is at index 0, so the seventh row is at 11 - 6 = 5 and
    // the picture row after it at 4. Adding a row below them shifts both indexes.
    CRSprite* whole = l->m_aButtons[5].get();  // newest first
    EXPECT_EQ(whole->getAdjust(), eng::Rect(-10000, -10000, 20000, 20000));
    EXPECT_EQ(whole->getParent()->getLocalZOrder(), -1);
    EXPECT_EQ(whole->getParent()->getPosition(), CZEMGrp::ptMenuCenter);
    EXPECT_TRUE(whole->hitTest({-5000, 9000}));
    EXPECT_FLOAT_EQ(l->m_aButtons[4]->getPressRotation(), 15);
}

// Tags must not depend on the art. A missing frame costs the holder its sprite but not its number,
// so the tags that follow are the same with or without the picture.
TEST_F(CoreLayerTest, MissingArtIsLoggedAndStillTakesItsTag) {
    RecordingLayer* l = runLayer();
    const int tag = l->addButtonCenter("nothing", 0, press(), release());
    EXPECT_EQ(tag, 200);
    ASSERT_NE(l->getChildByTag(tag), nullptr);
    EXPECT_EQ(l->getChildByTag(tag)->getChildrenCount(), 0u);
    EXPECT_EQ(l->addButtonWhole(press(), release()), 201);  // no "ihd/whole.png" among the assets
    EXPECT_TRUE(l->m_aButtons.empty());
    int logged = 0;
    for (const auto& line : platform::logLines()) logged += line.tag == "CoreLayer";
    // Counted at this point, the two lines stand for the missing button frame and the missing
    // whole-window picture, not for the calls below.
    EXPECT_EQ(logged, 2);
    l->addBackground();  // nothing to add, nothing to crash
    EXPECT_EQ(l->addSpriteTop("nothing", 0), 202);
}

// What keeps a button out of the list is the none() release handler, not a null one: the button
// with two null handlers is still registered.
TEST_F(CoreLayerTest, RegistrationSkipsOnlyDecorativeButtons) {
    RecordingLayer* l = runLayer();
    addFrame("btn");
    const int a = l->addButtonCenter("btn", 0, press(), release());
    const int decorative = l->addButtonCenter("btn", 0, press(), none());
    const int bare = l->addButtonCenter("btn", 0, nullptr, nullptr);
    const int b = l->addButtonCenter("btn", 0, nullptr, release());
    ASSERT_EQ(l->m_aButtons.size(), 3u);
    EXPECT_EQ(l->m_aButtons[0].get(), l->getButton(b));
    EXPECT_EQ(l->m_aButtons[1].get(), l->getButton(bare));
    EXPECT_EQ(l->m_aButtons[2].get(), l->getButton(a));
    EXPECT_FALSE(l->hasButton(l->getButton(decorative)));

    CRSprite* gone = l->getButton(bare);
    const unsigned refs = gone->getReferenceCount();
    // Keeps the sprite alive so that its count can be read after the removal. From a count of n
    // this makes n + 1, and losing the references of the list and the holder leaves n - 1.
    eng::RefPtr<CRSprite> watch(gone);
    l->removeButton(bare);
    EXPECT_EQ(gone->getReferenceCount(), refs - 1);  // the list's and the holder's gone, ours added
    EXPECT_EQ(l->getChildByTag(bare), nullptr);
    EXPECT_EQ(l->m_aButtons.size(), 2u);
    l->removeButton(999);
    EXPECT_EQ(l->m_aButtons.size(), 2u);
}

TEST_F(CoreLayerTest, ByTagOperationsOnMissingTagsDoNothing) {
    RecordingLayer* l = runLayer();
    const int node = l->addNodeCenter(0, {0, 0});  // a holder without a button
    // Two ways to miss: 999 has no child at all, while node has a holder with no sprite inside.
    // Both have to be answered with false.
    for (int tag : {999, node}) {
        SCOPED_TRACE(tag);
        EXPECT_FALSE(l->changeOnOff(tag, true));
        EXPECT_FALSE(l->changeColor(tag, eng::Color3B(1, 2, 3)));
        EXPECT_FALSE(l->changeEnable(tag, false));
        EXPECT_FALSE(l->changeDisable(tag, true));
        EXPECT_FALSE(l->changeEmpty(tag));
        EXPECT_FALSE(l->changeColorful(tag));
        EXPECT_FALSE(l->changeGrayscale(tag));
        EXPECT_FALSE(l->isEnabled(tag));
        EXPECT_FALSE(l->noHit(tag, 1));
        EXPECT_FALSE(l->changeEffectSoundNum(tag, 0));
        EXPECT_FALSE(l->changeSprite(tag, "x"));
    }
    EXPECT_FALSE(l->changeOpacity(999, 10));
    EXPECT_FALSE(l->changeVisible(999, false));
    EXPECT_FALSE(l->changePosition(999, {1, 1}));
    EXPECT_FALSE(l->resetPosition(999, 0));
    EXPECT_FALSE(l->isVisibled(999));
    EXPECT_EQ(CoreLayer::pushButton(200, nullptr), -1);
    // A holder without a button still moves, hides and fades.
    EXPECT_TRUE(l->changePosition(node, {1, 1}));
    EXPECT_TRUE(l->changeOpacity(node, 10));
    EXPECT_TRUE(l->changeVisible(node, false));
}

TEST_F(CoreLayerTest, FrameChangesByTag) {
    RecordingLayer* l = runLayer();
    for (const char* name : {"tab0", "tab1", "other"}) addFrame(name);
    const int tag = l->addButtonCenter("tab0", 0, press(), release());
    CRSprite* b = l->getButton(tag);
    // changeOnOff replaces the last character of the stored name with 1 or 0, so "tab0" turns into
    // "tab1".
    EXPECT_TRUE(l->changeOnOff(tag, true));
    EXPECT_EQ(b->getFrameName(), "tab1");
    EXPECT_EQ(b->getSpriteFrameName(), "tab1");
    EXPECT_TRUE(l->changeSprite(tag, "other"));
    EXPECT_EQ(b->getSpriteFrameName(), "other");
    // A frame that is not there leaves what is shown and the name that says so.
    EXPECT_FALSE(l->changeSprite(tag, "absent"));
    // The stored name may change only once the new frame is found; otherwise the next changeOnOff
    // would build on a name that is not on screen.
    EXPECT_FALSE(l->changeOnOff(tag, false));  // "othe0"
    EXPECT_EQ(b->getFrameName(), "other");
    EXPECT_EQ(b->getSpriteFrameName(), "other");

    // A CRSprite added directly shows the frame without storing it.
    CRSprite* direct = CRSprite::createWithSpriteFrameName("tab0");
    l->addChild(direct, 0, 500);
    EXPECT_TRUE(l->changeSprite(500, "tab1"));
    EXPECT_EQ(direct->getSpriteFrameName(), "tab1");
    EXPECT_EQ(direct->getFrameName(), "");
}

TEST_F(CoreLayerTest, LooksVisibilityAndSoundNumberByTag) {
    RecordingLayer* l = runLayer();
    addFrame("btn");
    const int tag = l->addButtonCenter("btn", 0, press(), release());
    CRSprite* b = l->getButton(tag);
    EXPECT_TRUE(l->isEnabled(tag));
    // changeEnable switches the state and the look together, while changeColorful and
    // changeGrayscale touch the look alone.
    l->changeEnable(tag, false);
    EXPECT_FALSE(l->isEnabled(tag));
    EXPECT_EQ(b->getShaderName(), eng::kShaderGrey);
    l->changeColorful(tag);
    EXPECT_EQ(b->getShaderName(), eng::kShaderNormal);
    EXPECT_FALSE(b->isEnable());  // the look alone
    l->changeEnable(tag, true);
    l->changeGrayscale(tag);
    EXPECT_TRUE(b->isEnable());
    // The sprite is already grey from changeGrayscale, so the shader check below shows that
    // changeDisable does not bring the normal look back.
    l->changeDisable(tag, true);
    EXPECT_FALSE(l->isEnabled(tag));
    EXPECT_EQ(b->getShaderName(), eng::kShaderGrey);

    l->changeColor(tag, eng::Color3B(10, 20, 30));
    EXPECT_EQ(b->getColor(), eng::Color3B(10, 20, 30));
    l->changeOpacity(tag, 100);
    EXPECT_EQ(l->getChildByTag(tag)->getOpacity(), 100);
    EXPECT_EQ(b->getDisplayedOpacity(), 100);  // cascaded by the holder
    l->changeEffectSoundNum(tag, 0);
    EXPECT_EQ(b->getEffectSoundNum(), 0);

    EXPECT_TRUE(l->isVisibled(tag));
    // A holder that is fading out already counts as not visible, because of the running action
    // with this tag. After 61 frames the 1-second fade is over and the answer is true again,
    // although the opacity has gone down to 0.
    auto* fade = eng::FadeOut::create(1);
    fade->setTag(CoreLayer::kTagFadeOut);
    l->getChildByTag(tag)->runAction(fade);
    EXPECT_FALSE(l->isVisibled(tag));
    step(61);
    EXPECT_TRUE(l->isVisibled(l->getChildByTag(tag)));
    l->changeVisible(tag, false);
    EXPECT_FALSE(l->isVisibled(tag));
    EXPECT_FALSE(l->isEnabled(tag));
    // pushButton gives the distance of the holder's tag from a base: 200 - 198 = 2. For a null
    // button it gives -1.
    EXPECT_EQ(CoreLayer::pushButton(198, b), tag - 198);
}

TEST_F(CoreLayerTest, EmptyButtonDrawsNothingButStaysTouchable) {
    RecordingLayer* l = runLayer();
    addFrame("btn");
    const int tag = l->addButtonCenter("btn", 0, press(), release());
    // Emptying has to reach the button's children too, so the count starts at 2, button and child,
    // and must fall to 0.
    eng::Sprite* inside = eng::Sprite::createWithSpriteFrameName("btn");
    l->getButton(tag)->addChild(inside);
    auto drawn = [] {
        int n = 0;
        for (const auto& note : eng::GLRecord::instance().notes()) n += note.name == "btn";
        return n;
    };
    step();
    EXPECT_EQ(drawn(), 2);
    l->changeEmpty(tag);
    step();
    EXPECT_EQ(drawn(), 0);
    step(20);
    // The frames stepped before this let the new button's guard run out, and those after it leave
    // room for the release handler, which runs five frames after the lift.
    tap({204, 930});
    step(10);
    EXPECT_EQ(l->calls.size(), 2u);
}

TEST_F(CoreLayerTest, ChangePositionMovesTouchAreaResetPositionOnlyTheChild) {
    RecordingLayer* l = runLayer();
    addFrame("btn");
    const int tag = l->addButtonCenter("btn", 0, press(), release());
    eng::Node* holder = l->getChildByTag(tag);
    CRSprite* b = l->getButton(tag);
    // Moves add up instead of replacing each other: 930 + 20 + 20 = 970, and the corner of the
    // touch area goes from 900 to 940.
    l->changePosition(tag, {0, 20});
    l->changePosition(tag, {0, 20});
    expectPoint(holder->getPosition(), 204, 970);
    expectPoint(b->getOffsetHit(), 164, 940);
    EXPECT_TRUE(b->hitTest({170, 995}));
    EXPECT_FALSE(b->hitTest({170, 920}));

    // This leaves the touch area 40 above its first place. To bring back both, move by the
    // opposite amount with changePosition instead.
    l->resetPosition(tag, 0);
    expectPoint(holder->getPosition(), 204, 930);
    expectPoint(b->getOffsetHit(), 164, 940);

    l->changePosition(tag, {0, 40});
    const std::int64_t start = frame();
    l->resetPosition(tag, 0.5f);
    std::int64_t arrived = -1;
    // Half a second is 30 frames at 60 a second. If the holder never gets home, the limit of 40
    // ends the loop, arrived stays -1 and the check fails.
    for (int i = 0; i < 40 && arrived < 0; ++i) {
        step();
        if (holder->getPosition() == holder->getAnchorPoint()) arrived = frame() - start;
    }
    EXPECT_EQ(arrived, 30);
    // Already home: at once, with no move running.
    l->resetPosition(tag, 0.5f);
    EXPECT_EQ(holder->getNumberOfRunningActions(), 0u);
}

TEST_F(CoreLayerTest, NodesGoToTheirCanvasPoint) {
    setWindow(360, 640);
    RecordingLayer* l = runLayer();
    expectPoint(l->getChildByTag(l->addNodeTop(0, {320, 100}))->getPosition(), 320, 1137.78f - 100);
    expectPoint(l->getChildByTag(l->addNodeCenter(0, {320, 100}))->getPosition(), 320, 568.89f + 412);
    eng::Node* bottom = l->getChildByTag(l->addNodeBottom(2, {0, 1024}));
    expectPoint(bottom->getPosition(), 0, 0);
    EXPECT_EQ(bottom->getAnchorPoint(), bottom->getPosition());
    EXPECT_EQ(bottom->getLocalZOrder(), 2);
}

TEST_F(CoreLayerTest, BackgroundFillsTheWindow) {
    setWindow(360, 640);
    RecordingLayer* l = runLayer();
    addFrame("sky", {0, 0}, {512, 512});
    l->addBackground("sky");
    eng::Node* bg = l->getChildByTag(1);
    ASSERT_NE(bg, nullptr);
    // Each axis has its own scale, 640 / 512 = 1.25 and 1137.78 / 512 = 2.2222, so a square
    // picture is stretched, not cropped.
    EXPECT_NEAR(bg->getScaleX(), 640.0 / 512, 1e-4);
    EXPECT_NEAR(bg->getScaleY(), 1137.78 / 512, 1e-3);
    EXPECT_EQ(bg->getPosition(), CZEMGrp::ptMenuCenter);
}

}  // namespace
