/*
 * Runs the boot of each copy and compares the memory it leaves with fixed expected values: the
 * 32-byte register block at SysReg_Addr + 224, the 0xFF fill, the sprite header records and the
 * hi-score tables. MapVer picks the copy that Boot() starts, while other tests call one copy's
 * set-up directly. The results live in globals, so several tests first plant values that differ
 * from the expected ones, which tells a real write from a leftover.
 */
#include "arcade/game/boot.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "arcade/actv.h"
#include "arcade/assert_log.h"
#include "arcade/boot_state.h"
#include "arcade/game/machine.h"
#include "arcade/game_state.h"
#include "arcade/key.h"
#include "arcade/settings.h"
#include "arcade/sprite/vdcatb.h"
#include "arcade/string/string.h"
#include "arcade/vram.h"
#include "support/arcade_engine.h"

namespace {

using testing_support::ArcadeEngineTest;

class BootTest : public ArcadeEngineTest {};

// Joins four bytes with the lowest first, so F0 03 F0 03 reads as 0x03F003F0 whatever the host's
// byte order. The cast comes before the shift because a byte promoted to int could overflow at <<
// 24.
std::uint32_t word(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

// Looks at the first 0x4000 bytes and gives up at the first mismatch; the buffer must be at least
// that long.
bool filled(const std::uint8_t* p, std::uint8_t v) {
    for (std::size_t i = 0; i < 0x4000; ++i)
        if (p[i] != v) return false;
    return true;
}

// Index n stands for SysReg_Addr[224 + n]. The eleven bytes of from8 land on 8 to 18, and bytes
// not named here stay 0. The r[8] line must follow the copy, which first puts 0x35 there.
std::array<std::uint8_t, 32> registers(std::uint8_t byte18) {
    std::array<std::uint8_t, 32> r{};
    const std::uint8_t from8[] = {0x35, 0x67, 0x20, 0x87, 0x0F, 0x10, 0x20, 0x38, 0x00, 0xAA, byte18};
    std::memcpy(r.data() + 8, from8, sizeof from8);
    r[8] = 0x13;   // the object resets after the video set-up put the sprite groups' priorities there
    r[19] = 0x55;  // not written: keeps what the test put there
    r[20] = 0x83;
    r[21] = 0xFF;
    r[22] = 0x55;
    r[23] = 0x0E;
    r[28] = 0x08;
    return r;
}

// Each copy resets its background layers right after the video set-up: the
// layers' init bit and their first tile banks.
std::array<std::uint8_t, 32> withLayerReset(std::array<std::uint8_t, 32> r) {
    // Or-ing keeps the other bits: 0x87 becomes 0xC7.
    r[11] |= 0x40;
    const std::uint8_t banks[] = {10, 12, 14, 16};
    std::memcpy(r.data() + 24, banks, sizeof banks);
    return r;
}

struct BootRow {
    int mapVer;
    std::uint8_t byte18;
    int filledCopy;
    // Compared as an address, not by content; the row for copy 3 expects copy 2's table.
    const std::uint16_t* zoomTable;
};

TEST_F(BootTest, OnlyThePlayedCopySetsUpTheVideo) {
    const BootRow rows[] = {
        {2, 0x30, 2, ConstTable_2_.data()},
        {3, 0x20, 3, ConstTable_2_.data()},
        {4, 0x20, 4, ConstTable_4_.data()},
    };
    for (const BootRow& row : rows) {
        SCOPED_TRACE(row.mapVer);
        // Each pass needs zeroed buffers: the pass for copy 2 fills VDCPlt_Addr_2_ with 0xFF, and
        // the next one expects it to be 0.
        VdcMemoryAlloc();
        VDCConst_Addr = ConstTable_2_.data();
        SysReg_Addr[224 + 19] = 0x55;
        SysReg_Addr[224 + 22] = 0x55;
        MapVer = row.mapVer;
        Boot();

        std::array<std::uint8_t, 32> block;
        std::memcpy(block.data(), SysReg_Addr + 224, 32);
        const auto expected = registers(row.byte18);
        auto layered = withLayerReset(expected);
        if (row.mapVer == 2) layered[30] = layered[31] = 0x11;  // copy 2's boot shows all its layers
        EXPECT_EQ(block, layered);
        EXPECT_EQ(filled(VDCPlt_Addr_2_, 0xFF), row.filledCopy == 2);
        EXPECT_EQ(filled(VDCPlt_Addr_3_, 0xFF), row.filledCopy == 3);
        EXPECT_EQ(filled(VDCPlt_Addr_4_, 0xFF), row.filledCopy == 4);
        EXPECT_TRUE(filled(row.filledCopy == 2 ? VDCPlt_Addr_3_ : VDCPlt_Addr_2_, 0))
            << "other copies untouched";
        EXPECT_EQ(word(VDCAtb_Addr + kVdcPrtOffset), 0x40000000u);
        EXPECT_EQ(VDCConst_Addr, row.zoomTable);
    }
}

TEST_F(BootTest, HeaderRecordsOfTheVideoSetUps) {
    struct Row {
        void (*init)();
        std::uint32_t word0;
    };
    const Row rows[] = {{VDC_Init_2_, 0x03F003F0}, {VDC_Init_4_, 0xFFF023F0}};
    for (const Row& row : rows) {
        // Covers both 16-byte records, so a byte skipped in the words compared below shows as
        // 0x77. The last four bytes of each record are not compared.
        std::memset(VDCAtb_Addr, 0x77, 32);
        Atb_Cnt = 9;
        row.init();
        for (int n = 0; n < 2; ++n) {
            const std::uint8_t* rec = VDCAtb_Addr + 16 * n;
            EXPECT_EQ(word(rec), row.word0);
            EXPECT_EQ(word(rec + 4), 0x3F003F00u);
            EXPECT_EQ(word(rec + 8), 0u);
        }
        EXPECT_EQ(Atb_Cnt, 2);
    }
    EXPECT_EQ(VDCConst_Addr, ConstTable_4_.data());
}

TEST_F(BootTest, ScreenFlipTurnsCopy2sRegisterByte14) {
    EEPROM_Setting_2_[kSettingScreen] = 1;
    VDC_Init_2_();
    EXPECT_EQ(SysReg_Addr[224 + 14], 0xE0);
    // The second set-up must bring 0x20 back, which shows that the byte is written afresh and not
    // or-ed onto 0xE0.
    EEPROM_Setting_2_[kSettingScreen] = 0;
    VDC_Init_2_();
    EXPECT_EQ(SysReg_Addr[224 + 14], 0x20);
}

TEST_F(BootTest, TheBootLeavesTheEngineStoppedWithItsDefaults) {
    static const ActvDesc desc{[] {}, nullptr, nullptr, nullptr};
    ActvInit();
    ASSERT_NE(Summon_2_(&desc, nullptr), nullptr);
    Key[0] = 0x0E;  // the debug keys held: copy 4's boot clears the permission all the same
    // Out of line with the default table: entry 3 must come back as 15000 - 3 * 1000 = 12000.
    HiScorePoint_2_[3] = 1;
    SystemMode = 1;

    GameMain_2_();

    EXPECT_EQ(SystemMode, 0);
    EXPECT_EQ(National, 1);
    EXPECT_EQ(DebugOk, 0);
    EXPECT_EQ(KanjiCrOff, 19);
    EXPECT_EQ(KanjiCrOff_4_, 19);
    EXPECT_EQ(ActvCnt_2_, 0);
    EXPECT_EQ(ActivityTop_2_, nullptr);
    for (int s = 0; s < kActvSlots; ++s) EXPECT_EQ(ActvBlank[s].serial, 0) << "slot " << s;

    const std::uint8_t ships_4_[kHiScores] = {1, 2, 3, 4, 5, 1, 2, 3, 4, 5};
    for (int i = 0; i < kHiScores; ++i) {
        const std::uint32_t points = 15000u - 1000u * std::uint32_t(i);
        EXPECT_EQ(HiScorePoint_2_[i], points);
        EXPECT_EQ(HiScorePoint_4_[i], points);
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(HiScoreName_2_[i][c], 30);
            EXPECT_EQ(HiScoreName_4_[i][c], 30);
        }
        EXPECT_EQ(HiScoreChar_2_[i], 1);
        EXPECT_EQ(HiScoreChar_4_[i], ships_4_[i]);
        EXPECT_EQ(HiScoreStage_2_[i], 0);
        EXPECT_EQ(HiScoreStage_4_[i], 0);
    }
}

TEST_F(BootTest, HiScoreResetsKeepTheFourthNameByte) {
    // A marker just past the three name letters that the reset writes.
    HiScoreName_4_[2][3] = 9;
    HiScorePoint_4_[2] = 5;
    HiScoreChar_4_[2] = 0;
    Hi_Score_4_();
    EXPECT_EQ(HiScorePoint_4_[2], 13000u);
    EXPECT_EQ(HiScoreChar_4_[2], 3);
    EXPECT_EQ(HiScoreName_4_[2][3], 9);
}

TEST_F(BootTest, AStoppedEngineReportsAndDoesNothing) {
    Boot();
    // Neither 0 nor 1: the first call reports it and falls back to 0, the second finds 0 and stays
    // there.
    SystemMode = 2;
    MainLoop_2_();
    EXPECT_EQ(SystemMode, 0);
    EXPECT_TRUE(AssertLogHas("Unknown SystemMode"));
    EXPECT_EQ(GameFunc_2_, nullptr) << "the machine never ran";
    MainLoop_2_();
    EXPECT_EQ(SystemMode, 0);
}

TEST(BootHooks, DevelopmentHooksAnswerTheirFixedValues) {
    EXPECT_EQ(BreakPointCheck_2_(), 0);
    EXPECT_EQ(BreakPointCheck_4_(), 0);
    EXPECT_EQ(DebugLoop_2_(), 3);
}

}  // namespace
