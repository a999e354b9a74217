/*
 * Plays the continue screen inside a stopped in-play scene and checks its count-down, giving up,
 * paying and the back key. The fixture resets the global game state, sets the price and the frame
 * rate, and Open() brings the screen up over the scene. The tests then drive it with step() or
 * direct handler calls and read the results from globals such as GameOver, the player records and
 * the ruby counts. Open() has to run before the relay pointer or Digit() is used.
 */
#include "play/main_relay.h"
#include "online/firebase_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/core/game_manager.h"
#include "app/core/price_table.h"
#include "app/core/records.h"
#include "app/core/values.h"
#include "app/rules/purse.h"
#include "app/rules/skill_value.h"
#include "app/text/text_utils.h"
#include "arcade/game_state.h"
#include "arcade/player/player.h"
#include "platform/base/frame_loop.h"
#include "play/bridge.h"
#include "play/main_inplay.h"
#include "play/main_layer.h"
#include "play/main_layer_game.h"
#include "play/main_submenu.h"
#include "play/popup_pause.h"
#include "save/step_data.h"
#include "shop/popup_cash.h"
#include "support/play_scene.h"
#include "support/recorded_calls.h"
#include "support/ui_fixture.h"
#include "ui/popup_box.h"

namespace {

using testing_support::UiFixture;

// Stored negative, as a cost: the label shows 30, and a payment takes 100 rubies down to 70.
constexpr std::int32_t kPrice = -30;

class MainRelayTest : public UiFixture {
protected:
    // The state under test lives in globals that outlast a test, so each one is put back here
    // before the scene is built.
    void SetUp() override {
        UiFixture::SetUp();
        GameManager::reset();
        InitUserInfo();
        GameStateClear();
        stepDataClear();
        Player1 = &Player[0];
        for (PlayerRec& p : Player) p = PlayerRec{};
        std::fill(std::begin(skillValue), std::end(skillValue), std::int16_t(0));
        MainLayer::touchPause = false;
        InitTouchValue();
        SystemMode = 1;
        setNMS(initTable[8], kPrice);
        for (int d = 0; d < 10; ++d) addFrame(strKind("inover_count0", d));
        addFrame("inover_btn_result", {100, 200}, {100, 60});
        addFrame("inover_btn_relay", {300, 200}, {100, 60});
        // Frames of 1/16 s: the 24 frames of a digit make 1.5 s and all ten digits 15 s. 1/16 is
        // exact in binary, so the frame counts do not drift by rounding.
        platform::FrameLoop::instance().setInterval(1, 16);
    }
    void TearDown() override {
        platform::FrameLoop::instance().setInterval(1, 60);
        // A test may end with the screen still open and the play paused; the flag is static and
        // would carry over.
        MainLayer::touchPause = false;
        UiFixture::TearDown();
    }

    // The in-play scene with its engine driver stopped, and the continue
    // screen opened over it as a lost last life opens it.
    MainRelay* Open() {
        play = testing_support::runPlayStopped(scene);
        GameRelay();
        // The screen is looked up on top of the popup stack after one frame; the cast gives null
        // if something else is there.
        step();
        relay = dynamic_cast<MainRelay*>(Top());
        EXPECT_NE(relay, nullptr);
        return relay;
    }
    static MenuLayer* Top() { return MenuLayer::popupArray.empty() ? nullptr : MenuLayer::popupArray.back().get(); }
    // Reads the shown digit from the sprite's frame name. A missing button gives a text that
    // matches no frame, so the comparison fails without a null access.
    std::string Digit() const {
        CRSprite* s = relay->getButton(relay->digitTag());
        return s ? s->getFrameName() : "<none>";
    }
    static void Rubies(std::int32_t n) { setNMS(itemInfo[kItemRubies], n); }
    // Sums both ruby counters, so the checks hold whichever of them a payment is taken from.
    static std::int32_t Held() { return fItemCountReal(kItemRubies) + fItemCountReal(kItemPendingRubies); }

