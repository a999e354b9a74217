/*
 * Holds the storage and counters of the sorted lists and builds copy 3's level chains. SetPriority
 * links record numbers taken from Atb_Cnt before the records exist, and the merge later walks them
 * from PriorityTbl through AtbLinkTbl. Clearing a level or all levels touches only the heads,
 * because old links are rewritten when their record is linked again.
 */
#include "arcade/sprite/prt_lists.h"

#include <algorithm>

#include "arcade/assert_log.h"
#include "arcade/sprite/vdcatb.h"

std::uint16_t Normal_Prt_2_[kNormalPrt];
std::uint16_t Normal_Prt_4_[kNormalPrt];
std::uint16_t NormalPrtCnt_2_ = 0;
std::uint16_t NormalPrtCnt_4_ = 0;
// Text shares the array with the objects and grows towards them from the other end.
std::uint16_t StringPrtCnt_2_ = kNormalPrt - 1;
std::uint16_t StringPrtCnt_4_ = kNormalPrt - 1;
std::int16_t SubInt_2_ = 0;
std::int16_t JikiInt_2_ = 0;
std::int16_t InfoInt_2_ = 0;
std::int16_t SubInt_4_ = 0;
std::int16_t JikiInt_4_ = 0;
std::int16_t InfoInt_4_ = 0;

std::uint16_t Sub_Prt_2_[kSubPrt_2_];
std::uint16_t SubPrtCnt_2_ = 0;
std::uint16_t TopSubCnt_2_ = 0;
std::uint16_t SubUnderPrtCnt_2_ = kSubPrt_2_ - 1;
std::uint16_t Sub_Prt_4_[kSubPrt_4_];
std::uint16_t SubPrtCnt_4_ = 0;
std::uint16_t SubUnderPrtCnt_4_ = kSubPrt_4_ - 1;
std::uint16_t TopSub_Prt_4_[kTopSubPrt_4_];
std::uint16_t TopSubCnt_4_ = 0;

std::uint16_t Item_Prt_2_[kItemPrt_2_];
std::uint16_t ItemPrtCnt_2_ = 0;
std::uint16_t ItemUnderPrtCnt_2_ = kItemPrt_2_ - 1;
std::uint16_t Item_Prt_4_[kItemPrt_4_];
std::uint16_t ItemPrtCnt_4_ = 0;
std::uint16_t ItemUnderPrtCnt_4_ = kItemPrt_4_ - 1;

std::uint16_t Shot_Prt_2_[kShotPrt_2_];
std::uint16_t ShotPrtCnt_2_ = 0;
std::uint16_t ShotUpperPrtCnt_2_ = kShotPrt_2_ - 1;
std::uint16_t Shot_Prt_4_[kShotPrt_4_];
std::uint16_t ShotPrtCnt_4_ = 0;

std::uint16_t Fire_Prt_4_[kFirePrt_4_];
std::uint16_t FirePrtCnt_4_ = 0;

std::uint16_t Info_Prt_2_[kInfoPrt];
std::uint16_t InfoPrtCnt_2_ = 0;
std::uint16_t Info_Prt_4_[kInfoPrt];
std::uint16_t InfoPrtCnt_4_ = 0;

std::uint16_t Hit_Prt_2_[kHitPrt_2_];
std::uint16_t HitPrtCnt_2_ = 0;
std::int32_t HitRegionDisp_2_ = 0;

std::int16_t PriorityTbl[kPriorityLevels];
std::int16_t AtbLinkTbl[kVdcAtbRecords];

namespace {

// Too high a level lands on 127, which the merge never reads, so those records stay hidden; a
// negative one lands on 0, the first level merged.
int clampLevel(int level, const char* location) {
    if (level >= 0 && level < kPriorityLevels) return level;
    AssertLog(1, location, "Priority Level out of range", level);
    return level < 0 ? 0 : kPriorityLevels - 1;
}

}  // namespace

// With Atb_Cnt 10, n 3 and a level whose head is 7, the chain becomes 10, 11, 12, 7 and the head
// 10. Atb_Cnt has to advance before the same level is linked again: a repeated call at 10 would
// make record 10 link to itself.
void SetPriority(int level, int n) {
    level = clampLevel(level, "SetPriority");
    const int count = std::max(n, 1);
    const int first = Atb_Cnt;
    // Records that can never be written this frame stay out of the chains:
    // a link there would name a stale record or run into the list.
    const int last = std::min(first + count, int(kVdcAtbRecords)) - 1;
    // From record 894 a block of 4 is cut to 894 and 895; with Atb_Cnt at 896 last is 895 and
    // nothing is linked.
    if (last < first) return;
    for (int r = first; r < last; ++r) AtbLinkTbl[r] = std::int16_t(r + 1);
    // The old head has to be saved in the last link before the next line overwrites it, or the
    // level's earlier records are lost.
    AtbLinkTbl[last] = PriorityTbl[level];
    PriorityTbl[level] = std::int16_t(first);
}

// The mask comes before the clamp: 0x105 empties level 5, while 200 is reported and empties level
// 127.
void ClrPriority(int level) {
    PriorityTbl[clampLevel(level & 0xFF, "ClrPriority")] = 0;
}

void PriorityInit() {
    std::fill(std::begin(PriorityTbl), std::end(PriorityTbl), std::int16_t{0});
}

// Goes further than the merge's own reset: it also empties the object list, zeroes the split
// points and clears HitPrtCnt_2_ whether or not the hit-region display is on.
void PrtListReset_2_() {
    NormalPrtCnt_2_ = 0;
    StringPrtCnt_2_ = kNormalPrt - 1;
    SubInt_2_ = JikiInt_2_ = InfoInt_2_ = 0;
    SubPrtCnt_2_ = 0;
    TopSubCnt_2_ = 0;
    SubUnderPrtCnt_2_ = kSubPrt_2_ - 1;
    ItemPrtCnt_2_ = 0;
    ItemUnderPrtCnt_2_ = kItemPrt_2_ - 1;
    ShotPrtCnt_2_ = 0;
    ShotUpperPrtCnt_2_ = kShotPrt_2_ - 1;
    InfoPrtCnt_2_ = 0;
    HitPrtCnt_2_ = 0;
}

void PrtListReset_4_() {
    NormalPrtCnt_4_ = 0;
    StringPrtCnt_4_ = kNormalPrt - 1;
    SubInt_4_ = JikiInt_4_ = InfoInt_4_ = 0;
    SubPrtCnt_4_ = 0;
    SubUnderPrtCnt_4_ = kSubPrt_4_ - 1;
    TopSubCnt_4_ = 0;
    ItemPrtCnt_4_ = 0;
    ItemUnderPrtCnt_4_ = kItemPrt_4_ - 1;
    ShotPrtCnt_4_ = 0;
    FirePrtCnt_4_ = 0;
    InfoPrtCnt_4_ = 0;
}
