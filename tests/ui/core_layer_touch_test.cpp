/*
 * Sends touches to a running layer frame by frame and checks which button reacts and in which
 * frame its handlers run. The handlers write entries of frame, letter and tag into layer->calls: B
 * from the press handler, P from the release handler. In an ordinary tap B comes in the frame of
 * the lift and P five frames later, so tests step on before they read the list. New buttons ignore
 * presses for a while, which is why tests settle first. The lambdas in the tables read the
 * fixture's layer when they are called, because runLayer replaces it for each row.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/transition.h"
#include "support/ui_fixture.h"
#include "ui/core_layer.h"

namespace {

using testing_support::RecordingLayer;
using testing_support::UiFixture;
using Calls = std::vector<std::string>;

// Frames "btn" (visible at 100..180 x 900..960 of the canvas) and "far"
// (300..380), on a 768 x 1024 window: centre buttons' areas start 64 to the right.
class TouchTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        addFrame("btn");
        addFrame("far", {300, 900});
        runLayer();
    }
    // Past the guard every new button starts with.
    static void settle() { step(20); }
    // The middles of the two touch areas, 100 + 64 + 40 = 204 and 300 + 64 + 40 = 404, and a point
    // outside both.
    static constexpr eng::Vec2 kOnBtn{204, 930}, kOnFar{404, 930}, kNowhere{10, 10};
    std::string at(int offset, const char* what, int tag) const {
        return std::to_string(frame() + offset) + " " + what + " " + std::to_string(tag);
    }
    bool pressed(int tag) const { return layer->getButton(tag)->isPressed(); }
};

TEST_F(TouchTest, TheNewestButtonUnderTheFingerTakesTheTouch) {
    const int older = layer->addButtonCenter("btn", 0, press(), release());
    const int newer = layer->addButtonCenter("btn", 0, press(), release());
    settle();
    down(kOnBtn);
    EXPECT_TRUE(pressed(newer));
    EXPECT_FALSE(pressed(older));
    // No frame passes between touch-down and lift, so the press handler's entry carries k itself
    // and the release handler's k + 5.
    const std::int64_t k = frame();
    up(kOnBtn);
    step(10);
    EXPECT_EQ(layer->calls, (Calls{std::to_string(k) + " B " + std::to_string(newer),
                                   std::to_string(k + 5) + " P " + std::to_string(newer)}));
    EXPECT_EQ(sounds(), (std::vector<std::string>{"eff_btn"}));
}

TEST_F(TouchTest, HitsThatPressNothing) {
    struct Case {
        const char* name;
        std::function<void(int newer)> prepare;
        bool claimed;  // the newer button takes the touch without a press
    };
    const Case cases[] = {
        {"disabled", [&](int t) { layer->changeEnable(t, false); }, true},
        {"disabled, normal look", [&](int t) { layer->changeDisable(t, true); }, true},
        {"guarded", [&](int t) { layer->noHit(t, 5); }, true},
        {"hidden holder", [&](int t) { layer->changeVisible(t, false); }, false},
        {"hidden button", [&](int t) { layer->getButton(t)->setVisible(false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runLayer();
        const int older = layer->addButtonCenter("btn", 0, press(), release());
        const int newer = layer->addButtonCenter("btn", 0, press(), release());
        // Both buttons must be past their creation guard before prepare runs. Otherwise the older
        // one could not be pressed in the hidden rows, and the guarded row would say nothing about
        // noHit.
        settle();
        c.prepare(newer);
        clearSounds();
        // True in each row, for different reasons: a disabled or guarded button takes the touch
        // without a press, so it cannot fall through to the button underneath, while a hidden one
        // is passed over and the older button is pressed.
        EXPECT_TRUE(layer->didTouchBegan(kOnBtn));
        EXPECT_FALSE(pressed(newer));
        EXPECT_EQ(pressed(older), !c.claimed);
        layer->didTouchEnded(kOnBtn);
        step(10);
        if (c.claimed) {
            EXPECT_TRUE(layer->calls.empty());
            EXPECT_TRUE(sounds().empty());
        } else {
            EXPECT_EQ(layer->calls.size(), 2u);
            EXPECT_EQ(layer->calls[0].substr(layer->calls[0].find(' ')), " B " + std::to_string(older));
        }
    }
}

TEST_F(TouchTest, OnlyTheFirstFingerUnlessMultiTouch) {
    const int a = layer->addButtonCenter("btn", 0, press(), release());
    const int b = layer->addButtonCenter("far", 0, press(), release());
    settle();
    down(kOnBtn, 0);
    down(kOnFar, 1);
    EXPECT_TRUE(pressed(a));
    EXPECT_FALSE(pressed(b));
    // Lifting the ignored finger must not end the first finger's press: button a is still chosen
    // when finger 0 goes up.
    up(kOnFar, 1);
    up(kOnBtn, 0);
    step(10);
    ASSERT_EQ(layer->calls.size(), 2u);
    EXPECT_NE(layer->calls[1].find(" P " + std::to_string(a)), std::string::npos);

    layer->m_bMultiTouch = true;
    down(kOnFar, 1);
    EXPECT_TRUE(pressed(b));
}

TEST_F(TouchTest, FollowingTheFinger) {
    const int tag = layer->addButtonCenter("btn", 0, press(), release());
    eng::Node* holder = layer->getChildByTag(tag);
    CRSprite::m_scaleBigger = 1.2f;
    layer->getButton(tag)->setPressScale(1.2f);
    settle();
    down(kOnBtn);
    step(3);
    EXPECT_FLOAT_EQ(holder->getScale(), 1.2f);
    move(kNowhere);
    step(3);
    EXPECT_FLOAT_EQ(holder->getScale(), 1);
    // Leaving the area undoes the scaling but not the press, so coming back grows the holder again
    // without a new touch. The choice falls at the lift: outside the area, neither handler runs
    // and no sound plays.
    EXPECT_TRUE(pressed(tag));
    move(kOnBtn);
    step(3);
    EXPECT_FLOAT_EQ(holder->getScale(), 1.2f);
    move(kNowhere);
    up(kNowhere);
    step(10);
    EXPECT_FALSE(pressed(tag));
    EXPECT_FLOAT_EQ(holder->getScale(), 1);
    EXPECT_TRUE(layer->calls.empty());
    EXPECT_TRUE(sounds().empty());
}

// A press button runs its press handler at touch-down and again at the lift, then the release
// handler five frames later. Touched at k and lifted at k + 2, it releases at k + 7. Unlike an
// ordinary button, it takes a lift outside its area as a choice too.
TEST_F(TouchTest, PressButtonFiresAtTouchDownAndAtTheChoice) {
    for (bool liftInside : {true, false}) {
        SCOPED_TRACE(liftInside ? "lifted inside" : "lifted outside");
        runLayer();
        const int tag = layer->addPressCenter("btn", 0, press(), release());
        settle();
        const std::int64_t k = frame();
        down(kOnBtn);
        step(2);
        if (!liftInside) move(kNowhere);
        up(liftInside ? kOnBtn : kNowhere);
        step(10);
        const std::string t = std::to_string(tag);
        EXPECT_EQ(layer->calls, (Calls{std::to_string(k) + " B " + t, std::to_string(k + 2) + " B " + t,
                                       std::to_string(k + 7) + " P " + t}));
    }
}

TEST_F(TouchTest, RefusedWhileTheRunningLayerSaysSo) {
    struct Case {
        const char* name;
        std::function<void()> refuse;
    };
    const Case cases[] = {
        {"no running menu layer", [&] { layer->setTag(5); }},
        {"running layer hidden", [&] { layer->setVisible(false); }},
        {"running layer locked", [&] { layer->m_bLock = true; }},
        {"back key being handled", [&] { MenuLayer::backClick = true; }},
        {"this layer closing", [&] { layer->m_bClosing = true; }},
        {"during a transition",
         [&] {
             // One second is long enough to keep the transition running through the 11 frames
             // stepped in this row.
             eng::Director::getInstance()->replaceScene(eng::TransitionScene::create(1, eng::Scene::create()));
             step();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runLayer();
        const int tag = layer->addButtonCenter("btn", 0, press(), release());
        settle();
        // Refusing after settle rules out the creation guard as the cause, and leaves the button
        // ready for the direct walk below.
        c.refuse();
        eng::RefPtr<eng::Touch> touch(new eng::Touch(0, kOnBtn));
        touch->release();  // the RefPtr's reference is the only one
        EXPECT_FALSE(layer->onTouchBegan(touch.get(), nullptr));
        tap(kOnBtn);
        step(10);
        EXPECT_TRUE(layer->calls.empty());
        EXPECT_FALSE(pressed(tag));
        // The walk itself still works for the tutorial's pass-through.
        EXPECT_TRUE(layer->didTouchBegan(kOnBtn));
        layer->didTouchEnded(kOnBtn);
        // Just the press handler's entry: the release handler would need five more frames.
        EXPECT_EQ(layer->calls.size(), 1u);
        // The flag is static and outlives the layer, so left set it would refuse the touches of
        // later rows.
        MenuLayer::backClick = false;
    }
}

TEST_F(TouchTest, ReleaseTimingAndTheGuardAfterAChoice) {
    addFrame("sw0");
    addFrame("sw1");
    struct Case {
        const char* name;
        std::function<int()> add;
        int settleFrames;
    };
    const Case cases[] = {
        {"scale", [&] { return layer->addButtonCenter("btn", 0, press(), release()); }, 20},
        {"picture", [&] { return layer->addPictureCenter("btn", 0, press(), release(), 10); }, 61},
        {"press", [&] { return layer->addPressCenter("btn", 0, nullptr, release()); }, 20},
        {"frame swap", [&] { return layer->addImageCenter("sw0", 0, press(), release()); }, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runLayer();
        const int tag = c.add();
        step(c.settleFrames);
        down(kOnBtn);
        step();
        const std::int64_t k = frame();
        up(kOnBtn);
        for (int i = 0; i < 4; ++i) {
            step();
            // The list can be empty here because the "press" row has no press handler. In the
            // other rows it already holds a B, and no P may show up before the fifth frame.
            EXPECT_TRUE(layer->calls.empty() || layer->calls.back().find(" P ") == std::string::npos);
        }
        step();
        ASSERT_FALSE(layer->calls.empty());
        EXPECT_EQ(layer->calls.back(), std::to_string(k + 5) + " P " + std::to_string(tag));
        // Guarded up to k + 6.
        EXPECT_EQ(frame(), k + 5);
        // A touch in the very frame of the release is still refused, and one frame later it
        // presses. A quick second tap therefore cannot start a new choice before the first is
        // released.
        down(kOnBtn);
        EXPECT_FALSE(pressed(tag));
        up(kOnBtn);
        step();
        down(kOnBtn);
        EXPECT_TRUE(pressed(tag));
        up(kNowhere);
    }
}

TEST_F(TouchTest, GuardAfterCreation) {
    // The waits close in on the end of the guard: 17 frames are too few and 19 enough for an
    // ordinary button, and 59 and 61 do the same for a picture button below. Frames 18 and 60 are
    // left open.
    for (int wait : {12, 17, 19}) {
        SCOPED_TRACE(wait);
        runLayer();
        const int tag = layer->addButtonCenter("btn", 0, press(), release());
        step(wait);
        down(kOnBtn);
        EXPECT_EQ(pressed(tag), wait >= 19);
        up(kNowhere);
    }
    for (int wait : {59, 61}) {
        SCOPED_TRACE(wait);
        runLayer();
        const int tag = layer->addPictureCenter("btn", 0, press(), release(), 5);
        step(wait);
        down(kOnBtn);
        EXPECT_EQ(pressed(tag), wait >= 61);
        up(kNowhere);
    }
}

// A touch the engine cancels, or one held while the layer's touch goes off,
// leaves no pressed button behind for the next touch to end.
TEST_F(TouchTest, CancelledOrSwitchedOffTouchesLeaveNothingPressed) {
    for (bool switchOff : {false, true}) {
        SCOPED_TRACE(switchOff ? "touch switched off" : "touch cancelled");
        runLayer();
        const int stale = layer->addButtonCenter("btn", 0, press(), release());
        const int real = layer->addButtonCenter("far", 0, press(), release());
        settle();
        down(kOnBtn);
        ASSERT_TRUE(pressed(stale));
        if (switchOff) {
            layer->setTouchEnabled(false);
            layer->setTouchEnabled(true);
        } else {
            cancelTouch(kOnBtn);
        }
        EXPECT_FALSE(pressed(stale));
        step(5);
        EXPECT_FLOAT_EQ(layer->getChildByTag(stale)->getScale(), 1);
        // A press left over from the first button would show here, as entries of its own or by
        // taking the lift meant for the far button. Both entries must carry the far button's tag.
        tap(kOnFar);
        step(10);
        ASSERT_EQ(layer->calls.size(), 2u);
        EXPECT_NE(layer->calls[0].find(" B " + std::to_string(real)), std::string::npos);
        EXPECT_NE(layer->calls[1].find(" P " + std::to_string(real)), std::string::npos);
    }
    // A press button cancelled so counts it as a choice.
    runLayer();
    const int tag = layer->addPressCenter("btn", 0, press(), release());
    settle();
    down(kOnBtn);
    cancelTouch(kOnBtn);
    step(10);
    // B at touch-down, B at the cancel and P after it. The ordinary button in the loop above left
    // no entry for its cancelled touch.
    EXPECT_EQ(layer->calls.size(), 3u);
    EXPECT_NE(layer->calls.back().find(" P " + std::to_string(tag)), std::string::npos);
}

// Press handlers that take their button, its holder, the list or the layer away.
TEST_F(TouchTest, PressHandlersThatRemoveThingsEndTheRelease) {
    struct Case {
        const char* name;
        std::function<void(RecordingLayer*, int)> remove;
    };
    const Case cases[] = {
        {"button", [](RecordingLayer* l, int t) { l->removeButton(t); }},
        {"holder", [](RecordingLayer* l, int t) { l->getChildByTag(t)->removeFromParent(); }},
        {"picture from its holder", [](RecordingLayer* l, int t) { l->getButton(t)->removeFromParent(); }},
        {"layer", [](RecordingLayer* l, int) { l->removeFromParent(); }},
        // At the choice the holder stays on screen, so its release still comes.
        {"list", [](RecordingLayer* l, int) { l->m_aButtons.clear(); }},
    };
    // At touch-down a press button is used, since its press handler runs while the layer is still
    // looking for the button under the finger. An ordinary button first runs its press handler at
    // the lift.
    for (bool atDown : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (atDown ? ", at touch-down" : ", at the choice"));
            runLayer();
            // An older button under it, so the walk goes on past the removed one.
            const int under = layer->addButtonCenter("btn", 0, press(), release());
            const int tag = atDown ? layer->addPressCenter("btn", 0, press(), release())
                                   : layer->addButtonCenter("btn", 0, press(), release());
            settle();
            Calls seen;
            bool removed = false;
            // The parent's tag is read before the removal, which may free b, and the flag limits
            // the removal to the first call.
            layer->afterPress = [&, tag](CRSprite* b) {
                seen.push_back(std::to_string(b->getParent() ? b->getParent()->getTag() : -1));
                if (!removed) c.remove(layer, tag);
                removed = true;
            };
            const bool layerGoes = c.name == std::string("layer");
            // Only the scene holds the layer, so removing it deletes it; otherwise keep reading it.
            eng::RefPtr<RecordingLayer> keep(layerGoes ? nullptr : layer);
            tap(kOnBtn);
            step(10);
            // One call even for the press button, which would otherwise get its second at the
            // lift.
            EXPECT_EQ(seen.size(), 1u);
            if (!layerGoes) {
                // A list cleared at the choice does not stop the release already under way, so a P
                // follows the B. Cleared at touch-down, it leaves the lift no button to choose,
                // and the B stays alone.
                const bool holderStays = c.name == std::string("list") && !atDown;
                EXPECT_EQ(layer->calls.size(), holderStays ? 2u : 1u);
                EXPECT_EQ(layer->calls.back().find(" P ") != std::string::npos, holderStays);
                EXPECT_FALSE(layer->getButton(under)->isPressed());
                // The handler refers to seen and removed, which end with this pass, while the
                // layer can live on until the next runLayer.
                layer->afterPress = nullptr;
            }
            layer = nullptr;
        }
    }
}

}  // namespace
