#include "arcade/seq/seq_work.h"

#include <algorithm>
#include <iterator>

std::int32_t GlobalWork_2_[kGlobalWorkWords] = {};
std::int32_t GlobalWork[kGlobalWorkWords] = {};
std::int32_t GlobalWork_4_[kGlobalWorkWords] = {};
ActvTask* SyncSeq_2_[kSyncSeqs] = {};
ActvTask* SrchNowLstBuf[kSrchLstEntries] = {};
ActvTask* SrchOldLstBuf[kSrchLstEntries] = {};
std::int16_t SrchNowLstCnt = 0;
std::int16_t SrchOldLstCnt = 0;
std::int32_t NowLockPoint = 0;

void SeqWorkClear() {
    std::fill(std::begin(GlobalWork_2_), std::end(GlobalWork_2_), 0);
    std::fill(std::begin(GlobalWork), std::end(GlobalWork), 0);
    std::fill(std::begin(GlobalWork_4_), std::end(GlobalWork_4_), 0);
    std::fill(std::begin(SyncSeq_2_), std::end(SyncSeq_2_), nullptr);
    std::fill(std::begin(SrchNowLstBuf), std::end(SrchNowLstBuf), nullptr);
    std::fill(std::begin(SrchOldLstBuf), std::end(SrchOldLstBuf), nullptr);
    SrchNowLstCnt = SrchOldLstCnt = 0;
    NowLockPoint = 0;
}
