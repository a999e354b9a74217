/*
 * Runs the input managers frame by frame and checks the key bytes, credits and exit count they
 * produce. A frame moves the IOKey latch into Key, works out the repeat bytes and turns changes of
 * the ExKey byte into coins and credits, which the CreditCheck and CreditDec functions then test
 * and take. Inputs must be set before the manager runs, and the latch must be filled again for
 * each frame, because the call clears it. Coin rates and modes come from a settings array that
 * each copy has for itself.
 */
#include "arcade/key.h"

#include <gtest/gtest.h>

#include <vector>

#include "arcade/bookkeeping_4.h"
#include "arcade/game_state.h"
#include "arcade/iokey.h"
#include "arcade/settings.h"

namespace {

class KeyTest : public ::testing::Test {
  protected:
    // Several table tests also call this at the start of a row, so that no credits, coins or
    // settings carry over from the row before. Settings therefore have to be written after the
    // call.
    void SetUp() override {
        KeyReset();
        SettingsReset();
        BookkeepingReset_4_();
        IOInit();
    }
    void TearDown() override {
        KeyReset();
        SettingsReset();
        BookkeepingReset_4_();
    }

    // One frame of copy 2 or copy 4 with this service byte.
    static void Frame(int copy, std::uint8_t exKey = 0) {
        // The service byte is written on every call, so a frame without an argument means the coin
        // and service switches are let go.
        ExKey = exKey;
        if (copy == 2)
            KeyManager_2_();
        else
            KeyManager_4_();
    }

    // Two frames are needed because a coin counts when its switch is let go, not when it closes.
    static void InsertCoin(int copy, std::uint8_t chute) {
        Frame(copy, chute);
        Frame(copy, 0);
    }

