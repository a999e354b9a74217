// Copy 4's script ends, melee and charge; copy 2's charge and its price.
#include <gtest/gtest.h>

#include <cstring>

#include "arcade/actv.h"
#include "arcade/fire/fire_allow_4.h"
#include "arcade/game/frame_trace.h"
#include "arcade/game_state.h"
#include "arcade/player/charge.h"
#include "arcade/seq/seq_actv.h"
#include "arcade/seq/seq_work.h"
#include "arcade/star_val.h"
#include "support/action_fixture.h"

namespace {

using testing_support::ActionTest;

constexpr std::uint16_t kFire = 0x08;
constexpr std::uint16_t kMelee = 0x02;
constexpr int kShotSwitch = 8;
constexpr int kStartLevel = 13;
// Values of NowStatus and SavedStatus in copy 4. The first three also serve as the index into
// SeqDone for the script that runs in that status.
constexpr std::uint16_t kTame = 0, kAttack = 1, kBomb = 2, kNormal = 3, kCharging = 8;
// Copy 4's gauge: steps of 10, t1 50, t2 150, t3 300.

class Charge4Test : public ActionTest {
  protected:
    void SetUp() override {
        ActionTest::SetUp();
        gameCells[kShotSwitch] = 0x08;
    }
    // The gauge is given in units, not steps: 70 is step 7 and lies between t1 and t2, which makes
    // it level 1.
    PlayerRec& Ready(int ship, std::int32_t gauge) {
        PlayerRec& p = Fly(0, 4, ship, 90, 140);
        SetGaugeOf(p, gauge);
        // Both are normal, so a test can tell a status that was saved from one that was never
        // touched by setting its own value afterwards.
        p.NowStatus = p.SavedStatus = kNormal;
        p.JikiFlags = 0;
        p.TameWait = 0;
        p.ChargeHold = 0;
        p.LifeNo = 2;
        return p;
    }
    // Runs the charge with the keys held, not pressed, since old and new keys are equal. Returns
    // the number of frames in which sound 549 was heard; the sound frame moves on before each
    // call, so one sound is not counted twice.
    static int Frames(PlayerRec& p, std::uint16_t keys, int frames) {
        int sounded = 0;
        for (int f = 0; f < frames; ++f) {
            NextSoundFrame();
            Keys(p, keys, keys);
            JikiChargeKey_4_(&p);
            sounded += Sounded(549);
        }
        return sounded;
    }
};

TEST_F(Charge4Test, AMeleeStartsItsActorAndTakesFiveSteps) {
    // Level 1 takes 5 steps here: 7 - 5 = 2, and step 2 is a gauge of 20.
    PlayerRec& p = Ready(1, 70);  // step 7
    Keys(p, kMelee, 0);
    JikiTame_4_(&p);
    EXPECT_EQ(p.NowStatus, kTame);
    EXPECT_EQ(p.SavedStatus, kNormal);
    EXPECT_EQ(p.JikiFlags, 0x8000);
    EXPECT_EQ(p.TameWait, 30);
    EXPECT_EQ(p.ChargeLevel, 1);
    EXPECT_EQ(GaugeOf(p), 20) << "step 2";
    EXPECT_EQ(starVal[24], 1);
    EXPECT_EQ(starVal[25], 0);
    EXPECT_EQ(GlobalWork_4_[21], 1);
    const SeqActv* s = Newest(4);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->kind, kSeqKindBound);
    EXPECT_EQ(s->x, 90);
    EXPECT_EQ(s->Work[0], 0);
    EXPECT_EQ(s->Work[1], 2) << "LifeNo";

    // A second press while the wait is still 30 takes one frame off it and starts nothing.
    Keys(p, kMelee, 0);
    JikiTame_4_(&p);
    EXPECT_EQ(p.TameWait, 29) << "the cool-down counts first";

    // 400 is above t3 at 300, so the melee has level 3 and is counted in entry 26; the level 1
    // melee went to entry 24.
    PlayerRec& q = Ready(2, 400);
    gameCells[kStartLevel] = 1;
    Keys(q, kMelee, 0);
    JikiTame_4_(&q);
    EXPECT_EQ(q.ChargeLevel, 3);
    EXPECT_EQ(starVal[26], 1);
    EXPECT_EQ(GaugeOf(q), 400) << "a start level keeps the gauge";
}

