// The kinds, descriptors and named operations of copies 2 and 4.
#include "arcade/anmobj/anmobj.h"
#include "arcade/game/frame_trace.h"
#include "arcade/gamedata.h"
#include "arcade/hit/hit.h"
#include "arcade/seq/seq_copies.h"

using namespace seq_detail;

namespace {

// Copy 2: only the plain kind takes an object; an enemy or bound actor keeps
// the one it had as a plain actor. A bound actor spawned as such has none
// yet, so it takes its own rather than hold object 0 of the fresh slot.
void InitE_Sequence_2_(ActvTask* a) { SeqActvOf(a)->sprite = -1; }
void InitD_Sequence_2_(ActvTask* a) { ctorSprite<2>(a, false, false); }
void InitB_Sequence_2_(ActvTask* a) {
    ctorSprite<2>(a, false, false);
    ctorHeld<2>(a);
}
// A background owner holds no animation object. The -1 fails the n < 0 test in anmState, anmFlags
// and anmMove, so the frame bookkeeping moves nothing; 0 would pass and drag object 0 along with
// this actor.
void InitG_Sequence_2_(ActvTask* a) { SeqActvOf(a)->sprite = -1; }

void InitE_Sequence_4_(ActvTask* a) { ctorSprite<4>(a, false, true); }
void InitD_Sequence_4_(ActvTask* a) { ctorSprite<4>(a, false, true); }
void InitB_Sequence_4_(ActvTask* a) {
    ctorSprite<4>(a, false, true);
    ctorHeld<4>(a);
}
// Differs from the bound constructor above only in passing false for resetHit.
void InitP_Sequence_4_(ActvTask* a) {
    ctorSprite<4>(a, false, false);
    ctorHeld<4>(a);
}
void InitG_Sequence_4_(ActvTask* a) { SeqActvOf(a)->sprite = -1; }

}  // namespace

// ActvDesc and CopyCommon store plain function pointers, so each template action gets a named
// function without arguments. OnB and OnP run the same template and differ only in its Player
// flag.
void OnE_Sequence_2_() { onE<2>(); }
void OnD_Sequence_2_() { onD<2>(); }
void OnB_Sequence_2_() { onB<2, false>(); }
void OnG_Sequence_2_() { onG<2>(); }
void OnE_Sequence_4_() { onE<4>(); }
void OnD_Sequence_4_() { onD<4>(); }
void OnB_Sequence_4_() { onB<4, false>(); }
void OnG_Sequence_4_() { onG<4>(); }
void OnP_Sequence_4_() { onB<4, true>(); }

const ActvDesc E_Sequence_2_{OnE_Sequence_2_, nullptr, InitE_Sequence_2_, RemoveSequence_2_};
const ActvDesc D_Sequence_2_{OnD_Sequence_2_, nullptr, InitD_Sequence_2_, RemoveSequence_2_};
const ActvDesc B_Sequence_2_{OnB_Sequence_2_, nullptr, InitB_Sequence_2_, RemoveSequence_2_};
const ActvDesc G_Sequence_2_{OnG_Sequence_2_, nullptr, InitG_Sequence_2_, RemoveBgSequence_2_};

const ActvDesc E_Sequence_4_{OnE_Sequence_4_, nullptr, InitE_Sequence_4_, RemoveSequence_4_};
const ActvDesc D_Sequence_4_{OnD_Sequence_4_, nullptr, InitD_Sequence_4_, RemoveSequence_4_};
// The bound kinds of this copy give their action in the second slot as well, where copy 2 leaves
// it null.
const ActvDesc B_Sequence_4_{OnB_Sequence_4_, OnB_Sequence_4_, InitB_Sequence_4_, RemoveSequence_4_};
const ActvDesc G_Sequence_4_{OnG_Sequence_4_, nullptr, InitG_Sequence_4_, RemoveBgSequence_4_};
const ActvDesc P_Sequence_4_{OnP_Sequence_4_, OnP_Sequence_4_, InitP_Sequence_4_, RemoveSequence_4_};
// Indexed by spawn kind: 0 and 2 are both plain, 1 is the enemy, 3 bound, 4 a background owner and
// 5 the bound kind run with the Player flag. A new entry also needs the limit in descFor<4>
// raised.
const ActvDesc* const ENTRY_Tbl_4_[6] = {&D_Sequence_4_, &E_Sequence_4_, &D_Sequence_4_,
                                         &B_Sequence_4_, &G_Sequence_4_, &P_Sequence_4_};

