/*
 * Fills the sprite lists and their counters by hand, runs a merge or skip function, then checks
 * the merged list, the counters left behind and the assert log. The merged list is the first
 * Prt_Cnt entries of VDCPrt_Addr, and the tagged numbers in it show which list an entry came from.
 * Lists, counters and log are globals, so the fixture initialises them before each test.
 */
#include "arcade/sprite/priority_manager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "arcade/anmobj/anmobj.h"
#include "arcade/assert_log.h"
#include "arcade/sprite/prt_lists.h"
#include "arcade/sprite/vdcatb.h"
#include "arcade/vram.h"

namespace {

class PriorityManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        VdcMemoryAlloc();
        AnmObjInit_2_();
        AnmObjInit();
        AnmObjInit_4_();
        PriorityInit();
        HitRegionDisp_2_ = 0;
        Prt_Cnt = 0;
        AssertLogClear();
    }
    void TearDown() override {
        HitRegionDisp_2_ = 0;
        VdcMemoryFree();
    }
};

std::vector<std::uint16_t> merged() {
    return std::vector<std::uint16_t>(VDCPrt_Addr, VDCPrt_Addr + Prt_Cnt);
}

// One record of copy 3 at a level, numbered 700 + level.
void copy3At(int level) {
    // SetPriority files the record number it finds in Atb_Cnt, so the count has to be written
    // first; level 24 then comes out as 724.
    Atb_Cnt = std::uint16_t(700 + level);
    SetPriority(level, 1);
}

// One tagged entry in every list and around every border of copy 3's levels.
void fillEverySource() {
    // Most neighbours end one band and open the next, such as 24 and 25, so a border moved by one
    // puts a tag in the wrong place.
    for (int level :
         {0, 24, 25, 36, 37, 49, 50, 54, 55, 60, 61, 76, 77, 108, 109, 114, 115, 120, 121, 126, 127})
        copy3At(level);
    Atb_Cnt = 2;
    const std::uint16_t normal2[] = {10, 11, 12};
    std::memcpy(Normal_Prt_2_, normal2, sizeof normal2);
    // The two borders cut the list in three: 10 lies below SubInt_2_, 11 between the borders and
    // 12 from JikiInt_2_ up. The merge puts these parts at three separate places.
    SubInt_2_ = 1, JikiInt_2_ = 2, NormalPrtCnt_2_ = 3;
    // Text shares the array with the objects but grows down from the last slot. The counter names
    // the next free slot, so 1022 means one entry, at 1023.
    Normal_Prt_2_[1023] = 13, StringPrtCnt_2_ = 1022;
    const std::uint16_t normal4[] = {20, 21, 22};
    std::memcpy(Normal_Prt_4_, normal4, sizeof normal4);
    SubInt_4_ = 1, JikiInt_4_ = 2, NormalPrtCnt_4_ = 3;
    Normal_Prt_4_[1023] = 23, StringPrtCnt_4_ = 1022;
    Item_Prt_2_[0] = 30, ItemPrtCnt_2_ = 1;
    Item_Prt_2_[39] = 31, ItemUnderPrtCnt_2_ = 38;
    Item_Prt_4_[0] = 40, ItemPrtCnt_4_ = 1;
    Item_Prt_4_[255] = 41, ItemUnderPrtCnt_4_ = 254;
    Sub_Prt_2_[0] = 50, SubPrtCnt_2_ = 1;
    Sub_Prt_2_[1] = 51, TopSubCnt_2_ = 1;
    Sub_Prt_2_[223] = 52, SubUnderPrtCnt_2_ = 222;
    Sub_Prt_4_[0] = 60, SubPrtCnt_4_ = 1;
    Sub_Prt_4_[255] = 61, SubUnderPrtCnt_4_ = 254;
    TopSub_Prt_4_[0] = 62, TopSubCnt_4_ = 1;
    Shot_Prt_2_[0] = 70, ShotPrtCnt_2_ = 1;
    Shot_Prt_2_[255] = 71, ShotUpperPrtCnt_2_ = 254;
    Shot_Prt_4_[0] = 80, ShotPrtCnt_4_ = 1;
    Fire_Prt_4_[0] = 90, FirePrtCnt_4_ = 1;
    Info_Prt_2_[0] = 100, InfoPrtCnt_2_ = 1;
    Info_Prt_4_[0] = 110, InfoPrtCnt_4_ = 1;
    Hit_Prt_2_[0] = 120, HitPrtCnt_2_ = 1;
}

