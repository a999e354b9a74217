/*
 * Drives the bomb key through the three copies' bomb functions and checks what a press changes. An
 * accepted press starts a script actor, takes a bomb from the stock, starts the cool-down and
 * raises the counters; a refused one must leave all of these alone. A separate test covers the way
 * back to normal when the script ends. Ship data is edited directly in the ship records, and
 * counters and actor lists are globals shared by the rows of a test, so they are reset or measured
 * as differences.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "app/core/values.h"
#include "app/rules/bombs.h"
#include "arcade/actv.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/fire/fire_allow_4.h"
#include "arcade/game_state.h"
#include "arcade/player/charge.h"
#include "arcade/player/ship_rec.h"
#include "arcade/seq/seq_actv.h"
#include "arcade/seq/seq_work.h"
#include "arcade/seq/sequence_awake.h"
#include "arcade/star_val.h"
#include "support/manager_fixture.h"

namespace {

using testing_support::ManagerTest;

constexpr std::uint16_t kKeyBomb = 0x04;
// Byte offsets into a copy 3 ship record: a 16-bit cool-down, and a four-byte script address where
// zero means the ship has no bomb script.
constexpr std::size_t kBombWaitAt = 80;
constexpr std::size_t kBombScriptAt = 148;

class BombTest : public ManagerTest {
  protected:
    // Puts the globals that could refuse a bomb or carry a count over from another test back to 0.
    // It runs after the base set-up.
    void SetUp() override {
        ManagerTest::SetUp();
        UseActorPool();
        GlobalWork_4_[kGlobalWorkTalk_4_] = 0;
        GlobalWork[19] = 0;
        AnmObjInit();
        starVal[kStarBombs] = 0;
        GlobalWork[21] = GlobalWork[23] = 0;
        StageEnd = 0;
    }
    void TearDown() override {
        starVal[kStarBombs] = 0;
        ManagerTest::TearDown();
    }
    // Player 1 on ship `ship` holding `bombs`, the bomb key pressed this frame.
    PlayerRec& Ready(int ship, int bombs = 2, std::int16_t wait = 45) {
        // The cool-down goes into the ship's record, not into the player: BombWait itself starts
        // at 0, and an accepted bomb fills it from here.
        Put16(Record(3, ship), kBombWaitAt, wait);
        PlayerRec& p = Fly(0, 3, ship, 100, 150);
        p.PlayerNo = 0;
        p.LifeNo = 2;
        p.NowStatus = kStatusNormal;
        p.BombWait = 0;
        p.JikiFlags = 0;
        p.Guard = 0;
        setNMS(p.BombsSlot, bombs);
        // A press is a bit set in KeyNow and clear in KeyOld, so the old keys must be 0 for the
        // bomb to be tried.
        p.KeyOld = 0;
        p.KeyNow = kKeyBomb;
        return p;
    }
    // Follows the list to its tail, where a newly started actor is expected. Gives null when the
    // list is empty.
    static ActvTask* Newest() {
        ActvTask* a = ActivityTop;
        while (a && a->next) a = a->next;
        return a;
    }
};

TEST_F(BombTest, ABombStartsItsActorAndIsBookedOnce) {
    struct Row {
        int ship;
        std::uint16_t flags;
        int kind;
        std::uint16_t guard;
    };
    // Ship 4 is the odd one: its bomb sets no flags and no guard and leaves the roll at 20. Ship 6
    // differs in the kind of its actor.
    for (const Row r : {Row{1, 0x8061, kSeqKindPlain, 1}, Row{4, 0, kSeqKindPlain, 0},
                        Row{6, 0x8041, kSeqKindBound, 1}}) {
        SCOPED_TRACE(r.ship);
        PlayerRec& p = Ready(r.ship);
        // Values left over from earlier play, so that the checks below prove the bomb resets them
        // and did not merely find them at 0.
        p.Roll = 20;
        p.RollLock = 5;
        p.SeqDone[1] = 1;
        // Actors from earlier rows are not removed, so the new one shows as a difference of 1.
        const int actors = ActvCnt;
        JikiBomb(&p);
        EXPECT_EQ(p.NowStatus, kStatusBomb);
        EXPECT_EQ(p.JikiFlags, r.flags);
        EXPECT_EQ(p.Guard, r.guard);
        EXPECT_EQ(p.Roll, r.ship == 4 ? 20 : 0) << "ship 4 keeps its bank";
        EXPECT_EQ(p.RollLock, -1);
        EXPECT_EQ(p.SeqDone[1], 0);
        EXPECT_EQ(p.SpeedH, 0x10000) << "bomb speeds";
        ASSERT_EQ(ActvCnt, actors + 1);
        const SeqActv* s = SeqActvOf(Newest());
        EXPECT_EQ(s->kind, r.kind);
        EXPECT_EQ(s->x, 100);
        EXPECT_EQ(s->y, 150);
        EXPECT_EQ(s->playerMade, 1);
        EXPECT_EQ(s->Work[0], 0) << "PlayerNo";
        EXPECT_EQ(s->Work[1], 2) << "LifeNo";
        EXPECT_EQ(s->Work[2], r.ship);
        EXPECT_EQ(getNMS(p.BombsSlot), 1) << "one bomb taken";
        EXPECT_EQ(p.BombWait, 45);
        EXPECT_EQ(GlobalWork[21], 1);
        EXPECT_EQ(GlobalWork[23], 1);
        EXPECT_EQ(starVal[kStarBombs], 1);
        // The rows share these counters; without the reset the second row would find 2 where 1 is
        // expected.
        starVal[kStarBombs] = 0;
        GlobalWork[21] = GlobalWork[23] = 0;
    }
}

TEST_F(BombTest, APressDuringTheCoolDownIsIgnoredAndTheWaitCountsOn) {
    PlayerRec& p = Ready(1);
    // The call counts the wait down from 3 to 2 and drops the press, so a player must press again
    // once the wait is over.
    p.BombWait = 3;
    JikiBomb(&p);
    EXPECT_EQ(p.BombWait, 2);
    EXPECT_EQ(p.NowStatus, kStatusNormal);
    EXPECT_EQ(getNMS(p.BombsSlot), 2);
    p.KeyNow = kKeyBomb;
    p.KeyOld = kKeyBomb;
    // With no wait left, the held key is the one remaining reason to refuse.
    p.BombWait = 0;
    JikiBomb(&p);
    EXPECT_EQ(p.NowStatus, kStatusNormal) << "a held key is no press";
}

TEST_F(BombTest, ARefusedBombChangesNothing) {
    enum Case { NoneLeftToBuy, ShipRefuses, StageOver, NoScript, PoolFull, BombRunning };
    for (const Case c : {NoneLeftToBuy, ShipRefuses, StageOver, NoScript, PoolFull, BombRunning}) {
        SCOPED_TRACE(int(c));
        PlayerRec& p = Ready(2, c == NoneLeftToBuy ? 0 : 2);
        // An empty stock alone is not enough to refuse: the number already bought must also be at
        // its limit, or a bomb could still be bought.
        gameCells[kGameBombsBought] = c == NoneLeftToBuy ? kBombsToBuy : 0;
        if (c == ShipRefuses) p.JikiFlags = 0x04;
        StageEnd = c == StageOver ? 1 : 0;
        if (c == NoScript) std::memset(Record(3, 2) + kBombScriptAt, 0, 4);
        if (c == BombRunning) p.NowStatus = kStatusBomb;
        // Taken after the case has been set up, since two of the cases change the status or the
        // flags themselves.
        const std::uint16_t status = p.NowStatus, flags = p.JikiFlags;
        const std::int16_t actors = ActvCnt;
        // Only the counter is raised, so the pool looks full without any real actors. It is put
        // back before the actor count is compared.
        if (c == PoolFull) ActvCnt = kActvCopyLimit;
        JikiBomb(&p);
        if (c == PoolFull) {
            EXPECT_EQ(ActvCnt, kActvCopyLimit);
            ActvCnt = actors;
        }
        EXPECT_EQ(p.NowStatus, status);
        EXPECT_EQ(p.JikiFlags, flags);
        EXPECT_EQ(p.Guard, 0);
        EXPECT_EQ(ActvCnt, actors);
        EXPECT_EQ(getNMS(p.BombsSlot), c == NoneLeftToBuy ? 0 : 2);
        EXPECT_EQ(starVal[kStarBombs], 0);
        EXPECT_EQ(p.BombWait, 0) << "no cool-down without a bomb";
    }
    StageEnd = 0;
}

TEST_F(BombTest, TheScriptsEndBringsTheShipBackToNormal) {
    PlayerRec& p = Ready(3);
    JikiBomb(&p);
    AddNowStatus(&p, kStatusBombOver);  // as the bomb script does at its end
    // The three fields are set by hand, so the end of the script must be what clears them.
    p.SeqDone[1] = 1;
    p.SpecialBusy = 1;
    p.ChargeCancel = 1;
    JikiSeqEnd(&p);
    EXPECT_EQ(p.NowStatus, kStatusNormal);
    EXPECT_EQ(p.SeqDone[1], 0);
    EXPECT_EQ(p.SpecialBusy, 0);
    EXPECT_EQ(p.ChargeCancel, 0);
    EXPECT_EQ(p.SpeedH, 2 * 0x10000) << "normal speeds";

    // Only the finished attack goes away and the options status stays. The attack's done flag is
    // entry 0, the bomb's is entry 1.
    p.NowStatus = kStatusOptions | kStatusAttackOver;
    p.SeqDone[0] = 1;
    JikiSeqEnd(&p);
    EXPECT_EQ(p.NowStatus, kStatusOptions);
    EXPECT_EQ(p.SeqDone[0], 0);
}

TEST_F(BombTest, Copy4BombsTakeTheirStatusByShipAndSaveACharge) {
    struct Row {
        int ship;
        std::uint16_t before, status, saved, flags, guard;
    };
    // The bomb status is 2. A ship that was charging, 8, has that saved for its return, and 7 is
    // saved as 8 too. Ship 5 bombs without any change of status, so its saved status stays 3.
    for (const Row r : {Row{2, 8, 2, 8, 0x8021, 1}, Row{1, 7, 2, 8, 0x8001, 1}, Row{5, 3, 3, 3, 0, 0}}) {
        SCOPED_TRACE(r.ship);
        PlayerRec& p = Fly(0, 4, r.ship, 80, 120);
        p.PlayerNo = 0;
        p.LifeNo = 2;
        p.NowStatus = r.before;
        p.SavedStatus = 3;
        p.BombWait = 0;
        p.JikiFlags = 0;
        p.Guard = 0;
        // Copy 4 keeps the bomb's done flag in entry 2, the number of the bomb status.
        p.SeqDone[2] = 1;
        setNMS(p.BombsSlot, 1);
        p.KeyOld = 0;
        p.KeyNow = kKeyBomb;
        GlobalWork[19] = GlobalWork[21] = 0;
        starVal[kStarBombs] = 0;
        const int actors = ActvCnt_4_;
        JikiBomb_4_(&p);
        EXPECT_EQ(p.NowStatus, r.status);
        EXPECT_EQ(p.SavedStatus, r.saved);
        EXPECT_EQ(p.JikiFlags, r.flags);
        EXPECT_EQ(p.Guard, r.guard);
        EXPECT_EQ(p.SeqDone[2], 0);
        // Fatal on failure, which also guarantees that the list walked next has at least one
        // actor.
        ASSERT_EQ(ActvCnt_4_, actors + 1);
        ActvTask* a = ActivityTop_4_;
        while (a->next) a = a->next;
        EXPECT_EQ(SeqActvOf(a)->Work[1], 2) << "LifeNo";
        EXPECT_EQ(GlobalWork[19], 1);
        EXPECT_EQ(GlobalWork[21], 1);
        EXPECT_EQ(starVal[kStarBombs], 1);
        EXPECT_EQ(getNMS(p.BombsSlot), 0);
        EXPECT_EQ(p.SpeedH, 0x10000) << "bomb speeds";
    }
}

TEST_F(BombTest, Copy4HoldsTheBombDuringATalkWithoutBulletsAndWithoutAScript) {
    enum Case { Talk, NoScript, BombRunning };
    for (const Case c : {Talk, NoScript, BombRunning}) {
        SCOPED_TRACE(int(c));
        PlayerRec& p = Fly(0, 4, 3);
        p.PlayerNo = 0;
        p.NowStatus = c == BombRunning ? 2 : 3;
        p.BombWait = 0;
        p.JikiFlags = 0;
        setNMS(p.BombsSlot, 1);
        p.KeyOld = 0;
        p.KeyNow = kKeyBomb;
        GlobalWork_4_[kGlobalWorkTalk_4_] = c == Talk ? 1 : 0;
        FireBlankPtr = 0;
        // In a copy 4 ship record the bomb script address lies at 120.
        if (c == NoScript) std::memset(Record(4, 3) + 120, 0, 4);
        const int actors = ActvCnt_4_;
        JikiBomb_4_(&p);
        EXPECT_EQ(p.NowStatus, c == BombRunning ? 2 : 3);
        EXPECT_EQ(p.JikiFlags, 0);
        EXPECT_EQ(ActvCnt_4_, actors);
        EXPECT_EQ(getNMS(p.BombsSlot), 1);
        EXPECT_EQ(starVal[kStarBombs], 0);
        EXPECT_EQ(p.BombWait, 0);
    }
    // Ends the talk, so the flag does not hold back bombs in later tests.
    GlobalWork_4_[kGlobalWorkTalk_4_] = 0;
}

TEST_F(BombTest, Copy2BombsCarryThePairAndThePowerAndNeedTheirScript) {
    PlayerRec& p = Fly(0, 2, 1, 60, 90);
    p.PlayerNo = 0;
    p.BombWait = 0;
    p.Roll = 12;
    setNMS(p.BombsSlot, 1);
    setNMS(p.PowerSlot, 3);
    // The second player must be playing for the bomb to carry the pair.
    Player[1].PlayFlags = kPlayPlaying;
    p.KeyOld = 0;
    p.KeyNow = kKeyBomb;
    // Copy 2 has its cool-down at 30 in the ship record, the pre-bomb script address at 20 and the
    // bomb script address at 52.
    Put16(Record(2, 1), 30, 20);
    const int actors = ActvCnt_2_;
    JikiBomb_2_(&p);
    ASSERT_EQ(ActvCnt_2_, actors + 2) << "the pre-bomb script and the bomb";
    // The pre-bomb actor is the older of the two; the bomb carries the pair.
    ActvTask* older = ActivityBottom_2_->prev;
    ASSERT_NE(older, nullptr);
    EXPECT_EQ(SeqWorkOf(older, 0)->cursor, ShipAddress(2, Record(2, 1), 20));
    EXPECT_EQ(SeqWorkOf(ActivityBottom_2_, 0)->cursor, ShipAddress(2, Record(2, 1), 52));
    EXPECT_EQ(SeqParamWord(SeqActvOf(ActivityBottom_2_)), 2);
    EXPECT_EQ(p.Guard, 1);
    EXPECT_EQ(p.Roll, 0);
    EXPECT_EQ(BombPlayerNo_2_, 0);
    EXPECT_EQ(getNMS(p.BombsSlot), 0);
    EXPECT_EQ(starVal[kStarBombs], 1);
    EXPECT_EQ(p.BombWait, 20);

    PlayerRec& q = Fly(0, 2, 2);
    q.PlayerNo = 0;
    q.BombWait = 0;
    q.Guard = 0;
    setNMS(q.BombsSlot, 1);
    q.KeyOld = 0;
    q.KeyNow = kKeyBomb;
    // The pre-bomb script of this ship is left in place, yet the actor count must not move:
    // without the bomb script neither actor may stay. The totals below are those of the first
    // bomb.
    std::memset(Record(2, 2) + 52, 0, 4);
    JikiBomb_2_(&q);
    EXPECT_EQ(ActvCnt_2_, actors + 2);
    EXPECT_EQ(getNMS(q.BombsSlot), 1) << "no bomb script: nothing booked";
    EXPECT_EQ(starVal[kStarBombs], 1);
    EXPECT_EQ(q.BombWait, 0);
}

// Room for one actor only: the pre-bomb actor starts, the bomb's cannot, and
// the ship is left as it was, the pre-bomb actor gone and nothing booked.
TEST_F(BombTest, Copy2PreBombGoesAgainWhenTheBombCannotStart) {
    PlayerRec& p = Fly(0, 2, 3, 60, 90);
    p.PlayerNo = 0;
    p.BombWait = 0;
    p.Roll = 12;
    p.Guard = 0;
    setNMS(p.BombsSlot, 1);
    p.KeyOld = 0;
    p.KeyNow = kKeyBomb;
    // Fills the pool until one place is left. The assertion ends the loop if an actor cannot
    // start; otherwise the count would stand still and the loop would never finish.
    while (ActvCnt_2_ < kActvCopyLimit - 1)
        ASSERT_NE(SequenceAwake_2_(kSeqKindNoParent, ShipAddress(2, Record(2, 3), 52)), nullptr);
    const int actors = ActvCnt_2_;
    JikiBomb_2_(&p);
    EXPECT_EQ(ActvCnt_2_, actors);
    EXPECT_EQ(p.Guard, 0);
    EXPECT_EQ(p.Roll, 12);
    EXPECT_EQ(getNMS(p.BombsSlot), 1);
    EXPECT_EQ(starVal[kStarBombs], 0);
}

}  // namespace
