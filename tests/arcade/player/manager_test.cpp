/*
 * Drives copy 3 of the player manager through a ship's life: start point, run-in, shots, loss,
 * continue wait, restart and the end of the game. Tests write the global player records, mode
 * bytes and pause values, call PlayerManager once per frame and then read the records, the slots
 * and the frame trace. PlayFlags, RetryTimer and LifeTime carry the state from one frame to the
 * next, so several tests enter in the middle of the sequence by setting these by hand. One test of
 * the shot-down actors also runs copy 4.
 */
#include "arcade/player/manager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/core/multi_mode.h"
#include "app/core/records.h"
#include "app/core/values.h"
#include "app/rules/endless.h"
#include "arcade/actv.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/assert_log.h"
#include "arcade/boot_state.h"
#include "arcade/game/frame_trace.h"
#include "arcade/game_state.h"
#include "arcade/gamedata.h"
#include "arcade/now_frame.h"
#include "arcade/phoneptr.h"
#include "arcade/player/jiki.h"
#include "arcade/player/option.h"
#include "arcade/player/player_reset.h"
#include "arcade/player/ship_rec.h"
#include "arcade/seq/seq_actv.h"
#include "arcade/seq/seq_work.h"
#include "arcade/settings.h"
#include "play/bridge.h"
#include "save/step_data.h"
#include "support/manager_fixture.h"

namespace {

using testing_support::ManagerTest;

// One whole unit in 16.16 fixed point. Positions are compared as whole * kOne, and PosY >> 16
// gives the whole part back.
constexpr int kOne = 0x10000;

TEST_F(ManagerTest, StartPointsFollowTheCountTheOrderAndTheModeByte) {
    struct Row {
        int count, n, order;
        std::uint8_t mode1;
        int x;
    };
    // The x follows the entry order, not the player number: with three players, player 3 with
    // order 1 stands at 112 and player 2 with order 2 at 168. Four players stand 50 apart, from 37
    // to 187. Mode byte 6 moves the first of two players from 64 to 112 and leaves the second at
    // 160.
    const Row rows[] = {
        {1, 0, 0, 0, 112}, {2, 0, 0, 0, 64},  {2, 1, 1, 0, 160}, {2, 0, 0, 6, 112}, {2, 1, 1, 6, 160},
        {3, 0, 0, 0, 56},  {3, 2, 1, 0, 112}, {3, 1, 2, 0, 168}, {4, 0, 0, 0, 37},  {4, 3, 1, 0, 87},
        {4, 1, 2, 0, 137}, {4, 2, 3, 0, 187},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.count << " players, player " << row.n + 1);
        playerCount = row.count;
        SetModeByte(0, row.mode1);
        PlayerRec& p = Player[row.n];
        p.EntryOrder = std::int16_t(row.order);
        // A leftover speed, so that the 0 expected at the end shows the placing cleared it.
        p.PartVel[0] = 3;
        SetPlayerInitPos(&p, row.n);
        EXPECT_EQ(p.PosX, row.x * kOne);
        EXPECT_EQ(p.PosY, -32 * kOne);
        EXPECT_EQ(p.PlayFlags, 33);
        EXPECT_EQ(p.HstCount, 0);
        EXPECT_EQ(p.PosHst[39].x, row.x * kOne);
        // The run-in as the manager will use it: start x, start y, the y where the ship stops, and
        // 0. The first two are whole units, unlike PosX and PosY.
        const std::int16_t run[4] = {std::int16_t(row.x), -32, 96, 0};
        for (int k = 0; k < 4; ++k) EXPECT_EQ(EncountPosi[row.n][k], run[k]);
        EXPECT_EQ(p.PartRef[0], row.x * kOne);
        EXPECT_EQ(p.PartRef[1], -32 * kOne);
        EXPECT_EQ(p.PartVel[0], 0);
    }
}

// The stop height is 48 for player 1 and 24 for player 2, in place of the 96 that the run-in has
// otherwise.
TEST_F(ManagerTest, ModeByte4StopsTheRunInLow) {
    playerCount = 2;
    for (int n : {0, 1}) {
        SetModeByte(n, 4);
        SetPlayerInitPos(&Player[n], n);
        EXPECT_EQ(EncountPosi[n][2], n == 0 ? 48 : 24);
    }
}

