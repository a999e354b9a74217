// The motion instructions of copies 3 and 4 and the per-frame tasks they
// start. A task keeps 16-bit values in the halves of its words (word 2 low is
// the work block), so starting one first removes the block's task of the same
// function (ActvChkDel flag 16 on word 2 low).
#include <cstdint>

#include "arcade/math.h"
#include "arcade/seq/seqcode_ops.h"

namespace seq_detail {
namespace {

template <int C>
inline ActvFunc turnFn() {
    return C == 3 ? TurnTask : TurnTask_4_;
}
template <int C>
inline ActvFunc speedChangeFn() {
    return C == 3 ? SpeedChangeTask : SpeedChangeTask_4_;
}
template <int C>
inline ActvFunc bounceFn() {
    return C == 3 ? BounceTask : BounceTask_4_;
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

template <int C>
void install(SeqFunc* t) {
    t[64] = speedCode<C>;
    t[65] = angleCode<C>;
    t[66] = moveByCode<C>;
    t[67] = turnCode<C>;
    t[68] = moveToCode<C>;
    t[72] = accelCode<C>;
    t[73] = decelCode<C>;
    t[75] = moveToPointCode<C>;
    t[77] = bounceCode<C>;
    t[78] = bounceStopCode<C>;
    t[79] = boxCode<C>;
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

void LookFollowTask() {}
void LookFollowTask_4_() {}
void TurnTask() { seq_detail::changeTask<3, false>(); }
void TurnTask_4_() { seq_detail::changeTask<4, false>(); }
void SpeedChangeTask() { seq_detail::changeTask<3, true>(); }
void SpeedChangeTask_4_() { seq_detail::changeTask<4, true>(); }
void BounceTask() { seq_detail::bounceTask<3>(); }
void BounceTask_4_() { seq_detail::bounceTask<4>(); }