    static std::int16_t* Settings(int copy) { return copy == 2 ? EEPROM_Setting_2_ : EEPROM_Setting_4_; }
};

TEST_F(KeyTest, IOInitSetsTheRepeatDelays) {
    EXPECT_EQ(KeyRepeatStart, 20);
    EXPECT_EQ(KeyRepeatInterval, 10);
    NowCredit1 = NowCredit2 = NowCoin1 = NowCoin2 = NowService = 4;
    // IOInit_2_ clears credits and coins but keeps the service credits; IOInit clears those too.
    IOInit_2_();
    EXPECT_EQ(NowCredit1 + NowCredit2 + NowCoin1 + NowCoin2, 0);
    EXPECT_EQ(NowService, 4);
    IOInit();
    EXPECT_EQ(NowService, 0);
}

TEST_F(KeyTest, AHeldDirectionRepeatsAtThePressThen21FramesLaterThenEvery11) {
    for (int copy : {2, 4}) {
        SCOPED_TRACE(copy);
        KeyReset();
        IOInit();
        std::vector<int> reported;
        for (int frame = 0; frame < 60; ++frame) {
            // The latch is filled again on each pass, since an empty one would read as the
            // direction being let go.
            IOKey[0] = 0x10;
            IOKey[1] = 0x20;
            Frame(copy);
            EXPECT_EQ(Key[0], 0x10);
            EXPECT_EQ(IOKey[0], 0);  // the latch is cleared
            if (Key1Rep & 0xF0) reported.push_back(frame);
            EXPECT_EQ(Key2Rep & 0xF0, Key1Rep & 0xF0 ? 0x20 : 0);
        }
        // Each gap is one frame longer than the delay set by IOInit: 20 gives 21 frames, then 10
        // gives 11, so the reports fall on 0, 21, 32 and so on.
        EXPECT_EQ(reported, (std::vector<int>{0, 21, 32, 43, 54}));
    }
}

TEST_F(KeyTest, ButtonsAreReportedOnlyOnTheFrameTheyChange) {
    struct Step {
        std::uint8_t held;
        std::uint8_t reported;
    };
    // A change reports the whole byte now held, not just the bits that changed: going from 0x08 to
    // 0x0C reports 0x0C, and dropping back to 0x04 reports 0x04.
    const Step steps[] = {
        {0x08, 0x08},                // press
        {0x08, 0x00},                // held: not again
        {0x0C, 0x0C},                // a second button: both
        {0x0C, 0x00}, {0x04, 0x04},  // one of two let go: the other again
        {0x00, 0x00}, {0x01, 0x01},
    };
    for (const Step& s : steps) {
        IOKey[0] = s.held;
        Frame(2);
        EXPECT_EQ(Key[0], s.held);
        EXPECT_EQ(Key1Rep, s.reported) << "held " << int(s.held);
    }
}

TEST_F(KeyTest, AllFourBytesAreTakenOverAndCleared) {
    IOKey[0] = 1;
    IOKey[1] = 2;
    IOKey[2] = 3;
    IOKey[3] = 4;
    Frame(2);
    EXPECT_EQ(Key[2], 3);
    EXPECT_EQ(Key[3], 4);
    EXPECT_EQ(IOKey[2] | IOKey[3], 0);
    // Nothing was latched for this frame, so the keys of the previous one must not linger.
    Frame(2);
    EXPECT_EQ(Key[0] | Key[1] | Key[2] | Key[3], 0);
}

TEST_F(KeyTest, WithoutServiceInputsOnlyTheHostGivesCredits) {
    for (int i = 0; i < 100; ++i) Frame(2);
    EXPECT_EQ(NowCredit1, 0);
    EXPECT_EQ(CreditCheck_2_(0, 0), 0);
    // The credits are written directly, as a host would do it, and idle frames must leave them
    // alone.
    NowCredit1 = 3;
    for (int i = 0; i < 100; ++i) Frame(2);
    EXPECT_EQ(NowCredit1, 3);
    EXPECT_EQ(CreditCheck_2_(0, 0), 1);
    CreditDec_2_(0, 0);
    EXPECT_EQ(NowCredit1, 2);
}

// At rate 1 a credit costs two coins, so three coins give one credit and leave one coin. At rate 7
// a coin gives six credits, so two coins would make twelve, and the count stops at nine.
TEST_F(KeyTest, CoinsTurnIntoCreditsByTheRateOfEachCopy) {
    struct Case {
        int copy;
        std::int16_t rate;
        int coins;
        int credits;
        int coinsLeft;
    };
    const Case cases[] = {
        {2, 0, 2, 2, 0}, {2, 1, 3, 1, 1}, {2, 2, 2, 0, 2}, {2, 2, 3, 1, 0},
        {2, 3, 1, 2, 0}, {2, 7, 1, 6, 0}, {2, 8, 2, 0, 2},  // a rate outside the table leaves the coins
        {4, 5, 6, 1, 0}, {4, 5, 5, 0, 5}, {4, 6, 1, 2, 0}, {4, 8, 2, 8, 0},
        {4, 9, 1, 0, 1}, {2, 7, 2, 9, 0},  // nine credits at most; the coins are used up
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "copy " << c.copy << " rate " << c.rate << " coins " << c.coins);
        SetUp();
        Settings(c.copy)[kSettingCoin1] = c.rate;
        for (int i = 0; i < c.coins; ++i) InsertCoin(c.copy, kExKeyCoin1);
        EXPECT_EQ(NowCredit1, c.credits);
        EXPECT_EQ(NowCoin1, c.coinsLeft);
        // Copy 4 counts coins as they come in, whether or not they make a credit; copy 2 must
        // leave that counter at 0.
        EXPECT_EQ(CoinCounter_4_, c.copy == 4 ? std::uint32_t(c.coins) : 0u);
    }
}

TEST_F(KeyTest, ACoinCountsWhenTheSwitchIsLetGo) {
    Frame(2, kExKeyCoin1);
    Frame(2, kExKeyCoin1);
    EXPECT_EQ(NowCredit1, 0);
    EXPECT_EQ(OldCoin1, 1);
    Frame(2, 0);
    EXPECT_EQ(NowCredit1, 1);
    EXPECT_EQ(OldCoin1, 0);
}

