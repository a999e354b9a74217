// The hit-region displays on small boxes, their records read back from the
// sprite memory.
#include "arcade/hit/hit_display.h"

#include <gtest/gtest.h>

#include <vector>

#include "arcade/assert_log.h"
#include "arcade/fire/fire.h"
#include "arcade/fire/fire_reset.h"
#include "arcade/hit/hit.h"
#include "arcade/hit/hit_own_2.h"
#include "arcade/hit/hit_reset.h"
#include "arcade/item/item.h"
#include "arcade/item/item_reset.h"
#include "arcade/shot/shot_reset.h"
#include "arcade/sprite/prt_lists.h"
#include "arcade/sprite/vdcatb.h"
#include "arcade/vram.h"

namespace {

class HitDisplayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        VdcMemoryAlloc();
        reset();
    }
    void TearDown() override {
        reset();
        VdcMemoryFree();
    }
    static void reset() {
        // Records are handed out from 2 in each test, which is why the first box's corners are
        // read back from index 2.
        Atb_Cnt = 2;
        HitPrtCnt_2_ = 0;
        PriorityInit();
        HitManagerInit_2_();
        HitManagerInit();
        HitManagerInit_4_();
        FireManagerInit();
        ItemStateClear();
        ShotManagerInit();
        ShotManagerInit_4_();
        AssertLogClear();
    }
    // A copy-2 record at (x, y), its position words pos_[k].
    void record2(int k, std::int16_t x, std::int16_t y, std::int16_t w, std::int16_t h, std::uint16_t flags) {
        HitRec_2_& r = HitBuf_2_[HitAwake_2_()];
        pos_[k][0] = x, pos_[k][1] = y;
        r.x = {&pos_[k][0], false}, r.y = {&pos_[k][1], false};
        r.w = w, r.h = h;
        r.flags = flags;
    }
    // A shared-layer owner at (x, y) with one area of chain bit `flags`.
    void owner3(int k, bool player, std::int16_t x, std::int16_t y, std::int16_t ox, std::uint8_t w, std::uint8_t h,
                std::uint8_t flags) {
        // The x offset is stored high byte first, so -2 becomes 0xFF, 0xFE.
        std::uint8_t* t = tables_[k];
        t[0] = std::uint8_t(std::uint16_t(ox) >> 8), t[1] = std::uint8_t(ox);
        t[4] = flags, t[5] = w, t[6] = 1, t[7] = h;
        atbs_[k][1] = player ? 1 : 2;
        atbs_[k][5] = kHitTypeEnemy;
        pos_[k][0] = x, pos_[k][1] = y;
        ASSERT_GT(HitAwake(t, atbs_[k], nullptr, &pos_[k][0], &pos_[k][1]), 0);
    }
    static std::vector<VdcAtb> records(int from, int n) {
        std::vector<VdcAtb> r;
        for (int i = 0; i < n; ++i) r.push_back(VdcAtbLoad(from + i));
        return r;
    }
    std::int16_t pos_[8][2] = {};
    std::uint8_t tables_[8][8] = {};
    std::uint8_t atbs_[8][8] = {};
};

// Builds the record expected for one corner. Coordinates keep their low 10 bits, so x -10 becomes
// 1014, and the copy's mark is then ORed into x.
VdcAtb corner(int x, int y, bool mirror, bool low, int colour, std::uint16_t copy) {
    VdcAtb r;
    r.x = std::uint16_t((x & 0x3FF) | copy);
    r.y = std::uint16_t(y & 0x3FF);
    r.sizeX = mirror ? 0x80 : 0;
    r.palette = std::uint8_t(colour);
    r.code = std::uint16_t(low ? kHitCornerLowCode : kHitCornerCode);
    return r;
}

