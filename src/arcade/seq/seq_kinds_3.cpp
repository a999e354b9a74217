// Copy 3's kinds, descriptors and named operations.
#include "arcade/game/frame_trace.h"
#include "arcade/gamedata.h"
#include "arcade/hit/hit.h"
#include "arcade/seq/seq_copies.h"

using namespace seq_detail;

namespace {

// Each sprite constructor of this copy passes true for both anti and resetHit; copy 2 passes false
// for both, and copy 4 sets resetHit alone, except for its kind 5.
void InitE_Sequence(ActvTask* a) { ctorSprite<3>(a, true, true); }
void InitD_Sequence(ActvTask* a) { ctorSprite<3>(a, true, true); }
void InitB_Sequence(ActvTask* a) {
    ctorSprite<3>(a, true, true);
    ctorHeld<3>(a);
}
// No animation object: -1 is refused by the index checks in anmMove and its siblings, while 0 is a
// real object.
void InitG_Sequence(ActvTask* a) { SeqActvOf(a)->sprite = -1; }

}  // namespace

void OnE_Sequence() { onE<3>(); }
void OnD_Sequence() { onD<3>(); }
void OnB_Sequence() { onB<3, false>(); }
void OnG_Sequence() { onG<3>(); }

const ActvDesc E_Sequence{OnE_Sequence, nullptr, InitE_Sequence, RemoveSequence};
const ActvDesc D_Sequence{OnD_Sequence, nullptr, InitD_Sequence, RemoveSequence};
const ActvDesc B_Sequence{OnB_Sequence, OnB_Sequence, InitB_Sequence, RemoveSequence};
const ActvDesc G_Sequence{OnG_Sequence, nullptr, InitG_Sequence, RemoveBgSequence};
// The spawn kind is the index, and 0 and 2 share the plain descriptor. Copy 4's kind 5 has no
// counterpart here, so descFor<3>(5) returns null.
const ActvDesc* const ENTRY_Tbl[5] = {&D_Sequence, &E_Sequence, &D_Sequence, &B_Sequence, &G_Sequence};

namespace seq_detail {

// The header only declares the primary template, so this specialization supplies the definition
// for copy 3.
template <>
const ActvDesc* descFor<3>(int kind) {
    return kind >= 0 && kind < 5 ? ENTRY_Tbl[kind] : nullptr;
}

// Filled by position, so the order must follow CopyCommon: OnD comes before OnE, and a swap would
// still compile, since both are ActvFunc.
constinit const CopyCommon kSeqCopy3{NowActv,          FuncWorkPtr,      NowFunc,
                              Group,            SyncSeq,          SyncSeqSerial,
                              DeadPlayer,       SeqSerial,        Defense,
                              DefenseDecTime,   SeqTbl,           kSeqTblEntries,
                              kSeqDt,           -1,               OnD_Sequence,
                              OnE_Sequence,     OnB_Sequence,     OnG_Sequence,
                              OnSub_Sequence,   RemoveSequence,   RemoveBgSequence,
                              RemoveSysSequence, Summon,          dismiss,
                              ActvDelAllTask,   ActvDelTaskDirect, HitInawake,
                              AnmObjAwake,      AnmObjInawake,    InitAnmObjBuf,
                              "seq.c"};

}  // namespace seq_detail

// Spawns go into the frame trace too, so that the game flow can be followed.
ActvTask* SequenceAwake(int kind, const std::uint8_t* script) {
    FrameTrace("SequenceAwake");
    return awake<3>(kind, script);
}
// Without a running actor the call does nothing.
void SequenceClear(const std::uint8_t* script) {
    if (NowActv) clear<3>(NowActv, script);
}
void DeathSequence(std::uint16_t mode) {
    if (NowActv) death<3>(NowActv, mode);
}
void RemoveSequence() { removeSeq<3>(); }
void RemoveBgSequence() { removeBg<3>(); }
void RemoveSysSequence() { removeSys<3>(); }
void SyncSeqSet(int n, ActvTask* a) { syncSet<3>(n, a); }