TEST_F(ManagerTest, ACopy3ShipRunsInAndArrivesOnItsSixtyFourthFrame) {
    playerCount = 1;
    PlayerStartSet(0, 1);
    PlayerStartInit(0, 1);
    PlayerRec& p = Player[0];
    ASSERT_NE(p.BodySprite, 0xFFFF);
    EXPECT_EQ(p.Invincible, 120 + 180);
    // Set by hand so that the 0 after the arrival shows that the manager clears the flags when the
    // ship begins to play.
    p.JikiFlags = 0x23;
    // The way from -32 to 96 is 128 units, an average of 2 a frame over 64 frames. After 63 the
    // ship must still be running in; one frame more ends it.
    for (int frame = 1; frame <= 63; ++frame) PlayerManager();
    EXPECT_EQ(p.PlayFlags, 33);
    PlayerManager();
    EXPECT_EQ(p.PlayFlags, kPlayPlaying);
    EXPECT_EQ(p.JikiState, kJikiFlying);
    EXPECT_EQ(p.JikiFlags, 0);
    EXPECT_EQ(p.PosY, 96 * kOne);
}

TEST_F(ManagerTest, TheBuilderTakesTheShipsValues) {
    std::uint8_t* rec = Record(3, 2);
    // The words at 84 to 90 become 10 to 13, so the interval read back names its entry: power 1
    // gives 11, and power 9 is held to entry 3 and gives 13.
    for (int k = 0; k < 4; ++k) Put16(rec, 84 + 2 * std::size_t(k), std::int16_t(10 + k));
    Put16(rec, 80, 77);
    Player[1].PlayFlags = kPlayPlaying;
    SetSlots(0, 0, 0, 1);
    // Any value other than -1 will do: the builder must stop a retry count that is still running.
    RetryTimer[0] = 5;
    EXPECT_EQ(PlayerStartSet(0, 2), 0);
    const PlayerRec& p = Player[0];
    EXPECT_EQ(p.ShipData, ShipRecord(3, 2));
    EXPECT_EQ(p.Ship, 2);
    EXPECT_EQ(p.SpeedV, 3 * kOne);
    EXPECT_EQ(getNMS(p.LivesSlot), 1);
    EXPECT_EQ(p.MainShotWait, 11);
    EXPECT_EQ(p.BombWait, 77);
    EXPECT_EQ(p.ChargeStep1, 120);
    EXPECT_EQ(p.ChargeStep2, 320);
    EXPECT_EQ(p.ChargeStep3, 680);
    EXPECT_EQ(p.Copy, 3);
    EXPECT_EQ(p.PlayFlags, kPlayInGame);
    EXPECT_EQ(RetryTimer[0], -1);
    EXPECT_EQ(Players, 1) << "the pair's other player is alive";

    // A power code past the table reads its last entry; the slot keeps it.
    setNMS(p.PowerSlot, 9);
    // The interval is worked out again from the power slot here; writing the slot alone leaves
    // MainShotWait at 11.
    PlayerReturnSet(0);
    EXPECT_EQ(p.MainShotWait, 13);
    EXPECT_EQ(getNMS(p.PowerSlot), 9);
}

TEST_F(ManagerTest, AShipNumberOutsideTheListKeepsTheRecord) {
    Fly(0, 3, 4);
    // One number on each side of the list. The log is cleared in each pass, so the message of ship
    // 0 cannot stand in for that of ship 7.
    for (int ship : {0, 7}) {
        SCOPED_TRACE(ship);
        AssertLogClear();
        PlayerStartSet(0, ship);
        EXPECT_EQ(Player[0].ShipData, ShipRecord(3, 4));
        EXPECT_EQ(Player[0].Ship, 4);
        EXPECT_TRUE(AssertLogHas("Unknown Charactor"));
        EXPECT_EQ(Player[0].PlayFlags, kPlayInGame) << "the build goes on";
    }
}