TEST_F(KeyTest, NineCreditsStayNine) {
    NowCredit1 = 9;
    InsertCoin(2, kExKeyCoin1);
    EXPECT_EQ(NowCredit1, 9);
    // A coin that meets a full count is used up and not kept for later.
    EXPECT_EQ(NowCoin1, 0);
    NowCredit2 = 200;  // whatever a count holds, a frame brings it down to nine
    Frame(2);
    EXPECT_EQ(NowCredit2, 9);
}

TEST_F(KeyTest, TheSecondChuteFeedsPlayerTwoOnlyWithSeparateCredits) {
    for (int copy : {2, 4}) {
        SCOPED_TRACE(copy);
        SetUp();
        Settings(copy)[kSettingCoin1] = 0;
        Settings(copy)[kSettingCoin2] = 1;  // 2 coins a credit, shared credits only
        InsertCoin(copy, kExKeyCoin2);
        InsertCoin(copy, kExKeyCoin2);
        EXPECT_EQ(NowCredit1, 1);
        EXPECT_EQ(NowCredit2, 0);
        // From here the second chute has its own credits. One coin at the coin-1 rate of 0 makes a
        // whole credit for player 2, where the coin-2 rate of 1 would still ask for another coin.
        Settings(copy)[kSettingCoinSlot] = 1;
        InsertCoin(copy, kExKeyCoin2);  // now by the coin-1 rate
        EXPECT_EQ(NowCredit2, 1);
        EXPECT_EQ(CoinCounter_4_, copy == 4 ? 3u : 0u);
    }
}

// Eight frames are too short and nine are enough. Holding for 300, more than a byte could count,
// still gives a single credit. With separate credits copy 2 gives one to both players, while copy
// 4 adds one service credit instead.
TEST_F(KeyTest, TheServiceSwitchGivesACreditWhenLetGoAfterNineFrames) {
    struct Case {
        int copy;
        int held;
        std::int16_t separate;
        int credit1, credit2, service;
    };
    const Case cases[] = {
        {2, 8, 0, 0, 0, 0}, {2, 9, 0, 1, 0, 0}, {2, 300, 0, 1, 0, 0}, {2, 9, 1, 1, 1, 0},
        {4, 9, 0, 1, 0, 0}, {4, 9, 1, 0, 0, 1}, {4, 8, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "copy " << c.copy << " held " << c.held << " separate " << c.separate);
        SetUp();
        Settings(c.copy)[kSettingCoinSlot] = c.separate;
        for (int i = 0; i < c.held; ++i) Frame(c.copy, kExKeyService);
        EXPECT_EQ(NowCredit1, 0);
        Frame(c.copy, 0);
        // A second frame with the switch open shows that the credit is given once and not again on
        // later frames.
        Frame(c.copy, 0);
        EXPECT_EQ(NowCredit1, c.credit1);
        EXPECT_EQ(NowCredit2, c.credit2);
        EXPECT_EQ(NowService, c.service);
    }
}

TEST_F(KeyTest, FreePlayDropsCoinsAndNeedsNoCredit) {
    for (int copy : {2, 4}) {
        SCOPED_TRACE(copy);
        SetUp();
        Settings(copy)[kSettingCoinMode] = 2;
        // Nine frames would earn a service credit in the other modes; the first frame of
        // InsertCoin then lets the switch go, and free play must give nothing for it.
        for (int i = 0; i < 9; ++i) Frame(copy, kExKeyService);
        InsertCoin(copy, kExKeyCoin1);
        EXPECT_EQ(NowCredit1, 0);
        EXPECT_EQ(NowCoin1, 0);
        // Coins left from before free play was set are dropped on the next frame.
        NowCoin1 = 3;
        Frame(copy);
        EXPECT_EQ(NowCoin1, 0);
        const int check = copy == 2 ? CreditCheck_2_(0, 0) : CreditCheck_4_(0, 0);
        EXPECT_EQ(check, 1);
        if (copy == 2)
            CreditDec_2_(0, 0);
        else
            CreditDec_4_(0, 0);
        EXPECT_EQ(NowCredit1, 0);
    }
}

