/*
 * Picks a player by selector and measures the offset and squared distance to it from the copy's
 * current actor. Copies 3 and 4 share query, while copy 2, whose selectors mean other things, goes
 * through query2. Their paths end either in a measure to the chosen player or in fixedPoint, which
 * steps in when nobody can be chosen and answers null. The returned pointer therefore tells a
 * caller whether the vector leads to a player.
 */
#include "arcade/func/calc_length.h"

#include "arcade/actv.h"
#include "arcade/assert_log.h"
#include "arcade/player/player.h"
#include "arcade/seq/seq_actv.h"

namespace {

constexpr std::int16_t kFixedX = 112;
constexpr std::int16_t kFixedY = 80;

bool onField(const PlayerRec* p) {
    // Null counts as off the field, so a player that passes may be dereferenced without a further
    // test.
    return p && (p->PlayFlags & kPlayBody);
}

// The copy's current actor (null outside an action).
template <int C>
const SeqActv* actor() {
    const ActvTask* a = C == 2 ? NowActv_2_ : C == 3 ? NowActv : NowActv_4_;
    return a ? reinterpret_cast<const SeqActv*>(a->owner) : nullptr;
}

void measure(const SeqActv* s, std::int16_t x, std::int16_t y, PlayerVector& v) {
    // Without an actor the vector starts from (0, 0).
    v.dx = std::int16_t(x - (s ? s->x : 0));
    v.dy = std::int16_t(y - (s ? s->y : 0));
    // Each square fits in an int, but two of 2^30 add up to 2^31, so the sum is made unsigned.
    // Lengths have to be compared as unsigned for the same reason.
    v.length = std::int32_t(std::uint32_t(v.dx * v.dx) + std::uint32_t(v.dy * v.dy));
}
void measure(const SeqActv* s, const PlayerRec* p, PlayerVector& v) {
    // The upper half of the 16.16 position is the whole pixel, rounded down: -0.5 becomes -1.
    measure(s, std::int16_t(std::uint32_t(p->PosX) >> 16), std::int16_t(std::uint32_t(p->PosY) >> 16), v);
}

template <int C>
PlayerRec* fixedPoint(const SeqActv* s, PlayerVector& v) {
    measure(s, kFixedX, kFixedY, v);
    // Only copy 3 keeps the length. From an actor at (100, 80) dx is 12 and dy 0 in each copy,
    // with length 144 in copy 3 and 0 in the others.
    if constexpr (C != 3) v.length = 0;
    return nullptr;
}
template <int C>
PlayerRec* to(const SeqActv* s, PlayerRec* p, PlayerVector& v) {
    // Lets callers hand over a LongLifePlayer answer without testing it for null.
    if (!p) return fixedPoint<C>(s, v);
    measure(s, p, v);
    return p;
}

template <int C>
PlayerRec* longLife() {
    if constexpr (C == 2) return LongLifePlayer_2_();
    if constexpr (C == 3) return LongLifePlayer();
    if constexpr (C == 4) return LongLifePlayer_4_(1);
}

// The target when it is set and on the field; else, when the default finds
// nobody, the fixed point; else the target again when set, the default's
// player when not.
template <int C>
PlayerRec* targetFirst(const SeqActv* s, PlayerVector& v) {
    PlayerRec* const target = s ? s->target : nullptr;
    if (onField(target)) return to<C>(s, target, v);
    PlayerRec* const p = longLife<C>();
    if (!p) return fixedPoint<C>(s, v);
    // A target that is set but off the field still wins over p here; p then only shows that the
    // default found somebody.
    return to<C>(s, target ? target : p, v);
}

template <int C>
PlayerRec* query(int selector, PlayerVector& v) {
    const SeqActv* const s = actor<C>();
    switch (std::int16_t(selector)) {
        case 0:
        case 1: {
            PlayerRec* const first = selector == 0 ? Player1 : Player2;
            PlayerRec* const second = selector == 0 ? Player2 : Player1;
            if (onField(first)) return to<C>(s, first, v);
            if (onField(second)) return to<C>(s, second, v);
            return to<C>(s, longLife<C>(), v);
        }
        case 6:
        case 7: {
            if (!onField(Player1) && !onField(Player2)) return fixedPoint<C>(s, v);
            if (!onField(Player2)) return to<C>(s, Player1, v);
            if (!onField(Player1)) return to<C>(s, Player2, v);
            // Both players are on the field at this point and thus non-null, which measure
            // requires.
            PlayerVector one, two;
            measure(s, Player1, one);
            measure(s, Player2, two);
            const bool first = std::uint32_t(one.length) <= std::uint32_t(two.length);
            v = first ? one : two;
            return first ? Player1 : Player2;
        }
        case 8:
            return targetFirst<C>(s, v);
        default:
            return to<C>(s, longLife<C>(), v);
    }
}

PlayerRec* query2(int selector, PlayerVector& v) {
    const SeqActv* const s = actor<2>();
    switch (std::int16_t(selector)) {
        case 0:
        case 1: {
            const bool one = onField(Player1), two = onField(Player2);
            if (!one && !two) return fixedPoint<2>(s, v);
            if (!two) return to<2>(s, Player1, v);
            if (!one) return to<2>(s, Player2, v);
            PlayerVector a, b;
            measure(s, Player1, a);
            measure(s, Player2, b);
            const bool nearFirst = std::uint32_t(a.length) <= std::uint32_t(b.length);
            // 0 the nearer (player 1 on a tie), 1 the farther (player 2 on a tie).
            const bool first = selector == 0 ? nearFirst : !nearFirst;
            v = first ? a : b;
            return first ? Player1 : Player2;
        }
        case 2:
            return to<2>(s, longLife<2>(), v);
        case 3:
            return targetFirst<2>(s, v);
        case 4:
        case 5: {
            PlayerRec* const first = selector == 4 ? Player1 : Player2;
            PlayerRec* const second = selector == 4 ? Player2 : Player1;
            if (onField(first)) return to<2>(s, first, v);
            if (onField(second)) return to<2>(s, second, v);
            return to<2>(s, longLife<2>(), v);
        }
        default:
            AssertLog(1, "func.c  CalcLength_2_()", "Illegal Get Mode", selector);
            return to<2>(s, longLife<2>(), v);
    }
}

}  // namespace

PlayerRec* CalcLength_2_(int selector, PlayerVector& v) {
    return query2(selector, v);
}

PlayerRec* CalcLength(int selector, PlayerVector& v) {
    return query<3>(selector, v);
}

PlayerRec* CalcLength_4_(int selector, PlayerVector& v) {
    return query<4>(selector, v);
}

PlayerRec* CalcPLength_4_(PlayerRec* player, int selector, PlayerVector& v) {
    const SeqActv* const s = actor<4>();
    switch (std::int16_t(selector)) {
        case 0:
        case 1:
        case 6:
        case 7:
            // These four selectors insist on a player on the field. The others also measure to one
            // off the field, and leave a null player to the test inside to.
            if (!onField(player)) return fixedPoint<4>(s, v);
            break;
        default:
            break;
    }
    return to<4>(s, player, v);
}