TEST_F(ManagerTest, StartupClearsAllFourRecordsAndTheirSlots) {
    for (int n = 0; n < kPlayers; ++n) {
        Fly(n, 3, 1);
        // Slots and score are filled first, so the zeros read afterwards are the startup's work.
        SetSlots(n, 3, 2, 2);
        setNMS(Player[n].ScoreSlot, 500);
    }
    PlayerStartupInit();
    for (int n = 0; n < kPlayers; ++n) {
        const PlayerRec& p = Player[n];
        EXPECT_EQ(p.PlayFlags, 0);
        EXPECT_EQ(p.SpeedH, 0);
        EXPECT_EQ(p.ShipData, nullptr);
        EXPECT_EQ(p.Ship, -1);
        EXPECT_EQ(p.PlayerNo, n);
        EXPECT_EQ(p.OverStage, -1);
        EXPECT_EQ(p.JikiFlags, kJikiHidden);
        EXPECT_EQ(p.BodySprite, 0xFFFF);
        EXPECT_EQ(p.HitOwner, -1);
        EXPECT_EQ(p.LifeNo, 1);
        EXPECT_EQ(p.NowStatus, kStatusNormal);
        EXPECT_EQ(SelectingChar[n], -1);
        for (std::int32_t slot : {p.LivesSlot, p.ScoreSlot, p.SubPowerSlot, p.PowerSlot}) EXPECT_EQ(getNMS(slot), 0);
        // Had the slot numbers been wiped with the record, the four reads above could all hit one
        // slot and still give 0. Two different numbers rule that out.
        EXPECT_NE(p.LivesSlot, p.ScoreSlot) << "the slot numbers stay";
    }
}

// A copy-3 ship shot down in this frame, with `lives` left.
PlayerRec& downed(ManagerTest*, int n, int lives, int pods) {
    // Only the state is prepared; the loss itself is handled by the next manager call. The record
    // is global, so the returned reference stays valid.
    PlayerRec& p = Player[n];
    setNMS(p.LivesSlot, lives);
    setNMS(p.SubPowerSlot, pods);
    p.JikiState = kJikiDown;
    return p;
}

TEST_F(ManagerTest, TheLastShipLostStartsTheContinueWait) {
    struct Row {
        int ship, pods;
        std::uint16_t podDisplay;
        std::int16_t setting;
        std::int32_t word, wait;
    };
    // The word is 1 for the ship plus 1 for each pod that bursts with it: 2 pods give 3, and 9
    // pods count as 4 and give 5. Ship 6 and hidden pods add nothing. The wait is 899 with the
    // continue setting at 0 and 120 at 1.
    const Row rows[] = {
        {1, 2, kOptShown, 0, 3, 899},  {1, 2, kOptShown, 1, 3, 120}, {1, 9, kOptShown, 0, 5, 899},
        {6, 2, kOptShown, 0, 1, 899},  {1, 2, kOptHidden, 0, 1, 899},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "ship " << row.ship << " pods " << row.pods << " setting " << row.setting);
        Fly(0, 3, row.ship);
        PlayerRec& p = downed(this, 0, 1, row.pods);
        p.OptDispStatus = row.podDisplay;
        // The loss raises both counters, so each row puts them back to get the same 2 and 1.
        p.LifeNo = 1;
        p.MissCount = 0;
        EEPROM_Setting[kSettingContinue] = row.setting;
        NowStage = 3;
        GlobalWork[17] = 0;
        PlayerManager();
        EXPECT_EQ(p.PlayFlags, 5);
        EXPECT_EQ(RetryTimer[0], 90);
        EXPECT_EQ(p.LifeTime, row.wait);
        EXPECT_EQ(GlobalWork[17], row.word);
        EXPECT_EQ(getNMS(p.LivesSlot), 0);
        EXPECT_EQ(p.LifeNo, 2);
        EXPECT_EQ(p.MissCount, 1);
        EXPECT_EQ(DeadPlayer, 1);
        EXPECT_EQ(p.OverStage, 3);
        EXPECT_EQ(YesNoCount, 2);
        EXPECT_EQ(YesNoPosi, -1);
        EXPECT_EQ(p.DispFlag, 0) << "hidden";
    }
}

// The script actors a loss starts, with the pool their own.
class LossActorsTest : public ManagerTest {
  protected:
    void SetUp() override {
        ManagerTest::SetUp();
        // Comes after the base setup, which prepares the state that the pool builds on.
        UseActorPool();
    }
    // Points the address field at `to` of the record at the script of field
    // `from`, and makes that script wait 100 frames.
    static void WaitingScript(std::uint8_t* rec, std::size_t from, std::size_t to, int copy) {
        // After the copy both address fields lead to the same script, so the wait written next
        // takes effect for either of them.
        std::memcpy(rec + to, rec + from, 4);
        Wait100(const_cast<std::uint8_t*>(DataImageAddressAt(copy, rec + to)));
    }
    static void Wait100(std::uint8_t* at) {
        const std::uint8_t words[] = {0xFF, 0x9C, 0x00, 0x01};  // wait 100, end
        // A script that only waits keeps its actor alive and in place for the two frames the tests
        // look at. The first four bytes of the old script are overwritten.
        std::memcpy(at, words, sizeof words);
    }
    // The actors of a run list, oldest first.
    static std::vector<ActvTask*> Actors(ActvTask* top) {
        std::vector<ActvTask*> v;
        // Walks the next links from the given top, so the list must not change during the walk.
        for (ActvTask* a = top; a; a = a->next) v.push_back(a);
        return v;
    }
};