TEST_F(Charge4Test, ARefusedMeleeKeepsTheShipAsItWas) {
    enum Case { NoScript, PoolFull, Busy, Blocked, GaugeLow, Bombing };
    for (const Case c : {NoScript, PoolFull, Busy, Blocked, GaugeLow, Bombing}) {
        SCOPED_TRACE(int(c));
        // 49 is one unit below t1, the least gauge a melee needs.
        PlayerRec& p = Ready(3, c == GaugeLow ? 49 : 70);
        // The melee script address lies at 128 in the copy 4 ship record.
        if (c == NoScript) std::memset(Record(4, 3) + 128, 0, 4);
        if (c == Busy) p.SpecialBusy = 1;
        if (c == Blocked) p.JikiFlags = 0x04;
        if (c == Bombing) p.NowStatus = kBomb;
        const std::int16_t actors = ActvCnt_4_;
        // Raises the count without real actors, and it is restored right after the call so that
        // the comparison below sees the true number.
        if (c == PoolFull) ActvCnt_4_ = kActvCopyLimit;
        Keys(p, kMelee, 0);
        JikiTame_4_(&p);
        if (c == PoolFull) ActvCnt_4_ = actors;
        EXPECT_EQ(p.NowStatus, c == Bombing ? kBomb : kNormal);
        EXPECT_EQ(p.SavedStatus, kNormal);
        // Only this bit is compared, because the blocked case sets 0x04 itself and that must
        // survive.
        EXPECT_EQ(p.JikiFlags & 0x8000, 0);
        EXPECT_EQ(p.TameWait, 0);
        EXPECT_EQ(GaugeOf(p), c == GaugeLow ? 49 : 70);
        EXPECT_EQ(starVal[24], 0);
        EXPECT_EQ(ActvCnt_4_, actors);
        if (c == NoScript) {
            EXPECT_EQ(UsedTame_4_(&p), 0);
        }
    }
}

TEST_F(Charge4Test, TheChargeSoundsOnceAtTheDelay) {
    // 200 lies between t2 at 150 and t3 at 300, which gives the level 2 checked below.
    PlayerRec& p = Ready(1, 200);
    // Five frames stay silent, the sixth sounds and switches to charging, and ten more add no
    // sound.
    EXPECT_EQ(Frames(p, kFire, 5), 0);
    EXPECT_EQ(p.NowStatus, kNormal);
    EXPECT_EQ(Frames(p, kFire, 1), 1) << "the delay is 6 frames";
    EXPECT_EQ(p.NowStatus, kCharging);
    EXPECT_EQ(p.ChargeLevel, 2);
    EXPECT_EQ(Frames(p, kFire, 10), 0);
}

TEST_F(Charge4Test, ReleasesTakeStepsByLevel) {
    struct Row {
        int ship;
        std::int32_t gauge;
        int level;
        std::int32_t after;
        std::uint16_t flags;
    };
    // The third row is ship 6 at level 3: its attack also sets flag 0x01, the guard and
    // SpecialBusy, which the other two rows must leave at 0.
    for (const Row r : {Row{1, 100, 1, 50, 0x8000}, Row{2, 200, 2, 50, 0x8000}, Row{6, 400, 3, 100, 0x8001}}) {
        SCOPED_TRACE(r.level);
        PlayerRec& p = Ready(r.ship, r.gauge);
        // The rows share the counters, so they are emptied before each release.
        StarValClear();
        p.NowStatus = kCharging;
        p.ChargeLevel = std::int16_t(r.level);
        p.ChargeHold = 9;
        // Key up now and down in the frame before: the release that fires the charge.
        Keys(p, 0, kFire);
        JikiChargeKey_4_(&p);
        EXPECT_EQ(GaugeOf(p), r.after) << "from step 10, 20, 40: 5, 15, 30 fewer";
        EXPECT_EQ(p.ChargeHold, 0);
        EXPECT_EQ(starVal[kStarCharges], 1);
        EXPECT_EQ(starVal[kStarCharges3], r.level == 3 ? 1 : 0);
        EXPECT_EQ(p.NowStatus, kAttack);
        EXPECT_EQ(p.SavedStatus, kNormal);
        EXPECT_EQ(p.JikiFlags, r.flags);
        EXPECT_EQ(p.SpecialBusy, r.ship == 6 ? 1 : 0) << "ship 6's level 3 attack blocks the melee";
        EXPECT_EQ(p.Guard, r.ship == 6 ? 1 : 0);
        // The level travels to the attack's actor in Work[4].
        EXPECT_EQ(Newest(4)->Work[4], r.level);
    }
}

