/*
 * Drives coins, the service switch, starts and continues, and checks the credit counters and
 * player records that result. Inputs are put in ExKey or IOKey and take effect when Frame runs the
 * key manager; settings are written straight to EEPROM_Setting. CreditCheck and CreditDec are
 * tested by themselves first, then StartCredit and ReturnCredit, which also set up the player's
 * record. Nearly everything here is global state, so table cases begin with Fresh and then set
 * just what they need.
 */
#include "arcade/credit.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/core/values.h"
#include "app/sound/sound.h"
#include "arcade/assert_log.h"
#include "arcade/boot_state.h"
#include "arcade/game_state.h"
#include "arcade/iokey.h"
#include "arcade/key.h"
#include "arcade/player/player.h"
#include "arcade/seq/seq_work.h"
#include "arcade/settings.h"
#include "save/option_info.h"
#include "support/arcade_engine.h"

namespace {

constexpr int kCoinEffect = 166;

// The three counters as one value, so that a single comparison covers them and a failure prints
// them together.
struct Counts {
    std::uint8_t credit1, credit2, service;
};

// GoogleTest finds this by the argument's type. The casts matter because a std::uint8_t would be
// printed as a character.
void PrintTo(const Counts& c, std::ostream* os) {
    *os << "{" << int(c.credit1) << ", " << int(c.credit2) << ", " << int(c.service) << "}";
}
bool operator==(const Counts& a, const Counts& b) {
    return a.credit1 == b.credit1 && a.credit2 == b.credit2 && a.service == b.service;
}

Counts counts() {
    return {NowCredit1, NowCredit2, NowService};
}

// Copy 3's credits and the starts and continues of copies 3 and 2, driven
// through the cabinet inputs and copy 3's key manager.
class CreditTest : public testing_support::ArcadeEngineTest {
  protected:
    void SetUp() override {
        ArcadeEngineTest::SetUp();
        // The sound option is global and outlives the test, so its value is kept for TearDown.
        soundWas_ = optionInfo.sound;
        optionInfo.sound = 1;
        IOInit();
        for (int n = 0; n < 2; ++n) {
            PlayerRec& p = Player[n];
            // Player 0 takes the scoreSlot that is already there; the remaining slots are new
            // ones.
            p.ScoreSlot = n == 0 ? scoreSlot : newNMS();
            p.PowerSlot = newNMS();
            p.SubPowerSlot = newNMS();
            // In these tests -1 stands for a player without a ship.
            p.Ship = -1;
        }
    }
    void TearDown() override {
        optionInfo.sound = soundWas_;
        ArcadeEngineTest::TearDown();
    }

    // One frame of copy 3's key manager with this cabinet byte; true when the
    // coin sound was asked for in it.
    static bool Frame(std::uint8_t exKey = 0) {
        // Moved on before the key manager runs, so that an equal entry in EffectFrameTable can
        // only come from this frame. Without it, the sound of an earlier frame would be taken for
        // a new one.
        ++EffectFrame;
        ExKey = exKey;
        KeyManager();
        return EffectFrameTable[kCoinEffect] == EffectFrame;
    }
    static void Coin(std::uint8_t chute) {
        // The frame with the switch let go is needed: the coin sounds on release, and two calls in
        // a row would otherwise be one long press.
        Frame(chute);
        Frame(0);
    }
    // The service switch held for `frames` frames, then let go.
    static void Service(int frames) {
        for (int i = 0; i < frames; ++i) Frame(kExKeyService);
        Frame(0);
    }
    // Writes the five settings together, so values left out go back to 0. By the cases below, slot
    // 0 shares credits and 1 keeps them apart; mode 0 goes by the coin rates, 1 gives a credit a
    // coin and asks two for a start, and 2 is free play. A continueOff of 1 forbids continues.
    static void Settings(std::int16_t slot, std::int16_t mode, std::int16_t rate1 = 0, std::int16_t rate2 = 0,
                         std::int16_t continueOff = 0) {
        EEPROM_Setting[kSettingCoinSlot] = slot;
        EEPROM_Setting[kSettingCoinMode] = mode;
        EEPROM_Setting[kSettingCoin1] = rate1;
        EEPROM_Setting[kSettingCoin2] = rate2;
        EEPROM_Setting[kSettingContinue] = continueOff;
    }
    // The state of a new test, for each case of a table.
    void Fresh() {
        // The order matters: TearDown restores the sound option before SetUp saves it again. SetUp
        // alone would save its own 1 as the value to restore.
        TearDown();
        SetUp();
    }
    static void Score(int n, std::int32_t v) { setNMS(Player[n].ScoreSlot, v); }
    static std::int32_t Score(int n) { return getNMS(Player[n].ScoreSlot); }

