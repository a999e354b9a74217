// Copy 3's script functions and the mechanisms the copies share.
#include <cstring>
#include <string>
#include <vector>

#include "arcade/anmobj/anmobj.h"
#include "arcade/math.h"
#include "arcade/seq/seq_work.h"
#include "arcade/seq/seqcode.h"
#include "arcade/star_val.h"
#include "arcade/vram.h"
#include "func_fixture.h"
#include "support/seq_asm.h"

namespace func_test {
namespace {

// Turning over time: (start, target, frames) -> the angle after each frame.
struct Turn {
    int start, target, frames;
    // The last entry repeats the target: it stands for the extra frame in which the task ends and
    // the hold is released.
    std::vector<std::uint8_t> angles;  // low bytes, one per frame
};

TEST_F(FuncTest, TraceDirectionTurnsTheShortWayAndEndsOneFrameAfterItsSteps) {
    // In the last case the turn is 256 - 250 = 6 over 2 frames, 3 a frame: 253, then 256, whose
    // low byte is 0.
    const Turn cases[] = {
        {10, 250, 4, {6, 2, 254, 250, 250}},         // negative by 16, 4 a frame
        {250, 10, 4, {190, 130, 70, 10, 10}},        // negative by 240: d < 0
        {250, 0, 2, {253, 0, 0}},                    // 0 taken as 256: positive by 6
    };
    for (const Turn& c : cases) {
        // Packs both angles into one readable number, so 10250 in a failure message means from 10
        // to 250.
        SCOPED_TRACE(c.start * 1000 + c.target);
        W(3)->angle = std::uint16_t(c.start);
        W(3)->speed = 0x10000;
        EXPECT_EQ(FncTraceDirection(arg(c.target, c.frames)), 0);
        EXPECT_TRUE(W(3)->flags & kSeqHold);
        for (std::size_t i = 0; i < c.angles.size(); ++i) {
            frame();
            EXPECT_EQ(W(3)->angle & 0xFF, c.angles[i]) << "frame " << i + 1;
            // The hold must last through every turning frame and drop only with the final entry;
            // released earlier, the script would go on during the turn.
            EXPECT_EQ((W(3)->flags & kSeqHold) != 0, i + 1 < c.angles.size()) << "frame " << i + 1;
        }
        // The cases share one actor, so a task left over from one case would keep turning the
        // angle in the next.
        EXPECT_EQ(ActvChkTask(actors[1], TskTraceAngle), nullptr);
    }
    // The 16-bit field holds the signed-byte sum: 10 - 16 is -6.
    W(3)->angle = 10;
    // With one frame the whole step of -16 is taken at once; the second frame() lets the task end.
    FncTraceDirection(arg(250, 1));
    frame();
    frame();
    EXPECT_EQ(W(3)->angle, 0xFFFA);
}

TEST_F(FuncTest, TraceDirectionDoesNothingForNoFramesOrTheSameAngle) {
    W(3)->angle = 40;
    FncTraceDirection(arg(40, 5));
    FncTraceDirection(arg(80, 0));
    EXPECT_FALSE(W(3)->flags & kSeqHold);
    EXPECT_EQ(ActvChkTask(actors[1], TskTraceAngle), nullptr);
    // The register form also releases a hold when its frames are 0.
    W(3)->flags |= kSeqHold;
    // The register holds the same packed word as the direct argument, with the angle in the high
    // half and the frames in the low half.
    R(3)[5] = std::int32_t(arg(80, 0));
    FncWorkDirection(5);
    EXPECT_FALSE(W(3)->flags & kSeqHold);
}

TEST_F(FuncTest, RateCalcDividesTheHighHalfBySignedByteAndWraps) {
    // The argument packs the dividend in the high half, then the divisor byte, then the register
    // number: 5 * 65536 / 2 = 163840 goes to register 3.
    FncRateCalc(std::int32_t(5u << 16 | 2u << 8 | 3u));
    EXPECT_EQ(R(3)[3], 163840);
    // A stale value shows that a zero divisor stores 0 rather than leaving the register untouched.
    R(3)[3] = 7;
    FncRateCalc(std::int32_t(5u << 16 | 0u << 8 | 3u));
    EXPECT_EQ(R(3)[3], 0);
    // 0x80000000 / -1 is the one quotient that does not fit: it wraps.
    FncRateCalc(std::int32_t(0x8000FF03u));
    // The dividend is -32768 * 65536 = -2^31 and the byte 0xFF is -1. The true quotient 2^31 is
    // one more than a signed 32-bit integer holds.
    EXPECT_EQ(R(3)[3], std::int32_t(0x80000000u));
    // Copy 2's divisor byte is unsigned: 0xFF is 255.
    FncRateCalc_2_(std::int32_t(0x00FFFF04u));
    // 255 * 65536 / 255 = 65536; read as signed, the divisor would be -1 and the result negative.
    EXPECT_EQ(R(2)[4], (0xFF << 16) / 255);
}

TEST_F(FuncTest, CalcLengthWrapsTwoSquaresOfTheLargestDifference) {
    S(3)->x = 0;
    S(3)->y = 0;
    // Registers 4 and 5 hold the point to measure to, and the result goes to register 0. With the
    // actor at the origin each coordinate is itself the difference.
    R(3)[4] = 32768;  // -32768 as a 16-bit difference
    R(3)[5] = 32768;
    FncCalcLength(arg(0, 4));
    EXPECT_EQ(R(3)[0], std::int32_t(0x80000000u));  // 2 x 2^30 wraps in 32 bits
    R(3)[5] = 0;
    FncCalcLength(arg(0, 4));
    EXPECT_EQ(R(3)[0], 1 << 30);
}

TEST_F(FuncTest, AddPointsKeepsTheLastTwoDigitsAtTheCap) {
    std::uint8_t* dt = world.image(3).data() + kData;
    // The enemy's points are a big-endian 16-bit word at offset 24 of its data.
    dt[24] = 1000 >> 8;
    dt[25] = 1000 & 0xFF;
    S(3)->dt = dt;
    S(3)->deathMode = kSeqDeathDestroyed;
    S(3)->scoreMul = 1;
    S(3)->large = 1;
    setNMS(Player1->LivesSlot, 2);
    // Adding 1000 would pass eight digits, so the score stops at 999999 hundreds and keeps its own
    // last two digits, 50. The capped score therefore equals the starting one.
    setNMS(Player1->ScoreSlot, 99999950);
    FncAddPointsCore(0);
    EXPECT_EQ(getNMS(Player1->ScoreSlot), 99999950);
    setNMS(Player1->ScoreSlot, 1234);
    FncAddPointsCore(0);
    EXPECT_EQ(getNMS(Player1->ScoreSlot), 2234);
    // Both calls so far count, including the one whose score was held at the cap.
    EXPECT_EQ(starVal[2], 2);
    EXPECT_EQ(starVal[5], 2);
    // Without lives nothing is added, but the enemy still counts.
    setNMS(Player1->LivesSlot, 0);
    FncAddPointsCore(0);
    EXPECT_EQ(getNMS(Player1->ScoreSlot), 2234);
    EXPECT_EQ(starVal[2], 3);
    // Not destroyed by damage: nothing at all.
    S(3)->deathMode = kSeqDeathTimedOut;
    FncAddPointsCore(0);
    EXPECT_EQ(starVal[2], 3);
}

TEST_F(FuncTest, PanelLinesPrintTheCountAndItsValue) {
    R(3)[0] = 0;  // player 1
    R(3)[1] = 150;
    R(3)[2] = 40;
    // The expected values follow from these counters: 3 lives print as 2, worth 100000 each, and 2
    // bombs print as 2, worth 50000 each.
    setNMS(Player1->LivesSlot, 3);
    setNMS(Player1->BombsSlot, 2);
    FncDispZankiScore(0);
    EXPECT_EQ(R(3)[4], 2);
    EXPECT_EQ(R(3)[3], 200000);
    FncDispBombScore(0);
    EXPECT_EQ(R(3)[4], 2);
    EXPECT_EQ(R(3)[3], 100000);
    // Copy 4: one number, no count.
    R(4)[0] = 0;
    // A marker that must survive, since copy 4's functions write only the value: 3 power at 10000
    // gives 30000, and 3 lives count as 2, giving 20000.
    R(4)[4] = -5;
    setNMS(Player1->PowerSlot, 3);
    FncDispPowScore_4_(0);
    EXPECT_EQ(R(4)[3], 30000);
    EXPECT_EQ(R(4)[4], -5);
    FncDispZankiScore_4_(0);
    EXPECT_EQ(R(4)[3], 20000);
}

TEST_F(FuncTest, NumbersOutsideTheTablesAreReportedAndNothingIsCalled) {
    EXPECT_EQ(GetFunctionProcess(120), nullptr);
    EXPECT_EQ(GetFunctionProcess_4_(81), nullptr);
    EXPECT_EQ(GetFunctionProcess_2_(50), nullptr);
    EXPECT_EQ(AssertLogCount(), 3);
    EXPECT_TRUE(AssertLogHas("ProcessNo overflow"));
    // These lookups pin the function numbers that scripts use; an entry inserted or removed
    // earlier in a table would shift them.
    EXPECT_EQ(GetFunctionProcess(38), FncEnemyLock);
    EXPECT_EQ(GetFunctionProcess_4_(37), FncLockEnemy_4_);
    EXPECT_EQ(GetFunctionProcess_2_(36), FncLILockAngleCalc_2_);
}

TEST_F(FuncTest, AScriptCannotCallALayerHook) {
    SeqCodeTablesFill();
    testing_support::SeqAsm s(world, 3, 0x200);
    // Function 85 is a layer hook and must be refused without stopping the script. The later calls
    // leave the angle in register 3 and the length for selector 0 in register 5, and the long wait
    // keeps the actor alive for the checks.
    s.text("FuncCallCode 85 7\nFuncCallCode 83 0\nFuncCallCode FncAngleGet 3\nFuncCallCode FncGetJkLength 5 0\nwait 1000");
    ASSERT_TRUE(s.finish()) << s.errors();
    W(3)->angle = 77;
    ActvTask* a = SeqWorld::spawn(3, 2, world.at(3, 0x200));
    ASSERT_NE(a, nullptr);
    SeqWorkOf(a, 0)->angle = 77;
    SeqWorkOf(a, 0)->x = SeqWorkOf(a, 0)->y = 100 << 16;
    SeqActvOf(a)->x = SeqActvOf(a)->y = 100;
    AssertLogClear();
    frame();
    EXPECT_TRUE(AssertLogHas("layer hook"));
    EXPECT_EQ(SeqActvOf(a)->Work[3], 77);  // the calls after it ran
    // The query measures from the current actor, so the script's own actor is made current to
    // compute the expected length, and the fixture's actors are put back afterwards.
    NowActv = a;
    PlayerVector v;
    CalcLength(0, v);
    makeCurrent();
    EXPECT_EQ(SeqActvOf(a)->Work[5], v.length);
    EXPECT_EQ(testing_support::SeqAsmFunction(3, "FncEnemyLock"), 38);
    EXPECT_EQ(testing_support::SeqAsmFunction(4, "FncLockEnemy_4_"), 37);
    EXPECT_EQ(testing_support::SeqAsmFunction(4, "FncOrbitEllipse"), -1);
    EXPECT_TRUE(FncIsLayerHook(85));
    EXPECT_FALSE(FncIsLayerHook(83));
    EXPECT_TRUE(FncIsLayerHook_2_(45));
    EXPECT_FALSE(FncIsLayerHook_2_(44));
}

TEST_F(FuncTest, ShadeRegSetWritesOnlyTheThirtyTwoVideoRegisters) {
    ASSERT_NE(SysReg_Addr, nullptr);
    FncShadeRegSet(arg(5, 0x33));
    // The video registers are the 32 bytes from offset 224, so register 31 is the byte at 255.
    EXPECT_EQ(SysReg_Addr[224 + 5], 0x33);
    R(3)[2] = 0x1A7;
    // The top bit of the value makes its low bits a register number: 0x8002 takes the value from
    // register 2, and only the low byte of 0x1A7 is written.
    FncShadeRegSet(arg(31, 0x8002));
    EXPECT_EQ(SysReg_Addr[255], 0xA7);
    std::uint8_t before[kSysRegSize];
    std::memcpy(before, SysReg_Addr, kSysRegSize);
    AssertLogClear();
    // Register 40 would land at offset 264 and register -1 at 223, both outside the video
    // registers. Comparing the whole block shows that neither write went anywhere else.
    FncShadeRegSet(arg(40, 0x33));
    FncShadeRegSet_4_(arg(-1, 0x33));
    EXPECT_EQ(std::memcmp(before, SysReg_Addr, kSysRegSize), 0);
    EXPECT_EQ(AssertLogCount(), 2);
}

// Text objects of the copy at a position, their texts.
std::vector<std::string> textsAt(int x, int y) {
    // Returning every match lets a caller's comparison fail on a missing text as well as on a
    // duplicate.
    std::vector<std::string> out;
    for (int n = 0; n < kAnmObjs; ++n) {
        const AnmObjRec3& o = AnmObjBuf[n];
        if (o.state == kAnmText && o.x == x && o.y == y && o.data)
            out.emplace_back(reinterpret_cast<const char*>(o.data));
    }
    return out;
}

TEST_F(FuncTest, DemoLinesStopAtTwentyEightCharacters) {
    std::vector<std::uint8_t>& img = world.image(3);
    // The terminators are appended as single characters because a literal with embedded zeros
    // would be cut at the first one. The copy then uses the string's size, which counts them.
    const std::string lines = std::string(40, 'A') + '\0' + "BB" + '\0' + "CCC" + '\0';
    std::memcpy(img.data() + kData, lines.data(), lines.size());
    FncStgDemoStringInit(0);
    // More than the 45 characters of the three lines, so everything is revealed and register 1
    // becomes 1.
    R(3)[6] = 1000;
    FncStgDemoStringInc(6);
    R(3)[5] = std::int32_t(world.address(3, kData));
    R(3)[1] = 0;
    FncStgDemoString(5);
    EXPECT_TRUE(AssertLogHas("String too long!"));
    EXPECT_EQ(textsAt(24, 62), std::vector<std::string>{std::string(28, 'A')});
    EXPECT_EQ(textsAt(24, 34), std::vector<std::string>{"BB"});
    EXPECT_EQ(textsAt(24, 4), std::vector<std::string>{"CCC"});
    EXPECT_EQ(R(3)[1], 1);
}

TEST_F(FuncTest, DemoTextRevealsTheNewestCharactersZoomed) {
    std::vector<std::uint8_t>& img = world.image(3);
    const std::string lines = std::string("ABCDEFG") + '\0' + '\0' + '\0';
    std::memcpy(img.data() + kData, lines.data(), lines.size());
    FncStgDemoStringInit(0);
    R(3)[6] = 5;  // A, B in the line; C..F revealed, F the newest
    FncStgDemoStringInc(6);
    R(3)[5] = std::int32_t(world.address(3, kData));
    R(3)[1] = 0;
    FncStgDemoString(5);
    EXPECT_EQ(textsAt(24, 62), std::vector<std::string>{"AB"});
    // Indexed by letter from C to F; a letter that was never drawn stays 0 and fails the checks
    // below.
    int zooms[4] = {};
    for (int n = 0; n < kAnmObjs; ++n) {
        const AnmObjRec3& o = AnmObjBuf[n];
        // Keeps only one-character texts of the first line, which skips the finished part "AB".
        if (o.state != kAnmText || o.y != 62 || !o.data || o.data[1] != 0) continue;
        const int c = o.data[0] - 'C';
        if (c >= 0 && c < 4) zooms[c] = o.zoomY;
        EXPECT_EQ(o.palette, 254);
    }
    // The zoom shrinks with age: the oldest of the four revealed letters, C, is at 59 and the
    // newest, F, at 20.
    EXPECT_EQ(zooms[0], 59);
    EXPECT_EQ(zooms[3], 20);
    EXPECT_EQ(R(3)[1], 0);  // not all shown yet
}

TEST_F(FuncTest, AddressesAndNumbersOutsideTheirRangesChangeNothing) {
    const auto* cursor = W(3)->cursor;
    R(3)[2] = std::int32_t(0xFFFFFFF0u);
    FncJumpByWork(2);
    EXPECT_EQ(W(3)->cursor, cursor);
    R(3)[3] = -1;
    FncAngleGet(30);
    FncAngleGet(-1);
    FncInvincible(arg(3, 1));  // R[3] = -1: no player
    FncPrtSet(24);
    FncSetSeqEndFlag(arg(3, 1));
    R(3)[0] = 2;
    // Player 2 is valid here, but flag 3 is past the three flags 0 to 2.
    FncSetSeqEndFlag(arg(0, 3));
    EXPECT_EQ(Player[2].SeqDone[0] + Player[2].SeqDone[1] + Player[2].SeqDone[2], 0);
    // One report for each of the seven refused calls above.
    EXPECT_GE(AssertLogCount(), 7);
    // Registers 0, 2 and 3 keep what the test put there and the rest stay 0, so no refused call
    // stored a result.
    for (int i = 0; i < kSeqLocalWords; ++i) EXPECT_EQ(R(3)[i], i == 2 ? std::int32_t(0xFFFFFFF0u) : i == 3 ? -1 : i == 0 ? 2 : 0) << i;
    // A native address whose table steps leave the image.
    R(3)[0] = 0;
    R(3)[1] = 0;
    R(3)[2] = 0x7FFFFFF;
    R(3)[3] = std::int32_t(world.address(3, kData));
    FncSetStgDemoFace(0);
    EXPECT_TRUE(AssertLogHas("outside the data image"));
}

TEST_F(FuncTest, LockOnKeepsItsEnemyByHandle) {
    ActvTask* enemy = SeqWorld::spawn(3, 1, world.at(3, kScript));
    ASSERT_NE(enemy, nullptr);
    makeCurrent();
    SeqActvOf(enemy)->x = 100;
    SeqActvOf(enemy)->y = 200;
    // An empty list: no enemy.
    R(3)[4] = 9;
    FncEnemyLock(4);
    EXPECT_EQ(R(3)[4], 0);
    SrchOldLstBuf[0] = enemy;
    SrchOldLstCnt = 1;
    FncEnemyLock(4);
    // The handle is the pool index plus one, which leaves 0 free to mean no enemy.
    EXPECT_EQ(R(3)[4], std::int32_t(enemy - ActvBlank) + 1);
    EXPECT_EQ(R(3)[5], 0);
    EXPECT_EQ(R(3)[6], GetAngle(0, 100));
    // Turning toward it by at most 8.
    W(3)->angle = 64;
    W(3)->speed = 0x10000;
    FncTurnToEnemy(arg(8, 4));
    // The enemy is straight along y at (0, 100) from the actor, further from 64 than the limit, so
    // the turn is the full 8: 64 - 8 = 56.
    EXPECT_EQ(W(3)->angle, 56);
    // A handle past the pool names no enemy.
    R(3)[4] = 300;
    FncTurnToEnemy(arg(8, 4));
    EXPECT_EQ(W(3)->angle, 56);
}

TEST_F(FuncTest, OrbitEndsInItsFirstRunWithAZeroSpeedVector) {
    // Phase 64: the point is centre + (radius x, 0).
    std::int32_t* r = R(3);
    // Registers 10 to 15 are the phase, the two radii, the centre and the divisor of the speed.
    // The first point is (120, 100), which is (20, 0) from the actor and gives the angle checked
    // below.
    r[10] = 64;
    r[11] = 20;
    r[12] = 10;
    r[13] = 100;
    r[14] = 100;
    r[15] = 4;
    FncOrbitEllipse(10);
    EXPECT_TRUE(W(3)->flags & kSeqHold);
    EXPECT_EQ(W(3)->angle, GetTrueAngle(20, 0));
    frame();
    EXPECT_EQ(W(3)->vx, 0);
    EXPECT_EQ(W(3)->vy, 0);
    EXPECT_FALSE(W(3)->flags & kSeqHold);
    EXPECT_EQ(ActvChkTask(actors[1], TskOrbitEllipse), nullptr);
    // The one quotient that does not fit, -32768 * 65536 / -1, runs too.
    r[11] = 0;
    // The centre is at x = -32668 and the x radius is 0, so the difference from the actor at 100
    // is exactly -32768.
    r[13] = 100 - 32768;
    r[15] = -1;
    FncOrbitEllipse(10);
    frame();
    EXPECT_EQ(W(3)->vx, 0);
}

TEST_F(FuncTest, PlayerQueriesStoreTheTarget) {
    place(Player1, 112, 116);
    FncGetJkLength(arg(0, 0));
    EXPECT_EQ(R(3)[0], 12 * 12 + 16 * 16);
    EXPECT_EQ(S(3)->target, Player1);
    FncGetJkPosi(arg(1, 0));
    EXPECT_EQ(R(3)[1], 12);
    EXPECT_EQ(R(3)[2], 16);
    // Stores the player's own position, whereas the call before it stored the offset from the
    // actor.
    FncPureJkPosi(arg(3, 0));
    EXPECT_EQ(R(3)[3], 112);
    EXPECT_EQ(R(3)[4], 116);
    // Moving onto a player: only while its run-in timer is -1.
    R(3)[7] = 0;
    FncGetJkPosition2(7);
    // Both positions must move together: the actor's in whole pixels and the layer's in 16.16
    // fixed point.
    EXPECT_EQ(S(3)->x, 112);
    EXPECT_EQ(W(3)->y, 116 << 16);
}

}  // namespace
}  // namespace func_test
