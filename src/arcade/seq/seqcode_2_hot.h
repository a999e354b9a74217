#pragma once
// Copy 2's compare-and-jump and work arithmetic, which its scripts run most,
// on a context given to them, so that the step loop can run them in place
// for the running actor; the table entries run them on ctx<2>().
// Internal to the script engine.
#include <cstdint>

#include "arcade/seq/seqcode_ops.h"

namespace seq_detail {

// A typed value of copy 2's running actor through the full search.
int argGet2(int kind, std::int32_t& v);
// Takes a jump the script asked for (a jump task gives its stretch up).
void takeJump2(const Ctx& x, const std::uint8_t* to, bool markStep);
// CalcWorkCode's destination other than a local register in range, or null
// (reported where the kind or the number is wrong).
std::int32_t* calcDestination2(ActvTask* a, int kind, std::int32_t index);
// Reports an arithmetic code that does not exist.
void reportCalculator2(int op);

// A typed operand's field (an l for kind 0, else a w) at the cursor.
inline bool typedField2(SeqWork* w, int kind, std::int32_t& v) {
    return opField<2>(w, kind & 15, v);
}

// Two's-complement arithmetic; the one overflowing quotient (INT_MIN / -1)
// wraps to INT_MIN with remainder 0.
inline bool calculate2(int op, std::int32_t& d, std::int32_t s) {
    const auto ud = std::uint32_t(d), us = std::uint32_t(s);
    switch (op) {
        case 0: d = s; return true;
        case 2: d = std::int32_t(ud + us); return true;
        case 3: d = std::int32_t(ud - us); return true;
        case 4: d = std::int32_t(ud * us); return true;
        case 5: d = s == 0 ? 0 : s == -1 ? std::int32_t(0u - ud) : d / s; return true;
        case 8: d = std::int32_t(ud | us); return true;
        case 10: d = std::int32_t(ud & us); return true;
        case 11:
            if (s != 0) d = s == -1 ? 0 : d % s;
            return true;
        default: reportCalculator2(op); return false;
    }
}

// A typed value of the running actor, constants and its own registers
// without the call; plain tells whether it read the value so.
[[gnu::always_inline]] inline int valueOf2Plain(const Ctx& x, int kind, std::int32_t& v, bool& plain) {
    kind &= 15;
    if (kind == 0) return plain = true, 1;
    if (kind == 9 && std::uint32_t(v) < std::uint32_t(kSeqLocalWords)) {
        v = x.s->Work[v];
        return plain = true, 1;
    }
    plain = false;
    return argGet2(kind, v);
}

// The compare's and the calculation's operands one by one, near the end of
// an image (out of line, so that the usual path keeps them in registers).
struct Operands2 {
    std::uint16_t form = 0, index = 0;
    std::int32_t va = 0, vb = 0;
    std::uint32_t address = 0;
    const std::uint8_t* to = nullptr;
};
[[gnu::noinline]] inline bool compareOperands2(SeqWork* w, Operands2& o) {
    return op16<2>(w, o.form) && typedField2(w, o.form >> 4, o.va) && typedField2(w, o.form, o.vb) &&
           opAddr<2>(w, o.address, o.to);
}
[[gnu::noinline]] inline bool calcOperands2(SeqWork* w, Operands2& o) {
    return op16<2>(w, o.form) && op16<2>(w, o.index) && typedField2(w, o.form, o.va);
}

// Both return true when all they did was read their operands (in the image)
// and change a local register or take no jump (see runHot).
[[gnu::always_inline]] inline bool compareAt2(const Ctx& x, const std::uint8_t* at, std::uintptr_t end) {
    std::uint16_t form;
    std::int32_t va, vb;
    std::uint32_t address;
    const std::uint8_t* to;
    if (const std::uint8_t* p = operandsAt(at, end, 14)) [[likely]] {
        // The form, two fields of at most 4 bytes and the address, checked once.
        form = ReadBE16(p);
        p += 2;
        va = fieldAt(p, (form >> 4) & 15);
        vb = fieldAt(p, form & 15);
        address = ReadBE32(p);
        x.w->cursor = p + 4;
        // The address is translated only for a jump taken (below).
        to = nullptr;
    } else {
        Operands2 o;
        if (!compareOperands2(x.w, o)) return false;
        form = o.form, va = o.va, vb = o.vb, address = o.address, to = o.to;
    }
    bool plainA, plainB;
    if (!valueOf2Plain(x, form >> 4, va, plainA) || !valueOf2Plain(x, form, vb, plainB)) return false;
    if (argCheck2(va, vb, std::uint16_t(form >> 8)) != 1) return plainA && plainB;
    if (!to && address) to = SeqAccess<2>::pointer(address);
    // A copy, so that x itself can stay in registers.
    const Ctx jump = x;
    takeJump2(jump, to, false);
    return false;
}

[[gnu::always_inline]] inline bool calcWorkAt2(const Ctx& x, const std::uint8_t* at, std::uintptr_t end) {
    std::uint16_t form, index;
    std::int32_t v;
    if (const std::uint8_t* p = operandsAt(at, end, 8)) [[likely]] {
        form = ReadBE16(p);
        index = ReadBE16(p + 2);
        p += 4;
        v = fieldAt(p, form & 15);
        x.w->cursor = p;
    } else {
        Operands2 o;
        if (!calcOperands2(x.w, o)) return false;
        form = o.form, index = o.index, v = o.va;
    }
    bool plain;
    if (!valueOf2Plain(x, form, v, plain)) return false;
    const int kind = (form >> 4) & 15;
    if (kind == 9 && index < kSeqLocalWords) [[likely]] {
        std::int32_t& d = x.s->Work[index];
        std::int32_t r = d;
        if (calculate2(form >> 8, r, v)) d = r;
        return plain;
    }
    std::int32_t* const d = calcDestination2(x.a, kind, index);
    if (!d) return false;
    std::int32_t r = *d;
    if (calculate2(form >> 8, r, v)) *d = r;
    return false;
}

// The table entries.
inline void compareCode2() {
    const Ctx x = ctx<2>();
    compareAt2(x, x.w->cursor, imageEnd<2>(x.w->cursor));
}
inline void calcWorkCode2() {
    const Ctx x = ctx<2>();
    calcWorkAt2(x, x.w->cursor, imageEnd<2>(x.w->cursor));
}

}  // namespace seq_detail
