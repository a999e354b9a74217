// The script functions of copies 2 and 4 where they differ from copy 3's.
#include <cstring>

#include "app/sound/sound.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/bg/bg_2.h"
#include "arcade/math.h"
#include "arcade/seq/seq_work.h"
#include "arcade/settings.h"
#include "arcade/vram.h"
#include "func_fixture.h"

namespace func_test {
namespace {

TEST_F(FuncTest, CopyTwoQueryBreaksTiesByItsSelector) {
    PlayerVector v;
    place(Player1, 112, 116);  // 400
    place(Player2, 120, 100);  // 400
    EXPECT_EQ(CalcLength_2_(0, v), Player1);
    EXPECT_EQ(CalcLength_2_(1, v), Player2);
    place(Player2, 120, 101);  // 401: player 2 is the farther
    EXPECT_EQ(CalcLength_2_(0, v), Player1);
    EXPECT_EQ(CalcLength_2_(1, v), Player2);
    EXPECT_EQ(AssertLogCount(), 0);
    // Past 5: reported and taken as 2.
    PlayerVector two;
    PlayerRec* const asTwo = CalcLength_2_(2, two);
    EXPECT_EQ(CalcLength_2_(9, v), asTwo);
    EXPECT_EQ(v.length, two.length);
    EXPECT_TRUE(AssertLogHas("Illegal Get Mode"));
    // Nobody on the field: the fixed point, length 0.
    place(Player1, 0, 0, 0);
    place(Player2, 0, 0, 0);
    EXPECT_EQ(CalcLength_2_(0, v), nullptr);
    EXPECT_EQ(v.length, 0);
    EXPECT_EQ(v.dx, 12);
    EXPECT_EQ(v.dy, -20);
}

TEST_F(FuncTest, CopyFourMeasuresToItsTargetFirst) {
    place(Player1, 130, 100, kPlayInGame);  // off the field
    S(4)->target = Player1;
    FncGetJkLength_4_(arg(0, 6));
    EXPECT_EQ(R(4)[0], 0);  // the fixed point, length 0
    FncGetJkLength_4_(arg(0, 2));
    EXPECT_EQ(R(4)[0], 30 * 30);
    EXPECT_EQ(S(4)->target, Player1);
    // Without a target the query runs and its player becomes the target.
    S(4)->target = nullptr;
    place(Player2, 100, 110);
    FncGetJkPosi_4_(arg(1, 1));
    EXPECT_EQ(S(4)->target, Player2);
    EXPECT_EQ(R(4)[1], 0);
    EXPECT_EQ(R(4)[2], 10);
    EXPECT_EQ(FncGetJkLength_4_(0), 1);
}

// An enemy of copy 2 at the given angle from the actor, in last frame's list.
ActvTask* enemyAtAngle(SeqWorld& world, int angle, int& dx) {
    ActvTask* const e = SeqWorld::spawn(2, 1, world.at(2, kScript));
    for (dx = 0; dx < 200 && (GetAngle_2_(dx, 100) & 0xFF) != angle; ++dx) {
    }
    SeqActvOf(e)->x = std::int16_t(100 + dx);
    SeqActvOf(e)->y = 200;
    SrchOldLstBuf[0] = e;
    SrchOldLstCnt = 1;
    return e;
}

TEST_F(FuncTest, LockAngleTakesTheEnemyWithinOneStepAndSpeedsUp) {
    int dx = 0;
    ActvTask* const e = enemyAtAngle(world, 12, dx);
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(GetAngle_2_(dx, 100) & 0xFF, 12);
    makeCurrent();
    std::int32_t* r = R(2);
    const std::int32_t regs[10] = {0, 0, 10, 100, 4, 16, 10, 105, 3, 50};
    std::memcpy(r, regs, sizeof regs);
    FncLILockAngleCalc_2_(0);
    EXPECT_EQ(r[0], std::int32_t(e - ActvBlank) + 1);
    EXPECT_EQ(r[2], 12);
    EXPECT_EQ(r[3], 105);  // 110 held at the top speed
    // Outside the window it turns by the step and brakes, down to the lowest speed.
    r[2] = 128;
    r[3] = 52;
    FncLILockAngleCalc_2_(0);
    EXPECT_EQ(r[2], 124);
    EXPECT_EQ(r[3], 50);
    // No enemy: the handle clears and the speed rises.
    SrchOldLstCnt = 0;
    r[0] = 0;
    r[3] = 60;
    FncLILockAngleCalc_2_(0);
    EXPECT_EQ(r[0], 0);
    EXPECT_EQ(r[3], 70);
}

std::uint16_t lineWord(int bank, int word) {
    const std::uint8_t* t = VDCAtb_Addr + std::size_t(bank) * kVdcBankSize;
    return std::uint16_t(t[2 * word] << 8 | t[2 * word + 1]);
}

TEST_F(FuncTest, RasterInitWritesTheMirroredLineTable) {
    BgMan_2_[1].regBank = 12;
    FncSt6RasterInit_2_(std::int64_t(reinterpret_cast<std::intptr_t>(&BgMan_2_[1])));
    EXPECT_EQ(RasterPara_2_[0], -11 * 65536);
    EXPECT_EQ(RasterPara_2_[95], std::int32_t(54.3125 * 65536));
    EXPECT_EQ(lineWord(12, 447), 0x000B);
    EXPECT_EQ(lineWord(12, 1), 0x000B);
    EXPECT_EQ(lineWord(12, 257), 0xFFCA);
    EXPECT_EQ(lineWord(12, 191), 0xFFCA);
    EXPECT_EQ(ScrollChase_2_, 11 - 11);  // entry 16: -11 + 11.0
    EXPECT_EQ(FncSt6RasterScroll_2_(std::int64_t(reinterpret_cast<std::intptr_t>(&BgMan_2_[1]))), 1);
    EXPECT_EQ(AssertLogCount(), 0);
}

TEST_F(FuncTest, RasterHooksRefuseTablesOutsideTheTileMemoryAndStrangeRecords) {
    std::vector<std::uint8_t> before(VDCAtb_Addr, VDCAtb_Addr + kVdcAtbSize);
    BgMan_2_[0].regBank = 200;
    const auto record = std::int64_t(reinterpret_cast<std::intptr_t>(&BgMan_2_[0]));
    FncSt6RasterInit_2_(record);
    FncSt6RasterScrollAcc_2_(record);
    FncSt6ScrollChase_2_(record);
    FncSt7RasterScroll_2_(record);
    BgMan_2_[0].regBank = 2;  // the sprite records
    FncSt6RasterScroll_2_(record);
    FncSt6RasterInit_2_(26);  // a script's number, not a record
    EXPECT_EQ(AssertLogCount(), 6);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), VDCAtb_Addr));
}