TEST_F(Charge4Test, AChargeWithTheKeyUpGoesBackWaitsOrFires) {
    enum Case { GaugeLow, NoCharge, ShotDown, Talk, MeleeWait, NotPlaying, Fires };
    for (const Case c : {GaugeLow, NoCharge, ShotDown, Talk, MeleeWait, NotPlaying, Fires}) {
        SCOPED_TRACE(int(c));
        PlayerRec& p = Ready(1, c == GaugeLow ? 40 : 100);
        p.NowStatus = kCharging;
        // A marker that no correct result but waiting keeps: going back to normal and firing both
        // write the normal status over it.
        p.SavedStatus = 1;
        p.ChargeLevel = 1;
        if (c == NoCharge) p.JikiFlags = 0x02;
        if (c == ShotDown) p.JikiState = kJikiDown;
        GlobalWork_4_[kGlobalWorkTalk_4_] = c == Talk ? 1 : 0;
        if (c == MeleeWait) p.TameWait = 3;
        // In the game but without the playing flag, which is enough to drop the charge.
        if (c == NotPlaying) p.PlayFlags = kPlayInGame;
        StarValClear();
        Keys(p, 0, kFire);
        JikiChargeKey_4_(&p);
        // A talk makes the charge wait in its status, firing turns it into an attack, and the
        // other five cases fall back to normal without counting a charge.
        const std::uint16_t want = c == Talk ? kCharging : c == Fires ? kAttack : kNormal;
        EXPECT_EQ(p.NowStatus, want);
        EXPECT_EQ(starVal[kStarCharges], c == Fires ? 1 : 0);
        EXPECT_EQ(p.SavedStatus, want == kCharging ? 1 : kNormal);
    }
    GlobalWork_4_[kGlobalWorkTalk_4_] = 0;
}

TEST_F(Charge4Test, ARefusedChargeAttackKeepsTheShipNormal) {
    PlayerRec& p = Ready(6, 400);
    // The script address of this attack lies at 132. Ship 6 at level 3 would set the guard and
    // SpecialBusy if the attack started, so zeros there show that nothing was left half done.
    std::memset(Record(4, 6) + 132, 0, 4);
    p.NowStatus = kCharging;
    p.ChargeLevel = 3;
    UsedChargeShot_4_(&p);
    EXPECT_EQ(p.NowStatus, kNormal);
    EXPECT_EQ(p.SavedStatus, kNormal);
    EXPECT_EQ(p.JikiFlags, 0);
    EXPECT_EQ(p.Guard, 0);
    EXPECT_EQ(p.SpecialBusy, 0);
}

TEST_F(Charge4Test, AScriptsEndReturnsToTheSavedStatus) {
    struct Row {
        std::uint16_t status, saved, after;
    };
    // The third row is a bomb thrown during a charge: the ship returns to charging, and the saved
    // status itself goes back to normal.
    for (const Row r : {Row{kTame, kNormal, kNormal}, Row{kAttack, kNormal, kNormal}, Row{kBomb, kCharging, kCharging}}) {
        SCOPED_TRACE(r.status);
        PlayerRec& p = Ready(2, 0);
        p.NowStatus = r.status;
        p.SavedStatus = r.saved;
        p.SeqDone[r.status] = 1;
        p.SpecialBusy = 1;
        // Zero, so that the normal speed found afterwards must have been set by the script's end.
        p.SpeedH = 0;
        JikiSeqEnd_4_(&p);
        EXPECT_EQ(p.NowStatus, r.after);
        EXPECT_EQ(p.SavedStatus, kNormal);
        EXPECT_EQ(p.SeqDone[r.status], 0);
        EXPECT_EQ(p.SpecialBusy, 0);
        EXPECT_EQ(p.SpeedH, 2 * 0x10000);
    }
    PlayerRec& p = Ready(2, 0);
    p.NowStatus = kAttack;
    // The attack looks at entry 1, so this flag does not end it. The two counters still go down by
    // one in the same call.
    p.SeqDone[0] = 1;  // another script's flag
    p.TameCount = 2;
    p.TameCount2 = 1;
    JikiSeqEnd_4_(&p);
    EXPECT_EQ(p.NowStatus, kAttack);
    EXPECT_EQ(p.TameCount, 1);
    EXPECT_EQ(p.TameCount2, 0);
    JikiSeqEnd_4_(&p);
    EXPECT_EQ(p.TameCount2, 0) << "counted only while positive";
}