// Copy 3: the ship's shot-down actor at the ship and one at each pod, each
// with the owner's registers; they stay there through their first step.
TEST_F(LossActorsTest, Copy3ShotDownActorsStartAtTheShipAndItsPods) {
    PlayerRec& p = Fly(0, 3, 1, 100, 150);
    WaitingScript(Record(3, 1), 160, 164, 3);
    // The pods take their script from the option data, not from the ship's record, so it needs a
    // wait of its own.
    Wait100(const_cast<std::uint8_t*>(DataImageAddressAt(3, OptDat(1) + 12)));
    p.PlayerNo = 0;
    p.ShipAnti = 1;
    p.OptData = OptDat(1);
    p.OptDispStatus = kOptShown;
    // The pods stand away from the ship and from each other, so each actor can be told by its
    // position.
    p.Opt[0].OptX = 80 * kOne, p.Opt[0].OptY = 140 * kOne;
    p.Opt[1].OptX = 120 * kOne, p.Opt[1].OptY = 141 * kOne;
    downed(this, 0, 2, 2);
    PlayerManager();
    const auto actors = Actors(ActivityTop);
    // ASSERT, because the loop below indexes the three rows of the position table by actor.
    ASSERT_EQ(actors.size(), 3u) << "the ship's and two pods'";
    const std::int16_t at[3][2] = {{100, 150}, {80, 140}, {120, 141}};
    // Pass 0 looks at the actors as the loss created them, pass 1 after one step of the actor
    // manager. An actor placed only by its script, or moved by it, would fail one of the two.
    for (int frame = 0; frame < 2; ++frame) {
        for (std::size_t i = 0; i < actors.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "frame " << frame << " actor " << i);
            const SeqActv* s = SeqActvOf(actors[i]);
            EXPECT_EQ(s->kind, kSeqKindPlain);
            EXPECT_EQ(s->x, at[i][0]);
            EXPECT_EQ(s->y, at[i][1]);
            EXPECT_EQ(s->Work[0], 0) << "PlayerNo";
            EXPECT_EQ(s->Work[3], 1) << "ShipAnti";
            EXPECT_EQ(s->playerMade, 1);
        }
        ActvManager();
    }
    // One for the ship and two for the pods, the same number as the actors found above.
    EXPECT_EQ(GlobalWork[17], 3);
}

// Copy 4: one bound actor at the ship with PlayerNo and LifeNo; no pods.
TEST_F(LossActorsTest, Copy4ShotDownActorStartsAtTheShip) {
    PlayerRec& p = Fly(1, 4, 1, 90, 120);
    WaitingScript(Record(4, 1), 120, 136, 4);
    p.PlayerNo = 1;
    // The register must hold 3 while the record ends at 4: the actor is started before the loss is
    // counted.
    p.LifeNo = 3;
    downed(this, 1, 2, 2);
    PlayerManager_4_();
    const auto actors = Actors(ActivityTop_4_);
    ASSERT_EQ(actors.size(), 1u);
    const SeqActv* s = SeqActvOf(actors[0]);
    for (int frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_EQ(s->kind, kSeqKindBound);
        EXPECT_EQ(s->x, 90);
        EXPECT_EQ(s->y, 120);
        EXPECT_EQ(s->Work[0], 1) << "PlayerNo";
        EXPECT_EQ(s->Work[1], 3) << "LifeNo before the loss counts";
        ActvManager_4_();
    }
    EXPECT_EQ(p.LifeNo, 4);
}

TEST_F(ManagerTest, ThePartnerSharesTheCountdownOnlyWhenNotPlaying) {
    // Flags 0 and 5 both mean that the partner is not flying, and its 7 is replaced by the loser's
    // 899. A partner in play keeps its 7.
    for (std::uint16_t flags : {std::uint16_t(0), std::uint16_t(5), std::uint16_t(kPlayPlaying)}) {
        SCOPED_TRACE(flags);
        Fly(0, 3, 1);
        downed(this, 0, 1, 0);
        Player[1].PlayFlags = flags;
        Player[1].LifeTime = 7;
        PlayerManager();
        EXPECT_EQ(Player[1].LifeTime, flags == kPlayPlaying ? 7 : 899);
    }
}