TEST_F(FuncTest, RasterAccelerationZoomsAndChases) {
    BgMan_2_[0].regBank = 14;
    const auto record = std::int64_t(reinterpret_cast<std::intptr_t>(&BgMan_2_[0]));
    FncSt6RasterInit_2_(record);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(FncSt6RasterScrollAcc_2_(record), 1);
    EXPECT_EQ(ZoomCount_2_, 3);
    EXPECT_EQ(ZoomWork_2_, (1 + 2 + 3) * 2048);
    FncSt6ScrollChase_2_(record);
    EXPECT_EQ(std::int16_t(lineWord(14, 1)), ScrollChase_2_);
    EXPECT_EQ(std::int16_t(lineWord(14, 337)), ScrollChase_2_);
    EXPECT_EQ(AssertLogCount(), 0);
}

TEST_F(FuncTest, CopySpecificSlots) {
    // Copy 2's HP check reports a check value above 1024 and still answers.
    S(2)->HitPoint = 0;
    FncEnemyHpCheck_2_(arg(4, 2000));
    EXPECT_EQ(R(2)[5], 0x7FFFFFFF);
    EXPECT_TRUE(AssertLogHas("Illegal Check Value"));
    S(4)->HitPoint = 0;
    FncEnemyHpCheck_4_(arg(4, 10));
    EXPECT_EQ(R(4)[4], 1);
    EXPECT_EQ(R(4)[5], 0);
    // Copy 2's speeds are unscaled, copy 3's in 1/16 pixels.
    R(2)[0] = R(3)[0] = 3;
    FncSpeedSet_2_(0);
    FncSpeedSet(0);
    EXPECT_EQ(W(2)->speed, 3);
    EXPECT_EQ(W(3)->speed, 3 * 4096);
    // Copy 2's register wait below 1 is refused.
    R(2)[1] = 0;
    W(2)->wait = 9;
    FncWaitByWork_2_(1);
    EXPECT_EQ(W(2)->wait, 9);
    EXPECT_TRUE(AssertLogHas("Wait is Illegal"));
    // Copy 4's erase flags.
    R(4)[0] = 1;
    Player[1].JikiFlags = 0x0002;
    FncPlayerErase_4_(arg(0, 1));
    EXPECT_EQ(Player[1].JikiFlags, 0x8023);
    FncPlayerErase_4_(arg(0, 0));
    EXPECT_EQ(Player[1].JikiFlags, 0x0002);
    // Copy 4's region check has no box.
    Player2->PlayFlags = kPlayPlaying;
    FncRegionCheck_4_(0);
    EXPECT_EQ(R(4)[2], 1);
}

TEST_F(FuncTest, DemoMusicOnlyWithTheDemoSoundSetting) {
    struct Case {
        FncEntry f;
        std::int16_t* setting;
        int tune;
    };
    const Case cases[] = {{FncDemoSound_2_, EEPROM_Setting_2_, 2},
                          {FncDemoSound, EEPROM_Setting, 19},
                          {FncDemoSound_4_, EEPROM_Setting_4_, 42}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tune);
        NowPlayMusic = 255;
        c.setting[kSettingDifficulty] = 0;
        c.f(3);
        EXPECT_EQ(NowPlayMusic, 255);
        c.setting[kSettingDifficulty] = 1;
        c.f(3);
        EXPECT_EQ(NowPlayMusic, c.tune);
        c.setting[kSettingDifficulty] = 0;
    }
    NowPlayMusic = 255;
}

}  // namespace
}  // namespace func_test
