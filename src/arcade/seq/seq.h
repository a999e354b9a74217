#pragma once
// Script actors and the machine that steps their scripts, one set per game
// copy (suffix _2_, none for copy 3, _4_).
//
// Every enemy, boss, prop and scripted background is a script actor: an
// activity of the task pool whose owner area is a SeqActv and whose work
// block 0 holds its main script's SeqWork (seq_actv.h). Once per frame its
// action steps the script (16-bit big-endian words: 0 skipped, bit 15 a
// wait, 1 the end, anything else an instruction whose low byte picks the
// copy's SeqTbl entry), moves it, and applies the ending rules of its kind.
//
// Every word, operand and record is read through the copy's checked reads
// (seq_access.h): a script that points outside its images stops rather than
// read past them. A step reads at most kSeqStepBudget words, so a script
// that never waits cannot hang the frame. Engine thread only; nothing here
// allocates.
#include <cstdint>

#include "arcade/actv.h"
#include "arcade/seq/seq_actv.h"
#include "arcade/seq/seq_reset.h"
#include "arcade/seq/seq_work.h"
#include "arcade/seq/sequence_awake.h"

// Words one step-loop call or one jump-task run may read; far above real use.
inline constexpr int kSeqStepBudget = 10000;

// Instruction tables: a handler works on the copy's NowActv and its work
// pointer and reads its own operands from the cursor on.
using SeqFunc = void (*)();
inline constexpr int kSeqTblEntries = 257;
inline constexpr int kSeqTblEntries_2_ = 150;
extern SeqFunc SeqTbl_2_[kSeqTblEntries_2_];
extern SeqFunc SeqTbl[kSeqTblEntries];
extern SeqFunc SeqTbl_4_[kSeqTblEntries];
// The entry every opcode holds until its instruction exists: reads nothing.
void SeqCodeNone();

// Descriptors of the kinds.
extern const ActvDesc E_Sequence_2_, D_Sequence_2_, B_Sequence_2_, G_Sequence_2_;
extern const ActvDesc E_Sequence, D_Sequence, B_Sequence, G_Sequence;
extern const ActvDesc E_Sequence_4_, D_Sequence_4_, B_Sequence_4_, G_Sequence_4_, P_Sequence_4_;
// By spawn kind: D, E, D, B, G (copy 4 adds P).
extern const ActvDesc* const ENTRY_Tbl[5];
extern const ActvDesc* const ENTRY_Tbl_4_[6];

// Actions and constructors (run by the task manager through the descriptors).
void OnE_Sequence_2_();
void OnD_Sequence_2_();
void OnB_Sequence_2_();
void OnG_Sequence_2_();
void OnE_Sequence();
void OnD_Sequence();
void OnB_Sequence();
void OnG_Sequence();
void OnE_Sequence_4_();
void OnD_Sequence_4_();
void OnB_Sequence_4_();
void OnG_Sequence_4_();
void OnP_Sequence_4_();

// Turns the running actor into a plain actor on `script`; its movement stays.
void SequenceClear_2_(const std::uint8_t* script);
void SequenceClear(const std::uint8_t* script);
void SequenceClear_4_(const std::uint8_t* script);
// Marks the running actor as ending with the death mode; the caller dismisses it.
void DeathSequence_2_(std::uint16_t mode);
void DeathSequence(std::uint16_t mode);
void DeathSequence_4_(std::uint16_t mode);
// Destructors. RemoveSysSequence only passes the ending on to the children.
void RemoveSequence_2_();
void RemoveSequence();
void RemoveSequence_4_();
void RemoveBgSequence_2_();
void RemoveBgSequence();
void RemoveBgSequence_4_();
void RemoveSysSequence_2_();
void RemoveSysSequence();
void RemoveSysSequence_4_();

// 1 when a and b compare as the script's comparison word asks, else 0.
int ArgCheck_2_(std::int32_t a, std::int32_t b, std::uint16_t code);
int ArgCheck(std::int32_t a, std::int32_t b, std::uint16_t code);
int ArgCheck_4_(std::int32_t a, std::int32_t b, std::uint16_t code);

// The speed vector from speed and angle: of the running script, of a work.
void SeqCalcSpeedVector_2_();
void SeqCalcSpeedVector();
void SeqCalcSpeedVector_4_();
void CalcSpeedVector_2_(SeqWork* w);
void CalcSpeedVector(SeqWork* w);
void CalcSpeedVector_4_(SeqWork* w);

// Sets sync pointer n (0..15) to an actor (null clears it); other n: nothing.
void SyncSeqSet_2_(int n, ActvTask* a);
void SyncSeqSet(int n, ActvTask* a);
void SyncSeqSet_4_(int n, ActvTask* a);

// The search list (shared by the copies): the next index of last frame's
// list, or -1 when it is empty; the index of an actor in it searching down
// from the hint, or kSeqNotListed.
inline constexpr std::uint16_t kSeqNotListed = 0xFFFF;
std::int32_t GetNewSearch_2_();
std::int32_t GetNewSearch();
std::int32_t GetNewSearch_4_();
std::uint16_t CheckSearch_2_(const ActvTask* actor, std::int32_t hint);
std::uint16_t CheckSearch(const ActvTask* actor, std::int32_t hint);
std::uint16_t CheckSearch_4_(const ActvTask* actor, std::int32_t hint);

// Tasks the instructions put into an actor's task list.
// A child script: its work word is its work block (ActvTaskSetWorkGet).
void OnSub_Sequence_2_();
void OnSub_Sequence();
void OnSub_Sequence_4_();
// Readies a child's block: cursor, script id and block number.
void InitSub_Sequence_2_(SeqWork* w, const std::uint8_t* script, std::int16_t id, std::uint16_t block);
void InitSub_Sequence(SeqWork* w, const std::uint8_t* script, std::int16_t id, std::uint16_t block);
void InitSub_Sequence_4_(SeqWork* w, const std::uint8_t* script, std::int16_t id, std::uint16_t block);
// A stretch run in full each frame: words 0 and 1 its start and stop
// (pointers), word 2 the SeqWork it runs in; an instruction that sets word 2
// to -1 leaves the stretch where it stands.
void JumpTask_2_();
void JumpTask();
void JumpTask_4_();
// Moves a block to a point: words 0 and 1 x and y in pixels, word 2 the block.
void MoveTraceTask_2_();
void MoveTraceTask();
void MoveTraceTask_4_();
// Copy 2's speed change: word 0 step (bits 0..15) and limit (16..31), word 1
// countdown (0..15) and interval (16..31), word 2 the block; speeds in 1/16 px.
void SpeedChangeTask_2_();
