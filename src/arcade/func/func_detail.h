#pragma once
// What the script-function files of the three copies share: the current
// actor, the argument's halves, checked register, player and address
// lookups, and each copy's own calls. Internal to the function library.
//
// Every number a script hands in (a register, a player, a global word, an
// address) is checked here: one outside its range is reported at the
// function's location and the function leaves everything as it was.
#include <cstddef>
#include <cstdint>

#include "arcade/actv.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/assert_log.h"
#include "arcade/func/calc_length.h"
#include "arcade/math.h"
#include "arcade/phoneptr.h"
#include "arcade/player/player.h"
#include "arcade/seq/seq.h"
#include "arcade/seq/seq_work.h"

// The report location of a function: the source name and the function's name.
#define FNC_WHERE(name) "func.c  " #name "()"

namespace func_detail {

using Arg = std::int64_t;

// The 32-bit argument and its halves.
inline std::int32_t whole(Arg a) { return std::int32_t(std::uint32_t(std::uint64_t(a))); }
inline int hiHalf(Arg a) { return std::int16_t(std::uint16_t(std::uint32_t(whole(a)) >> 16)); }
inline int loHalf(Arg a) { return std::int16_t(std::uint16_t(std::uint32_t(whole(a)))); }
inline std::int16_t s16(std::int64_t v) { return std::int16_t(std::uint16_t(std::uint64_t(v))); }
inline std::int32_t wrap(std::int64_t v) { return std::int32_t(std::uint32_t(std::uint64_t(v))); }

// What a copy's functions return.
template <int C>
inline constexpr int kDone = C == 4 ? 1 : 0;

template <int C>
inline ActvTask* nowActv() {
    if constexpr (C == 2) return NowActv_2_;
    if constexpr (C == 3) return NowActv;
    if constexpr (C == 4) return NowActv_4_;
}

// The running actor, its record and its running work block.
struct Cur {
    ActvTask* a = nullptr;
    SeqActv* s = nullptr;
    SeqWork* w = nullptr;
};
template <int C>
inline bool current(Cur& x, const char* where) {
    x.a = nowActv<C>();
    if (!x.a || x.a->serial == 0 || !ActvBlank || x.a < ActvBlank || x.a >= ActvBlank + kActvSlots) {
        AssertLog(1, where, "no script actor", 0);
        return false;
    }
    x.s = SeqActvOf(x.a);
    x.w = x.s->work;
    if (!x.w) x.w = SeqWorkOf(x.a, 0);
    return true;
}

inline const char* regText(int copy) { return copy == 2 ? "LocalWork only 24" : "local register out of range"; }

// Register n of the actor; null (reported) outside 0..23.
template <int C>
inline std::int32_t* reg(SeqActv* s, std::int64_t n, const char* where) {
    if (n < 0 || n >= kSeqLocalWords) {
        AssertLog(1, where, regText(C), n);
        return nullptr;
    }
    return &s->Work[n];
}
// Registers n..n+count-1, all or none.
template <int C>
inline std::int32_t* regs(SeqActv* s, std::int64_t n, int count, const char* where) {
    if (n < 0 || n + count > kSeqLocalWords) {
        AssertLog(1, where, regText(C), n);
        return nullptr;
    }
    return &s->Work[n];
}

// Player record n (0..3); null (reported) outside.
inline PlayerRec* playerNo(std::int64_t n, const char* where) {
    if (n < 0 || n >= kPlayers) {
        AssertLog(1, where, "player number out of range", n);
        return nullptr;
    }
    return &Player[n];
}
// The player a register names.
template <int C>
inline PlayerRec* playerIn(SeqActv* s, std::int64_t r, const char* where) {
    std::int32_t* const v = reg<C>(s, r, where);
    return v ? playerNo(*v, where) : nullptr;
}

inline std::int16_t intX(const PlayerRec* p) { return s16(std::uint32_t(p->PosX) >> 16); }
inline std::int16_t intY(const PlayerRec* p) { return s16(std::uint32_t(p->PosY) >> 16); }

// A host-order arcade address as a pointer with `size` bytes inside one of
// the copy's images; null (reported) otherwise.
template <int C>
inline const std::uint8_t* native(std::uint32_t address, std::size_t size, const char* where) {
    const std::uint8_t* p = nullptr;
    if constexpr (C == 2) p = _NativePtr_2_(address);
    if constexpr (C == 3) p = _NativePtr_3_(address);
    if constexpr (C == 4) p = _NativePtr_4_(address);
    if (!p || !DataImageHolds(C, p, size)) {
        AssertLog(1, where, "address outside the data images", std::int64_t(address));
        return nullptr;
    }
    return p;
}
// p + bytes with `size` bytes inside the image that holds p; null (reported) otherwise.
template <int C>
inline const std::uint8_t* step(const std::uint8_t* p, std::int64_t bytes, std::size_t size,
                                const char* where) {
    const std::size_t room = p ? DataImageRoom(C, p) : 0;
    if (!p || bytes < 0 || std::uint64_t(bytes) + size > room) {
        AssertLog(1, where, "table entry outside the data image", bytes);
        return nullptr;
    }
    return p + bytes;
}
// The big-endian arcade address stored at p (4 bytes inside the image), mapped.
template <int C>
inline const std::uint8_t* addressAt(const std::uint8_t* p, const char* where) {
    const std::uint8_t* const q = p ? DataImageAddressAt(C, p) : nullptr;
    if (!q) AssertLog(1, where, "address outside the data images", 0);
    return q;
}
inline std::int16_t be16(const std::uint8_t* p) { return std::int16_t(std::uint16_t(p[0] << 8 | p[1])); }

// Global word n (0..23) of the copy; null (reported) outside.
template <int C>
inline std::int32_t* globalWord(std::int64_t n, const char* where) {
    if (n < 0 || n >= kGlobalWorkWords) {
        AssertLog(1, where, C == 2 ? "Too large GlobalWork_2_ No" : "global word out of range", n);
        return nullptr;
    }
    if constexpr (C == 2) return &GlobalWork_2_[n];
    if constexpr (C == 3) return &GlobalWork[n];
    if constexpr (C == 4) return &GlobalWork_4_[n];
}

template <int C>
inline void speedVector(SeqWork* w) {
    if constexpr (C == 2) CalcSpeedVector_2_(w);
    if constexpr (C == 3) CalcSpeedVector(w);
    if constexpr (C == 4) CalcSpeedVector_4_(w);
}
template <int C>
inline std::int32_t fastAngle(std::int32_t dx, std::int32_t dy) {
    if constexpr (C == 2) return GetAngle_2_(dx, dy);
    if constexpr (C == 3) return GetAngle(dx, dy);
    if constexpr (C == 4) return GetAngle_4_(dx, dy);
}

// The copy's player query.
template <int C>
inline PlayerRec* query(int selector, PlayerVector& v) {
    if constexpr (C == 2) return CalcLength_2_(selector, v);
    if constexpr (C == 3) return CalcLength(selector, v);
    if constexpr (C == 4) return CalcLength_4_(selector, v);
}

// The actor's animation object, or null for none or a number outside the buffer.
template <int C>
inline auto* sprite(const SeqActv* s) {
    const int n = s->sprite;
    if constexpr (C == 3) return n >= 0 && n < kAnmObjs ? &AnmObjBuf[n] : static_cast<AnmObjRec3*>(nullptr);
    if constexpr (C == 2) return n >= 0 && n < kAnmObjs ? &AnmObjBuf_2_[n] : static_cast<AnmObjRec*>(nullptr);
    if constexpr (C == 4) return n >= 0 && n < kAnmObjs ? &AnmObjBuf_4_[n] : static_cast<AnmObjRec*>(nullptr);
}
template <int C>
inline auto* anmObj(std::uint16_t n) {
    if constexpr (C == 3) return n < kAnmObjs ? &AnmObjBuf[n] : static_cast<AnmObjRec3*>(nullptr);
    if constexpr (C == 2) return n < kAnmObjs ? &AnmObjBuf_2_[n] : static_cast<AnmObjRec*>(nullptr);
    if constexpr (C == 4) return n < kAnmObjs ? &AnmObjBuf_4_[n] : static_cast<AnmObjRec*>(nullptr);
}

// The lock-on handle of an actor (its pool position + 1) and back; 0 / null for none.
inline std::int32_t lockHandle(const ActvTask* a) {
    return a && ActvBlank ? std::int32_t(a - ActvBlank) + 1 : 0;
}
inline ActvTask* lockedActor(std::int32_t handle) {
    if (handle < 1 || handle > kActvSlots || !ActvBlank) return nullptr;
    ActvTask* const a = ActvBlank + (handle - 1);
    return a->serial != 0 ? a : nullptr;
}

}  // namespace func_detail
