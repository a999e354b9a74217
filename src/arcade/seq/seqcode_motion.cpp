// The motion instructions of copies 3 and 4 and the per-frame tasks they
// start. A task keeps 16-bit values in the halves of its words (word 2 low is
// the work block), so starting one first removes the block's task of the same
// function (ActvChkDel flag 16 on word 2 low).
#include <cstdint>

#include "arcade/func/calc_length.h"
#include "arcade/math.h"
#include "arcade/player/player.h"
#include "arcade/seq/seqcode_ops.h"

namespace seq_detail {
namespace {

template <int C>
inline ActvFunc turnFn() {
    return C == 3 ? TurnTask : TurnTask_4_;
}
template <int C>
inline ActvFunc speedChangeFn() {
    return C == 2 ? SpeedChangeTask_2_ : C == 3 ? SpeedChangeTask : SpeedChangeTask_4_;
}
template <int C>
inline ActvFunc bounceFn() {
    return C == 2 ? BounceTask_2_ : C == 3 ? BounceTask : BounceTask_4_;
}

inline std::int64_t halves(std::uint16_t lo, std::uint16_t hi) {
    return std::int64_t(std::uint32_t(lo) | (std::uint32_t(hi) << 16));
}
inline std::int16_t lo16(std::int64_t v) {
    return std::int16_t(std::uint16_t(v & 0xFFFF));
}
inline std::int16_t hi16(std::int64_t v) {
    return std::int16_t(std::uint16_t((v >> 16) & 0xFFFF));
}

// Removes the running block's task of the function, then starts a new one
// (not started when the actor's task entries are full).
template <int C>
void restartTask(const Ctx& x, ActvFunc fn, std::int64_t w0, std::int64_t w1) {
    chkDel<C>(fn, 16, 0, 0, 0, 0, x.w->block);
    addTask<C>(x.a, fn, w0, w1, x.w->block);
}

// The task's actor and work block; null (and the task removed) when the
// block number it carries is not one of the actor's.
template <int C>
SeqWork* taskWork(ActvTask*& a, ActvTaskEntry*& e) {
    const CopyCommon& c = Copy<C>::c();
    a = c.now;
    e = c.funcWork;
    if (!a || a->serial == 0 || !e) return nullptr;
    if (e->word[2] < 0 || e->word[2] >= kActvWorkBlocks) {
        c.delTaskDirect(a, &e->func);
        return nullptr;
    }
    return SeqWorkOf(a, int(e->word[2]));
}

// Word 0: step (low), limit (high); word 1: countdown (low), interval (high).
// Every interval frames the value moves by the step; at or past the limit
// it is set to the limit and the task ends. The speed vector follows.
template <int C, bool Speed>
void changeTask() {
    ActvTask* a = nullptr;
    ActvTaskEntry* e = nullptr;
    SeqWork* const w = taskWork<C>(a, e);
    if (!w) return;
    const std::int16_t step = lo16(e->word[0]);
    const std::int16_t limit = hi16(e->word[0]);
    if (step == 0) return;
    std::int16_t countdown = lo16(e->word[1]);
    if (--countdown <= 0) {
        countdown = hi16(e->word[1]);
        bool done = false;
        if constexpr (Speed) {
            w->speed = std::int32_t(std::uint32_t(w->speed) + std::uint32_t(std::int32_t(step) * 4096));
            const std::int32_t end = std::int32_t(limit) * 4096;
            done = (step > 0 && w->speed >= end) || (step < 0 && w->speed <= end);
            if (done) w->speed = end;
        } else {
            w->angle = std::uint16_t(w->angle + std::uint16_t(step));
            const auto angle = std::int16_t(w->angle);
            done = (step > 0 && angle >= limit) || (step < 0 && angle <= limit);
            if (done) w->angle = std::uint16_t(limit);
        }
        if (done) {
            calcSpeedVector<C>(w);
            Copy<C>::c().delTaskDirect(a, &e->func);
            return;
        }
    }
    e->word[1] = (e->word[1] & ~std::int64_t(0xFFFF)) | std::uint16_t(countdown);
    calcSpeedVector<C>(w);
}

// Word 0: low x (low), low y (high); word 1: high x, high y. Turns the block
// back from the walls of the box it would cross in this frame.
template <int C>
void bounceTask() {
    ActvTask* a = nullptr;
    ActvTaskEntry* e = nullptr;
    SeqWork* const w = taskWork<C>(a, e);
    if (!w) return;
    const std::int64_t nx = std::int64_t(w->x) + w->vx;
    const std::int64_t ny = std::int64_t(w->y) + w->vy;
    const int angle = w->angle & 0xFF;
    const auto wall = [](std::int16_t v) { return std::int64_t(v) * 65536; };
    if (nx <= wall(lo16(e->word[0]))) {
        if (angle > 128) w->angle = std::uint16_t(-angle & 0xFF);
    } else if (nx >= wall(lo16(e->word[1]))) {
        if (angle < 128) w->angle = std::uint16_t(-angle & 0xFF);
    } else if (ny <= wall(hi16(e->word[0]))) {
        if (angle > 64 && angle < 192) w->angle = std::uint16_t((128 - angle) & 0xFF);
    } else if (ny >= wall(hi16(e->word[1]))) {
        if (angle < 64 || angle > 192) w->angle = std::uint16_t((128 - angle) & 0xFF);
    } else {
        return;
    }
    calcSpeedVector<C>(w);
}

// 64: speed in sixteenths of a pixel a frame.
template <int C>
void speedCode() {
    const Ctx x = ctx<C>();
    std::uint16_t s = 0;
    if (!op16<C>(x.w, s)) return;
    x.w->speed = std::int32_t(std::uint32_t(s) * 4096);
    calcSpeedVector<C>(x.w);
    chkDel<C>(speedChangeFn<C>(), 16, 0, 0, 0, 0, x.w->block);
}

// 65
template <int C>
void angleCode() {
    const Ctx x = ctx<C>();
    std::uint16_t angle = 0;
    if (!op16<C>(x.w, angle)) return;
    x.w->angle = angle;
    calcSpeedVector<C>(x.w);
    chkDel<C>(turnFn<C>(), 16, 0, 0, 0, 0, x.w->block);
}

// 67, 72, 73: limit, interval, step.
template <int C>
void startChange(ActvFunc fn, bool negate) {
    const Ctx x = ctx<C>();
    std::uint16_t limit = 0, interval = 0, step = 0;
    if (!op16<C>(x.w, limit) || !op16<C>(x.w, interval) || !op16<C>(x.w, step)) return;
    if (negate) step = std::uint16_t(-step);
    restartTask<C>(x, fn, halves(step, limit), halves(interval, interval));
}
template <int C>
void turnCode() {
    startChange<C>(turnFn<C>(), false);
}
template <int C>
void accelCode() {
    startChange<C>(speedChangeFn<C>(), false);
}
template <int C>
void decelCode() {
    startChange<C>(speedChangeFn<C>(), true);
}

// 77: low x, low y, high x, high y.
template <int C>
void bounceCode() {
    const Ctx x = ctx<C>();
    std::uint16_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (!op16<C>(x.w, x0) || !op16<C>(x.w, y0) || !op16<C>(x.w, x1) || !op16<C>(x.w, y1)) return;
    restartTask<C>(x, bounceFn<C>(), halves(x0, y0), halves(x1, y1));
}
// 78
template <int C>
void bounceStopCode() {
    const Ctx x = ctx<C>();
    chkDel<C>(bounceFn<C>(), 16, 0, 0, 0, 0, x.w->block);
}

// 79: the off-screen box from the bytes of a long, first byte first; 0 off.
template <int C>
void boxCode() {
    const Ctx x = ctx<C>();
    std::uint32_t box = 0;
    if (!op32<C>(x.w, box)) return;
    if (box == 0) {
        x.s->offScreen &= std::uint16_t(~1u);
        return;
    }
    x.s->boxX0 = std::int16_t(-std::int32_t(box >> 24));
    x.s->boxY0 = std::int16_t(-std::int32_t((box >> 16) & 0xFF));
    x.s->boxX1 = std::int16_t(224 + ((box >> 8) & 0xFF));
    x.s->boxY1 = std::int16_t(320 + (box & 0xFF));
    x.s->offScreen |= 1;
}

// 84: mode, target, 16.16 factor.
template <int C>
void followCode() {
    const Ctx x = ctx<C>();
    std::uint16_t mode = 0, target = 0;
    std::uint32_t factor = 0;
    if (!op16<C>(x.w, mode) || !op16<C>(x.w, target) || !op32<C>(x.w, factor)) return;
    x.w->followMode = std::int16_t(mode);
    x.w->followTarget = std::int16_t(target);
    x.w->followFactor = std::int32_t(factor);
}

// 86: a number outside the sync pointers is reported and nothing is set.
template <int C>
void syncSetCode() {
    const Ctx x = ctx<C>();
    std::uint16_t u = 0;
    if (!op16<C>(x.w, u)) return;
    const int n = std::int16_t(u);
    if (n < 0 || n >= kSyncSeqs) return report<C>("SyncSetCode: sync number", n);
    syncSet<C>(n, x.a);
}

// 87: dismisses the actor only while the pointer still holds the one it was
// set to (a slot taken again by another actor is left alone), and clears the
// pointer either way so it cannot hit that later actor.
template <int C>
void syncDismissCode() {
    const Ctx x = ctx<C>();
    std::uint16_t u = 0;
    if (!op16<C>(x.w, u)) return;
    const int n = std::int16_t(u);
    if (n < 0 || n >= kSyncSeqs) return report<C>("SyncDismissCode: sync number", n);
    ActvTask* const target = syncActor<C>(n);
    syncSet<C>(n, nullptr);
    if (target) Copy<C>::c().dismiss(target);
}

// 88: the actor's age into a local register.
template <int C>
void ageToRegCode() {
    const Ctx x = ctx<C>();
    std::uint16_t u = 0;
    if (!op16<C>(x.w, u)) return;
    const int r = std::int16_t(u);
    if (r < 0 || r >= kSeqLocalWords) return report<C>("AgeToRegCode: register", r);
    x.s->Work[r] = x.s->age;
}

// A typed operand whose field is 32 bits whatever its kind; the raw field
// when it cannot be worked out.
template <int C>
bool wideTyped(SeqWork* w, int kind, std::int32_t& v) {
    std::uint32_t field = 0;
    if (!op32<C>(w, field)) return false;
    v = std::int32_t(field);
    if (!argGet<C>(kind & 15, v)) v = std::int32_t(field);
    return true;
}
template <int C>
bool wideTypedPair(SeqWork* w, std::int32_t& a, std::int32_t& b) {
    std::uint16_t kinds = 0;
    return op16<C>(w, kinds) && wideTyped<C>(w, kinds >> 4, a) && wideTyped<C>(w, kinds, b);
}
inline std::int16_t whole(std::int32_t v) {
    return std::int16_t(std::uint32_t(v) >> 16);
}
inline std::int32_t withWhole(std::int32_t v, std::int32_t i) {
    return std::int32_t((std::uint32_t(std::uint16_t(i)) << 16) | (std::uint32_t(v) & 0xFFFF));
}

// 66: moves the work, the actor and its displacement by (dx, dy).
template <int C>
void moveByCode() {
    const Ctx x = ctx<C>();
    std::int32_t dx = 0, dy = 0;
    if (!wideTypedPair<C>(x.w, dx, dy)) return;
    x.w->x = withWhole(x.w->x, whole(x.w->x) + dx);
    x.w->y = withWhole(x.w->y, whole(x.w->y) + dy);
    x.s->x = std::int16_t(x.s->x + dx);
    x.s->y = std::int16_t(x.s->y + dy);
    x.s->dispX = std::int16_t(x.s->dispX + dx);
    x.s->dispY = std::int16_t(x.s->dispY + dy);
    if constexpr (C == 4) anmMove<C>(x.s->sprite, x.s->x, x.s->y);
}

// 68: places the work and the actor at (px, py); the jump counts as this
// frame's displacement.
template <int C>
void moveToCode() {
    const Ctx x = ctx<C>();
    std::int32_t px = 0, py = 0;
    if (!wideTypedPair<C>(x.w, px, py)) return;
    x.s->dispX = std::int16_t(x.s->dispX + px - whole(x.w->x));
    x.s->dispY = std::int16_t(x.s->dispY + py - whole(x.w->y));
    x.s->x = std::int16_t(px);
    x.s->y = std::int16_t(py);
    x.w->x = withWhole(0, px);
    x.w->y = withWhole(0, py);
    if (C == 4 || x.s->kind != kSeqKindBg) anmMove<C>(x.s->sprite, x.s->x, x.s->y);
}

// 75: heads for a point and holds the script until the move-to task arrives.
template <int C>
void moveToPointCode() {
    const Ctx x = ctx<C>();
    std::uint16_t ux = 0, uy = 0;
    if (!op16<C>(x.w, ux) || !op16<C>(x.w, uy)) return;
    x.w->flags |= kSeqHold;
    const std::int32_t dx = std::int32_t(std::int16_t(ux)) - whole(x.w->x);
    const std::int32_t dy = std::int32_t(std::int16_t(uy)) - whole(x.w->y);
    const std::int32_t near = whole(x.w->speed);
    if ((dx < 0 ? -dx : dx) <= near && (dy < 0 ? -dy : dy) <= near) {
        x.w->flags &= std::uint16_t(~kSeqHold);
        return;
    }
    x.w->angle = std::uint16_t(GetAngle(dx, dy));
    calcSpeedVector<C>(x.w);
    restartTask<C>(x, moveTraceFn<C>(), std::int16_t(ux), std::int16_t(uy));
}

// A local register number of an operand; out of range is reported.
template <int C>
bool localReg(int r, const char* what) {
    if (r >= 0 && r < kSeqLocalWords) return true;
    report<C>(what, r);
    return false;
}

// 83 and 85: turns the angle in register r (r < 0: the work's) toward the
// point by at most the limit, snapping when within it.
template <int C>
void turnToPoint(const Ctx& x, std::int16_t limit, std::int16_t r, std::int32_t px, std::int32_t py) {
    if (r >= 0 && !localReg<C>(r, "TurnToPointCode: register")) return;
    const int current = (r >= 0 ? x.s->Work[r] : x.w->angle) & 0xFF;
    const int target = GetTrueAngle(px - x.s->x, py - x.s->y) & 0xFF;
    const int d = target - current;
    int turn = d;
    if ((d < 0 ? -d : d) > limit) turn = (d & 0x80) ? -(limit & 0xFF) : (limit & 0xFF);
    const int now = (current + turn) & 0xFF;
    if (r >= 0) {
        x.s->Work[r] = now;
    } else {
        x.w->angle = std::uint16_t(now);
        calcSpeedVector<C>(x.w);
    }
}
template <int C>
void turnToPointCode() {
    const Ctx x = ctx<C>();
    std::uint16_t limit = 0, r = 0, px = 0, py = 0;
    if (!op16<C>(x.w, limit) || !op16<C>(x.w, r) || !op16<C>(x.w, px) || !op16<C>(x.w, py)) return;
    turnToPoint<C>(x, std::int16_t(limit), std::int16_t(r), std::int16_t(px), std::int16_t(py));
}
template <int C>
void turnToRegPointCode() {
    const Ctx x = ctx<C>();
    std::uint16_t limit = 0, r = 0, xr = 0, yr = 0;
    if (!op16<C>(x.w, limit) || !op16<C>(x.w, r) || !op16<C>(x.w, xr) || !op16<C>(x.w, yr)) return;
    if (!localReg<C>(xr, "TurnToRegPointCode: register") || !localReg<C>(yr, "TurnToRegPointCode: register")) {
        return;
    }
    turnToPoint<C>(x, std::int16_t(limit), std::int16_t(r), x.s->Work[xr], x.s->Work[yr]);
}

// A w/r operand: the word, or (top bit set) local register word & 0x7FFF;
// false (reported) for a register out of range.
template <int C>
bool wordOrReg(const Ctx& x, std::uint16_t u, std::int32_t& v, const char* what) {
    if (!(u & 0x8000)) {
        v = u;
        return true;
    }
    if (!localReg<C>(u & 0x7FFF, what)) return false;
    v = x.s->Work[u & 0x7FFF];
    return true;
}
inline std::int16_t whole16(std::int32_t v) {
    return std::int16_t(std::uint32_t(v) >> 16);
}

// 69: places the work at (x, y), relative to the parent's main work under a
// parent of nonzero kind (all four blocks start again from 0 there).
template <int C>
void positionCode() {
    const Ctx x = ctx<C>();
    std::uint16_t ux = 0, uy = 0;
    if (!op16<C>(x.w, ux) || !op16<C>(x.w, uy)) return;
    const std::int32_t dx = std::int32_t(std::uint32_t(std::uint16_t(ux)) << 16);
    const std::int32_t dy = std::int32_t(std::uint32_t(std::uint16_t(uy)) << 16);
    ActvTask* const parent = x.a->parent;
    if (parent && SeqActvOf(parent)->kind != 0) {
        for (int b = 0; b < kActvWorkBlocks; ++b) SeqWorkOf(x.a, b)->x = SeqWorkOf(x.a, b)->y = 0;
        const SeqWork* const main = SeqWorkOf(parent, 0);
        x.w->x = std::int32_t(std::uint32_t(main->x) + std::uint32_t(dx));
        x.w->y = std::int32_t(std::uint32_t(main->y) + std::uint32_t(dy));
    } else {
        x.w->x = dx;
        x.w->y = dy;
    }
    // A placement, not a movement: the actor stands there at once and the
    // jump does not count as displacement (the motion step adds this frame's
    // position on top of the frame position, so that is left to it).
    x.s->x = whole16(x.w->x);
    x.s->y = whole16(x.w->y);
    anmMove<C>(x.s->sprite, x.s->x, x.s->y);
}

// 74: turns toward (or away from) player 1 + (dx, dy), or a point near the
// bottom of the field without player 1.
template <int C>
void aimCode() {
    const Ctx x = ctx<C>();
    std::uint16_t flags = 0, udx = 0, udy = 0;
    if (!op16<C>(x.w, flags) || !op16<C>(x.w, udx) || !op16<C>(x.w, udy)) return;
    PlayerRec* p = nullptr;
    if constexpr (C == 2) p = LongLifePlayer_2_();
    if constexpr (C == 3) p = LongLifePlayer();
    if constexpr (C == 4) p = LongLifePlayer_4_(1);
    const std::int32_t px = (p ? whole16(p->PosX) : 112) + std::int16_t(udx);
    const std::int32_t py = (p ? whole16(p->PosY) : -32) + std::int16_t(udy);
    const std::int32_t wx = whole16(x.w->x), wy = whole16(x.w->y);
    const bool away = flags & 8;
    if (flags & 4) {
        x.w->angle = std::uint16_t(away ? GetAngle(wx - px, wy - py) : GetAngle(px - wx, py - wy));
    } else {
        // A component counts as positive from 1/256 on.
        const auto reverse = [away](std::int32_t component, std::int32_t target, std::int32_t here) {
            const bool plus = component >= 256, minus = component < 0;
            return away ? (plus && target > here) || (minus && target < here)
                        : (plus && target < here) || (minus && target > here);
        };
        if ((flags & 2) && reverse(Sin(x.w->angle), px, wx)) x.w->angle = std::uint16_t(-x.w->angle & 0xFF);
        if ((flags & 1) && reverse(Cos(x.w->angle), py, wy)) x.w->angle = std::uint16_t((128 - x.w->angle) & 0xFF);
    }
    calcSpeedVector<C>(x.w);
}

// The angle register of 80 and 81 (r < 0: the work's angle); false
// (reported) for a register out of range.
template <int C>
bool currentAngle(const Ctx& x, std::int16_t r, int& current, const char* what) {
    if (r >= 0 && !localReg<C>(r, what)) return false;
    current = (r >= 0 ? x.s->Work[r] : x.w->angle) & 0xFF;
    return true;
}
template <int C>
void storeAngle(const Ctx& x, std::int16_t r, int angle) {
    if (r >= 0) {
        x.s->Work[r] = angle & 0xFF;
    } else {
        x.w->angle = std::uint16_t(angle & 0xFF);
        calcSpeedVector<C>(x.w);
    }
}
// The direction to the player the selector picks, which becomes the actor's
// target player. Copy 4 keeps measuring to a target it already has.
template <int C>
int playerAngle(const Ctx& x, std::uint16_t selector) {
    PlayerVector v;
    if constexpr (C == 2) {
        x.s->target = CalcLength_2_(selector, v);
        return GetTrueAngle_2_(v.dx, v.dy) & 0xFF;
    } else if constexpr (C == 3) {
        x.s->target = CalcLength(selector, v);
    } else {
        if (x.s->target) {
            CalcPLength_4_(x.s->target, selector, v);
        } else {
            x.s->target = CalcLength_4_(selector, v);
        }
    }
    return GetTrueAngle(v.dx, v.dy) & 0xFF;
}

// 80: turns toward the player by at most limit & 0x7FFF, the short way;
// within the limit it snaps only with bit 15.
template <int C>
void turnToPlayerCode() {
    const Ctx x = ctx<C>();
    std::uint16_t limit = 0, ur = 0, selector = 0;
    if (!op16<C>(x.w, limit) || !op16<C>(x.w, ur) || !op16<C>(x.w, selector)) return;
    const auto r = std::int16_t(ur);
    int current = 0;
    if (!currentAngle<C>(x, r, current, "TurnToPlayerCode: register")) return;
    const int d = playerAngle<C>(x, selector) - current;
    const int most = limit & 0x7FFF;
    int turn = 0;
    if ((d < 0 ? -d : d) > most) {
        turn = (d & 0x80) ? -most : most;
    } else if (limit & 0x8000) {
        turn = d;
    }
    storeAngle<C>(x, r, current + turn);
}

// 81: as 80, but the angle stays inside the arc from low to high.
template <int C>
void turnToPlayerRangeCode() {
    const Ctx x = ctx<C>();
    std::uint16_t limit = 0, ur = 0, selector = 0, ulow = 0, uhigh = 0;
    if (!op16<C>(x.w, limit) || !op16<C>(x.w, ur) || !op16<C>(x.w, selector) || !op16<C>(x.w, ulow) ||
        !op16<C>(x.w, uhigh)) {
        return;
    }
    const auto r = std::int16_t(ur);
    std::int32_t low = 0, high = 0;
    int current = 0;
    if (!wordOrReg<C>(x, ulow, low, "TurnToPlayerRangeCode: register") ||
        !wordOrReg<C>(x, uhigh, high, "TurnToPlayerRangeCode: register") ||
        !currentAngle<C>(x, r, current, "TurnToPlayerRangeCode: register")) {
        return;
    }
    low &= 0xFF;
    high &= 0xFF;
    const int width = (high - low) & 0xFF;
    const int d = (playerAngle<C>(x, selector) - low) & 0xFF;
    const int e = (current - low) & 0xFF;
    const int f = d > e ? d - e : e - d;
    const bool up = e < d && d < width / 2 + 128;
    const int most = limit & 0x7FFF;
    int h = e;
    if (f < most) {
        if (limit & 0x8000) h = up ? e + f : e - f;
    } else {
        h = up ? e + most : e - most;
    }
    h = h < 0 ? 0 : h > width ? width : h;
    storeAngle<C>(x, r, low + h);
}

// A local register that names a pair (r and r + 1); false (reported) unless
// both are registers.
template <int C>
bool regPair(int r, const char* what) {
    if (r >= 0 && r + 1 < kSeqLocalWords) return true;
    report<C>(what, r);
    return false;
}

// 76: the point at the radius and angle from the actor into registers
// destination and destination + 1, components rounded toward minus infinity.
template <int C>
void spinPointCode() {
    const Ctx x = ctx<C>();
    std::uint16_t uradius = 0, source = 0, dest = 0;
    if (!op16<C>(x.w, uradius) || !op16<C>(x.w, source) || !op16<C>(x.w, dest)) return;
    std::int32_t radius = 0;
    if (!wordOrReg<C>(x, uradius, radius, "SpinPointCode: register")) return;
    if (uradius & 0x8000) radius &= 0xFF;
    if (!regPair<C>(dest, "SpinPointCode: destination")) return;
    int angle = x.w->angle;
    if (source < 256) {
        angle = source;
    } else if ((source & 0x7F) < kSeqLocalWords) {
        angle = x.s->Work[source & 0x7F] & 0xFF;
    }
    x.s->Work[dest] = x.s->x + std::int32_t((std::int64_t(Sin(angle)) * radius) >> 16);
    x.s->Work[dest + 1] = x.s->y + std::int32_t((std::int64_t(Cos(angle)) * radius) >> 16);
}

// 82: places the actor on the circle of radius (sixteenths) around the point
// in the centre registers, at the angle in a register; the step counts as
// displacement, and copy 3 heads the work along it.
template <int C>
void spinPoint2Code() {
    const Ctx x = ctx<C>();
    std::uint16_t uradius = 0, ra = 0, rc = 0;
    if (!op16<C>(x.w, uradius) || !op16<C>(x.w, ra) || !op16<C>(x.w, rc)) return;
    std::int32_t radius = 0;
    if (!wordOrReg<C>(x, uradius, radius, "SpinPoint2Code: register")) return;
    if (uradius & 0x8000) radius = std::int16_t(std::uint16_t(radius));
    if (!localReg<C>(ra, "SpinPoint2Code: angle register") || !regPair<C>(rc, "SpinPoint2Code: centre")) return;
    const std::int32_t angle = x.s->Work[ra];
    const auto px = std::int16_t(x.s->Work[rc] + std::int32_t((std::int64_t(Sin(angle)) * radius) >> 20));
    const auto py = std::int16_t(x.s->Work[rc + 1] + std::int32_t((std::int64_t(Cos(angle)) * radius) >> 20));
    x.s->dispX = std::int16_t(x.s->dispX + px - whole16(x.w->x));
    x.s->dispY = std::int16_t(x.s->dispY + py - whole16(x.w->y));
    if constexpr (C == 3) x.w->angle = std::uint16_t(GetTrueAngle(x.s->dispX, x.s->dispY));
    x.s->x = px;
    x.s->y = py;
    x.w->x = std::int32_t(std::uint32_t(std::uint16_t(px)) << 16);
    x.w->y = std::int32_t(std::uint32_t(std::uint16_t(py)) << 16);
}

// The damage look (flag bits 0..3), the hit-flash bits 12..14, the blink
// timer and the flash counter.
template <class Obj>
void copyLook(Obj& to, const Obj& from) {
    to.flags = std::uint16_t((to.flags & ~0x700Fu) | (from.flags & 0x700Fu));
    to.flashTimer = from.flashTimer;
    to.hitFlash = from.hitFlash;
}

// The look-follow task: a child's sprite blinks and flashes with its
// parent's; an orphan is told its parent went (signal 9) once, where its
// mask lets signal 8 or 9 act.
template <int C>
void lookFollowTask() {
    ActvTask* const a = Copy<C>::c().now;
    if (!a || a->serial == 0) return;
    SeqActv* const s = SeqActvOf(a);
    if (C != 2 && s->chargeHit) return;
    if (!a->parent) {
        if (C == 2 && !(s->signalMask & kSeqSignalEnds)) AssertLog(1, "seqcode.c", "Master doesn't exist", 0);
        if ((s->signalMask & kSeqSignalEnds) && !(s->signals & kSeqSignalEnds)) s->signals |= kSeqSignalParentRemoved;
        return;
    }
    const std::int16_t mine = s->sprite, theirs = SeqActvOf(a->parent)->sprite;
    if (mine < 0 || mine >= kAnmObjs || theirs < 0 || theirs >= kAnmObjs) return;
    if constexpr (C == 2) copyLook(AnmObjBuf_2_[mine], AnmObjBuf_2_[theirs]);
    if constexpr (C == 3) copyLook(AnmObjBuf[mine], AnmObjBuf[theirs]);
    if constexpr (C == 4) copyLook(AnmObjBuf_4_[mine], AnmObjBuf_4_[theirs]);
}

template <int C>
void install(SeqFunc* t) {
    t[64] = speedCode<C>;
    t[65] = angleCode<C>;
    t[66] = moveByCode<C>;
    t[67] = turnCode<C>;
    t[68] = moveToCode<C>;
    t[69] = positionCode<C>;
    t[72] = accelCode<C>;
    t[73] = decelCode<C>;
    t[74] = aimCode<C>;
    t[75] = moveToPointCode<C>;
    t[76] = spinPointCode<C>;
    t[77] = bounceCode<C>;
    t[78] = bounceStopCode<C>;
    t[79] = boxCode<C>;
    t[80] = turnToPlayerCode<C>;
    t[81] = turnToPlayerRangeCode<C>;
    t[82] = spinPoint2Code<C>;
    t[83] = turnToPointCode<C>;
    t[84] = followCode<C>;
    t[85] = turnToRegPointCode<C>;
    t[86] = syncSetCode<C>;
    t[87] = syncDismissCode<C>;
    t[88] = ageToRegCode<C>;
}

}  // namespace
}  // namespace seq_detail

