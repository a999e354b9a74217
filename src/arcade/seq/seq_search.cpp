// The search list of the homing shots, shared by the three copies.
#include "arcade/assert_log.h"
#include "arcade/seq/seq.h"

namespace {

// Steps the shared index before using it, so with three entries an index of 0 gives 1, then 2,
// then wraps to 0. An empty list resets the index to 0 and returns -1. The three public versions
// move the same index, so a call through one changes what the others return next.
std::int32_t getNewSearch() {
    ++NowLockPoint;
    if (NowLockPoint >= SrchOldLstCnt || NowLockPoint < 0) NowLockPoint = 0;
    return SrchOldLstCnt > 0 ? NowLockPoint : -1;
}

std::uint16_t checkSearch(const ActvTask* actor, std::int32_t hint) {
    // Keeps the scan inside the buffer: a count of 20 gives 15, a count of 5 gives 4, and a count
    // of 0 gives -1, which skips the loop.
    const int last = SrchOldLstCnt > kSrchLstEntries ? kSrchLstEntries - 1 : SrchOldLstCnt - 1;
    for (int i = hint > last ? last : hint; i >= 0; --i) {
        if (SrchOldLstBuf[i] == actor) return std::uint16_t(i);
    }
    return kSeqNotListed;
}

}  // namespace

std::int32_t GetNewSearch_2_() { return getNewSearch(); }
std::int32_t GetNewSearch() { return getNewSearch(); }
std::int32_t GetNewSearch_4_() { return getNewSearch(); }

std::uint16_t CheckSearch_2_(const ActvTask* actor, std::int32_t hint) {
    if (hint > kSrchLstEntries - 1) {
        AssertLog(1, "seq_2_.c", "List No Illegal", hint);
        hint = kSrchLstEntries - 1;
    }
    return checkSearch(actor, hint);
}
std::uint16_t CheckSearch(const ActvTask* actor, std::int32_t hint) { return checkSearch(actor, hint); }
std::uint16_t CheckSearch_4_(const ActvTask* actor, std::int32_t hint) { return checkSearch(actor, hint); }