// A list that fills downwards is empty when its counter is at the last index, 39 for 40 slots; one
// that fills upwards is empty at 0. HitPrtCnt_2_ is left to the tests, because its reset depends
// on HitRegionDisp_2_.
void expectCountersReset() {
    EXPECT_EQ(ItemUnderPrtCnt_2_, 39);
    EXPECT_EQ(ItemUnderPrtCnt_4_, 255);
    EXPECT_EQ(SubUnderPrtCnt_2_, 223);
    EXPECT_EQ(SubUnderPrtCnt_4_, 255);
    EXPECT_EQ(ShotUpperPrtCnt_2_, 255);
    EXPECT_EQ(StringPrtCnt_2_, 1023);
    EXPECT_EQ(StringPrtCnt_4_, 1023);
    for (std::uint16_t c :
         {ItemPrtCnt_2_, ItemPrtCnt_4_, SubPrtCnt_2_, TopSubCnt_2_, SubPrtCnt_4_, TopSubCnt_4_, ShotPrtCnt_2_,
          ShotPrtCnt_4_, FirePrtCnt_4_, InfoPrtCnt_2_, InfoPrtCnt_4_})
        EXPECT_EQ(c, 0);
}

TEST_F(PriorityManagerTest, AFrameWithNoSpritesListsTheTwoHeaders) {
    // With the memory preset to 0xFFFF entries, the zeros found after the headers can only come
    // from the merge.
    std::memset(VDCPrt_Addr, 0xFF, kVdcPrtEntries * 2);
    PriorityManager_2_();
    EXPECT_EQ(Prt_Cnt, 2);
    EXPECT_EQ(VDCPrt_Addr[0], 0);
    EXPECT_EQ(VDCPrt_Addr[1], 1);
    for (int i = 2; i < kVdcPrtEntries; ++i) ASSERT_EQ(VDCPrt_Addr[i], 0) << i;  // the list is cleared
    EXPECT_EQ(AssertLogCount(), 0);
}

TEST_F(PriorityManagerTest, TheMergeOrderOfAllCopies) {
    fillEverySource();
    HitRegionDisp_2_ = 1;
    PriorityManager_2_();
    const std::vector<std::uint16_t> expected = {
        0,   1,                    // headers
        700, 724, 10, 20,          // copy 3 0..24, objects under the effects of copies 2 and 4
        725, 736, 31, 41,          // copy 3 25..36, under items (read from the top)
        737, 749, 52, 61,          // copy 3 37..49, under effects
        750, 754, 11, 21,          // copy 3 50..54, objects below the players
        50,  60,                   // effects
        755, 760, 70, 80,          // copy 3 55..60, shots
        761, 776, 12, 22,          // copy 3 61..76, objects from the players up
        777, 808, 30, 40, 51, 62,  // copy 3 77..108, items, top effects
        809, 814, 71,              // copy 3 109..114, copy 2's upper shots
        815, 820, 90,              // copy 3 115..120, copy 4's bullets below its sorted ones
        100, 110,                  // information
        13,  23,                   // text of copies 2 and 4
        120,                       // hit boxes
        821, 826,                  // copy 3 121..126; 127 is never drawn
    };
    EXPECT_EQ(merged(), expected);
    expectCountersReset();
    EXPECT_EQ(HitPrtCnt_2_, 0);
    EXPECT_EQ(AssertLogCount(), 0);
}

TEST_F(PriorityManagerTest, HitBoxesAreNeitherDrawnNorResetWhileTheDisplayIsOff) {
    Hit_Prt_2_[0] = 120, HitPrtCnt_2_ = 1;
    PriorityManager_2_();
    EXPECT_EQ(Prt_Cnt, 2);
    EXPECT_EQ(HitPrtCnt_2_, 1);
    PriorityManager_Skip_2_();
    EXPECT_EQ(HitPrtCnt_2_, 1);
    HitRegionDisp_2_ = 1;
    PriorityManager_Skip_2_();
    EXPECT_EQ(HitPrtCnt_2_, 0);
}