TEST_F(ManagerTest, AShipLostWithLivesLeftRestarts) {
    Fly(0, 3, 1);
    PlayerRec& p = downed(this, 0, 3, 0);
    // A count that the restart has to replace: with no other player alive it ends at 0.
    Players = 2;
    PlayerManager();
    EXPECT_EQ(p.PlayFlags, 33) << "placed for a new run-in";
    EXPECT_EQ(RetryTimer[0], 90);
    EXPECT_EQ(p.JikiFlags, 0x23);
    EXPECT_EQ(p.Invincible, 300);
    EXPECT_EQ(p.JikiState, kJikiFlying);
    EXPECT_EQ(Players, 0);
    EXPECT_EQ(getNMS(p.LivesSlot), 3) << "lives are lowered elsewhere";
}

TEST_F(ManagerTest, ARestartWithBit4KeepsNoInvincibility) {
    // 0x19 and 0x09 differ only in bit 0x10. With it the ship returns with no flags and no
    // invincibility; without it the flags are 0x23 and the count is 300. LifeTime and PlayFlags
    // come out the same in both.
    for (std::uint16_t flags : {std::uint16_t(0x19), std::uint16_t(0x09)}) {
        PlayerRec& p = Fly(0, 3, 1);
        p.PlayFlags = flags;
        p.LifeTime = 50;
        PlayerReturnInit(0);
        EXPECT_EQ(p.JikiFlags, flags & 0x10 ? 0 : 0x23);
        EXPECT_EQ(p.Invincible, flags & 0x10 ? 0 : 300);
        EXPECT_EQ(p.LifeTime, 0);
        EXPECT_EQ(p.PlayFlags, 33);
    }
}

TEST_F(ManagerTest, TheContinueScreenComesOnThe91stFrameAfterTheLoss) {
    Fly(0, 3, 1);
    downed(this, 0, 1, 0);
    PlayerManager();
    int frame = 0;
    // The loss sets RetryTimer to 90. It takes 90 frames to reach 0, and the frame after that acts
    // on it, hence 91. The bound of 200 ends the loop if the screen never comes.
    while (frame < 200 && Traced("GameRelay") == 0) {
        FrameTraceClear();
        PlayerManager();
        ++frame;
    }
    EXPECT_EQ(frame, 91);
    EXPECT_EQ(RetryTimer[0], -1);
    EXPECT_EQ(PrivatePause, 40);
    EXPECT_EQ(GameOver, 0);
}

TEST_F(ManagerTest, TheEndOfTheCountdownEndsTheGameWhenNoContinueIsLeft) {
    struct Row {
        int endless, brk, noContinue, exitFlag, byte180;
        const char* call;
        int over;
    };
    // With nothing set, the continue screen is called and the game goes on. Any one of noContinue,
    // exitFlag or byte180 ends the game instead. Endless mode calls its result screen, unless a
    // break is set, which ends the game too.
    const Row rows[] = {
        {0, 0, 0, 0, 0, "GameRelay", 0},         {0, 0, 1, 0, 0, nullptr, 1}, {0, 0, 0, 1, 0, nullptr, 1},
        {0, 0, 0, 0, 1, nullptr, 1},             {1, 0, 0, 0, 0, "GameEndlessResult", 0},
        {1, 1, 0, 0, 0, nullptr, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.endless << row.brk << row.noContinue << row.exitFlag << row.byte180);
        FrameTraceClear();
        // Clears what the row before left, GameOver among it, and so must come before the row's
        // own values are written.
        GameStateClear();
        PlayerRec& p = Fly(0, 3, 1);
        p.PlayFlags = 5;
        p.LifeTime = 899;
        // At 0 the next manager call acts at once, which saves the 90 frames of counting.
        RetryTimer[0] = 0;
        Player[2].ShipAnti = 0;
        Player[3].ShipAnti = 1;  // the partner the player's end spares
        endlessMode = row.endless;
        GameBreak = std::int16_t(row.brk);
        gameCells[18] = row.noContinue;
        GameExit = std::int16_t(row.exitFlag);
        stepData[180] = std::uint8_t(row.byte180);
        PlayerManager();
        EXPECT_EQ(GameOver, row.over);
        // The partners are shot down whenever the player is really finished, by the end of the
        // game or by the endless result, but not when a continue is still offered. ShipAnti
        // decides which partner dies.
        const bool shot = row.over || row.endless;
        EXPECT_EQ(Traced("PlayerDead(2)"), shot ? 1 : 0);
        EXPECT_EQ(Traced("PlayerDead(3)"), 0);
        EXPECT_EQ(Traced("GameRelay"), row.call && std::string(row.call) == "GameRelay" ? 1 : 0);
        EXPECT_EQ(Traced("GameEndlessResult"), row.call && std::string(row.call) == "GameEndlessResult" ? 1 : 0);
        EXPECT_EQ(p.PlayFlags & kPlayInGame, row.endless ? 0 : kPlayInGame);
        EXPECT_EQ(RetryTimer[0], -1);
    }
}