    MainLayer* play = nullptr;
    MainRelay* relay = nullptr;
};

TEST_F(MainRelayTest, ItShowsThePriceAndPausesThePlay) {
    Open();
    EXPECT_TRUE(MainLayer::touchPause);
    EXPECT_EQ(relay->getTag(), MainRelay::kTag);
    eng::Label* price = relay->getLabel(relay->payButton(), CoreLayer::kFirstLabelTag);
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->getString(), "30");
    EXPECT_EQ(Digit(), strKind("inover_count0", 9));
    EXPECT_EQ(relay->count(), 10);
}

TEST_F(MainRelayTest, EachDigitStandsTwentyFourFramesThenTheGameEnds) {
    Open();
    // Until the 0.3 s guard ends the count-down stands.
    int held = 0;
    while (relay->timeLeft() == MainRelay::kDigitTime && held < 20) {
        step();
        ++held;
    }
    ASSERT_LT(held, 20);
    EXPECT_LE(held, 6);
    int frames = 1;  // the frame that just counted
    for (int digit = 9; digit >= 0; --digit) {
        SCOPED_TRACE(digit);
        EXPECT_EQ(Digit(), strKind("inover_count0", digit));
        // Last frame of this digit, counted from the first: 24 for digit 9, 48 for digit 8, 240
        // for digit 0.
        const int until = (10 - digit) * 24;
        while (frames < until - 1) {
            step();
            ++frames;
        }
        EXPECT_EQ(GameOver, 0);
        // Digit 0 has no successor; its last frame ends the game and is stepped after the loop.
        if (digit > 0) {
            EXPECT_EQ(Digit(), strKind("inover_count0", digit)) << "still shown on frame " << frames;
            step();
            ++frames;
        }
    }
    // Holds a reference, as closing the screen takes it off its parent and getParent() is still
    // asked afterwards.
    eng::RefPtr<MainRelay> keep(relay);
    step();
    EXPECT_EQ(GameOver, 1) << "after 240 counted frames";
    EXPECT_FALSE(MainLayer::touchPause);
    EXPECT_EQ(relay->getParent(), nullptr);
}

TEST_F(MainRelayTest, ALongFrameCountsAsATenthOfASecond) {
    Open();
    // Eight frames are 0.5 s, past the 0.3 s guard, so the count-down is running.
    step(8);
    const float before = relay->timeLeft();
    relay->update(2.0f);
    EXPECT_NEAR(before - relay->timeLeft(), 0.1f, 1e-5);
}

TEST_F(MainRelayTest, GivingUpEndsTheGameForEveryPlayer) {
    for (int how = 0; how < 2; ++how) {
        SCOPED_TRACE(how);
        // The first pass leaves GameOver at 1; without the reset the second would pass unproved.
        GameOver = 0;
        for (PlayerRec& p : Player) p.PlayFlags = 0x49;
        Open();
        eng::RefPtr<MainRelay> keep(relay);
        step(8);
        if (how == 0)
            relay->onBackPressed();
        else
            relay->onClose_P(nullptr);
        EXPECT_EQ(GameOver, 1);
        EXPECT_FALSE(MainLayer::touchPause);
        EXPECT_EQ(relay->getParent(), nullptr);
        EXPECT_EQ(MenuLayer::getPopup(), static_cast<MenuLayer*>(play->getChildByTag(MainSubmenu::kTag)));
        // Only bit 0 is cleared, 0x49 to 0x48; the other flags survive.
        for (const PlayerRec& p : Player) EXPECT_EQ(p.PlayFlags, 0x48);
    }
}

TEST_F(MainRelayTest, TooFewRubiesOpenTheShopAndHoldTheDigit) {
    // 10 rubies against a price of 30.
    Rubies(10);
    Open();
    step(8);
    relay->onRelay_P(nullptr);
    ASSERT_NE(dynamic_cast<PopupCash*>(Top()), nullptr);
    EXPECT_EQ(userInfo[PopupCash::kTabCell], 2) << "the ruby tab";
    EXPECT_EQ(Held(), 10);
    const float left = relay->timeLeft();
    // 60 frames are 3.75 s, enough for two digits to pass if the count-down were running.
    step(60);
    EXPECT_EQ(relay->timeLeft(), left);
    EXPECT_EQ(GameOver, 0);
}

