#pragma once
// Work shared by the script actors of a copy, and the target lists of the
// homing shots.
#include <cstdint>

#include "arcade/actv.h"

inline constexpr int kGlobalWorkWords = 24;  // 96 bytes
inline constexpr int kSyncSeqs = 16;
inline constexpr int kSrchLstEntries = 16;

// The scripts' global work registers of each copy. Copy 4's word 23 = 1 is
// a script's request for its in-stage talk.
extern std::int32_t GlobalWork_2_[kGlobalWorkWords];
extern std::int32_t GlobalWork[kGlobalWorkWords];
extern std::int32_t GlobalWork_4_[kGlobalWorkWords];
inline constexpr int kGlobalWorkTalk_4_ = 23;

// Copy 2's sync pointers between actors; cleared at stage set-up.
extern ActvTask* SyncSeq_2_[kSyncSeqs];

// Enemies that homing shots may aim at: this frame's list, filled during the
// frame, and the last frame's, which the shots read. The game loop rolls them
// over after each frame.
extern ActvTask* SrchNowLstBuf[kSrchLstEntries];
extern ActvTask* SrchOldLstBuf[kSrchLstEntries];
extern std::int16_t SrchNowLstCnt;
extern std::int16_t SrchOldLstCnt;

// The target a lock-on weapon holds.
extern std::int32_t NowLockPoint;

// All of the above back to zero (tests).
void SeqWorkClear();