TEST_F(KeyTest, CreditTestsAndTakesFollowTheCoinMode) {
    struct Case {
        int copy;
        std::int16_t mode, separate;
        int player, continuing;
        std::uint8_t credit1, credit2, service;
        int passes;
        std::uint8_t after1, after2, afterService;
    };
    const Case cases[] = {
        {2, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0}, {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {2, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0},  // two to start: one is not enough, and none is taken below 0
        {2, 1, 0, 0, 0, 3, 0, 0, 1, 1, 0, 0}, {2, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0, 0},  // one to continue
        {2, 0, 1, 1, 0, 0, 2, 0, 1, 0, 1, 0},                                        // player 2's own credits
        {2, 0, 0, 1, 0, 2, 0, 0, 1, 1, 0, 0},                                        // shared credits
        {4, 0, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0},  // own credits used up: a service credit
        {4, 1, 1, 1, 0, 0, 0, 3, 1, 0, 0, 2},  // a service take is always one
        {4, 1, 1, 0, 0, 2, 0, 3, 1, 0, 0, 3},  // own credits first
        {4, 0, 0, 1, 0, 0, 4, 5, 0, 0, 4, 5},  // shared credits: NowCredit1 only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "copy " << c.copy << " mode " << c.mode << " separate " << c.separate << " player "
                     << c.player << " continuing " << c.continuing);
        SetUp();
        Settings(c.copy)[kSettingCoinMode] = c.mode;
        Settings(c.copy)[kSettingCoinSlot] = c.separate;
        NowCredit1 = c.credit1;
        NowCredit2 = c.credit2;
        NowService = c.service;
        if (c.copy == 2) {
            EXPECT_EQ(CreditCheck_2_(c.player, c.continuing), c.passes);
            // The take runs even in rows where the check fails. With one credit where two are
            // needed it stops at 0, as the unsigned count would otherwise wrap round.
            CreditDec_2_(c.player, c.continuing);
        } else {
            EXPECT_EQ(CreditCheck_4_(c.player, c.continuing), c.passes);
            CreditDec_4_(c.player, c.continuing);
        }
        EXPECT_EQ(NowCredit1, c.after1);
        EXPECT_EQ(NowCredit2, c.after2);
        EXPECT_EQ(NowService, c.afterService);
    }
}

}  // namespace

namespace {

// The 0x40 switch reads 1 while inactive; each copy's manager counts its own word.
TEST_F(KeyTest, LettingTheExitSwitchGoWithDebugOkCountsSixtyFramesDown) {
    struct Copy {
        void (*manager)();
        std::int16_t* count;
    };
    const Copy copies[] = {{KeyManager_2_, &SP_ExitCnt_2_}, {KeyManager, &SP_ExitCnt}, {KeyManager_4_, &SP_ExitCnt_4_}};
    for (const Copy& c : copies) {
        SCOPED_TRACE(c.count == &SP_ExitCnt_2_ ? 2 : c.count == &SP_ExitCnt ? 3 : 4);
        KeyReset();
        DebugOk = 1;
        auto frame = [&](std::uint8_t ex) {
            ExKey = ex;
            c.manager();
            return *c.count;
        };
        EXPECT_EQ(frame(0), 0);  // held
        // The count is loaded when the switch goes from held (0) to let go (1), so the held frame
        // before this one is needed.
        EXPECT_EQ(frame(kExKeyExit), kExitCount);
        EXPECT_EQ(SP_ExitCnt_2_ + SP_ExitCnt + SP_ExitCnt_4_, kExitCount);  // the other copies' stay 0
        EXPECT_EQ(frame(kExKeyExit), kExitCount - 1);
        EXPECT_EQ(frame(0), kExitCount - 1);  // held again: the count waits
        // Letting go a second time loads the full count again instead of carrying on from where it
        // waited.
        EXPECT_EQ(frame(kExKeyExit), kExitCount);
        for (int i = 0; i < 80; ++i) frame(kExKeyExit);
        EXPECT_EQ(*c.count, 0);  // and stops at 0

        KeyReset();
        DebugOk = 0;
        frame(0);
        // With DebugOk at 0 the same held and let-go sequence must not start a count.
        EXPECT_EQ(frame(kExKeyExit), 0);
    }
    DebugOk = 0;
}

}  // namespace
