/*
 * Checks the life cycle and layout of the emulated video memory, the zoom tables and the reset of
 * the shade registers. VdcMemoryAlloc sets a group of global region pointers and VdcMemoryFree
 * sets them back to null, so the tests read the pointers again after each call. The zoom table
 * test needs no allocation and so runs without the fixture.
 */
#include "arcade/vram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

class VramTest : public ::testing::Test {
protected:
    // The regions are global, so freeing here as well keeps a test from starting with memory left
    // by an earlier one.
    void SetUp() override { VdcMemoryFree(); }
    void TearDown() override { VdcMemoryFree(); }
};

struct Region {
    const char* name;
    const std::uint8_t* addr;
    std::size_t size;
};

// The regions that start zero-filled, with their exact sizes.
std::vector<Region> zeroedRegions() {
    // The pointers are read when this runs, so the list must be built again after each
    // VdcMemoryAlloc.
    return {{"VDCPlt_Addr_2_", VDCPlt_Addr_2_, 0x10000},
            {"VDCPlt_Addr_3_", VDCPlt_Addr_3_, 0x10000},
            {"VDCPlt_Addr_4_", VDCPlt_Addr_4_, 0x10000},
            {"VDCAtb_Addr", VDCAtb_Addr, 0x40000},
            {"SysReg_Addr", SysReg_Addr, 256}};
}

bool allZero(const std::uint8_t* p, std::size_t n) {
    return std::all_of(p, p + n, [](std::uint8_t b) { return b == 0; });
}

void expectNoRegions() {
    EXPECT_EQ(VDCPlt_Addr_2_, nullptr);
    EXPECT_EQ(VDCPlt_Addr_3_, nullptr);
    EXPECT_EQ(VDCPlt_Addr_4_, nullptr);
    EXPECT_EQ(VDCAtb_Addr, nullptr);
    EXPECT_EQ(VDCPrt_Addr, nullptr);
    EXPECT_EQ(SysReg_Addr, nullptr);
    EXPECT_EQ(VdcZBuffer, nullptr);
}

TEST_F(VramTest, NothingExistsBeforeTheEngineStarts) {
    expectNoRegions();
    VdcMemoryFree();  // freeing nothing is harmless
    EXPECT_EQ(VDCAtb_Addr, nullptr);
}

TEST_F(VramTest, EveryRegionStartsZeroEvenAfterAnEarlierRunDirtiedIt) {
    for (int run = 0; run < 2; ++run) {
        VdcMemoryAlloc();
        for (const Region& r : zeroedRegions()) {
            ASSERT_NE(r.addr, nullptr) << r.name;
            // The whole size is addressable (ASan catches a short region) and zero.
            EXPECT_TRUE(allZero(r.addr, r.size)) << r.name << " run " << run;
            // Dirties the whole region, so that in run 1 memory reused without clearing would show
            // 0xA5.
            std::memset(const_cast<std::uint8_t*>(r.addr), 0xA5, r.size);
        }
        ASSERT_NE(VdcZBuffer, nullptr);
        std::fill(VdcZBuffer, VdcZBuffer + kFrameWidth * kFrameHeight, std::uint16_t{0xFFFF});
        VdcMemoryFree();
    }
}

TEST_F(VramTest, TheSpriteListAndTileMemoryLieInsideTheSpriteMemory) {
    VdcMemoryAlloc();
    EXPECT_EQ(reinterpret_cast<std::uint8_t*>(VDCPrt_Addr), VDCAtb_Addr + 0x3800);
    // The parts join without gaps: the records end where the merged list starts, at 0x3800, and
    // the list ends where the tiles start.
    EXPECT_EQ(kVdcAtbRecords * kVdcAtbRecordSize, kVdcPrtOffset);
    EXPECT_EQ(kVdcPrtOffset + kVdcPrtEntries * 2, kVdcTileOffset);
    EXPECT_EQ(kVdcTileOffset, 8 * kVdcBankSize);
    EXPECT_EQ(kVdcLineOffset, 0x4400u);
    EXPECT_EQ(kZBufferSize, 0x23000u);
}

TEST_F(VramTest, StopFreesEveryRegionAndClearsItsPointer) {
    VdcMemoryAlloc();
    VdcMemoryFree();
    expectNoRegions();
}

TEST_F(VramTest, AStartWithoutAStopHoldsNoMemoryOfTheEarlierRun) {
    // The leak checker of the sanitizer build reports the first run's regions
    // if the second start does not free them.
    VdcMemoryAlloc();
    // If the second start kept the old contents, this 7 would still be there.
    VDCAtb_Addr[5] = 7;
    VdcMemoryAlloc();
    EXPECT_EQ(VDCAtb_Addr[5], 0);
}

TEST(ZoomTableTest, EachEntryIsTheRoundedReciprocalAndAllCopiesAgree) {
    // Entry 0 would be 65536, one more than 16 bits hold, so it is 65535. The others follow the
    // formula: entry 10 is 65536 / 11 = 5957.8, rounded to 5958.
    EXPECT_EQ(ConstTable_2_[0], 65535);
    for (int i = 1; i < kZoomEntries; ++i) {
        const auto want = std::uint16_t(std::lround(65536.0 / (i + 1)));
        ASSERT_EQ(ConstTable_2_[i], want) << i;
    }
    EXPECT_EQ(ConstTable_2_, ConstTable);
    EXPECT_EQ(ConstTable_2_, ConstTable_4_);
    EXPECT_NE(ConstTable_2_.data(), ConstTable_4_.data());  // copy 4's boot switches tables
    EXPECT_EQ(VDCConst_Addr, ConstTable_2_.data());
}

TEST_F(VramTest, ShadeRegInitClearsOnlyTheEightAlphaRegisters) {
    using Fn = void (*)();
    for (Fn init : {Fn(ShadeRegInit_2_), Fn(ShadeRegInit), Fn(ShadeRegInit_4_)}) {
        // From the second pass on, the pass before has left regions allocated, and the call below
        // must run without them.
        VdcMemoryFree();
        init();  // before any allocation: nothing to write, nothing made
        expectNoRegions();
        VdcMemoryAlloc();
        // A nonzero fill tells registers that were cleared from those left alone.
        std::memset(SysReg_Addr, 0x11, kSysRegSize);
        init();
        for (std::size_t i = 0; i < kSysRegSize; ++i) {
            const bool alpha = i >= 224 && i < 232;
            ASSERT_EQ(SysReg_Addr[i], alpha ? 0 : 0x11) << i;
        }
    }
}

}  // namespace