// Corners are 16 pixels wide and high, in the order upper left, upper right, lower left, lower
// right. For the box at (50, 60) sized 40 by 30 the right ones stand at x 50 + 40 - 16 = 74 and
// the low ones at y 60 + 30 - 16 = 74.
TEST_F(HitDisplayTest, Copy2sBoxGivesFourCornersTheRightOnesMirroredAndListed) {
    record2(0, 50, 60, 40, 30, kHitStrike_2_);
    record2(1, -10, 300, 20, 40, kHitStruck_2_);
    record2(2, 0, 0, 16, 16, kHitBody_2_);
    DisplayHit_2_();
    ASSERT_EQ(Atb_Cnt, 14);
    EXPECT_EQ(records(2, 4), (std::vector<VdcAtb>{corner(50, 60, false, false, 32, 0), corner(74, 60, true, false, 32, 0),
                                                  corner(50, 74, false, true, 32, 0), corner(74, 74, true, true, 32, 0)}));
    // Coordinates masked to 10 bits.
    EXPECT_EQ(records(6, 4), (std::vector<VdcAtb>{corner(-10, 300, false, false, 48, 0), corner(-6, 300, true, false, 48, 0),
                                                  corner(-10, 324, false, true, 48, 0), corner(-6, 324, true, true, 48, 0)}));
    EXPECT_EQ(VdcAtbLoad(10).palette, 0);
    ASSERT_EQ(HitPrtCnt_2_, 12);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(Hit_Prt_2_[i], 2 + i);
    EXPECT_EQ(AssertLogCount(), 0);
}

TEST_F(HitDisplayTest, Copy2sDisplayStopsAtTheEndOfItsListWithAReport) {
    for (int k = 0; k < 3; ++k) record2(k, std::int16_t(10 * k), 10, 20, 20, kHitBody_2_);
    // Eight slots are left and three boxes need twelve. The first two fill records 2 to 9, so the
    // last slot changes from its marker to 9; the third box is dropped whole, taking no record and
    // giving one report.
    HitPrtCnt_2_ = kHitPrt_2_ - 8;
    Hit_Prt_2_[kHitPrt_2_ - 1] = 0xBEEF;
    DisplayHit_2_();
    EXPECT_EQ(HitPrtCnt_2_, kHitPrt_2_);
    EXPECT_EQ(Atb_Cnt, 10);
    EXPECT_EQ(Hit_Prt_2_[kHitPrt_2_ - 1], 9);
    EXPECT_TRUE(AssertLogHas("Debug Display Over"));
    EXPECT_EQ(AssertLogCount(), 1);
}

// The boxes are set up as body, damage, attack, but the records come out as attack, damage, body.
// The first attack box spans x 0 to 32 and is cut to start at 4 while its right edge stays, so its
// right corner is at 16. The second spans 0 to 3, lies wholly outside and draws nothing, leaving 3
// * 4 records.
TEST_F(HitDisplayTest, Copy3sDisplayOutlinesTheSharedLayerInItsOrderAtLevel126) {
    owner3(0, false, 150, 150, 0, 32, 32, 4);  // enemy body
    owner3(1, false, 100, 100, 0, 32, 32, 2);  // enemy damage
    owner3(2, true, 0, 100, 0, 32, 32, 1);     // player attack, clipped at x 4
    owner3(3, true, 0, 100, 0, 3, 32, 1);      // player attack left of the field
    DisplayHitManager();
    ASSERT_EQ(Atb_Cnt, 14);
    const std::vector<VdcAtb> got = records(2, 12);
    EXPECT_EQ(got[0].x, 4 | kVdcCopy_3_);
    EXPECT_EQ(got[1].x, (32 - 16) | kVdcCopy_3_);
    EXPECT_EQ(got[0].palette, 32);
    EXPECT_EQ(got[4].x, 100 | kVdcCopy_3_);
    EXPECT_EQ(got[4].palette, 10);
    EXPECT_EQ(got[8].x, 150 | kVdcCopy_3_);
    EXPECT_EQ(got[8].palette, 0);
    EXPECT_EQ(got[5].sizeX, 0x80);
    EXPECT_EQ(got[6].code, kHitCornerLowCode);
    EXPECT_EQ(got[7].code, kHitCornerLowCode);
    EXPECT_EQ(got[5].code, kHitCornerCode);
    // All twelve linked into level 126, newest block first.
    std::vector<int> chain;
    // A link of 0 or less ends the chain, and the size limit stops the walk if the links form a
    // loop.
    for (int r = PriorityTbl[126]; r > 0 && chain.size() < 20; r = AtbLinkTbl[r]) chain.push_back(r);
    EXPECT_EQ(chain.size(), 12u);
    EXPECT_EQ(chain.front(), 10);
}

