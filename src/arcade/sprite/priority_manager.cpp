/*
 * Each merge clears VDCPrt_Addr, writes the two header entries and then appends record numbers
 * through a MergedList, whose cursor p goes into Prt_Cnt. PriorityManager_2_ weaves slices of copy
 * 2's and copy 4's lists between ranges of copy 3's levels, so the order of its calls decides what
 * covers what. The list counters are shared with the code that fills the lists: they are read here
 * and go back to their empty values only after the last read.
 */
#include "arcade/sprite/priority_manager.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "arcade/assert_log.h"
#include "arcade/fire/fire.h"
#include "arcade/sprite/prt_lists.h"
#include "arcade/sprite/vdcatb.h"

namespace {

// The merged list being written; entries past its end are counted, not written.
struct MergedList {
    std::uint16_t* list;
    int p = 0;
    int dropped = 0;

    void put(std::uint16_t rec) {
        if (p < kVdcPrtEntries)
            list[p++] = rec;
        else
            ++dropped;
    }
    bool full() const { return p >= kVdcPrtEntries; }

    // Entries from .. to - 1 of a list of `size` entries.
    void up(const std::uint16_t* src, int size, int from, int to) {
        // Both ends are clamped first, so a counter or split point outside the list cannot index
        // past src. Entries cut off here are not added to dropped. With size 224, from 200 and to
        // 240, entries 200..223 are copied.
        from = std::max(from, 0);
        to = std::min(to, size);
        for (int i = from; i < to; ++i) put(src[i]);
    }
    // Entries top, top - 1, ... down to the one above the counter (a list
    // filled from the top down; the counter is one below its last entry).
    void down(const std::uint16_t* src, int size, std::uint16_t counter) {
        // The counter is read as signed because counting down past entry 0 wraps it to 0xFFFF;
        // that becomes -1 and the loop runs through entry 0. For size 40, counter 39 copies
        // nothing and counter 37 copies entries 39 and 38.
        const int stop = std::max(int(std::int16_t(counter)), -1);
        for (int i = size - 1; i > stop; --i) put(src[i]);
    }
    // Copy 3's levels from .. to, each chain from its head. The walk also
    // ends when the list is full, so a broken chain cannot loop.
    void levels(int from, int to) {
        for (int l = from; l <= to; ++l) {
            for (int r = PriorityTbl[l]; r > 0 && r < kVdcAtbRecords; r = AtbLinkTbl[r]) {
                // After the list is full put() only counts, so a looped chain would never end
                // without this return. It adds one to dropped, however many records are left in
                // the chains.
                if (full()) {
                    ++dropped;
                    return;
                }
                put(std::uint16_t(r));
            }
        }
    }
};

// Starts a list: cleared, with the two header entries.
MergedList startList() {
    MergedList m{VDCPrt_Addr};
    std::memset(VDCPrt_Addr, 0, kVdcPrtEntries * sizeof(std::uint16_t));
    m.put(0);
    m.put(1);
    return m;
}

void reportDropped(const MergedList& m, const char* location) {
    AssertLog(m.dropped > 0, location, "Sprite List OverFlow", m.dropped);
}

// Has to be asked before startList(), which writes through the pointer.
bool noMemory(const char* location) {
    AssertLog(!VDCPrt_Addr, location, "VDCPrt_Addr is NULL", 0);
    return !VDCPrt_Addr;
}

void fireEntries(MergedList& m) {
    // FirePriSet_4_ is given the current position and its result becomes the new one; the cap
    // keeps p from passing the end of the list.
    m.p = std::min<int>(FirePriSet_4_(std::uint16_t(m.p)), kVdcPrtEntries);
}

// The counters that copy 4's lists are read through, back to their empty values.
void resetCounters_4_() {
    ItemUnderPrtCnt_4_ = kItemPrt_4_ - 1;
    SubUnderPrtCnt_4_ = kSubPrt_4_ - 1;
    SubPrtCnt_4_ = 0;
    ShotPrtCnt_4_ = 0;
    ItemPrtCnt_4_ = 0;
    TopSubCnt_4_ = 0;
    FirePrtCnt_4_ = 0;
    InfoPrtCnt_4_ = 0;
    StringPrtCnt_4_ = kNormalPrt - 1;
}

// NormalPrtCnt_2_ and the split points are left alone here; PrtListReset_2_ sets those.
void resetCounters_2_() {
    ItemUnderPrtCnt_2_ = kItemPrt_2_ - 1;
    SubUnderPrtCnt_2_ = kSubPrt_2_ - 1;
    ShotPrtCnt_2_ = 0;
    ItemPrtCnt_2_ = 0;
    SubPrtCnt_2_ = 0;
    TopSubCnt_2_ = 0;
    ShotUpperPrtCnt_2_ = kShotPrt_2_ - 1;
    InfoPrtCnt_2_ = 0;
    StringPrtCnt_2_ = kNormalPrt - 1;
    if (HitRegionDisp_2_) HitPrtCnt_2_ = 0;
}

}  // namespace