namespace seq_detail {

// Copy 2 chooses in code: 0 to 2 plain, 4 a background owner, others bound.
template <>
const ActvDesc* descFor<2>(int kind) {
    // Kind 1 gets the plain descriptor here, not the enemy one that copy 4's table gives it. No
    // kind yields null: 3, 5 and even -1 fail both tests and come out bound.
    if (kind >= 0 && kind <= 2) return &D_Sequence_2_;
    return kind == 4 ? &G_Sequence_2_ : &B_Sequence_2_;
}

template <>
const ActvDesc* descFor<4>(int kind) {
    // Kind 5 is the last valid index; 6 or -1 gives null instead of reading outside the table.
    return kind >= 0 && kind < 6 ? ENTRY_Tbl_4_[kind] : nullptr;
}

// The values are matched to CopyCommon by position alone. Neighbours of the same type, such as the
// action pointers (plain before enemy) or DeadPlayer_2_ and SeqSerial_2_, could be swapped without
// a compile error. constinit makes the compiler reject an initializer that needs run-time code, so
// the set is ready before any dynamic initializer runs.
constinit const CopyCommon kSeqCopy2{NowActv_2_,          FuncWorkPtr_2_,      NowFunc_2_,
                              Group_2_,            SyncSeq_2_,          SyncSeqSerial_2_,
                              DeadPlayer_2_,       SeqSerial_2_,        Defense_2_,
                              DefenseDecTime_2_,   SeqTbl_2_,           kSeqTblEntries_2_,
                              kSeqDt_2_,           -1,                  OnD_Sequence_2_,
                              OnE_Sequence_2_,     OnB_Sequence_2_,     OnG_Sequence_2_,
                              OnSub_Sequence_2_,   RemoveSequence_2_,   RemoveBgSequence_2_,
                              RemoveSysSequence_2_, Summon_2_,          dismiss_2_,
                              ActvDelAllTask_2_,   ActvDelTaskDirect_2_, HitOwnerInawake_2_,
                              AnmObjAwake_2_,      AnmObjInawake_2_,    InitAnmObjBuf_2_,
                              "seq_2_.c"};

// Where copy 2 has its own table size and kSeqDt_2_, this copy takes the same ones as copy 3, and
// its noHitOwner is 0 rather than -1.
constinit const CopyCommon kSeqCopy4{NowActv_4_,          FuncWorkPtr_4_,      NowFunc_4_,
                              Group_4_,            SyncSeq_4_,          SyncSeqSerial_4_,
                              DeadPlayer_4_,       SeqSerial_4_,        Defense_4_,
                              DefenseDecTime_4_,   SeqTbl_4_,           kSeqTblEntries,
                              kSeqDt,              0,                   OnD_Sequence_4_,
                              OnE_Sequence_4_,     OnB_Sequence_4_,     OnG_Sequence_4_,
                              OnSub_Sequence_4_,   RemoveSequence_4_,   RemoveBgSequence_4_,
                              RemoveSysSequence_4_, Summon_4_,          dismiss_4_,
                              ActvDelAllTask_4_,   ActvDelTaskDirect_4_, HitInawake_4_,
                              AnmObjAwake_4_,      AnmObjInawake_4_,    InitAnmObjBuf_4_,
                              "seq_4_.c"};

}  // namespace seq_detail

ActvTask* SequenceAwake_2_(int kind, const std::uint8_t* script) {
    FrameTrace("SequenceAwake_2_");
    return awake<2>(kind, script);
}
ActvTask* SequenceAwake_4_(int kind, const std::uint8_t* script) {
    FrameTrace("SequenceAwake_4_");
    return awake<4>(kind, script);
}
// clear and death take the actor as an argument; these entry points pass the copy's running one
// and do nothing while there is none.
void SequenceClear_2_(const std::uint8_t* script) {
    if (NowActv_2_) clear<2>(NowActv_2_, script);
}
void SequenceClear_4_(const std::uint8_t* script) {
    if (NowActv_4_) clear<4>(NowActv_4_, script);
}
void DeathSequence_2_(std::uint16_t mode) {
    if (NowActv_2_) death<2>(NowActv_2_, mode);
}
void DeathSequence_4_(std::uint16_t mode) {
    if (NowActv_4_) death<4>(NowActv_4_, mode);
}
void RemoveSequence_2_() { removeSeq<2>(); }
void RemoveSequence_4_() { removeSeq<4>(); }
void RemoveBgSequence_2_() { removeBg<2>(); }
void RemoveBgSequence_4_() { removeBg<4>(); }
void RemoveSysSequence_2_() { removeSys<2>(); }
void RemoveSysSequence_4_() { removeSys<4>(); }
void SyncSeqSet_2_(int n, ActvTask* a) { syncSet<2>(n, a); }
void SyncSeqSet_4_(int n, ActvTask* a) { syncSet<4>(n, a); }