void SeqCodeMotionInstall(SeqFunc* table, int copy) {
    if (copy == 3) seq_detail::install<3>(table);
    if (copy == 4) seq_detail::install<4>(table);
}

void SeqCodeMotionShare2(SeqFunc* t) {
    using namespace seq_detail;
    t[8] = positionCode<2>;
    t[9] = boxCode<2>;
    t[11] = followCode<2>;
    t[29] = speedCode<2>;
    t[31] = accelCode<2>;
    t[32] = decelCode<2>;
    t[33] = moveByCode<2>;
    t[34] = aimCode<2>;
    t[35] = moveToPointCode<2>;
    t[37] = moveToCode<2>;
    t[38] = bounceCode<2>;
    t[39] = bounceStopCode<2>;
    t[50] = turnToPlayerRangeCode<2>;
    t[62] = turnToPlayerCode<2>;
}
void LookFollowTask_2_() { seq_detail::lookFollowTask<2>(); }
void BounceTask_2_() { seq_detail::bounceTask<2>(); }
void LookFollowTask() { seq_detail::lookFollowTask<3>(); }
void LookFollowTask_4_() { seq_detail::lookFollowTask<4>(); }
void TurnTask() { seq_detail::changeTask<3, false>(); }
void TurnTask_4_() { seq_detail::changeTask<4, false>(); }
void SpeedChangeTask() { seq_detail::changeTask<3, true>(); }
void SpeedChangeTask_4_() { seq_detail::changeTask<4, true>(); }
void BounceTask() { seq_detail::bounceTask<3>(); }
void BounceTask_4_() { seq_detail::bounceTask<4>(); }