// For player 2 the end of the retry count only drops the partner flag; the continue screen is not
// called. Once LifeTime is 0 the next frame takes the player out of the game.
TEST_F(ManagerTest, OtherPlayersCountdownAndTheWaitRunningOut) {
    PlayerRec& q = Fly(1, 3, 1);
    q.PlayFlags = 5;
    q.LifeTime = 10;
    q.IsPartner = 1;
    RetryTimer[1] = 0;
    PlayerManager();
    EXPECT_EQ(q.IsPartner, 0);
    EXPECT_EQ(RetryTimer[1], -1);
    EXPECT_EQ(Traced("GameRelay"), 0);
    q.LifeTime = 0;
    PlayerManager();
    EXPECT_EQ(q.PlayFlags, 0) << "out of the game";
}

TEST_F(ManagerTest, AContinueBringsTheShipBack) {
    PlayerRec& p = Fly(0, 3, 3);
    setNMS(p.LivesSlot, 0);
    // Same flags as a ship lost and continued: 0x41 becomes 33 in one call, and the empty lives
    // slot gets 1.
    p.PlayFlags = 0x41;
    PlayerManager();
    EXPECT_EQ(p.PlayFlags, 33);
    EXPECT_EQ(getNMS(p.LivesSlot), 1);
    EXPECT_EQ(p.Ship, 3);
    EXPECT_EQ(p.JikiFlags, 0x23);
    EXPECT_EQ(RetryTimer[0], -1) << "straight into the run-in";
}

TEST_F(ManagerTest, ShotsFollowTheTimerAndTheShotSwitches) {
    struct Row {
        std::int32_t switches;
        std::int16_t escort;
        int main, option, sub;
    };
    // Bit 0 of the switches allows the main shot and bit 1 the sub shot; an escort stops the main
    // shot even with bit 0 set. Option shots ignore the switches. A timer of 2 gives two main and
    // two option shots in three frames, while the sub shot does not follow the timer and fires in
    // all three.
    const Row rows[] = {{3, 0, 2, 2, 3}, {1, 1, 0, 2, 0}, {0, 0, 0, 2, 0}, {2, 0, 0, 2, 3}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.switches << " " << row.escort);
        FrameTraceClear();
        PlayerRec& p = Fly(0, 3, 1);
        p.Escort = row.escort;
        gameCells[8] = row.switches;
        p.ShotTimer = 2;
        for (int i = 0; i < 3; ++i) PlayerManager();
        EXPECT_EQ(Traced("NewMainShot"), row.main);
        EXPECT_EQ(Traced("NewOptionShot"), row.option);
        EXPECT_EQ(Traced("NewSubShot"), row.sub);
        EXPECT_EQ(p.ShotTimer, 0);
    }
    FrameTraceClear();
    // The pause must hold the timer as well, or shots would be lost while nothing can fire.
    NowPause = 20;
    Player[0].ShotTimer = 2;
    PlayerManager();
    EXPECT_EQ(Traced("NewOptionShot") + Traced("JikiBomb"), 0) << "no actions in a deep pause";
    EXPECT_EQ(Player[0].ShotTimer, 2);
}

