#pragma once
// Work shared by the script actors of a copy, and the target lists of the
// homing shots.
#include <cstdint>

#include "arcade/actv.h"

inline constexpr int kGlobalWorkWords = 24;  // 96 bytes
inline constexpr int kSyncSeqs = 16;
inline constexpr int kSrchLstEntries = 16;
inline constexpr int kSeqGroups = 16;

// The scripts' global work registers of each copy. Copy 4's word 23 = 1 is
// a script's request for its in-stage talk.
extern std::int32_t GlobalWork_2_[kGlobalWorkWords];
extern std::int32_t GlobalWork[kGlobalWorkWords];
extern std::int32_t GlobalWork_4_[kGlobalWorkWords];
inline constexpr int kGlobalWorkTalk_4_ = 23;

// Sync pointers between actors, set by instructions and read by the follow
// motion. Each entry keeps the serial id of the actor it was set to, so a
// pointer whose actor has gone (or whose slot was taken again) reads as none.
// Copy 2's are cleared at stage set-up.
extern ActvTask* SyncSeq_2_[kSyncSeqs];
extern ActvTask* SyncSeq[kSyncSeqs];
extern ActvTask* SyncSeq_4_[kSyncSeqs];
extern std::int16_t SyncSeqSerial_2_[kSyncSeqs];
extern std::int16_t SyncSeqSerial[kSyncSeqs];
extern std::int16_t SyncSeqSerial_4_[kSyncSeqs];

// Group counters: an actor that joins group n adds 1, leaving subtracts 1.
extern std::int32_t Group_2_[kSeqGroups];
extern std::int32_t Group[kSeqGroups];
extern std::int32_t Group_4_[kSeqGroups];

// Players who lost a ship in this frame.
extern std::int16_t DeadPlayer_2_;
extern std::int16_t DeadPlayer;
extern std::int16_t DeadPlayer_4_;

// Each copy's spawn counter, the source of the actors' serial ids.
extern std::int16_t SeqSerial_2_;
extern std::int16_t SeqSerial;
extern std::int16_t SeqSerial_4_;
// The last opcode copy 4 ran.
extern std::int32_t DoPrev_4_;

// Enemies that homing shots may aim at: this frame's list, filled during the
// frame, and the last frame's, which the shots read. The game loop rolls them
// over after each frame.
extern ActvTask* SrchNowLstBuf[kSrchLstEntries];
extern ActvTask* SrchOldLstBuf[kSrchLstEntries];
extern std::int16_t SrchNowLstCnt;
extern std::int16_t SrchOldLstCnt;

// The rotating index into the last frame's list.
extern std::int32_t NowLockPoint;

// All of the above back to zero (tests).
void SeqWorkClear();
