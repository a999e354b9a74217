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

// The loop counter's start; true when the operand lay in the image.
template <int C>
[[gnu::always_inline]] inline bool loopCountAt(const Ctx& x, const std::uint8_t* at, std::uintptr_t end) {
    if (const std::uint8_t* p = operandsAt(at, end, 2)) [[likely]] {
        x.w->cursor = p + 2;
        x.w->loop = std::int16_t(ReadBE16(p));
        return true;
    }
    std::uint16_t n = 0;
    if (op16<C>(x.w, n)) x.w->loop = std::int16_t(n);
    return false;
}

// An address operand at the cursor at (see operandsAt) as a pointer; the
// cursor moves past it.
template <int C>
[[gnu::always_inline]] inline bool addressAt(const Ctx& x, const std::uint8_t* at, std::uintptr_t end,
                                             const std::uint8_t*& to) {
    std::uint32_t address = 0;
    if (const std::uint8_t* p = operandsAt(at, end, 4)) [[likely]] {
        address = ReadBE32(p);
        x.w->cursor = p + 4;
        to = address ? SeqAccess<C>::pointer(address) : nullptr;
        return true;
    }
    return opAddr<C>(x.w, address, to);
}

// The jump and the counted loop jump return true when the cursor they left
// is not null: they change nothing else the step loop looks at.
template <int C>
[[gnu::always_inline]] inline bool jumpAt(const Ctx& x, const std::uint8_t* at, std::uintptr_t end) {
    const std::uint8_t* to = nullptr;
    if (!addressAt<C>(x, at, end, to)) return false;
    jumpTo(x.w, to);
    return to != nullptr;
}

