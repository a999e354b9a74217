/*
 * Checks how a fire command becomes bullets: which commands are refused, where the bullets start,
 * and what angle, speed and picture they get. A command is built with cmd(), changed in a few
 * fields and sent to one of the three copies; the result is 1 or 0, and the bullets are read from
 * the stack. The stage bytes, skill values, players and NowActv are inputs as well, so tests set
 * them before firing. FireManagerInit between cases empties the pool and restarts the quota
 * counters.
 */
#include <gtest/gtest.h>

#include "arcade/fire/fire_fixture.h"
#include "arcade/game/flow_4.h"
#include "arcade/math.h"
#include "arcade/seq/seq_actv.h"

namespace {

using testing_support::FireCmd;

class FireSpawnTest : public testing_support::FireTest {};

TEST_F(FireSpawnTest, EmptyPatternPlaysItsSoundAndFullPoolStopsAPattern) {
    FireCmd c = cmd(3);
    c.count = 0;
    c.cls = 1;  // sound 376
    // The stamp is set one frame back, so that the sound playing in this frame can be seen as a
    // change.
    EffectFrameTable[376] = std::int16_t(EffectFrame - 1);
    EXPECT_EQ(fire3(c), 1);
    EXPECT_EQ(FireBlankPtr, 0);
    EXPECT_EQ(EffectFrameTable[376], EffectFrame);

    c.count = 200;
    c.cls = 0;
    EXPECT_EQ(fire3(c), 1);
    // A pattern that runs out of slots returns 0, yet the bullets made up to then stay: 200 + 184
    // fill the pool.
    EXPECT_EQ(fire3(c), 0);  // 184 more fit
    EXPECT_EQ(FireBlankPtr, kFireSlots);
    EXPECT_EQ(FireAwake(), kFireNone);
}

// The counter runs through groups of divisor bullets, and the first threshold bullets of each
// group pass. With 3 and 2, bullets 3 and 6 are dropped. A divisor of 0 makes no groups, so only
// the first 5 pass. A threshold of 0 lets none pass, and the pattern still returns 1.
TEST_F(FireSpawnTest, QuotaDropsByDivisorAndThresholdAndLeavesGaps) {
    struct Case {
        std::int8_t divisor, threshold;
        std::vector<int> passed;  // of bullets 1..6 on the counter
    };
    for (const Case& q : {Case{3, 2, {1, 2, 4, 5}}, Case{0, 5, {1, 2, 3, 4, 5}}, Case{2, 0, {}}}) {
        FireManagerInit();
        setStep8(kStepFireDivisor + 0, q.divisor);
        setStep8(kStepFireThreshold + 0, q.threshold);
        FireCmd c = cmd(3);
        c.count = 6;
        c.spread = 10;
        c.aim = 0x0200 + 100;
        EXPECT_EQ(fire3(c), 1);
        ASSERT_EQ(FireBlankPtr, int(q.passed.size()));
        for (int i = 0; i < FireBlankPtr; ++i) {
            // Bullet k flies at 75 + 10 (k - 1): the dropped ones leave gaps.
            EXPECT_EQ(live(i).angle, 75 + 10 * (q.passed[i] - 1)) << int(q.divisor) << "/" << int(q.threshold);
        }
    }
    // A single bullet's quota is taken before anything else: refused.
    FireManagerInit();
    setStep8(kStepFireThreshold + 0, 0);
    EXPECT_EQ(fire3(cmd(3)), 0);
    // The refused bullet is counted all the same.
    EXPECT_EQ(FireControl[0], 1u);
    // The boss phase selects the second row.
    gameInfo[kGameInfoBossPhase] = 1;
    EXPECT_EQ(fire3(cmd(3)), 1);
}

// The field runs from 0 to 224 in x and 0 to 320 in y, ends included, and is the same for the
// three copies.
TEST_F(FireSpawnTest, OriginsOutsideTheFieldAreRefused) {
    struct Case {
        std::int16_t x, y;
        int result;
    };
    for (const Case& o : {Case{0, 320, 1}, Case{224, 0, 1}, Case{0, 321, 0}, Case{-1, 100, 0}, Case{225, 100, 0},
                          Case{100, -1, 0}}) {
        FireCmd c = cmd(3);
        c.x = o.x, c.y = o.y;
        EXPECT_EQ(fire3(c), o.result) << o.x << "," << o.y;
        EXPECT_EQ(fire4(c), o.result) << o.x << "," << o.y;
        EXPECT_EQ(fire2(c), o.result) << o.x << "," << o.y;
    }
}

TEST_F(FireSpawnTest, FirstMoveBringsABulletOntoItsOrigin) {
    FireCmd c = cmd(3);
    c.aim = 0x0200 + 64;  // to the right at 1 pixel a frame
    ASSERT_EQ(fire3(c), 1);
    // Copy 3 starts one step behind the origin, so the first pass puts the bullet on it and not
    // past it.
    EXPECT_EQ(px(live(0)), 99);
    frame();
    EXPECT_EQ(px(live(0)), 100);
    EXPECT_EQ(py(live(0)), 100);
    // Copy 2 starts on its origin.
    ASSERT_EQ(fire2(c), 1);
    EXPECT_EQ(px(live(1)), 100);
}

// In mode 2 the command's x and y are no position: they are the spacing of the row and its
// distance ahead of the current actor, turned by the actor's angle.
TEST_F(FireSpawnTest, RotatedRowIsCentredOnTheBasePoint) {
    ActvTask* a = world.spawn(3, kSeqKindPlain, std::size_t(0x8000));
    SeqActv* s = SeqActvOf(a);
    s->x = 100, s->y = 100;
    s->work->angle = 0;  // forward is +y, the lateral step +x
    NowActv = a;
    FireCmd c = cmd(3);
    c.mode = 2;
    c.x = 10;  // lateral spacing
    c.y = 20;  // forward distance
    c.count = 1;
    ASSERT_EQ(fire3(c), 1);
    // The bullets start one step back, so the row stands where it was asked for only after a pass.
    frame();
    EXPECT_EQ(px(live(0)), 90);  // base - s
    EXPECT_EQ(py(live(0)), 120);
    FireManagerInit();
    c.count = 3;
    ASSERT_EQ(fire3(c), 1);
    frame();
    int xs[3] = {px(live(0)), px(live(1)), px(live(2))};
    // Only the places matter here, not the order in which the row is filled.
    std::sort(std::begin(xs), std::end(xs));
    EXPECT_EQ(xs[0], 90);
    EXPECT_EQ(xs[1], 100);
    EXPECT_EQ(xs[2], 110);
    NowActv = nullptr;
}

// Two bullets with spread -5 around 64: floor(-2.5) is -3, so the first is at 67 and the second at
// 62. Rounding toward zero would give 66 and 61.
TEST_F(FireSpawnTest, ANegativeOddSpreadStartsHalfAStepPastTheAim) {
    // The first angle is aim - floor((n - 1) x spread / 2), in both copies
    // with a signed spread.
    struct Case {
        std::uint8_t count;
        std::int8_t spread;
        std::vector<int> angles;
    };
    const Case cases[] = {
        {2, -5, {67, 62}},
        {2, 5, {62, 67}},
        {3, -5, {69, 64, 59}},
        {4, -3, {69, 66, 63, 60}},
        {2, -1, {65, 64}},
    };
    for (const Case& k : cases) {
        for (int copy : {3, 4}) {
            FireManagerInit();
            FireCmd c = cmd(copy);
            c.count = k.count;
            c.spread = k.spread;
            c.aim = 0x0200 + 64;
            ASSERT_EQ(copy == 3 ? fire3(c) : fire4(c), 1);
            ASSERT_EQ(FireBlankPtr, int(k.angles.size()));
            for (int i = 0; i < FireBlankPtr; ++i) {
                EXPECT_EQ(live(i).angle, k.angles[std::size_t(i)])
                    << "copy " << copy << " n " << int(k.count) << " spread " << int(k.spread) << " bullet " << i;
            }
        }
    }
}

// The same rounding as for the spread, applied to the places in a row. Rounding toward zero would
// put the bullets at 102 and 97.
TEST_F(FireSpawnTest, ARotatedRowWithANegativeOddStepRoundsDown) {
    ActvTask* a = world.spawn(3, kSeqKindPlain, std::size_t(0x8000));
    SeqActv* s = SeqActvOf(a);
    s->x = 100, s->y = 100;
    s->work->angle = 0;  // the lateral step along +x
    NowActv = a;
    FireCmd c = cmd(3);
    c.mode = 2;
    c.x = -5;  // a step of -5 pixels
    c.y = 0;
    c.count = 2;
    ASSERT_EQ(fire3(c), 1);
    frame();
    // base - floor(-5 / 2) = 103, then one step on: 98.
    int xs[2] = {px(live(0)), px(live(1))};
    std::sort(std::begin(xs), std::end(xs));
    EXPECT_EQ(xs[0], 98);
    EXPECT_EQ(xs[1], 103);
    NowActv = nullptr;
}

TEST_F(FireSpawnTest, SkillAndItemSlowEveryFactor) {
    // E = 1.0 x 1000 / 1000; P = 20 + 10 = 30: F = 0.7.
    skillValue[kSkillFireSlow] = 20;
    setNMS(itemOpus, 1 << kOpusFireSlow);
    speed(3, 2 * kOne, 0, 0, 0);
    ASSERT_EQ(fire3(cmd(3)), 1);
    // The expected value is built with the same integer steps: 30 percent of 0x10000 is cut to
    // 19660, so the speed is not exactly 1.4.
    EXPECT_EQ(live(0).speed, DMul(2 * kOne, kOne - (kOne * 30) / 100));
}

// Mode 2 slows down and scales only the limit. Mode 1 speeds up and scales both the acceleration
// and the limit. The starting speed is taken as given in both.
TEST_F(FireSpawnTest, SpeedModesScaleAccelerationOrLimit) {
    // Factor 500 (F = 0.5).
    setStep16(kStepFireFactor, 500);
    speed(3, 2 * kOne, kOne / 4, kOne, 2);
    ASSERT_EQ(fire3(cmd(3)), 1);
    std::vector<std::int32_t> speeds;
    for (int f = 0; f < 8; ++f) {
        // Read before the pass, so the first entry is the speed at the spawn.
        speeds.push_back(live(0).speed);
        frame();
    }
    // Slows by the unscaled 0.25 to the scaled limit 0.5, reached on the seventh frame.
    EXPECT_EQ(speeds, (std::vector<std::int32_t>{2 * kOne, 7 * kOne / 4, 3 * kOne / 2, 5 * kOne / 4, kOne,
                                                 3 * kOne / 4, kOne / 2, kOne / 2}));
    // Once the limit is reached the mode is cleared and the speed stays.
    EXPECT_EQ(live(0).speedMode, 0);

    FireManagerInit();
    speed(3, kOne / 2, kOne / 4, 2 * kOne, 1);
    ASSERT_EQ(fire3(cmd(3)), 1);
    speeds.clear();
    for (int f = 0; f < 6; ++f) {
        speeds.push_back(live(0).speed);
        frame();
    }
    // The acceleration of 0.25 becomes 0.125 and the limit of 2.0 becomes 1.0, reached after four
    // passes.
    EXPECT_EQ(speeds, (std::vector<std::int32_t>{kOne / 2, 5 * kOne / 8, 3 * kOne / 4, 7 * kOne / 8, kOne, kOne}));
}

TEST_F(FireSpawnTest, RankTestSectorsAndHeight) {
    // Player 1 far away; the height test needs y above 110.
    Player1->PlayFlags = kPlayBody;
    Player1->PosX = 0;
    Player1->PosY = 300 << 16;
    for (std::int16_t kind : {1, 2}) {
        std::vector<int> open;
        for (int sector = 0; sector < 32; ++sector) {
            // Starts each sector with an empty pool and fresh counters, so a refusal can only come
            // from the rank test.
            FireManagerInit();
            FireCmd c = cmd(3);
            c.x = 200, c.y = 200;
            // A turn has 256 angles, so 32 sectors are 8 apart, and sector 16 is angle 128.
            c.aim = std::uint16_t(0x0200 + sector * 8);
            if (fire3(c, kind)) open.push_back(sector);
        }
        std::vector<int> want;
        // Both ranges lie evenly around sector 16: five sectors to each side for rank 1 and seven
        // for rank 2.
        for (int s = kind == 2 ? 9 : 11; s <= (kind == 2 ? 23 : 21); ++s) want.push_back(s);
        EXPECT_EQ(open, want) << kind;
    }
    FireCmd c = cmd(3);
    c.x = 200, c.y = 110, c.aim = 0x0200 + 128;
    EXPECT_EQ(fire3(c, 1), 0);
    c.y = 111;
    EXPECT_EQ(fire3(c, 1), 1);
    // Too close to the player.
    c.x = 10, c.y = 290;
    EXPECT_EQ(fire3(c, 1), 0);
    // The same shot with rank 0 goes through, as the distance is not tested then.
    EXPECT_EQ(fire3(c, 0), 1);
}

// The class is checked once for the whole pattern: three bullets give one report, and none of them
// is made.
TEST_F(FireSpawnTest, BadClassesAndRegistersAreRefusedWithAReport) {
    struct Case {
        int copy;
        std::int16_t cls;
    };
    for (const Case& k : {Case{3, 10}, Case{3, 12}, Case{3, -1}, Case{4, 7}, Case{2, 3}}) {
        AssertLogClear();
        FireCmd c = cmd(k.copy);
        c.cls = k.cls;
        c.count = 3;
        const int r = k.copy == 3 ? fire3(c) : k.copy == 4 ? fire4(c) : fire2(c);
        EXPECT_EQ(r, 0);
        EXPECT_EQ(FireBlankPtr, 0);
        EXPECT_EQ(AssertLogCount(), 1) << k.copy << " class " << k.cls;
    }
    FireCmd c = cmd(3);
    // From here on the register numbers are out of range, first as the source of the position and
    // then as the source of the aim.
    c.mode = 3;
    c.x = 24;
    EXPECT_EQ(fire3(c), 0);
    c.mode = 1;
    c.aim = 0x0500 + 30;
    EXPECT_EQ(fire3(c), 0);
    EXPECT_EQ(fire4(c), 0);
    FireCmd c2 = cmd(2);
    c2.mode = 2;
    c2.aim = 0x0300 + 24;
    EXPECT_EQ(fire2(c2), 0);
    EXPECT_TRUE(AssertLogHas("Too big LocalNo"));
    EXPECT_EQ(FireBlankPtr, 0);
}

// Each condition is cleared again before the next is set, so every refusal has one cause. The game
// mode of copy 4 does not stop copy 3.
TEST_F(FireSpawnTest, RefusalsOfSkipsBattleEndAndCopy4Mode) {
    enemyZakoSkip = 1;
    EXPECT_EQ(fire3(cmd(3)), 0);
    enemyZakoSkip = 0;
    BattleEnd = 1;
    EXPECT_EQ(fire4(cmd(4)), 0);
    BattleEnd = 0;
    NowGameMode_4_ = 7;
    EXPECT_EQ(fire4(cmd(4)), 0);
    EXPECT_EQ(fire3(cmd(3)), 1);
    NowGameMode_4_ = 0;
    EXPECT_EQ(FireBlankPtr, 1);
}

// Sets cover part of the turn, and the rest is reached by mirroring. They change halfway between
// multiples of 8: angle 4 is already set 1, and 252 is back at set 0.
TEST_F(FireSpawnTest, DirectionalSetsAndFlips) {
    struct Case {
        std::uint16_t angle;
        int set8;
        std::uint16_t flip;
    };
    for (const Case& d : {Case{0, 0, 0}, Case{4, 1, 0}, Case{60, 8, 0x0080}, Case{64, 8, 0x0080}, Case{124, 0, 0x8080},
                          Case{132, 1, 0x8080}, Case{196, 7, 0x8000}, Case{252, 0, 0}}) {
        // Starts with all bits set, so that a flip of 0 shows that the function wrote it.
        std::uint16_t flip = 0xFFFF;
        EXPECT_EQ(AnmAngleSelect8_4_(d.angle, &flip), d.set8) << d.angle;
        EXPECT_EQ(flip, d.flip) << d.angle;
    }
    std::uint16_t flip = 0;
    EXPECT_EQ(AnmAngleSelect16_4_(62, &flip), 16);
    EXPECT_EQ(flip, 0x0080);
    // A copy-4 class-4 bullet at angle 64 uses set 8 of 8 frames.
    FireCmd c = cmd(4);
    c.cls = 4;
    c.aim = 0x0200 + 64;
    ASSERT_EQ(fire4(c), 1);
    // The class table starts at 4 x 120 records, and set 8 begins 8 x 8 = 64 records further on.
    EXPECT_EQ(live(0).frameTable - world.at(4, kFramesAt + 4 * 120 * kFireFrameSize), 8 * 8 * kFireFrameSize);
    EXPECT_EQ(live(0).flip4, 0x0080);
    EXPECT_EQ(live(0).sizeClass, 6);
}

TEST_F(FireSpawnTest, Copy2AimsAndGroups) {
    Player2->PlayFlags = kPlayBody;
    Player2->PosX = 100 << 16;
    Player2->PosY = 300 << 16;
    FireCmd c = cmd(2);
    // The player is at the same x as the origin and 200 further in y, which is angle 0.
    c.aim = 0x0500;  // toward player 2: straight up
    c.cls = 0;
    ASSERT_EQ(fire2(c), 1);
    EXPECT_EQ(live(0).angle, 0);
    EXPECT_EQ(live(0).group, 3);
    EXPECT_EQ(live(0).frames, 9);
    c.aim = 0x0600;
    c.cls = 2;
    ASSERT_EQ(fire2(c), 1);
    // An unknown aim mode, or an unknown source mode as below, is reported, but the bullet is
    // still fired.
    EXPECT_TRUE(AssertLogHas("Illegal Destination Mode"));
    EXPECT_EQ(live(1).group, 1);
    c.mode = 7;
    c.aim = 0;
    ASSERT_EQ(fire2(c), 1);
    EXPECT_TRUE(AssertLogHas("Illegal Source Mode"));
    // Unsigned spread: 3 bullets 200 apart around 0.
    FireManagerInit();
    c.mode = 1;
    c.count = 3;
    c.spread = std::int8_t(200);
    ASSERT_EQ(fire2(c), 1);
    // The first angle is 0 - 400 / 2 = -200, which wraps to 56.
    EXPECT_EQ(live(0).angle, (0 - 200) & 0xFF);
    EXPECT_EQ(live(1).angle, 0);
    EXPECT_EQ(live(2).angle, 200);
}

}  // namespace