TEST_F(PriorityManagerTest, AnUnderItemWrittenFirstIsDrawnFirst) {
    // The counter steps down after the write, so 5 lands in slot 39 and 6 in slot 38; reading from
    // the top gives 5 first.
    Item_Prt_2_[ItemUnderPrtCnt_2_--] = 5;
    Item_Prt_2_[ItemUnderPrtCnt_2_--] = 6;
    PriorityManager_2_();
    EXPECT_EQ(merged(), (std::vector<std::uint16_t>{0, 1, 5, 6}));
}

TEST_F(PriorityManagerTest, TheSkipResetsTheCountersAndLeavesTheList) {
    fillEverySource();
    PriorityManager_2_();
    const auto before = merged();
    // The lists are filled again because the merge has just reset the counters the skip is to
    // reset.
    fillEverySource();
    PriorityManager_Skip_2_();
    EXPECT_EQ(merged(), before);
    expectCountersReset();
}

TEST_F(PriorityManagerTest, EntriesPastTheListsEndAreDroppedAndReported) {
    for (int i = 0; i < kNormalPrt; ++i) Normal_Prt_2_[i] = std::uint16_t(i & 0x3FF);
    NormalPrtCnt_2_ = kNormalPrt;
    // With both borders at 0 the first two parts are empty and all objects fall into the last one.
    SubInt_2_ = JikiInt_2_ = 0;
    copy3At(0);
    // Kept to show that the dropped entries are not written over these tile bytes.
    std::vector<std::uint8_t> tiles(VDCAtb_Addr + kVdcTileOffset, VDCAtb_Addr + kVdcTileOffset + 64);
    PriorityManager_2_();
    EXPECT_EQ(Prt_Cnt, kVdcPrtEntries);
    EXPECT_TRUE(AssertLogHas("Sprite List OverFlow"));
    EXPECT_EQ(AssertLogLast()->value, 3);  // 2 headers + 1 of copy 3 + 1024 objects: 3 too many
    EXPECT_EQ(std::vector<std::uint8_t>(VDCAtb_Addr + kVdcTileOffset, VDCAtb_Addr + kVdcTileOffset + 64),
              tiles);
}

TEST_F(PriorityManagerTest, ABrokenChainCannotLoopForever) {
    // Level 3 starts at record 5, which links to itself, so only the full list can end the walk.
    PriorityTbl[3] = 5;
    AtbLinkTbl[5] = 5;
    PriorityManager_2_();
    EXPECT_EQ(Prt_Cnt, kVdcPrtEntries);
    EXPECT_TRUE(AssertLogHas("Sprite List OverFlow"));
}

TEST_F(PriorityManagerTest, TooManyInformationSpritesAreReportedAndCut) {
    for (int i = 0; i < kInfoPrt; ++i) Info_Prt_2_[i] = 9;
    InfoPrtCnt_2_ = 200;
    PriorityManager_2_();
    EXPECT_TRUE(AssertLogHas("Info Priority Work OverFlow"));
    EXPECT_EQ(Prt_Cnt, 2 + kInfoPrt);
    EXPECT_EQ(InfoPrtCnt_2_, 0);
}

TEST_F(PriorityManagerTest, Copy4sOwnMerge) {
    fillEverySource();
    PriorityManager_4_();
    EXPECT_EQ(merged(), (std::vector<std::uint16_t>{0, 1, 20, 41, 61, 21, 60, 80, 22, 40, 62, 90, 110, 23}));
    EXPECT_EQ(ItemUnderPrtCnt_4_, 255);
    EXPECT_EQ(StringPrtCnt_4_, 1023);
    EXPECT_EQ(StringPrtCnt_2_, 1022);  // copy 2's lists are not its business
}

TEST_F(PriorityManagerTest, Copy3sOwnMergeAddsToTheCount) {
    fillEverySource();
    Prt_Cnt = 0;
    PriorityManager();
    const auto list = merged();
    // Of the 21 levels filed, 127 is left out, which gives 2 headers and 20 records.
    ASSERT_EQ(list.size(), 22u);  // headers and levels 0..126
    EXPECT_EQ(list[2], 700);
    EXPECT_EQ(list.back(), 826);
    // The second merge lists the same 22 entries again, so 5 becomes 27.
    Prt_Cnt = 5;
    PriorityManager();
    EXPECT_EQ(Prt_Cnt, 27);
}

}  // namespace