class Charge2Test : public ActionTest {
  protected:
    PlayerRec& Ready(std::int32_t gauge, int level) {
        // t 60, 260, 800; the steps kept count from the bottom of the gauge.
        SetGauge(2, 1, 10, 20, 30);
        PlayerRec& p = Fly(0, 2, 1);
        SetGaugeOf(p, gauge);
        p.ChargeLevel = std::int16_t(level);
        // Copy 2 marks a running charge with a flag, where copy 4 uses the status.
        p.JikiFlags = kJikiCharging_2_;
        return p;
    }
};

TEST_F(Charge2Test, TheReleasePaysTheGaugeByLevel) {
    struct Row {
        std::int32_t gauge;
        int level;
        std::int32_t after;
    };
    // Steps are 10 wide up to 60, 20 up to 260 and 30 above. Level 1 takes 6 steps: 100 is step 8,
    // leaving step 2 or 20. Level 2 takes 16: 300 is step 17, leaving step 1 or 10, and 700 is
    // step 30, leaving step 14 or 220. Level 3 from 800 empties the gauge.
    for (const Row r : {Row{100, 1, 20}, Row{300, 2, 10}, Row{800, 3, 0}, Row{700, 2, 60 + 8 * 20}}) {
        SCOPED_TRACE(r.level);
        PlayerRec& p = Ready(r.gauge, r.level);
        StarValClear();
        Keys(p, 0, kFire);
        JikiChargeKey_2_(&p);
        EXPECT_EQ(GaugeOf(p), r.after);
        EXPECT_EQ(starVal[kStarCharges], 1);
        EXPECT_EQ(starVal[kStarCharges2], r.level >= 2 ? 1 : 0);
        EXPECT_EQ(p.JikiFlags & kJikiCharging_2_, 0) << "the released charge is over";
        // The keys still read as a release, but the charging flag is gone, so nothing is paid or
        // counted a second time.
        JikiChargeKey_2_(&p);
        EXPECT_EQ(starVal[kStarCharges], 1) << "released once";
    }
    PlayerRec& p = Ready(100, 1);
    gameCells[kStartLevel] = 2;
    Keys(p, 0, kFire);
    JikiChargeKey_2_(&p);
    EXPECT_EQ(GaugeOf(p), 100) << "a start level keeps the gauge";
}

TEST_F(Charge2Test, TheHoldCountsOnlyWhileTheShipMayCharge) {
    PlayerRec& p = Ready(100, 0);
    p.JikiFlags = 0;
    p.ChargeHold = 0;
    Keys(p, kFire, 0);
    JikiChargeKey_2_(&p);
    EXPECT_EQ(p.ChargeHold, 1);
    EXPECT_EQ(p.ShotTimer, 12);
    // A blocked ship keeps the hold it has; it is neither raised nor reset.
    p.JikiFlags = 0x02;
    Keys(p, kFire, kFire);
    JikiChargeKey_2_(&p);
    EXPECT_EQ(p.ChargeHold, 1);
    // One unit below t1 at 60, with the block lifted, so the gauge alone stops the count.
    SetGaugeOf(p, 59);
    p.JikiFlags = 0;
    JikiChargeKey_2_(&p);
    EXPECT_EQ(p.ChargeHold, 1) << "below t1";
    // Busy and charging together: the release clears the hold but fires no charge.
    p.JikiFlags = 0x01 | kJikiCharging_2_;
    Keys(p, 0, kFire);
    JikiChargeKey_2_(&p);
    EXPECT_EQ(p.ChargeHold, 0);
    EXPECT_EQ(starVal[kStarCharges], 0) << "a busy ship does not release";
}

}  // namespace
