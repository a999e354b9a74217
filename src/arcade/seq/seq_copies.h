#pragma once
// What the three copies' script machines differ in: each copy's kernel,
// globals, tables and rules, gathered so that the runner, the actions and the
// tasks are written once over the copy number. Internal to the script engine.
#include <cstdint>

#include "arcade/actv.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/seq/seq.h"
#include "arcade/seq/seq_access.h"

namespace seq_detail {

template <int C>
struct Copy;

struct CopyCommon {
    ActvTask*& now;
    ActvTaskEntry*& funcWork;
    ActvFunc*& nowFunc;
    std::int32_t* group;
    ActvTask** sync;
    std::int16_t* syncSerial;
    std::int16_t& deadPlayer;
    std::int16_t& serial;
    std::int32_t* defense;
    std::int32_t& defenseDecTime;
    SeqFunc* table;
    int tableSize;
    const SeqDt& dt;
    std::int16_t noHitOwner;
    ActvFunc onD, onE, onB, onG, onSub, removeSeq, removeBg, removeSys;
    ActvTask* (*summon)(const ActvDesc*, ActvTask*);
    void (*dismiss)(ActvTask*);
    void (*delAllTask)(ActvTask*);
    void (*delTaskDirect)(ActvTask*, ActvFunc*);
    void (*hitInawake)(std::int16_t);
    std::int16_t (*anmAwake)();
    void (*anmInawake)(std::int16_t);
    void (*anmInitBuf)(std::int16_t);
    const char* where;  // report location
};

// Each copy's set, constant-initialized in its kinds file.
extern const CopyCommon kSeqCopy2;
extern const CopyCommon kSeqCopy3;
extern const CopyCommon kSeqCopy4;
template <>
struct Copy<2> {
    static const CopyCommon& c() { return kSeqCopy2; }
};
template <>
struct Copy<3> {
    static const CopyCommon& c() { return kSeqCopy3; }
};
template <>
struct Copy<4> {
    static const CopyCommon& c() { return kSeqCopy4; }
};

// The state word of a copy's animation object: 8 and 9 draw it in the shot
// layer; its flags (hidden bit 15).
template <int C>
inline std::uint8_t* anmState(std::int16_t n) {
    if (n < 0 || n >= kAnmObjs) return nullptr;
    if constexpr (C == 2) return &AnmObjBuf_2_[n].state;
    if constexpr (C == 3) return &AnmObjBuf[n].state;
    if constexpr (C == 4) return &AnmObjBuf_4_[n].state;
}
template <int C>
inline std::uint16_t* anmFlags(std::int16_t n) {
    if (n < 0 || n >= kAnmObjs) return nullptr;
    if constexpr (C == 2) return &AnmObjBuf_2_[n].flags;
    if constexpr (C == 3) return &AnmObjBuf[n].flags;
    if constexpr (C == 4) return &AnmObjBuf_4_[n].flags;
}
template <int C>
inline void anmMove(std::int16_t n, std::int16_t x, std::int16_t y) {
    if (n < 0 || n >= kAnmObjs) return;
    if constexpr (C == 2) AnmArrySet_2_(n, x, y);
    if constexpr (C == 3) AnmObjBuf[n].x = x, AnmObjBuf[n].y = y;
    if constexpr (C == 4) AnmArrySet_4_(n, x, y);
}

// The running actor of the copy and its running task entry, read straight
// from the copy's globals (the same ones CopyCommon refers to, without the
// extra load through the reference).
template <int C>
inline ActvTask* now() {
    if constexpr (C == 2) return NowActv_2_;
    if constexpr (C == 3) return NowActv;
    if constexpr (C == 4) return NowActv_4_;
}
template <int C>
inline ActvTaskEntry* funcWork() {
    if constexpr (C == 2) return FuncWorkPtr_2_;
    if constexpr (C == 3) return FuncWorkPtr;
    if constexpr (C == 4) return FuncWorkPtr_4_;
}

// Step-loop outcomes.
enum class Step {
    Go,    // the step ended (wait, hold, budget): motion and the rest follow
    Stop,  // null cursor after an instruction: the action returns at once
    End,   // the end word, or a cursor that could not be read at the start
    Gone,  // the actor was dismissed by an instruction
};

template <int C>
Step stepLoop(ActvTask* a, SeqWork* w);
template <int C>
void motion(ActvTask* a, SeqWork* w);
template <int C>
void bookkeepingBefore(SeqActv* s);
template <int C>
void bookkeepingAfter(SeqActv* s);
template <int C>
void calcSpeedVector(SeqWork* w);
// The actor's group left: unchecked (DeathSequence), or not below 0.
template <int C>
void leaveGroup(SeqActv* s, bool clamp);
// Counts an ending in starVal words 3 (6 for a large enemy), once.
void countEscape(SeqActv* s);
// Signal 8 or 9 to every direct child script actor.
template <int C>
void passEnding(ActvTask* a);
// The sequence-clear on a given actor.
template <int C>
void clear(ActvTask* a, const std::uint8_t* script);
template <int C>
void death(ActvTask* a, std::uint16_t mode);
// Actions, destructors, spawning and constructors (seq_actor.cpp).
template <int C>
void onE();
template <int C>
void onD();
template <int C, bool Player>
void onB();
template <int C>
void onG();
template <int C>
void removeSeq();
template <int C>
void removeBg();
template <int C>
void removeSys();
template <int C>
ActvTask* awake(int kind, const std::uint8_t* script);
template <int C>
void ctorSprite(ActvTask* a, bool anti, bool resetHit);
template <int C>
void ctorHeld(ActvTask* a);
template <int C>
void syncSet(int n, ActvTask* a);
// The descriptor of a spawn kind, or null (each copy's kinds file).
template <int C>
const ActvDesc* descFor(int kind);
// True while the slot still holds the actor that had this serial.
inline bool alive(const ActvTask* a, std::uint16_t serial) {
    return a->serial != 0 && a->serial == serial;
}
// True when the task's work word names one of the actor's work blocks.
inline SeqWork* blockOf(ActvTask* a, std::int64_t word) {
    for (int b = 0; b < kActvWorkBlocks; ++b) {
        if (word == std::int64_t(reinterpret_cast<std::intptr_t>(ActvWork(a, b)))) return SeqWorkOf(a, b);
    }
    return nullptr;
}

}  // namespace seq_detail