TEST_F(ManagerTest, InvincibleShipsBlinkWithTheirBodySprite) {
    Fly(0, 3, 1);
    // Gives the ship its body sprite, whose number is used as an index into AnmObjBuf two lines
    // below.
    DispJkInit(0);
    PlayerRec& p = Player[0];
    AnmObjBuf[p.BodySprite].blinkPhase = 1;
    struct Row {
        std::uint16_t frame2;
        std::int16_t demo;
        std::uint16_t shown;
    };
    // With blink phase 1 the ship shows while NowFrame2 is 0 and is hidden while it is 1. In a
    // demo it stays visible in both, and the count falls by one in every case.
    for (const Row& row : {Row{0, 0, 1}, Row{1, 0, 0}, Row{1, 1, 1}}) {
        p.Invincible = 5;
        p.DispFlag = 1;
        NowFrame2 = row.frame2;
        NowDemo = row.demo;
        PlayerManager();
        EXPECT_EQ(p.DispFlag, row.shown);
        EXPECT_EQ(p.Invincible, 4);
    }
}

TEST_F(ManagerTest, TheGuardEndsWithItsTimer) {
    PlayerRec& p = Fly(0, 3, 1);
    p.Guard = 1;
    // A count of 2 covers two frames: the guard still stands after the first and falls in the
    // second.
    p.GuardTimer = 2;
    PlayerManager();
    EXPECT_EQ(p.Guard, 1);
    PlayerManager();
    EXPECT_EQ(p.Guard, 0);
}

TEST_F(ManagerTest, ShipsFlyOutAfterTheClearAndAreCounted) {
    // Starts 4 units short of 384, where the ship counts as gone, so the loop needs few frames.
    // Its limit of 100 only guards against a ship that never leaves.
    PlayerRec& p = Fly(0, 3, 1, 112, 380);
    p.PlayFlags = kPlayFlyOut;
    StageEnd = 1;
    NowStageCrear = 1;
    int frames = 0;
    while (PlayerExit == 0 && frames < 100) {
        PlayerManager();
        ++frames;
    }
    EXPECT_GT(PlayerExit, 0);
    EXPECT_EQ(p.PosY >> 16, 384);
}

TEST_F(ManagerTest, PlayerOneOnlyGetsACollisionOwnerInMultiplayer) {
    std::uint8_t* rec = Record(3, 1);
    std::memcpy(rec + 72, rec + 64, 4);  // a hit-area descriptor inside the image
    for (int n : {0, 1}) {
        Fly(n, 3, 1);
        // -1 means no owner yet, so an existing one cannot be the reason why no call is made.
        Player[n].HitOwner = -1;
    }
    multiMode = 1;
    FrameTraceClear();
    // Player 2 goes first, while the trace is still empty; the single call seen afterwards then
    // belongs to player 1.
    PlayerHitSet(1);
    EXPECT_EQ(Traced("JikiHitAwake"), 0);
    PlayerHitSet(0);
    EXPECT_EQ(Traced("JikiHitAwake"), 1);
}

TEST_F(ManagerTest, TheStageSixWarpHoldsTheShipShieldedAndHigher) {
    MapVer = 3;
    stepData[7] = 6;  // map 0 in bank 6
    // While this is 0 the start gives flags 0x127, an invincibility of -1 that is no frame count,
    // and a stop at 128. A return in the same state gives 0x23 and 0. Once it is 1, a return gives
    // the usual 300 and a stop at 96.
    Stg6WarpEnd = 0;
    playerCount = 1;
    PlayerRec& p = Fly(0, 3, 1);
    p.PlayFlags = kPlayInGame;
    PlayerStartInit(0, 0);
    EXPECT_EQ(p.JikiFlags, 0x127);
    EXPECT_EQ(p.Invincible, -1);
    EXPECT_EQ(EncountPosi[0][2], 128);
    PlayerReturnInit(0);
    EXPECT_EQ(p.JikiFlags, 0x23);
    EXPECT_EQ(p.Invincible, 0);
    Stg6WarpEnd = 1;
    PlayerReturnInit(0);
    EXPECT_EQ(p.Invincible, 300) << "after the warp";
    EXPECT_EQ(EncountPosi[0][2], 96);
}

TEST_F(ManagerTest, AMissingConstantTableIsReportedAndReadAsZero) {
    // The usual 300 is 120 from the table plus a fixed 180. With the table gone the first part
    // reads as 0 and 180 remains.
    ConstTbl = nullptr;
    playerCount = 1;
    PlayerRec& p = Fly(0, 3, 1);
    p.PlayFlags = kPlayInGame;
    PlayerStartInit(0, 0);
    EXPECT_EQ(p.Invincible, 180);
    EXPECT_TRUE(AssertLogHas("no constant table"));
}

}  // namespace
