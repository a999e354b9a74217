/*
 * Holds the zeroed storage shared by the script copies and the homing shots, with one function
 * that returns it all to its starting state.
 */
#include "arcade/seq/seq_work.h"

#include <algorithm>
#include <iterator>

std::int32_t GlobalWork_2_[kGlobalWorkWords] = {};
std::int32_t GlobalWork[kGlobalWorkWords] = {};
std::int32_t GlobalWork_4_[kGlobalWorkWords] = {};
ActvTask* SyncSeq_2_[kSyncSeqs] = {};
ActvTask* SyncSeq[kSyncSeqs] = {};
ActvTask* SyncSeq_4_[kSyncSeqs] = {};
std::int16_t SyncSeqSerial_2_[kSyncSeqs] = {};
std::int16_t SyncSeqSerial[kSyncSeqs] = {};
std::int16_t SyncSeqSerial_4_[kSyncSeqs] = {};
std::int32_t Group_2_[kSeqGroups] = {};
std::int32_t Group[kSeqGroups] = {};
std::int32_t Group_4_[kSeqGroups] = {};
std::int16_t DeadPlayer_2_ = 0;
std::int16_t DeadPlayer = 0;
std::int16_t DeadPlayer_4_ = 0;
std::int16_t SeqSerial_2_ = 0;
std::int16_t SeqSerial = 0;
std::int16_t SeqSerial_4_ = 0;
std::int32_t DoPrev_4_ = 0;
ActvTask* SrchNowLstBuf[kSrchLstEntries] = {};
ActvTask* SrchOldLstBuf[kSrchLstEntries] = {};
std::int16_t SrchNowLstCnt = 0;
std::int16_t SrchOldLstCnt = 0;
std::int32_t NowLockPoint = 0;

namespace {
// Taking the array by reference keeps its length, so the whole array is filled; T{} gives null for
// the pointer arrays and 0 for the counters.
template <class T, std::size_t N>
void zero(T (&a)[N]) {
    std::fill(std::begin(a), std::end(a), T{});
}
}  // namespace

// Clears by hand what static initialisation zeroed at start, so a variable added above needs a
// line here too. The lists and their counts go together, as a count left behind would cover null
// entries. Actors that the pointers named are not dismissed.
void SeqWorkClear() {
    zero(GlobalWork_2_), zero(GlobalWork), zero(GlobalWork_4_);
    zero(SyncSeq_2_), zero(SyncSeq), zero(SyncSeq_4_);
    zero(SyncSeqSerial_2_), zero(SyncSeqSerial), zero(SyncSeqSerial_4_);
    zero(Group_2_), zero(Group), zero(Group_4_);
    zero(SrchNowLstBuf), zero(SrchOldLstBuf);
    DeadPlayer_2_ = DeadPlayer = DeadPlayer_4_ = 0;
    SeqSerial_2_ = SeqSerial = SeqSerial_4_ = 0;
    DoPrev_4_ = 0;
    SrchNowLstCnt = SrchOldLstCnt = 0;
    NowLockPoint = 0;
}
