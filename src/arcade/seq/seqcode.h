#pragma once
// The instructions of copies 3 and 4: typed operands, the work-block state of
// the flow instructions, the spawn filter and the tables' set-up.
//
// Every operand, record and indirect value is read through the copy's checked
// reads (seq_access.h). Numbers a script gives are never trusted to index an
// array: an out-of-range register, group, global word or sync pointer is
// reported, a read of it fails and a write to it is not done. Engine thread
// only; nothing here allocates.
#include <cstddef>
#include <cstdint>

#include "arcade/actv.h"
#include "arcade/seq/seq.h"

inline constexpr int kSeqLoopLevels = 4;

// The flow instructions' state in a work block's own area, from byte 88 (the
// first 8-aligned byte of it); cleared with the block.
inline constexpr std::size_t kSeqFlowOffset = 88;
struct SeqFlow {
    const std::uint8_t* jumpMark;                  // 88: start of a jump stretch, null none
    std::int16_t loopCount[kSeqLoopLevels];        // 96
    const std::uint8_t* loopAddr[kSeqLoopLevels];  // 104
    std::int16_t loopDepth;                        // 136: levels in use, 0..4
};
static_assert(kSeqFlowOffset >= offsetof(SeqWork, use) && kSeqFlowOffset % alignof(SeqFlow) == 0);
static_assert(kSeqFlowOffset + sizeof(SeqFlow) <= sizeof(SeqWork));
inline SeqFlow* SeqFlowOf(SeqWork* w) {
    return reinterpret_cast<SeqFlow*>(reinterpret_cast<std::uint8_t*>(w) + kSeqFlowOffset);
}

// Works out a typed operand: `value` holds the operand field (a 32-bit
// constant for kind 0, else the 16-bit word) and receives the value. 1 on
// success; 0 when the actor a kind 6 or 7 names is missing, a number is out
// of range or an indirect address maps nowhere (value unchanged).
int ArgGet_2_(int kind, std::int32_t& value);
int ArgGet(int kind, std::int32_t& value);
int ArgGet_4_(int kind, std::int32_t& value);

// The spawn filter: may dismiss the child just spawned on the script at the
// arcade address `script` with the spawn word.
void SpawnSkipCheck_2_(ActvTask* child, std::uint32_t script, std::uint16_t spawnWord);
void SpawnSkipCheck(ActvTask* child, std::uint32_t script, std::uint16_t spawnWord);
void SpawnSkipCheck_4_(ActvTask* child, std::uint32_t script, std::uint16_t spawnWord);

// The motion tasks of a work block: word 2 low is the block. Turn and speed
// change: word 0 step (low) and limit (high), word 1 countdown (low) and
// interval (high), speeds in 1/16 px; they end at the limit. Bounce: word 0
// low x and low y, word 1 high x and high y, pixels; it never ends itself.
// Look-follow: the actor's sprite takes its parent's damage look and
// flashing; without a parent the actor gets signal 9 where its mask allows.
void LookFollowTask_2_();
void LookFollowTask();
void LookFollowTask_4_();
void TurnTask();
void TurnTask_4_();
void SpeedChangeTask();
void SpeedChangeTask_4_();
void BounceTask_2_();
void BounceTask();
void BounceTask_4_();

// Every entry of SeqTbl and SeqTbl_4_ back to its instruction (the tables
// are filled so at start; tests that put probes in call it again).
void SeqCodeTablesFill();
// The instructions of each file put into a copy's table (3 or 4).
void SeqCodeFlowInstall(SeqFunc* table, int copy);
void SeqCodeChildInstall(SeqFunc* table, int copy);
void SeqCodeMotionInstall(SeqFunc* table, int copy);
void SeqCodeDisplayInstall(SeqFunc* table, int copy);
void SeqCodeGameInstall(SeqFunc* table, int copy);
// Copy 2's own instructions, and those it shares with copies 3 and 4 (put
// into SeqTbl_2_ at copy 2's numbers by the files that hold them).
void SeqCode2Install(SeqFunc* table);
void SeqCode2GameInstall(SeqFunc* table);
void SeqCodeFlowShare2(SeqFunc* table);
void SeqCodeChildShare2(SeqFunc* table);
void SeqCodeMotionShare2(SeqFunc* table);

// Copy 2's under-bomb sprite priority (set and used by its scripts).
extern std::int16_t UnderBombAnmPrt_2_;

// The name of an opcode of copy 3 or 4, or null for a number without one.
const char* SeqCodeName(int copy, int op);