template <int C>
[[gnu::always_inline]] inline bool loopCountJumpAt(const Ctx& x, const std::uint8_t* at, std::uintptr_t end) {
    const std::uint8_t* to = nullptr;
    if (!addressAt<C>(x, at, end, to)) return false;
    x.w->loop = std::int16_t(x.w->loop - 1);
    if (x.w->loop >= 1) jumpTo(x.w, to);
    return x.w->cursor != nullptr;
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
[[gnu::always_inline]] inline bool jumpCompareAt(const Ctx& x, const std::uint8_t* at, std::uintptr_t end) {
    std::uint16_t kinds;
    std::int32_t va, vb;
    std::uint32_t address;
    const std::uint8_t* to;
    if (const std::uint8_t* p = operandsAt(at, end, 14)) [[likely]] {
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
    bool plainA, plainB;
    if (!argGetPlain<C>(x.a, kindA, va, plainA) || !argGetPlain<C>(x.a, kindB, vb, plainB)) return false;
    const std::uint16_t code = std::uint16_t(kinds >> 8);
    if (argCheck(va, vb, code) != 1) return plainA && plainB;
    if (inJumpTask<C>()) [[unlikely]] {
        // A copy, so that x itself can stay in registers.
        const Ctx task = x;
        return jumpCompareInTask<C>(task, address, to), false;
    }
    if (address != 0) jumpTo(x.w, to);
    SeqFlowOf(x.w)->jumpMark = nullptr;
    return false;
}

// CalcWorkCode's arithmetic on r.
[[gnu::always_inline]] inline void calculate(std::int32_t& r, int op, std::int32_t v) {
    const auto ur = std::uint32_t(r), uv = std::uint32_t(v);
    switch (op) {
        case 8: r = v; break;
        case 9: r = std::int32_t(ur + uv); break;
        case 10: r = std::int32_t(ur - uv); break;
        case 11: r = std::int32_t(ur * uv); break;
        // INT_MIN / -1 is the one quotient that overflows: it stays INT_MIN.
        case 12: r = v == 0 ? 0 : v == -1 ? std::int32_t(0u - ur) : r / v; break;
        case 13: r = std::int32_t(ur | uv); break;
        case 14: r = std::int32_t(ur & uv); break;
        case 15:
            if (v != 0) r = v == -1 ? 0 : r % v;
            break;
        default: break;
    }
}

template <int C>
[[gnu::always_inline]] inline bool calcWorkAt(const Ctx& x, const std::uint8_t* at, std::uintptr_t end) {
    std::uint16_t opKinds, index;
    std::int32_t v;
    if (const std::uint8_t* p = operandsAt(at, end, 8)) [[likely]] {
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
    bool plainV;
    if (!argGetPlain<C>(x.a, kindV, v, plainV)) return false;
    // A local register, the usual destination, without the search.
    const int kindR = (opKinds >> 4) & 15;
    if (kindR == 4 && index < kSeqLocalWords) [[likely]] {
        calculate(x.s->Work[index], opKinds >> 8, v);
        return plainV;
    }
    if (std::int32_t* const r = destination<C>(x.a, kindR, index)) calculate(*r, opKinds >> 8, v);
    return false;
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

// The repeat through its table entry, for what repeatAt leaves to it.
template <int C>
void repeatCode();

// The repeat in place in the usual case, a count in the operand and a free
// loop level; else through the table entry.
template <int C>
[[gnu::always_inline]] inline bool repeatAt(const Ctx& x, const std::uint8_t* at, std::uintptr_t end) {
    SeqFlow* const f = SeqFlowOf(x.w);
    const std::uint8_t* const p = operandsAt(at, end, 2);
    if (p && !(p[0] & 0x80) && f->loopDepth >= 0 && f->loopDepth < kSeqLoopLevels) [[likely]] {
        x.w->cursor = p + 2;
        f->loopCount[f->loopDepth] = std::int16_t(ReadBE16(p));
        f->loopAddr[f->loopDepth] = p + 2;
        ++f->loopDepth;
        return true;
    }
    repeatCode<C>();
    return false;
}

template <int C>
[[gnu::always_inline]] inline bool repeatEndAt(const Ctx& x) {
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

// The table entries, for the copy's running actor at its cursor.
template <int C>
struct AtCursor {
    Ctx x;
    const std::uint8_t* at;
    std::uintptr_t end;
};
template <int C>
inline AtCursor<C> atCursor() {
    const Ctx x = ctx<C>();
    return {x, x.w->cursor, imageEnd<C>(x.w->cursor)};
}
template <int C>
void jumpCode() {
    const AtCursor<C> c = atCursor<C>();
    jumpAt<C>(c.x, c.at, c.end);
}
template <int C>
void loopCountCode() {
    const AtCursor<C> c = atCursor<C>();
    loopCountAt<C>(c.x, c.at, c.end);
}
template <int C>
void loopCountJumpCode() {
    const AtCursor<C> c = atCursor<C>();
    loopCountJumpAt<C>(c.x, c.at, c.end);
}
template <int C>
void jumpCompareCode() {
    const AtCursor<C> c = atCursor<C>();
    jumpCompareAt<C>(c.x, c.at, c.end);
}
template <int C>
void calcWorkCode() {
    const AtCursor<C> c = atCursor<C>();
    calcWorkAt<C>(c.x, c.at, c.end);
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
// (for the running actor of context x), whose operands start at the cursor
// at in the step's image ending at end (see operandsAt).
template <int C>
[[gnu::always_inline]] inline Hot runHot(SeqFunc f, const Ctx& x, const std::uint8_t* at, std::uintptr_t end) {
    const auto ran = [](bool quiet) { return quiet ? Hot::Quiet : Hot::Ran; };
    if constexpr (C == 2) {
        if (f == compareCode2) return ran(compareAt2(x, at, end));
        if (f == calcWorkCode2) return ran(calcWorkAt2(x, at, end));
        if (f == loopCountJumpCode<2>) return ran(loopCountJumpAt<2>(x, at, end));
        if (f == jumpCode<2>) return ran(jumpAt<2>(x, at, end));
        if (f == loopCountCode<2>) return ran(loopCountAt<2>(x, at, end));
        return Hot::No;
    }
    if (f == calcWorkCode<C>) return ran(calcWorkAt<C>(x, at, end));
    if (f == jumpCompareCode<C>) return ran(jumpCompareAt<C>(x, at, end));
    if (f == repeatEndCode<C>) return ran(repeatEndAt<C>(x));
    if (f == jumpCode<C>) return ran(jumpAt<C>(x, at, end));
    if (f == repeatCode<C>) return ran(repeatAt<C>(x, at, end));
    if (f == funcCallCode<C>) return funcCallAt<C>(x), Hot::Ran;
    return Hot::No;
}

}  // namespace seq_detail