void PriorityManager_2_() {
    if (noMemory("PriorityManager_2_")) return;
    MergedList m = startList();
    m.levels(0, 24);
    // The object list is read in three slices cut at SubInt and JikiInt. With SubInt 3, JikiInt 5
    // and NormalPrtCnt 9 they are entries 0..2, 3..4 and 5..8; a slice whose end is not above its
    // start adds nothing.
    m.up(Normal_Prt_2_, kNormalPrt, 0, SubInt_2_);
    m.up(Normal_Prt_4_, kNormalPrt, 0, SubInt_4_);
    m.levels(25, 36);
    m.down(Item_Prt_2_, kItemPrt_2_, ItemUnderPrtCnt_2_);
    m.down(Item_Prt_4_, kItemPrt_4_, ItemUnderPrtCnt_4_);
    m.levels(37, 49);
    m.down(Sub_Prt_2_, kSubPrt_2_, SubUnderPrtCnt_2_);
    m.down(Sub_Prt_4_, kSubPrt_4_, SubUnderPrtCnt_4_);
    m.levels(50, 54);
    m.up(Normal_Prt_2_, kNormalPrt, SubInt_2_, JikiInt_2_);
    m.up(Normal_Prt_4_, kNormalPrt, SubInt_4_, JikiInt_4_);
    m.up(Sub_Prt_2_, kSubPrt_2_, 0, SubPrtCnt_2_);
    m.up(Sub_Prt_4_, kSubPrt_4_, 0, SubPrtCnt_4_);
    m.levels(55, 60);
    m.up(Shot_Prt_2_, kShotPrt_2_, 0, ShotPrtCnt_2_);
    m.up(Shot_Prt_4_, kShotPrt_4_, 0, ShotPrtCnt_4_);
    m.levels(61, 76);
    m.up(Normal_Prt_2_, kNormalPrt, JikiInt_2_, NormalPrtCnt_2_);
    m.up(Normal_Prt_4_, kNormalPrt, JikiInt_4_, NormalPrtCnt_4_);
    m.levels(77, 108);
    m.up(Item_Prt_2_, kItemPrt_2_, 0, ItemPrtCnt_2_);
    m.up(Item_Prt_4_, kItemPrt_4_, 0, ItemPrtCnt_4_);
    // Copy 2's top effects have no list of their own: they start at SubPrtCnt_2_ in Sub_Prt_2_,
    // while copy 4's come from TopSub_Prt_4_.
    m.up(Sub_Prt_2_, kSubPrt_2_, SubPrtCnt_2_, SubPrtCnt_2_ + TopSubCnt_2_);
    m.up(TopSub_Prt_4_, kTopSubPrt_4_, 0, TopSubCnt_4_);
    m.levels(109, 114);
    m.down(Shot_Prt_2_, kShotPrt_2_, ShotUpperPrtCnt_2_);
    m.levels(115, 120);
    m.up(Fire_Prt_4_, kFirePrt_4_, 0, FirePrtCnt_4_);
    fireEntries(m);
    // up() cuts the list at kInfoPrt without counting the loss, so this counter is reported
    // separately.
    AssertLog(InfoPrtCnt_2_ >= kInfoPrt, "anmobj.c  PritorityManager", "Info Priority Work OverFlow",
              InfoPrtCnt_2_);
    m.up(Info_Prt_2_, kInfoPrt, 0, InfoPrtCnt_2_);
    m.up(Info_Prt_4_, kInfoPrt, 0, InfoPrtCnt_4_);
    m.down(Normal_Prt_2_, kNormalPrt, StringPrtCnt_2_);
    m.down(Normal_Prt_4_, kNormalPrt, StringPrtCnt_4_);
    if (HitRegionDisp_2_) m.up(Hit_Prt_2_, kHitPrt_2_, 0, HitPrtCnt_2_);
    m.levels(121, 126);
    Prt_Cnt = std::uint16_t(m.p);
    reportDropped(m, "PriorityManager_2_");
    resetCounters_2_();
    resetCounters_4_();
}

// Without these resets the next drawn frame would also merge the entries listed during the skipped
// one.
void PriorityManager_Skip_2_() {
    resetCounters_2_();
    resetCounters_4_();
}

void PriorityManager() {
    if (noMemory("PriorityManager")) return;
    MergedList m = startList();
    m.levels(0, 126);
    // Adds to the earlier Prt_Cnt and caps the sum: 1000 plus 100 entries gives 1024.
    Prt_Cnt = std::uint16_t(std::min(Prt_Cnt + m.p, int(kVdcPrtEntries)));
    reportDropped(m, "PriorityManager");
}

void PriorityManager_4_() {
    if (noMemory("PriorityManager_4_")) return;
    MergedList m = startList();
    // Copy 4's steps follow the same relative order as in PriorityManager_2_; a change to one
    // order belongs in the other too.
    m.up(Normal_Prt_4_, kNormalPrt, 0, SubInt_4_);
    m.down(Item_Prt_4_, kItemPrt_4_, ItemUnderPrtCnt_4_);
    m.down(Sub_Prt_4_, kSubPrt_4_, SubUnderPrtCnt_4_);
    m.up(Normal_Prt_4_, kNormalPrt, SubInt_4_, JikiInt_4_);
    m.up(Sub_Prt_4_, kSubPrt_4_, 0, SubPrtCnt_4_);
    m.up(Shot_Prt_4_, kShotPrt_4_, 0, ShotPrtCnt_4_);
    m.up(Normal_Prt_4_, kNormalPrt, JikiInt_4_, NormalPrtCnt_4_);
    m.up(Item_Prt_4_, kItemPrt_4_, 0, ItemPrtCnt_4_);
    m.up(TopSub_Prt_4_, kTopSubPrt_4_, 0, TopSubCnt_4_);
    m.up(Fire_Prt_4_, kFirePrt_4_, 0, FirePrtCnt_4_);
    fireEntries(m);
    m.up(Info_Prt_4_, kInfoPrt, 0, InfoPrtCnt_4_);
    m.down(Normal_Prt_4_, kNormalPrt, StringPrtCnt_4_);
    Prt_Cnt = std::uint16_t(m.p);
    reportDropped(m, "PriorityManager_4_");
    resetCounters_4_();
}