  private:
    std::uint8_t soundWas_ = 0;
};

TEST_F(CreditTest, CoinsAndServiceCreditsAreCountedAndSpentByTheSettings) {
    struct Case {
        const char* what;
        // The rates are table indexes, not counts: index 2 is three coins a credit, and index 8 is
        // one coin for four credits.
        std::int16_t slot, mode, rate1, rate2;
        // Counters before any input, in the order NowCredit1, NowCredit2, NowService.
        Counts held;
        int waiting;  // coins already in NowCoin1
        int coins1, coins2, services;
        int player, continuing;
        Counts credits;  // after the inputs
        int coinsLeft;
        // What CreditCheck must return, given player and continuing.
        int passes;
        Counts after;  // after the spending
    };
    // Worked example: with three coins a credit, seven waiting coins give two credits and leave
    // one coin. With four credits a coin, 6 + 4 makes ten and is held to nine. In free play the
    // coins are taken off NowCoin1 but the credits stay as they were.
    const Case cases[] = {
        {"3 coins a credit: two give nothing", 0, 0, 2, 0, {0, 0, 0}, 0, 2, 0, 0, 0, 0, {0, 0, 0}, 2, 0, {0, 0, 0}},
        {"3 coins a credit: the third gives one", 0, 0, 2, 0, {0, 0, 0}, 0, 3, 0, 0, 0, 0, {1, 0, 0}, 0, 1, {0, 0, 0}},
        {"3 coins a credit: seven waiting give two", 0, 0, 2, 0, {0, 0, 0}, 7, 0, 0, 0, 0, 0, {2, 0, 0}, 1, 1,
         {1, 0, 0}},
        {"a rate outside the table leaves the coins", 0, 0, 9, 0, {0, 0, 0}, 0, 1, 0, 0, 0, 0, {0, 0, 0}, 1, 0,
         {0, 0, 0}},
        {"1 coin 4 credits on 3", 0, 0, 8, 0, {3, 0, 0}, 0, 1, 0, 0, 0, 1, {7, 0, 0}, 0, 1, {6, 0, 0}},
        {"1 coin 4 credits on 5: nine", 0, 0, 8, 0, {5, 0, 0}, 0, 1, 0, 0, 0, 0, {9, 0, 0}, 0, 1, {8, 0, 0}},
        {"1 coin 4 credits on 6: ten held to nine", 0, 0, 8, 0, {6, 0, 0}, 0, 1, 0, 0, 0, 0, {9, 0, 0}, 0, 1,
         {8, 0, 0}},
        {"mode 1: a coin a credit", 0, 1, 5, 5, {0, 0, 0}, 0, 2, 0, 0, 0, 1, {2, 0, 0}, 0, 1, {1, 0, 0}},
        {"mode 1: one credit does not start", 0, 1, 0, 0, {1, 0, 0}, 0, 0, 0, 0, 0, 0, {1, 0, 0}, 0, 0, {1, 0, 0}},
        {"mode 1: one credit continues", 0, 1, 0, 0, {1, 0, 0}, 0, 0, 0, 0, 0, 1, {1, 0, 0}, 0, 1, {0, 0, 0}},
        {"mode 1: a start takes two", 0, 1, 0, 0, {3, 0, 0}, 0, 0, 0, 0, 0, 0, {3, 0, 0}, 0, 1, {1, 0, 0}},
        {"free play: coins and service change nothing", 0, 2, 0, 0, {3, 0, 0}, 4, 2, 1, 1, 0, 0, {3, 0, 0}, 0, 1,
         {3, 0, 0}},
        {"free play: a continue without credit", 1, 2, 0, 0, {0, 0, 0}, 0, 0, 0, 0, 1, 1, {0, 0, 0}, 0, 1,
         {0, 0, 0}},
        {"one slot: coin 2 by the coin-2 rate", 0, 0, 0, 6, {0, 0, 0}, 0, 0, 1, 0, 1, 0, {2, 0, 0}, 0, 1,
         {1, 0, 0}},
        {"one slot: the service credit is shared", 0, 0, 0, 0, {0, 0, 0}, 0, 0, 0, 1, 1, 0, {1, 0, 0}, 0, 1,
         {0, 0, 0}},
        {"individual slots: coin 2 by the coin-1 rate", 1, 0, 0, 3, {0, 0, 0}, 0, 0, 1, 0, 1, 0, {0, 1, 0}, 0, 1,
         {0, 0, 0}},
        {"individual slots: player 2 has none of player 1's", 1, 0, 0, 0, {3, 0, 0}, 0, 0, 0, 0, 1, 0, {3, 0, 0},
         0, 0, {3, 0, 0}},
        {"individual slots: the service credit goes first", 1, 0, 0, 0, {2, 0, 0}, 0, 0, 0, 1, 0, 0, {2, 0, 1}, 0,
         1, {2, 0, 0}},
        {"individual slots: either player spends it", 1, 0, 0, 0, {0, 2, 0}, 0, 0, 0, 1, 1, 0, {0, 2, 1}, 0, 1,
         {0, 2, 0}},
        {"individual slots, mode 1: one service credit starts", 1, 1, 0, 0, {0, 0, 0}, 0, 0, 0, 1, 1, 0,
         {0, 0, 1}, 0, 1, {0, 0, 0}},
        {"one slot, mode 1: a service credit left over is not enough", 0, 1, 0, 0, {5, 0, 1}, 0, 0, 0, 0, 0, 0,
         {5, 0, 1}, 0, 0, {5, 0, 1}},
        {"the service counter is held to nine", 1, 0, 0, 0, {0, 0, 9}, 0, 0, 0, 1, 0, 1, {0, 0, 9}, 0, 1,
         {0, 0, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        Settings(c.slot, c.mode, c.rate1, c.rate2);
        NowCredit1 = c.held.credit1;
        NowCredit2 = c.held.credit2;
        NowService = c.held.service;
        NowCoin1 = std::uint8_t(c.waiting);
        // A frame without input first, so that coins already waiting are turned into credits
        // before new ones arrive.
        Frame();
        for (int i = 0; i < c.coins1; ++i) Coin(kExKeyCoin1);
        for (int i = 0; i < c.coins2; ++i) Coin(kExKeyCoin2);
        // Nine frames is the shortest hold that counts.
        for (int i = 0; i < c.services; ++i) Service(9);
        EXPECT_EQ(counts(), c.credits);
        EXPECT_EQ(NowCoin1, c.coinsLeft);
        EXPECT_EQ(CreditCheck(c.player, c.continuing), c.passes);
        // Spending follows only a passed check; otherwise the counters must still equal those
        // before it.
        if (c.passes) CreditDec(c.player, c.continuing);
        EXPECT_EQ(counts(), c.after);
    }
}

TEST_F(CreditTest, TheServiceSwitchCountsOnceWhenLetGoAfterNineFrames) {
    // One frame too short, just long enough, and far longer, which must still count once.
    for (int held : {8, 9, 40}) {
        SCOPED_TRACE(held);
        Fresh();
        std::vector<int> sounded, checked;
        // The switch is down in frames 0 to held - 1, so the release falls on the frame numbered
        // held. The two frames after it show that nothing fires again.
        for (int frame = 0; frame < held + 3; ++frame) {
            if (Frame(frame < held ? kExKeyService : 0)) sounded.push_back(frame);
            if (ServiceCheck) checked.push_back(frame);
        }
        // For a hold of 9 this is frame 9, the first one with the switch up.
        const std::vector<int> fired = held >= 9 ? std::vector<int>{held} : std::vector<int>{};
        EXPECT_EQ(sounded, fired);
        EXPECT_EQ(checked, fired);
        EXPECT_EQ(NowCredit1, held >= 9 ? 1 : 0);
    }
    // In free play the switch still sounds but gives nothing.
    Fresh();
    Settings(0, 2);
    // Held by hand instead of through Service, because the result of the release frame is needed.
    for (int i = 0; i < 9; ++i) Frame(kExKeyService);
    EXPECT_TRUE(Frame(0));
    EXPECT_EQ(ServiceCheck, 1);
    EXPECT_EQ(counts(), (Counts{0, 0, 0}));
}

TEST_F(CreditTest, ACoinSoundsWhenItsSwitchIsLetGo) {
    EXPECT_FALSE(Frame(kExKeyCoin2));
    EXPECT_FALSE(Frame(kExKeyCoin2));
    EXPECT_TRUE(Frame(0));
    // Coin switch 2 also feeds NowCredit1 here, as it does with one shared slot.
    EXPECT_EQ(NowCredit1, 1);
    // The sound is asked for once and not again while the switch stays up.
    EXPECT_FALSE(Frame(0));
}

TEST_F(CreditTest, HeldKeysPassByTheirNibble) {
    struct Case {
        const char* what;
        std::uint8_t held;
        // Keys of the high nibble pass at once, again at frame 21 and then each 11 frames: 32, 43,
        // with the next at 54, beyond the loop. Keys of the low nibble pass once.
        std::vector<int> passes;  // frames of 0..50 in which the key passed
    };
    const Case cases[] = {
        {"Up repeats", 0x80, {0, 21, 32, 43}},
        {"Left repeats", 0x10, {0, 21, 32, 43}},
        {"Start passes once", 0x01, {0}},
        {"Button1 passes once", 0x08, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        std::vector<int> one, two;
        for (int frame = 0; frame <= 50; ++frame) {
            // Set anew in each frame, because the key manager takes IOKey and leaves it 0, as
            // checked below.
            IOKey[0] = c.held;
            IOKey[1] = c.held;
            Frame();
            EXPECT_EQ(Key[0], c.held);
            EXPECT_EQ(IOKey[0], 0);
            if (Key1Rep & c.held) one.push_back(frame);
            if (Key2Rep & c.held) two.push_back(frame);
        }
        EXPECT_EQ(one, c.passes);
        EXPECT_EQ(two, c.passes);
    }
    // A second button joining a held one passes at once; the held one does not.
    Fresh();
    IOKey[0] = 0x08;
    Frame();
    IOKey[0] = 0x0C;
    Frame();
    EXPECT_EQ(Key1Rep, 0x0C);  // the low nibble passes whole when it changes
    // The same buttons held a frame longer: the low nibble has not changed, so nothing passes.
    IOKey[0] = 0x0C;
    Frame();
    EXPECT_EQ(Key1Rep, 0);
}

// ---- starts and continues ----

TEST_F(CreditTest, ACopy3StartKeepsTheShipOrSendsThePlayerToChoose) {
    // A kept ship gives status 0x41 and timer -1; a player who must choose gets status 3 and timer
    // 599. The pre-selection is 1 for player index 0 and 4 for index 1, moved up by one only if
    // the other player flies that very ship. So index 1 stays at 4 when the other flies 3.
    struct Case {
        const char* what;
        int player;
        std::int8_t ship, otherShip;
        std::int32_t national;
        std::uint16_t status;
        std::int32_t timer;
        std::int8_t preselect;  // when choosing
    };
    const Case cases[] = {
        {"kept ship", 0, 3, -1, 0, 0x41, -1, 0},
        {"kept ship of player 2", 1, 6, 2, 0, 0x41, -1, 0},
        {"no ship: player 1 starts at 1", 0, -1, -1, 0, 3, 599, 1},
        {"no ship: player 2 starts at 4", 1, -1, 3, 0, 3, 599, 4},
        {"the other flies 1", 0, -1, 1, 0, 3, 599, 2},
        {"the other flies 4", 1, -1, 4, 0, 3, 599, 5},
        {"National drops the ship", 0, 2, -1, 1, 3, 599, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        NowCredit1 = 2;
        National = c.national;
        // Above the last start stage, so StartStage must come out as 15.
        NowStage = 20;
        PlayerRec& p = Player[c.player];
        p.Ship = c.ship;
        // From here on the fields get values unlike those expected after the start, so that each
        // reset or copy can be seen.
        p.KeyNow = 0x48;
        p.JikiFlags = 0x0004;
        p.JikiState = 11;
        p.OverStage = 5;
        p.CreditCount16 = 7;
        p.CreditCount32 = 9;
        Player[c.player ^ 1].Ship = c.otherShip;
        Score(c.player, 1234);
        setNMS(p.PowerSlot, 3);
        setNMS(p.SubPowerSlot, 2);
        // A value that is no pre-selection in the table: still finding it after a start with a
        // kept ship shows that the entry was not written.
        SelectingChar[c.player] = 0x33;

        EXPECT_EQ(StartCredit(c.player), 1);
        EXPECT_EQ(NowCredit1, 1);
        EXPECT_EQ(p.PlayFlags, c.status);
        EXPECT_EQ(p.LifeTime, c.timer);
        if (c.status == 3) {
            EXPECT_EQ(SelectingChar[c.player], c.preselect);
            // National takes away a ship the player had; without it Ship is already -1 here and
            // stays so.
            EXPECT_EQ(p.Ship, c.national ? -1 : c.ship);
        } else {
            EXPECT_EQ(SelectingChar[c.player], 0x33);
            EXPECT_EQ(p.Ship, c.ship);
        }
        // The high bit is added and the 0x0004 that was there stays.
        EXPECT_EQ(p.JikiFlags, 0x8004);
        EXPECT_EQ(p.JikiState, 1);
        // The keys held at the start are copied from KeyNow.
        EXPECT_EQ(p.KeyOld, 0x48);
        EXPECT_EQ(Score(c.player), 0);
        EXPECT_EQ(getNMS(p.PowerSlot), 0);
        EXPECT_EQ(getNMS(p.SubPowerSlot), 0);
        EXPECT_EQ(p.OverStage, -1);
        EXPECT_EQ(p.StartStage, 15);
        EXPECT_EQ(p.CreditCount16, 0);
        EXPECT_EQ(p.CreditCount32, 0);
    }
}

TEST_F(CreditTest, TheStartStageIsHeldToTheFirstSixteen) {
    for (auto [stage, start] : {std::pair{-3, 0}, {0, 0}, {7, 7}, {15, 15}, {16, 15}}) {
        SCOPED_TRACE(stage);
        Fresh();
        // Free play, so the start needs no credit.
        Settings(0, 2);
        NowStage = std::int8_t(stage);
        ASSERT_EQ(StartCredit(0), 1);
        EXPECT_EQ(Player[0].StartStage, start);
    }
}

TEST_F(CreditTest, ACopy3StartIsRefused) {
    // Each case spoils one condition of a start that would otherwise pass with the single credit
    // given below.
    enum class Why { InPlay, StageEnd, NoCredit, ShipWithContinueOff, NoSuchPlayer };
    for (Why why : {Why::InPlay, Why::StageEnd, Why::NoCredit, Why::ShipWithContinueOff, Why::NoSuchPlayer}) {
        SCOPED_TRACE(int(why));
        Fresh();
        NowCredit1 = 1;
        // A start sets the score to 0, so a score still at 500 shows that the refusal came before
        // any reset.
        Score(0, 500);
        int player = 0;
        switch (why) {
            case Why::InPlay: Player[0].PlayFlags = 0x09; break;
            case Why::StageEnd: StageEnd = 1; break;
            case Why::NoCredit: NowCredit1 = 0; break;
            case Why::ShipWithContinueOff:
                // Continue off refuses the start only together with a ship; the end of this test
                // starts without one under the same setting.
                Settings(0, 0, 0, 0, 1);
                Player[0].Ship = 2;
                break;
            case Why::NoSuchPlayer: player = 2; break;
        }
        // Read after the switch, because the InPlay case changes the flags itself.
        const std::uint16_t status = Player[0].PlayFlags;
        EXPECT_EQ(StartCredit(player), 0);
        EXPECT_EQ(Player[0].PlayFlags, status);
        EXPECT_EQ(Score(0), 500);
        EXPECT_EQ(NowCredit1, why == Why::NoCredit ? 0 : 1);
        // A player number outside 0 and 1 is the only refusal that is reported; the others are
        // silent.
        EXPECT_EQ(AssertLogCount() > 0, why == Why::NoSuchPlayer);
    }
    // Without a ship, Continue off does not stand in the way.
    Fresh();
    Settings(0, 0, 0, 0, 1);
    NowCredit1 = 1;
    EXPECT_EQ(StartCredit(0), 1);
}

TEST_F(CreditTest, ACopy3ContinueCountsItselfInTheScore) {
    struct Case {
        std::int32_t score, after;
    };
    // The last two digits count the continues and the rest of the score is dropped: 1234502 leaves
    // 02 and becomes 3, and 1500 leaves 00 and becomes 1. The count is held at 99, so 99 stays 99.
    for (const Case& c : {Case{1234502, 3}, Case{0, 1}, Case{98, 99}, Case{99, 99}, Case{1500, 1}}) {
        SCOPED_TRACE(c.score);
        Fresh();
        NowCredit2 = 1;
        // Individual slots, so player index 1 pays from NowCredit2.
        Settings(1, 0);
        PlayerRec& p = Player[1];
        p.Ship = 4;
        // A player who waits for a continue; the refusal test below uses 0x09 for one who does
        // not.
        p.PlayFlags = 0x05;
        p.KeyNow = 0x01;
        p.OverStage = 3;
        p.CreditCount16 = 7;
        p.CreditCount32 = 9;
        setNMS(p.PowerSlot, 3);
        Score(1, c.score);
        EXPECT_EQ(ReturnCredit(1), 1);
        EXPECT_EQ(NowCredit2, 0);
        EXPECT_EQ(Score(1), c.after);
        EXPECT_EQ(p.PlayFlags, 0x41);
        // A continue is marked by -2, where a start with a kept ship leaves -1.
        EXPECT_EQ(p.LifeTime, -2);
        EXPECT_EQ(p.Ship, 4);
        EXPECT_EQ(p.JikiState, 1);
        EXPECT_EQ(p.JikiFlags & kJikiHidden, kJikiHidden);
        EXPECT_EQ(p.KeyOld, 0x01);
        EXPECT_EQ(getNMS(p.PowerSlot), 0);
        EXPECT_EQ(p.OverStage, 3);  // a continue keeps the stage reached
        EXPECT_EQ(p.CreditCount16, 7);
        // A continue clears only this counter and keeps CreditCount16, while a start clears both.
        EXPECT_EQ(p.CreditCount32, 0);
    }
}

TEST_F(CreditTest, ACopy3ContinueIsRefused) {
    // As with the starts, each case takes away one condition from a continue that would pass.
    enum class Why { NotWaiting, NoCredit, ContinueOff, ScriptBlocks };
    for (Why why : {Why::NotWaiting, Why::NoCredit, Why::ContinueOff, Why::ScriptBlocks}) {
        for (int n : {0, 1}) {
            SCOPED_TRACE(testing::Message() << int(why) << " player " << n);
            Fresh();
            NowCredit1 = 1;
            Player[n].PlayFlags = 0x05;
            Score(n, 1234502);
            switch (why) {
                case Why::NotWaiting: Player[n].PlayFlags = 0x09; break;
                case Why::NoCredit: NowCredit1 = 0; break;
                case Why::ContinueOff: Settings(0, 0, 0, 0, 1); break;
                // Word 17 blocks player index 0 and word 18 player index 1.
                case Why::ScriptBlocks: GlobalWork[17 + n] = 1; break;
            }
            EXPECT_EQ(ReturnCredit(n), 0);
            EXPECT_EQ(Score(n), 1234502);
            // A refused continue must not take the credit.
            EXPECT_EQ(NowCredit1, why == Why::NoCredit ? 0 : 1);
        }
    }
    // The other player's word does not block.
    Fresh();
    NowCredit1 = 1;
    Player[0].PlayFlags = 0x05;
    // Word 18 belongs to player index 1, so player index 0 may still continue.
    GlobalWork[18] = 1;
    EXPECT_EQ(ReturnCredit(0), 1);
}

TEST_F(CreditTest, ACopy2StartPreselectsTheShipAfterTheOthers) {
    // The pre-selection is one above the other player's ship. If the other has none, it is one
    // above the other's pre-selection. After 6 comes 1, and with neither it is 1. A ship goes
    // before a pre-selection: with 3 and 5 the result is 4. Ship 0 counts as none, unlike a ship
    // number from 1 up.
    struct Case {
        const char* what;
        std::int8_t ship, otherShip;
        std::int16_t otherPreselect;
        std::uint16_t status;
        std::int16_t preselect;
    };
    const Case cases[] = {
        {"a kept ship", 2, -1, 0, 0x41, 0x22},
        {"ship 0 is no ship", 0, 3, 0, 3, 4},
        {"after the other's ship", -1, 3, 5, 3, 4},
        {"after ship 6 comes 1", -1, 6, 0, 3, 1},
        {"after the other's pre-selection", -1, -1, 2, 3, 3},
        {"after pre-selection 6 comes 1", -1, 0, 6, 3, 1},
        {"no pre-selection gives 1", -1, -1, 0, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        NowCredit1 = 1;
        StageEnd = 1;  // copy 2 starts at a stage's end too
        NowStage = 4;
        PlayerRec& p = Player[1];
        p.Ship = c.ship;
        p.CreditCount32 = 9;
        Player[0].Ship = c.otherShip;
        SelectingChar_2_[0] = c.otherPreselect;
        // A marker outside the range of ships, which must survive when the ship is kept.
        SelectingChar_2_[1] = 0x22;
        Score(1, 77);
        EXPECT_EQ(StartCredit_2_(1), 1);
        EXPECT_EQ(NowCredit1, 0);
        EXPECT_EQ(p.PlayFlags, c.status);
        EXPECT_EQ(p.LifeTime, c.status == 3 ? 599 : -1);
        EXPECT_EQ(SelectingChar_2_[1], c.preselect);
        EXPECT_EQ(Score(1), 0);
        EXPECT_EQ(p.OverStage, -1);
        EXPECT_EQ(p.StartStage, 4);
        EXPECT_EQ(p.CreditCount32, 9);  // copy 2 leaves it
    }
    // In play, or without credit, nothing.
    Fresh();
    Player[0].PlayFlags = 0x09;
    NowCredit1 = 1;
    EXPECT_EQ(StartCredit_2_(0), 0);
    // Puts the player out of play again, so that the second refusal is due to the missing credit
    // alone.
    Player[0].PlayFlags = 0;
    NowCredit1 = 0;
    EXPECT_EQ(StartCredit_2_(0), 0);
}

TEST_F(CreditTest, ACopy2ContinueHasNoLimitAndItsHundredthStartsAfresh) {
    struct Case {
        // 0x04 is what marks a waiting player: 0x05 and 0x04 pass and 0x09 does not. 0x24 has it
        // too, but the added 0x20 still holds the continue back.
        std::uint16_t status;
        // One is added to the last two digits without the limit of 99: 1234502 gives 3, while 99
        // gives 100. The next continue would see 00 again, so that one also resets the stages as a
        // start does.
        std::int32_t score;
        int result;
        std::int32_t after;
        std::int16_t reached;
        std::int8_t start;
    };
    const Case cases[] = {
        {0x05, 99, 1, 100, -1, 9},         // 00 again: counted as a new start
        {0x05, 1234502, 1, 3, 6, 2},       // the stage reached stays
        {0x24, 5, 0, 5, 6, 2},             // entering the screen: not yet
        {0x09, 5, 0, 5, 6, 2},             // not waiting
        {0x04, 5, 1, 6, 6, 2},             // waiting, even out of play
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.status << std::dec << " score " << c.score);
        Fresh();
        Settings(0, 0, 0, 0, 1);  // copy 3's Continue setting is not copy 2's
        // Both this word and the Continue setting above would refuse a copy 3 continue.
        GlobalWork[17] = 1;
        // Free play in copy 2's own settings, so no credit is set up for these cases.
        EEPROM_Setting_2_[kSettingCoinMode] = 2;
        // Shows up as StartStage only in the case of the hundredth continue; the others keep the 2
        // set below.
        NowStage = 9;
        PlayerRec& p = Player[0];
        p.PlayFlags = c.status;
        p.OverStage = 6;
        p.StartStage = 2;
        p.CreditCount32 = 9;
        Score(0, c.score);
        EXPECT_EQ(ReturnCredit_2_(0), c.result);
        EXPECT_EQ(Score(0), c.after);
        EXPECT_EQ(p.OverStage, c.reached);
        EXPECT_EQ(p.StartStage, c.start);
        EXPECT_EQ(p.CreditCount32, 9);
        // Status and timer are compared for accepted continues only.
        if (c.result) {
            EXPECT_EQ(p.PlayFlags, 0x41);
            EXPECT_EQ(p.LifeTime, -2);
        }
    }
    // Without credit, nothing.
    Fresh();
    // After Fresh neither a credit nor free play is set up, so a waiting player is refused.
    Player[0].PlayFlags = 0x05;
    EXPECT_EQ(ReturnCredit_2_(0), 0);
}

}  // namespace
