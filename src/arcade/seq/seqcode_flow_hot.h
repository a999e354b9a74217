#pragma once
// The flow instructions scripts run most: the jump and the counted loop jump
// (copy 2 shares these two), and copies 3 and 4's compare-and-jump,
// work-register arithmetic, repeat end and script function call (copy 2's
// own are in seqcode_2_hot.h).
// Each works on a context given to it, so that the step loop can run them in
// place for the running actor; the table entries run them on ctx<C>().
// Internal to the script engine.
#include <cstdint>

#include "arcade/func/fnctbl.h"
#include "arcade/seq/seqcode_2_hot.h"
#include "arcade/seq/seqcode_ops.h"

namespace seq_detail {

// The destination of CalcWorkCode other than a local register in range, or
// null (reported when out of range).
template <int C>
std::int32_t* destination(ActvTask* a, int kind, std::uint16_t index);

// What a compare-and-jump that holds does inside a jump task.
template <int C>
void jumpCompareInTask(const Ctx& x, std::uint32_t address, const std::uint8_t* to);

// JumpCompareCode's and CalcWorkCode's operands one by one, near the end of
// an image (out of line, so the usual path keeps them in registers).
struct CompareOperands {
    std::uint16_t kinds = 0;
    std::int32_t va = 0, vb = 0;
    std::uint32_t address = 0;
    const std::uint8_t* to = nullptr;
};
template <int C>
bool compareOperandsOneByOne(SeqWork* w, CompareOperands& o);
struct CalcOperands {
    std::uint16_t kinds = 0, index = 0;
    std::int32_t v = 0;
};
template <int C>
bool calcOperandsOneByOne(SeqWork* w, CalcOperands& o);

template <int C>
inline void jumpAt(const Ctx& x) {
    std::uint32_t address = 0;
    const std::uint8_t* to = nullptr;
    if (opAddr<C>(x.w, address, to)) jumpTo(x.w, to);
}

template <int C>
inline void loopCountJumpAt(const Ctx& x) {
    std::uint32_t address = 0;
    const std::uint8_t* to = nullptr;
    if (!opAddr<C>(x.w, address, to)) return;
    x.w->loop = std::int16_t(x.w->loop - 1);
    if (x.w->loop >= 1) jumpTo(x.w, to);
}

// The script function call of copies 3 and 4.
template <int C>
inline void funcCallAt(const Ctx& x) {
    std::uint16_t n = 0;
    std::uint32_t arg = 0;
    if (!op16<C>(x.w, n)) return;
    const FncEntry f = C == 3 ? GetScriptFunction(n) : GetScriptFunction_4_(n);
    if (!op32<C>(x.w, arg)) return;
    if (f) f(std::int64_t(std::int32_t(arg)));
}

// True while the running task is a jump task of this copy.
template <int C>
inline bool inJumpTask() {
    const ActvTaskEntry* const e = funcWork<C>();
    return e && e->func == jumpTaskFn<C>();
}

// The hot instructions below return true when all they did was read their
// operands (in the image, so the cursor is not null) and change registers
// or take no jump: the actor, its work, its wait and hold are as they were.
template <int C>
inline bool jumpCompareAt(const Ctx& x) {
    std::uint16_t kinds;
    std::int32_t va, vb;
    std::uint32_t address;
    const std::uint8_t* to;
    if (const std::uint8_t* p = operands<C>(x.w, 14)) [[likely]] {
        // Kinds, two fields of at most 4 bytes and the address.
        kinds = ReadBE16(p);
        p += 2;
        va = fieldAt(p, (kinds >> 4) & 15);
        vb = fieldAt(p, kinds & 15);
        address = ReadBE32(p);
        x.w->cursor = p + 4;
        to = address ? SeqAccess<C>::pointer(address) : nullptr;
    } else {
        CompareOperands o;
        if (!compareOperandsOneByOne<C>(x.w, o)) return false;
        kinds = o.kinds, va = o.va, vb = o.vb, address = o.address, to = o.to;
    }
    const int kindA = (kinds >> 4) & 15, kindB = kinds & 15;
    if (!argGetOf<C>(x.a, kindA, va) || !argGetOf<C>(x.a, kindB, vb)) return false;
    const std::uint16_t code = std::uint16_t(kinds >> 8);
    if (argCheck(va, vb, code) != 1) return plainKind(kindA) && plainKind(kindB);
    if (inJumpTask<C>()) [[unlikely]] return jumpCompareInTask<C>(x, address, to), false;
    if (address != 0) jumpTo(x.w, to);
    SeqFlowOf(x.w)->jumpMark = nullptr;
    return false;
}

template <int C>
inline bool calcWorkAt(const Ctx& x) {
    std::uint16_t opKinds, index;
    std::int32_t v;
    if (const std::uint8_t* p = operands<C>(x.w, 8)) [[likely]] {
        opKinds = ReadBE16(p);
        index = ReadBE16(p + 2);
        p += 4;
        v = fieldAt(p, opKinds & 15);
        x.w->cursor = p;
    } else {
        CalcOperands o;
        if (!calcOperandsOneByOne<C>(x.w, o)) return false;
        opKinds = o.kinds, index = o.index, v = o.v;
    }
    const int kindV = opKinds & 15;
    if (!argGetOf<C>(x.a, kindV, v)) return false;
    // A local register, the usual destination, without the search.
    const int kindR = (opKinds >> 4) & 15;
    const bool local = kindR == 4 && index < kSeqLocalWords;
    std::int32_t* const r = local ? &x.s->Work[index] : destination<C>(x.a, kindR, index);
    if (!r) return false;
    const auto ur = std::uint32_t(*r), uv = std::uint32_t(v);
    switch (opKinds >> 8) {
        case 8: *r = v; break;
        case 9: *r = std::int32_t(ur + uv); break;
        case 10: *r = std::int32_t(ur - uv); break;
        case 11: *r = std::int32_t(ur * uv); break;
        // INT_MIN / -1 is the one quotient that overflows: it stays INT_MIN.
        case 12: *r = v == 0 ? 0 : v == -1 ? std::int32_t(0u - ur) : *r / v; break;
        case 13: *r = std::int32_t(ur | uv); break;
        case 14: *r = std::int32_t(ur & uv); break;
        case 15:
            if (v != 0) *r = v == -1 ? 0 : *r % v;
            break;
        default: break;
    }
    return local && plainKind(kindV);
}

// The innermost loop level, or null (reported) when none is in use.
template <int C>
inline SeqFlow* topLevel(SeqWork* w) {
    SeqFlow* const f = SeqFlowOf(w);
    if (f->loopDepth <= 0 || f->loopDepth > kSeqLoopLevels) [[unlikely]] {
        report<C>("loop end without a loop", f->loopDepth);
        return nullptr;
    }
    return f;
}

template <int C>
inline bool repeatEndAt(const Ctx& x) {
    SeqFlow* const f = topLevel<C>(x.w);
    if (!f) return false;
    const int top = f->loopDepth - 1;
    f->loopCount[top] = std::int16_t(f->loopCount[top] - 1);
    if (f->loopCount[top] >= 1) {
        x.w->cursor = f->loopAddr[top];
        return x.w->cursor != nullptr;
    }
    --f->loopDepth;
    return true;
}

// The table entries.
template <int C>
void jumpCode() {
    jumpAt<C>(ctx<C>());
}
template <int C>
void loopCountJumpCode() {
    loopCountJumpAt<C>(ctx<C>());
}
template <int C>
void jumpCompareCode() {
    jumpCompareAt<C>(ctx<C>());
}
template <int C>
void calcWorkCode() {
    calcWorkAt<C>(ctx<C>());
}
template <int C>
void funcCallCode() {
    funcCallAt<C>(ctx<C>());
}
template <int C>
void repeatEndCode() {
    repeatEndAt<C>(ctx<C>());
}

// What running an instruction in place gave: not one of the above, one
// after which the caller looks at the actor, its work and the running actor
// again (a script function may do anything), or a quiet one (see above).
enum class Hot { No, Ran, Quiet };

// Runs the instruction of handler f in place when it is one of the above
// (for the running actor of context x).
template <int C>
[[gnu::always_inline]] inline Hot runHot(SeqFunc f, const Ctx& x) {
    const auto ran = [](bool quiet) { return quiet ? Hot::Quiet : Hot::Ran; };
    if constexpr (C == 2) {
        if (f == compareCode2) return ran(compareAt2(x));
        if (f == calcWorkCode2) return ran(calcWorkAt2(x));
        if (f == loopCountJumpCode<2>) return loopCountJumpAt<2>(x), Hot::Ran;
        if (f == jumpCode<2>) return jumpAt<2>(x), Hot::Ran;
        return Hot::No;
    }
    if (f == calcWorkCode<C>) return ran(calcWorkAt<C>(x));
    if (f == jumpCompareCode<C>) return ran(jumpCompareAt<C>(x));
    if (f == repeatEndCode<C>) return ran(repeatEndAt<C>(x));
    if (f == jumpCode<C>) return jumpAt<C>(x), Hot::Ran;
    if (f == funcCallCode<C>) return funcCallAt<C>(x), Hot::Ran;
    return Hot::No;
}

}  // namespace seq_detail