// Sixty objects of each kind are placed but only 51 get their four records, so the index moves
// from 2 to 2 + 204 = 206. Positions carry 16 fraction bits, hence the shifts, and the first
// bullet at x 20 with an area offset of -2 starts at 18.
TEST_F(HitDisplayTest, AtMost51BulletsAnd51ItemsAreOutlined) {
    for (HitBox& r : FireHitArea_4_) r = {-2, -2, 4, 4};
    for (HitBox& r : ItemHitArea_4_) r = {-4, -4, 8, 8};
    for (int i = 0; i < 60; ++i) {
        FireWork& w = FireBuf[FireBlank[i]];
        w = FireWork{};
        w.copy = 4;
        w.x = (20 + i) << 16, w.y = 100 << 16;
    }
    FireBlankPtr = 60;
    const int next = DisplayHit_4_(2);
    EXPECT_EQ(next, 2 + 4 * 51);
    EXPECT_EQ(Atb_Cnt, 2 + 4 * 51);
    for (int i = 2; i < next; ++i) EXPECT_EQ(VDCPrt_Addr[i], i);
    EXPECT_EQ(VdcAtbLoad(2).palette, 32);
    EXPECT_EQ(VdcAtbLoad(2).x, 18 | kVdcCopy_4_);

    // The bullets are emptied first so that the second count comes from the items alone.
    FireManagerInit();
    Atb_Cnt = 2;
    for (int i = 0; i < 60; ++i) {
        ItemWork& it = ItemBuf[ItemBlank[i]];
        it = ItemWork{};
        it.Copy = 4;
        it.Kind = 1;
        it.PosX = (20 + i) << 16, it.PosY = 2 << 16;
    }
    ItemBlankPtr = 60;
    EXPECT_EQ(DisplayHit_4_(2), 2 + 4 * 51);
    // An item at y 2 covers -2 to 6. The top is cut to 4, but the low corner still stands at 6 -
    // 16 = -10, which is kept as 1014.
    EXPECT_EQ(VdcAtbLoad(2).y, 4) << "items are clipped at the top";
    EXPECT_EQ(VdcAtbLoad(4).y, (6 - 16) & 0x3FF);
}

TEST_F(HitDisplayTest, Copy4sDisplayStopsAtTheSpriteMemoryAndTheListEnd) {
    // Six records are free. The first box takes four; the second finds two, so the index comes
    // back as 44 and Atb_Cnt stays put.
    Atb_Cnt = kVdcAtbRecords - 6;
    EXPECT_EQ(DisplayHitSub_4_(40, 10, 10, 50, 50, 73), 44);
    EXPECT_EQ(VdcAtbLoad(kVdcAtbRecords - 6).palette, 73);
    EXPECT_EQ(DisplayHitSub_4_(44, 10, 10, 50, 50, 73), 44);
    EXPECT_EQ(Atb_Cnt, kVdcAtbRecords - 2);
    EXPECT_TRUE(AssertLogHas("Debug Display Over"));

    // With sprite memory free again only the list can run out: three entries left refuse a box,
    // while exactly four take it.
    Atb_Cnt = 2;
    AssertLogClear();
    EXPECT_EQ(DisplayHitSub_4_(kVdcPrtEntries - 3, 10, 10, 50, 50, 0), kVdcPrtEntries - 3);
    EXPECT_EQ(Atb_Cnt, 2);
    EXPECT_TRUE(AssertLogHas("Debug Display Over"));
    EXPECT_EQ(DisplayHitSub_4_(kVdcPrtEntries - 4, 10, 10, 50, 50, 0), kVdcPrtEntries);
}

TEST_F(HitDisplayTest, Copy3sDisplayStopsAtTheSpriteMemory) {
    owner3(0, false, 100, 100, 0, 32, 32, 2);
    owner3(1, false, 150, 100, 0, 32, 32, 2);
    // Five free records hold one box of four, and the remaining one is too few for the second.
    Atb_Cnt = kVdcAtbRecords - 5;
    DisplayHitManager();
    EXPECT_EQ(Atb_Cnt, kVdcAtbRecords - 1);
    EXPECT_TRUE(AssertLogHas("Debug Display Over"));
}

}  // namespace