TEST_F(MainRelayTest, APaymentRevivesPlayerOneOnce) {
    analyticsScreen = 0;
    Rubies(100);
    skillValue[11] = 2;
    gameInfo[kGameFreeBomb] = 0;
    gameInfo[kGameBought] = 3;
    PlayerRec& p = Player[0];
    p.HpMax = 500;
    p.Hp = 0;
    p.JikiState = 11;
    p.KeyNow = 0x0C;
    p.LifeTime = 77;
    Open();
    eng::RefPtr<MainRelay> keep(relay);
    auto* hud = dynamic_cast<MainInplay*>(play->getChildByTag(MainInplay::kTag));
    ASSERT_NE(hud, nullptr);
    EXPECT_FALSE(hud->isTouchEnabled());
    step(8);
    relay->onRelay_P(nullptr);
    EXPECT_EQ(Held(), 70);
    // Until the revive runs: no second charge, and neither the back key nor
    // a time-out gives up.
    relay->onRelay_P(nullptr);
    relay->onBackPressed();
    relay->onClose_P(nullptr);
    for (int k = 0; k < 30; ++k) relay->update(0.1f);
    EXPECT_EQ(Held(), 70);
    EXPECT_EQ(GameOver, 0);
    EXPECT_TRUE(relay->paying());
    platform::clearLog();
    // The payment was taken at the press, but the revive itself runs in this frame.
    step();
    EXPECT_EQ(Held(), 70);
    EXPECT_EQ(GameOver, 0);
    EXPECT_EQ(gameInfo[kGameContinues], 1);
    // The free bombs are refilled from skillValue[11], while the bought count falls from 3 to 0.
    EXPECT_EQ(gameInfo[kGameFreeBomb], 2);
    EXPECT_EQ(gameInfo[kGameBought], 0);
    EXPECT_EQ(p.PlayFlags, 0x41);
    EXPECT_EQ(p.Hp, 500);
    EXPECT_EQ(p.JikiState, 1);
    EXPECT_TRUE(p.JikiFlags & 0x8000);
    EXPECT_EQ(p.LifeTime, 0);
    // The held keys are copied to the old ones, so 0x0C does not read as newly pressed.
    EXPECT_EQ(p.KeyOld, 0x0C);
    EXPECT_TRUE(hud->isTouchEnabled());
    EXPECT_FALSE(MainLayer::touchPause);
    EXPECT_EQ(relay->getParent(), nullptr);
    for (const auto& open : MenuLayer::popupArray) EXPECT_NE(open.get(), relay);
    EXPECT_EQ(analyticsScreen, 3) << "the continue screen reported";
    // The next continue of the stage costs the same.
    EXPECT_EQ(MainRelay::price(), kPrice);
}

// ---- the back key during play ----

TEST_F(MainRelayTest, TheBackKeyDoesNothingWhileTheStageEnds) {
    Open();
    auto* host = dynamic_cast<MainSubmenu*>(play->getChildByTag(MainSubmenu::kTag));
    ASSERT_NE(host, nullptr);
    // Each flag is raised alone and lowered again, so each must block the key by itself.
    std::int16_t* flags[] = {&StageClear, &GameOver, &GameExit, &GameBreak, &StageEnd};
    PopupBox* box = PopupBox::create(PopupBox::kOk | 1, 0);
    MenuLayer::addPopup(box, MenuLayer::kIdBox);
    step();
    for (std::int16_t* f : flags) {
        *f = 1;
        host->onBackPressed();
        EXPECT_EQ(Top(), box);
        *f = 0;
    }
    // Over the continue screen, a message box takes the key first.
    host->onBackPressed();
    // With the flags down the same call removes the box, which shows that it was the flags that
    // held the key back in the loop.
    EXPECT_NE(Top(), box);
}

}  // namespace
