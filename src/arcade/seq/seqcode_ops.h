#pragma once
// What the instruction files of copies 3 and 4 share: the running context,
// operand reads at the cursor, typed operands and the copy's own calls.
// Internal to the script engine.
#include <cstdint>

#include "arcade/assert_log.h"
#include "arcade/seq/seq_copies.h"
#include "arcade/seq/seq_work.h"
#include "arcade/seq/seqcode.h"

namespace seq_detail {

// The running actor, its record and the work its work pointer designates.
struct Ctx {
    ActvTask* a;
    SeqActv* s;
    SeqWork* w;
};
template <int C>
inline Ctx ctx() {
    ActvTask* const a = now<C>();
    SeqActv* const s = SeqActvOf(a);
    return {a, s, s->work};
}

// Operands at the cursor; the cursor moves past them in any case.
template <int C>
inline bool op16(SeqWork* w, std::uint16_t& v) {
    return SeqAccess<C>::operand16(w, v);
}
template <int C>
inline bool op32(SeqWork* w, std::uint32_t& v) {
    return SeqAccess<C>::operand32(w, v);
}
// An address operand as a pointer (0, or an address the windows refuse: null).
template <int C>
inline bool opAddr(SeqWork* w, std::uint32_t& address, const std::uint8_t*& p) {
    if (!op32<C>(w, address)) return false;
    p = address ? SeqAccess<C>::pointer(address) : nullptr;
    return true;
}
// A typed operand's field (32-bit for kind 0, else 16-bit) read at the cursor.
template <int C>
inline bool opField(SeqWork* w, int kind, std::int32_t& v) {
    if ((kind & 15) == 0) {
        std::uint32_t l = 0;
        if (!op32<C>(w, l)) return false;
        v = std::int32_t(l);
        return true;
    }
    std::uint16_t u = 0;
    if (!op16<C>(w, u)) return false;
    v = u;
    return true;
}
// The operand bytes at the cursor at when the next n of them all lie in the
// running step's image, which ends at end, so that an instruction checks its
// operands once and reads them straight; else null, and the instruction
// reads them one by one (with their reports). The end of a cursor outside
// the image is the cursor itself (see imageEnd), so that none is found there.
inline const std::uint8_t* operandsAt(const std::uint8_t* at, std::uintptr_t end, std::size_t n) {
    return end - reinterpret_cast<std::uintptr_t>(at) >= n ? at : nullptr;
}
template <int C>
inline std::uintptr_t imageEnd(const std::uint8_t* at) {
    const SeqSpan& s = SeqStepSpan[C];
    return s.holds(at, 1) ? s.end : reinterpret_cast<std::uintptr_t>(at);
}
// A typed operand's field at p, checked already (see operands); p moves past it.
inline std::int32_t fieldAt(const std::uint8_t*& p, int kind) {
    if ((kind & 15) == 0) {
        const auto v = std::int32_t(ReadBE32(p));
        p += 4;
        return v;
    }
    const std::int32_t v = ReadBE16(p);
    p += 2;
    return v;
}
// A typed operand's value (ArgGet) for the copy's running actor a, which is
// now<C>() (null when none); argGet finds it itself.
template <int C>
inline int argGetOf(ActvTask* const a, int kind, std::int32_t& v) {
    // The common kinds without a call: an immediate or a direct field stands
    // for itself, a local register in range is read (while an actor runs).
    // Everything else, and every error, takes the full path.
    // Copy 2 numbers its kinds otherwise and always takes the full path.
    if (a && C != 2) {
        if ((kind & 7) == 1 || (kind & 15) == 0) return 1;
        if ((kind & 15) == 4 && std::uint32_t(v) < std::uint32_t(kSeqLocalWords)) {
            v = SeqActvOf(a)->Work[v];
            return 1;
        }
    }
    // Through a copy, so that v itself can stay in a register.
    std::int32_t full = v;
    int ok = 0;
    if constexpr (C == 2) ok = ArgGet_2_(kind, full);
    if constexpr (C == 3) ok = ArgGet(kind, full);
    if constexpr (C == 4) ok = ArgGet_4_(kind, full);
    v = full;
    return ok;
}
// True for the kinds argGetOf reads without the call (copies 3 and 4).
inline bool plainKind(int kind) {
    return (kind & 7) == 1 || (kind & 15) == 0 || (kind & 15) == 4;
}
// argGetOf, which also tells whether the kind is a plain one (plainKind).
template <int C>
[[gnu::always_inline]] inline int argGetPlain(ActvTask* const a, int kind, std::int32_t& v, bool& plain) {
    if (a && C != 2) {
        if ((kind & 7) == 1 || (kind & 15) == 0) return plain = true, 1;
        if ((kind & 15) == 4 && std::uint32_t(v) < std::uint32_t(kSeqLocalWords)) {
            v = SeqActvOf(a)->Work[v];
            return plain = true, 1;
        }
    }
    plain = plainKind(kind);
    return argGetOf<C>(a, kind, v);
}
template <int C>
inline int argGet(int kind, std::int32_t& v) {
    return argGetOf<C>(now<C>(), kind, v);
}

template <int C>
inline const char* where() {
    return C == 4 ? "seqcode_4_" : "seqcode";
}
template <int C>
inline void report(const char* what, std::int64_t v) {
    AssertLog(1, where<C>(), what, v);
}

// The actor in sync pointer n while it is still the one that was set, or null.
template <int C>
inline ActvTask* syncActor(int n) {
    if (n < 0 || n >= kSyncSeqs) return nullptr;
    const CopyCommon& c = Copy<C>::c();
    ActvTask* const p = c.sync[n];
    return p && p->serial != 0 && SeqActvOf(p)->serialId == c.syncSerial[n] ? p : nullptr;
}

template <int C>
inline std::int32_t* globalWork() {
    if constexpr (C == 2) return GlobalWork_2_;
    if constexpr (C == 3) return GlobalWork;
    if constexpr (C == 4) return GlobalWork_4_;
}

// The copy's kernel calls the instructions use.
template <int C>
inline int addTask(ActvTask* a, ActvFunc f, std::int64_t w0, std::int64_t w1, std::int64_t w2) {
    if constexpr (C == 2) return ActvAddTask_2_(a, f, w0, w1, w2);
    if constexpr (C == 3) return ActvAddTask(a, f, w0, w1, w2);
    if constexpr (C == 4) return ActvAddTask_4_(a, f, w0, w1, w2);
}
template <int C>
inline std::uint16_t chkDel(ActvFunc fn, int flags, int a = 0, int b = 0, int c = 0, int d = 0, int e = 0,
                            int f = 0) {
    if constexpr (C == 2) return ActvChkDel_2_(fn, flags, a, b, c, d, e, f);
    if constexpr (C == 3) return ActvChkDel(fn, flags, a, b, c, d, e, f);
    if constexpr (C == 4) return ActvChkDel_4_(fn, flags, a, b, c, d, e, f);
}
template <int C>
inline ActvFunc jumpTaskFn() {
    return C == 2 ? JumpTask_2_ : C == 3 ? JumpTask : JumpTask_4_;
}
template <int C>
inline ActvFunc moveTraceFn() {
    return C == 2 ? MoveTraceTask_2_ : C == 3 ? MoveTraceTask : MoveTraceTask_4_;
}

inline std::int64_t wordOf(const void* p) {
    return std::int64_t(reinterpret_cast<std::intptr_t>(p));
}

// The comparison codes of copies 3 and 4 (ArgCheck), here so that the
// compare-and-jump runs them without a call.
inline int argCheck(std::int32_t a, std::int32_t b, int code) {
    const auto ua = std::uint32_t(a), ub = std::uint32_t(b);
    switch (code) {
        case 0:
        case 10: return a != b;
        case 1: return a == b;
        case 2: return a < b;
        case 3: return a <= b;
        case 4: return a > b;
        case 5: return a >= b;
        case 9: return ua + ub != 0;
        case 11: return ua * ub != 0;
        // The one quotient that overflows, INT_MIN / -1, is INT_MIN itself.
        case 12: return b != 0 && (b == -1 ? a != 0 : a / b != 0);
        case 13: return (ua | ub) != 0;
        case 14: return (ua & ub) != 0;
        case 15: return b == 0 ? a != 0 : (b == -1 ? 0 : a % b != 0);
        default: return 0;
    }
}
// Copy 2's (ArgCheck_2_): the word holds twice the code, 0 to 5 only.
inline int argCheck2(std::int32_t a, std::int32_t b, std::uint16_t word) {
    const int c = word >> 1;
    return c <= 5 ? argCheck(a, b, c) : 0;
}

// Jumps the work to a script (null: the step stops).
inline void jumpTo(SeqWork* w, const std::uint8_t* p) {
    w->cursor = p;
}

}  // namespace seq_detail
