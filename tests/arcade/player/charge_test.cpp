// Copy 3's charge: gather, release, the burning shot, cancels, rapid fire.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "app/core/values.h"
#include "arcade/key.h"
#include "arcade/player/jiki.h"
#include "arcade/player/manager.h"
#include "arcade/player/player_manager.h"

#include "arcade/actv.h"
#include "arcade/now_frame.h"
#include "arcade/player/charge.h"
#include "arcade/player/option.h"
#include "arcade/seq/seq_actv.h"
#include "arcade/seq/seq_work.h"
#include "arcade/star_val.h"
#include "support/action_fixture.h"

namespace {

using testing_support::ActionTest;

constexpr std::uint16_t kFire = 0x08;
constexpr std::uint16_t kRapid = 0x02;
constexpr int kShotSwitch = 8;   // gameInfo 8 + n: bit 3 fires the charge attack
constexpr int kStartLevel = 13;  // gameInfo 13 + n
// Byte offset of the attack script's entry inside a ship's data record. The refusal test zeroes
// the four bytes there to get a ship that has no script to start.
constexpr std::size_t kChargeScriptAt = 160;
// Gauge of every copy-3 ship: steps of 10, t1 120, t2 320, t3 680.
constexpr int kT1 = 120, kT2 = 320;

// Most tests call the charge functions by hand, one call standing for one frame, so the frame
// numbers they expect are counts of calls.
class ChargeTest : public ActionTest {
  protected:
    void SetUp() override {
        ActionTest::SetUp();
        // The held fire key and the rapid fire key both produce their press on frames where
        // NowFrame2 is 1. Starting there gives the tests a press frame unless they change it.
        NowFrame2 = 1;
        gameCells[kShotSwitch] = 0x08;
    }
    // Player 1 on `ship` with the pods shown and the gauge at `gauge`.
    PlayerRec& Ready(int ship, std::int32_t gauge) {
        // Loops that call Ready again get the same player 1 record back. The pods, life number and
        // hold count are therefore set here, so that the delay is counted from zero for each row.
        PlayerRec& p = Fly(0, 3, ship, 100, 150);
        SetGaugeOf(p, gauge);
        p.OptDispStatus = kOptShown;
        p.LifeNo = 3;
        p.ChargeHold = 0;
        return p;
    }
    // Fire held for `frames` frames; the frame the status left 1, or 0.
    int Hold(PlayerRec& p, int frames) {
        // Frames are numbered from 1, which leaves 0 free to mean that the status stayed normal
        // for the whole hold.
        for (int f = 1; f <= frames; ++f) {
            NextSoundFrame();
            // The fire bit is set in both the current and the previous keys, which makes this a
            // key held down and not a fresh press.
            Keys(p, kFire, kFire);
            JikiChargeKey(&p);
            if (p.NowStatus != kStatusNormal) return f;
        }
        return 0;
    }
    // Burns the released shot of `p` frame by frame until it ends (at most
    // `limit` frames); the frames it burned.
    int Burn(PlayerRec& p, int limit) {
        // The status is checked after the step, so the count includes the call that ends the burn.
        // A shot still burning after `limit` calls gives 0, which fails the comparison instead of
        // looping forever.
        for (int f = 1; f <= limit; ++f) {
            JikiChargeBurn(&p);
            if (!(p.NowStatus & kStatusCharge)) return f;
        }
        return 0;
    }
};

TEST_F(ChargeTest, TheChargeComesOnTheFrameTheHoldPassesTheDelay) {
    struct Row {
        int ship;
        std::int32_t gauge;
        std::uint16_t status;
        int level;
        std::int32_t drain;
    };
    // The gauges sit between thresholds: 150 is in 120..319 for level 1, 400 in 320..679 for level
    // 2, and 700 is above 680 for level 3. ChargeDrain is in 16.16 steps, so the three levels burn
    // a quarter, a half and one whole step a frame.
    for (const Row r : {Row{1, 150, kStatusCharging, 1, 0x4000}, Row{2, 400, kStatusCharging, 2, 0x8000},
                        Row{6, 700, kStatusCharging6, 3, 0x10000}}) {
        SCOPED_TRACE(r.ship);
        PlayerRec& p = Ready(r.ship, r.gauge);
        if (r.ship == 6) p.OptDispStatus = kOptHidden;  // ship 6 has no pods to wait for
        EXPECT_EQ(Hold(p, 10), 5) << "the delay is 4 frames";
        EXPECT_TRUE(Sounded(269));
        EXPECT_EQ(p.NowStatus, r.status);
        EXPECT_EQ(p.ChargeLevel, r.level);
        EXPECT_EQ(p.ChargeDrain, r.drain);
    }
}

TEST_F(ChargeTest, NoChargeGathersWhileTheShipMayNotCharge) {
    enum Case { PodsHidden, GaugeLow, NoCharge, Cancelled, Blocked, ShotDown };
    for (const Case c : {PodsHidden, GaugeLow, NoCharge, Cancelled, Blocked, ShotDown}) {
        SCOPED_TRACE(int(c));
        // The other cases get 400, far above the first threshold, so a low gauge cannot be what
        // stops them. 119 is one short of the 120 that level 1 needs.
        PlayerRec& p = Ready(1, c == GaugeLow ? kT1 - 1 : 400);
        if (c == PodsHidden) p.OptDispStatus = kOptHidden;
        if (c == NoCharge) p.JikiFlags = 0x02;
        if (c == Cancelled) p.ChargeCancel = 1;
        if (c == Blocked) p.ChargeHold = -1;
        if (c == ShotDown) p.JikiState = kJikiDown;
        // Twelve frames go well past the fifth, on which an allowed charge would have begun.
        EXPECT_EQ(Hold(p, 12), 0);
        EXPECT_EQ(p.NowStatus, kStatusNormal);
        EXPECT_FALSE(Sounded(269));
    }
}

TEST_F(ChargeTest, AHeldFireKeyShootsEveryOtherFrameAndARelaseClearsTheHold) {
    PlayerRec& p = Ready(1, 400);
    NowFrame2 = 0;
    Keys(p, kFire, kFire);
    // ShotTimer works as the probe for a shot: it stays 0 without one and becomes 12 when one is
    // fired.
    p.ShotTimer = 0;
    JikiChargeKey(&p);
    EXPECT_EQ(p.ShotTimer, 0) << "held on this frame";
    NowFrame2 = 1;
    Keys(p, kFire, kFire);
    JikiChargeKey(&p);
    EXPECT_EQ(p.ShotTimer, 12) << "a press on the other";
    // Fire is up now but was down on the previous frame, which is how a release looks to
    // JikiChargeKey.
    Keys(p, 0, kFire);
    JikiChargeKey(&p);
    EXPECT_EQ(p.ChargeHold, 0);
}

TEST_F(ChargeTest, TheReleaseFiresTheChargeAttackAndRoundsTheGaugeToItsStep) {
    for (const int ship : {1, 6}) {
        SCOPED_TRACE(ship);
        PlayerRec& p = Ready(ship, 405);
        p.ShipAnti = 1;
        p.NowStatus = kStatusReleased;
        p.ChargeLevel = 2;
        // The counters are cleared in each pass, so the second ship is also measured from zero.
        StarValClear();
        GlobalWork[22] = GlobalWork[23] = 0;
        const int actors = ActvCnt;
        Keys(p, 0, kFire);
        JikiChargeKey(&p);
        EXPECT_EQ(p.NowStatus, kStatusCharge);
        EXPECT_EQ(p.ChargeLeft, 40 << 16) << "step 32 + (405 - 320) / 10";
        // 405 is 40 whole steps of 10 with 5 left over. The gauge is written back from the step
        // count, so the remainder is lost.
        EXPECT_EQ(GaugeOf(p), 400);
        EXPECT_EQ(starVal[kStarCharges], 1);
        EXPECT_EQ(starVal[kStarCharges2], 1);
        EXPECT_EQ(starVal[kStarCharges3], 0);
        // This has to be an ASSERT, because the lines below read through the pointer to the newest
        // actor.
        ASSERT_EQ(ActvCnt, actors + 1);
        const SeqActv* s = Newest(3);
        EXPECT_EQ(s->kind, kSeqKindPlain);
        EXPECT_EQ(s->x, 100);
        EXPECT_EQ(s->y, 150);
        EXPECT_EQ(s->playerMade, 1);
        EXPECT_EQ(s->Work[0], 0) << "PlayerNo";
        EXPECT_EQ(s->Work[1], 3) << "LifeNo";
        EXPECT_EQ(s->Work[2], ship);
        EXPECT_EQ(s->Work[3], 1) << "ShipAnti";
        EXPECT_EQ(s->Work[4], 2) << "ChargeLevel";
        EXPECT_EQ(s->anti, 1);
        // Both ships get 0x4000, the mark of a running attack. Ship 6 also gets 0x8001, and the
        // refusal test relies on these bits staying clear when no attack starts.
        EXPECT_EQ(p.JikiFlags, ship == 6 ? 0xC001 : 0x4000);
        EXPECT_EQ(p.SpeedH, 4 * 0x10000) << "charge speeds";
        EXPECT_EQ(p.ChargeHold2, 6) << "the low byte of the hold word";
        EXPECT_EQ(p.SavedStatus, kStatusNormal);
        EXPECT_EQ(GlobalWork[22], 1);
        EXPECT_EQ(GlobalWork[23], 1);
    }
}

TEST_F(ChargeTest, NoReleaseWhileTheShipMayNotFire) {
    // At 119 the gauge is below the first threshold. The shot is refused and the released status
    // is kept, not dropped to normal.
    PlayerRec& p = Ready(1, kT1 - 1);
    p.NowStatus = kStatusReleased;
    Keys(p, kFire, kFire);
    JikiChargeKey(&p);
    EXPECT_EQ(p.NowStatus, kStatusReleased);
    EXPECT_EQ(starVal[kStarCharges], 0);
}

TEST_F(ChargeTest, TheShotBurnsTheGaugeDownAndEndsByTheStartLevel) {
    struct Row {
        int startLevel;
        std::int32_t after;
    };
    // The start level picks the threshold the gauge is left at: 0 and 1 give 0, 2 gives 120, 4
    // gives 680. The last row shows that the end of a burn can also raise the gauge, since it
    // began at 400.
    for (const Row r : {Row{0, 0}, Row{1, 0}, Row{2, kT1}, Row{4, 680}}) {
        SCOPED_TRACE(r.startLevel);
        PlayerRec& p = Ready(1, 400);
        gameCells[kStartLevel] = r.startLevel;
        p.NowStatus = kStatusReleased;
        p.ChargeLevel = 1;
        p.ChargeDrain = 0x8000 << 4;  // 8 steps a frame
        JikiChargeRelease(&p);
        ASSERT_EQ(p.ChargeLeft, 40 << 16);
        JikiChargeBurn(&p);
        EXPECT_EQ(p.ChargeLeft, 32 << 16);
        EXPECT_EQ(GaugeOf(p), kT2) << "the gauge follows the step";
        // 32 steps at 8 a frame go 24, 16, 8, 0 in four calls. The fifth call finds less than one
        // step left and ends the burn.
        EXPECT_EQ(Burn(p, 10), 5);
        EXPECT_EQ(p.NowStatus, kStatusChargeOver);
        EXPECT_EQ(p.ChargeCancel, 1);
        EXPECT_EQ(p.ChargeLeft, 0);
        EXPECT_EQ(p.ChargeDrain, 0);
        EXPECT_EQ(p.ChargeHold2, 0);
        EXPECT_EQ(GaugeOf(p), r.after);
    }
}

TEST_F(ChargeTest, ARefusedChargeAttackLeavesTheShipShownAndEndsInTheNormalStatus) {
    enum Case { NoScript, PoolFull };
    for (const Case c : {NoScript, PoolFull}) {
        SCOPED_TRACE(int(c));
        PlayerRec& p = Ready(6, 400);
        p.NowStatus = kStatusReleased;
        p.ChargeDrain = 0x8000;
        if (c == NoScript) std::memset(Record(3, 6) + kChargeScriptAt, 0, 4);
        const std::int16_t actors = ActvCnt;
        // Raising the count to the limit makes the pool look full without creating actors. The
        // real count is put back right after the call, so later code does not work with the false
        // one.
        if (c == PoolFull) ActvCnt = kActvCopyLimit;
        JikiChargeRelease(&p);
        if (c == PoolFull) ActvCnt = actors;
        EXPECT_EQ(ActvCnt, actors);
        EXPECT_EQ(p.JikiFlags, 0) << "not hidden";
        EXPECT_EQ(p.Guard, 0);
        EXPECT_EQ(p.SpeedH, 2 * 0x10000) << "normal speeds";
        EXPECT_EQ(p.NowStatus, kStatusCharge) << "the shot itself burns";
        // 40 steps at half a step a frame leave 0.5 after 79 calls, and call 80 ends the burn.
        EXPECT_EQ(Burn(p, 200), 80) << "half a step a frame, ending below one";
        EXPECT_EQ(p.NowStatus, kStatusNormal) << "no script is left to end the attack";
        EXPECT_EQ(p.ChargeCancel, 0);
    }
}

TEST_F(ChargeTest, ACancelEndsTheBurnOnlyWhenTheShipMayOrWhenForced) {
    struct Row {
        int ship;
        std::uint16_t flags;
        int forced;
        bool ends;
        std::int32_t after;
    };
    // Player 1 (the forced cancel's source) starts at level 2, player 2 at 3.
    for (const Row r : {Row{1, 0, 0, true, kT2}, Row{1, 0x01, 0, false, 0}, Row{6, 0x01, 0, true, kT2},
                        Row{1, 0x01, 1, true, kT1}}) {
        // Unforced cancels drop the gauge to player 2's own start level, 3, which is 320. The
        // forced one uses player 1's level 2, which is 120. Flag 0x01 blocks an unforced cancel
        // for ship 1 but not for ship 6.
        SCOPED_TRACE(testing::Message() << r.ship << " " << r.flags << " " << r.forced);
        Ready(1, 100);
        PlayerRec& p = Fly(1, 3, r.ship);
        gameCells[kStartLevel] = 2;
        gameCells[kStartLevel + 1] = 3;
        SetGaugeOf(p, 200);
        p.NowStatus = kStatusCharge;
        UsedChargeShot(&p);  // its actor runs
        // The flags are written after UsedChargeShot so that the cancel sees exactly the row's
        // value.
        p.JikiFlags = r.flags;
        p.ChargeLeft = 20 << 16;
        JikiChargeCancel(&p, r.forced);
        EXPECT_EQ(p.NowStatus != kStatusCharge, r.ends);
        if (!r.ends) continue;
        EXPECT_EQ(p.ChargeCancel, 1);
        EXPECT_EQ(p.ChargeLeft, 0);
        EXPECT_EQ(GaugeOf(p), r.after);
    }
    PlayerRec& p = Ready(1, 400);
    gameCells[kStartLevel] = 0;
    p.NowStatus = kStatusCharge;
    // 20 steps of 10 are worth 200, which is the 120 + 80 expected below.
    p.ChargeLeft = 20 << 16;
    JikiChargeCancel(&p, 0);
    EXPECT_EQ(GaugeOf(p), kT1 + 80) << "without a start level: the value of the step left";
    EXPECT_EQ(p.NowStatus, kStatusNormal) << "no attack runs to end it";
}

TEST_F(ChargeTest, DuringTheBurnTheHoldCountersFireTheHeldKey) {
    PlayerRec& p = Ready(1, 400);
    p.NowStatus = kStatusCharge;
    p.ChargeHold2 = 2;
    p.ChargeHold3 = 2;
    // NowFrame2 runs 0, 1, 0, so the middle call is the one that can press. Both counters start at
    // 2 and are used up by the end.
    for (int f = 0; f < 3; ++f) {
        NowFrame2 = std::uint16_t(f & 1);
        Keys(p, kFire, kFire);
        p.ShotTimer = 0;
        JikiChargeKey(&p);
        EXPECT_EQ(p.ShotTimer, f == 1 ? 12 : 0) << f;
    }
    EXPECT_EQ(p.ChargeHold2, 0);
    EXPECT_EQ(p.ChargeHold3, 0);
}

TEST_F(ChargeTest, RapidFireByStatusAndShip) {
    struct Row {
        int ship;
        std::uint16_t status, keys;
        bool fires;
    };
    for (const Row r : {Row{1, kStatusNormal, kRapid, true}, Row{1, kStatusNormal, kRapid | kFire, false},
                        Row{1, kStatusBomb, kRapid, false}, Row{4, kStatusBomb, kRapid, true},
                        Row{1, kStatusCharge, kRapid, true}, Row{1, kStatusChargeOver, kRapid, false},
                        Row{1, kStatusReleased, kRapid, false}}) {
        SCOPED_TRACE(testing::Message() << r.ship << " " << r.status << " " << r.keys);
        PlayerRec& p = Ready(r.ship, 0);
        p.NowStatus = r.status;
        NowFrame2 = 1;
        // The key is given as already held. A cleared bit in KeyOld afterwards therefore shows
        // that JikiRapidFire made a press out of the hold.
        Keys(p, r.keys, r.keys);
        p.ShotTimer = 0;
        JikiRapidFire(&p);
        EXPECT_EQ(p.ShotTimer, r.fires ? 12 : 0);
        EXPECT_EQ((p.KeyOld & kRapid) == 0, r.fires) << "a press";
        if (!r.fires) continue;
        NowFrame2 = 0;
        JikiRapidFire(&p);
        EXPECT_EQ(p.KeyNow & kRapid, 0) << "released on the other frame";
        EXPECT_EQ(p.KeyOld & kRapid, kRapid);
    }
}

TEST_F(ChargeTest, ASetCancelMovesTheBurnToItsEnd) {
    PlayerRec& p = Ready(1, 400);
    p.NowStatus = kStatusCharge;
    p.ChargeHold = 3;
    p.ChargeHold2 = 4;
    JikiRapidFire(&p);
    UsedChargeShot(&p);  // its actor runs
    SetChargeCancel(&p);
    EXPECT_EQ(p.NowStatus, kStatusChargeOver);
    EXPECT_EQ(p.ChargeCancel, 1);
    EXPECT_EQ(p.ChargeHold2, 0);
    EXPECT_EQ(GaugeOf(p), 400) << "the gauge stays";
}

TEST_F(ChargeTest, AChargeRunsItsWholeCourseThroughTheManagers) {
    PlayerRec& p = Ready(1, 400);
    setNMS(p.LivesSlot, 2);
    // The managers also draw, and the animations move the charge from one status to the next, so
    // the pods and sprites have to exist before the first frame.
    SetOptionWork(&p, 0);
    DispJkInit(0);
    DispOpInit(0);
    p.Invincible = 0;
    std::vector<std::uint16_t> course{p.NowStatus};
    std::vector<int> at{0};
    const auto frame = [&](int f, std::uint8_t keys) {
        Key[0] = keys;
        PlayerManager();
        OptionManager();
        // Only changes are recorded, with the frame they came on, so a status that is skipped,
        // repeated or late shows up in one of the two lists.
        if (p.NowStatus != course.back()) {
            course.push_back(p.NowStatus);
            at.push_back(f);
        }
    };
    int f = 1;
    // Fire stays down past frame 14, so the shot goes off while the key is still held. The burn
    // then covers frames 14 to 93, 80 calls for 40 steps at half a step.
    for (; f <= 15; ++f) frame(f, std::uint8_t(kFire));
    for (; f <= 120; ++f) frame(f, 0);
    const std::vector<std::uint16_t> want{kStatusNormal,   kStatusCharging, kStatusCharging6,
                                          kStatusReleased, kStatusCharge,   kStatusChargeOver};
    EXPECT_EQ(course, want);
    EXPECT_EQ(at, (std::vector<int>{0, 5, 7, 13, 14, 93})) << "delay 4, gather 3, spread 6, release, 80 burning";
    EXPECT_EQ(starVal[kStarCharges], 1);
    EXPECT_EQ(p.JikiFlags & 0x4000, 0x4000) << "the attack runs";
    // No attack script is run by this loop, so its last act is done by hand. The next frame must
    // return the ship to normal and use up the SeqDone mark.
    AddNowStatus(&p, kStatusAttackOver);  // as the attack script does at its end
    p.SeqDone[0] = 1;
    frame(f, 0);
    EXPECT_EQ(p.NowStatus, kStatusNormal);
    EXPECT_EQ(p.SeqDone[0], 0);
    EXPECT_EQ(p.ChargeCancel, 0);
}

}  // namespace
