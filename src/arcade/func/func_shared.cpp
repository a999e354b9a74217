/*
 * Carries out script-function bodies shared by copies 2, 3 and 4, with the template number picking
 * each copy's globals and calls. Turning and orbiting come in two halves: a starter sets the hold
 * flag and queues a task with its state packed in three words, and a run function unpacks them,
 * updates the work block and removes the task when it ends. The lock-on functions go through one
 * target choice that keeps its state in the script's registers. The stage-demo text keeps its
 * state between calls: demoInit clears it, demoInc sets how far the text is revealed, and
 * demoString draws up to that point.
 */
#include "arcade/func/func_shared.h"

#include "app/core/records.h"
#include "app/core/values.h"
#include "app/sound/sound.h"
#include "arcade/func/func.h"
#include "arcade/gamedata.h"
#include "arcade/star_val.h"
#include "arcade/string/string.h"

namespace func_detail {
namespace {

// A task keeps 16-bit values in the halves of its words; word 2's low half
// is the work block, as the instruction tasks keep it.
inline std::int64_t halves(std::uint16_t lo, std::uint16_t hi) {
    // Bits 32 to 63 stay zero, which lets traceTaskRun put its accumulator there. For example, lo
    // 5 and hi 2 give 0x20005.
    return std::int64_t(std::uint32_t(lo) | (std::uint32_t(hi) << 16));
}
inline std::uint16_t lo16(std::int64_t v) { return std::uint16_t(std::uint64_t(v) & 0xFFFF); }
inline std::uint16_t hi16(std::int64_t v) { return std::uint16_t((std::uint64_t(v) >> 16) & 0xFFFF); }

template <int C>
inline std::uint16_t chkDel(ActvFunc fn, int block) {
    // The block passed last is the number the new task will carry in word 2, so a starter makes
    // this call with the same function and block just before addTask.
    if constexpr (C == 2) return ActvChkDel_2_(fn, 16, 0, 0, 0, 0, block);
    if constexpr (C == 3) return ActvChkDel(fn, 16, 0, 0, 0, 0, block);
    if constexpr (C == 4) return ActvChkDel_4_(fn, 16, 0, 0, 0, 0, block);
}
template <int C>
inline int addTask(ActvTask* a, ActvFunc f, std::int64_t w0, std::int64_t w1, std::int64_t w2) {
    if constexpr (C == 2) return ActvAddTask_2_(a, f, w0, w1, w2);
    if constexpr (C == 3) return ActvAddTask(a, f, w0, w1, w2);
    if constexpr (C == 4) return ActvAddTask_4_(a, f, w0, w1, w2);
}
template <int C>
inline void delDirect(ActvTask* a, ActvFunc* f) {
    if constexpr (C == 2) ActvDelTaskDirect_2_(a, f);
    if constexpr (C == 3) ActvDelTaskDirect(a, f);
    if constexpr (C == 4) ActvDelTaskDirect_4_(a, f);
}
template <int C>
inline ActvTaskEntry* funcWork() {
    if constexpr (C == 2) return FuncWorkPtr_2_;
    if constexpr (C == 3) return FuncWorkPtr;
    if constexpr (C == 4) return FuncWorkPtr_4_;
}

// The running task's actor and the work block it carries; null (and the task
// removed) when the block is not one of the actor's.
template <int C>
SeqWork* taskWork(ActvTask*& a, ActvTaskEntry*& e) {
    // Both references are filled in even when null is returned, so a caller tests the result
    // before it touches either. With no live actor or no entry nothing is removed, as there is no
    // task to name.
    a = nowActv<C>();
    e = funcWork<C>();
    if (!a || a->serial == 0 || !e) return nullptr;
    // Taken from 16 unsigned bits, so it cannot be negative and the upper bound alone is enough.
    const int block = lo16(e->word[2]);
    if (block >= kActvWorkBlocks) {
        delDirect<C>(a, &e->func);
        return nullptr;
    }
    return SeqWorkOf(a, block);
}

template <int C>
inline ActvFunc traceTask() {
    // These are the plain functions at the end of the file. Check and add must use the same
    // pointer, so both ask here.
    return C == 3 ? TskTraceAngle : FncTraceAngleTask_4_;
}
template <int C>
inline ActvFunc orbitTask() {
    static_assert(C == 3, "only copy 3 orbits");
    return TskOrbitEllipse;
}

}  // namespace

// --- Turning over time -----------------------------------------------------------
// Word 0: start angle (low), amount (high), 16-bit accumulator (bits 32..47);
// word 1: frames left (low), 8.8 step (high); word 2: block (low), 1 for the
// negative way (high).

template <int C>
void traceDirection(const Cur& x, int target, int frames, bool fromWork) {
    // Angles are in 256ths of a turn. The target is compared with the low byte of the current
    // angle.
    SeqWork* const w = x.w;
    // Returning here also keeps the division by frames below away from zero. Only a call with
    // fromWork releases the hold; the angle stays as it is.
    if (frames <= 0) {
        if (fromWork) w->flags &= std::uint16_t(~kSeqHold);
        return;
    }
    const int s = w->angle & 0xFF;
    // Already there: no task is queued and the hold flag is not touched.
    if (target == s) return;
    w->flags |= kSeqHold;
    chkDel<C>(traceTask<C>(), w->block);
    // Zero is taken as the full turn, so that from 200 the way to 0 is 56 upwards and not 200
    // downwards.
    if (target == 0) target = 256;
    const int d = target - s;
    int e = 0;
    bool negative = false;
    // More than half a turn up is shorter going down: from 10 to 200 is 190 up, so it becomes 66
    // down, and 10 - 66 = -56 is 200 again in the low byte. Exactly 128 goes up.
    if (d > 128 && d < 256) {
        e = 256 - d;
        negative = true;
    } else if (d < 0) {
        e = -d;
        negative = true;
    } else {
        e = d & 0xFF;
    }
    // Amount per frame in 8.8 fixed point, rounded down: 10 over 3 frames gives 853, about 3.33.
    // The largest value, 255 * 256 for one frame, still fits 16 bits.
    const auto stepValue = std::uint16_t(std::uint32_t(e) * 256 / std::uint32_t(frames));
    addTask<C>(x.a, traceTask<C>(), halves(std::uint16_t(s), std::uint16_t(e)),
               halves(std::uint16_t(frames), stepValue), halves(w->block, negative ? 1 : 0));
}

template <int C>
void traceTaskRun() {
    ActvTask* a = nullptr;
    ActvTaskEntry* e = nullptr;
    SeqWork* const w = taskWork<C>(a, e);
    if (!w) return;
    // The angle is rebuilt from the start angle on each run instead of being added to, so rounding
    // does not pile up and a change made to the angle in between is overwritten.
    const std::uint16_t s = lo16(e->word[0]);
    const std::uint16_t amount = hi16(e->word[0]);
    std::uint16_t acc = std::uint16_t(std::uint64_t(e->word[0]) >> 32);
    std::uint16_t frames = lo16(e->word[1]);
    const std::uint16_t stepValue = hi16(e->word[1]);
    const bool negative = hi16(e->word[2]) != 0;
    // A task queued with n frames runs n + 1 times. The extra run uses the exact amount and makes
    // up what the step lost: 10 over 3 frames gives 3, 6, 9 and then 10.
    const bool last = frames == 0;
    int change = amount;
    if (!last) {
        --frames;
        // Stays within 16 bits, because step times frames is at most amount * 256. The high byte
        // is the whole part of the change.
        acc = std::uint16_t(acc + stepValue);
        change = acc >> 8;
    }
    if (negative) change = -change;
    // Start and change each as a signed byte: 10 - 16 is stored as -6.
    w->angle = std::uint16_t(std::int8_t(std::uint8_t(s)) + std::int8_t(std::uint8_t(change)));
    // Has to follow the angle, so that the speed is worked out with the new heading in place.
    speedVector<C>(w);
    if (last) {
        w->flags &= std::uint16_t(~kSeqHold);
        // The entry is done with after this, hence the return before the words are written back.
        delDirect<C>(a, &e->func);
        return;
    }
    // Word 2 holds only the block and the direction, which do not change, so it is left alone.
    e->word[0] = std::int64_t(std::uint64_t(std::uint32_t(halves(s, amount))) | (std::uint64_t(acc) << 32));
    e->word[1] = halves(frames, stepValue);
}

// --- Ellipse orbit ------------------------------------------------------------------
// Word 0: ox (low), oy (high); word 1: frames; word 2: block (low), counter (high).

template <int C>
void orbitEllipse(const Cur& x, std::int64_t k, const char* where) {
    // Six registers from k: angle, x radius, y radius, centre x, centre y, and the frame count. If
    // one of them is out of range, nothing is moved or queued.
    std::int32_t* const r = regs<C>(x.s, k, 6, where);
    if (!r) return;
    SeqWork* const w = x.w;
    const std::int32_t theta = r[0] & 0xFF;
    // The radius is moved to the upper half before the multiplication, and the upper half of the
    // product is the whole offset added to the centre. x takes the sine and y the cosine.
    const std::int32_t px = wrap(std::int64_t(r[3]) + s16(std::uint32_t(DMul(wrap(std::int64_t(r[1]) * 65536), Sin(theta))) >> 16));
    const std::int32_t py = wrap(std::int64_t(r[4]) + s16(std::uint32_t(DMul(wrap(std::int64_t(r[2]) * 65536), Cos(theta))) >> 16));
    // The distance from the block's present whole position to the point on the ellipse, wrapped to
    // signed 16 bits because the task keeps it in half a word.
    const std::int16_t ox = s16(px - s16(std::uint32_t(w->x) >> 16));
    const std::int16_t oy = s16(py - s16(std::uint32_t(w->y) >> 16));
    w->angle = std::uint16_t(GetTrueAngle(ox, oy));
    w->flags |= kSeqHold;
    chkDel<C>(orbitTask<C>(), w->block);
    // The frame count takes all of word 1 as a signed 32-bit value, while the two distances share
    // word 0.
    addTask<C>(x.a, orbitTask<C>(), halves(std::uint16_t(ox), std::uint16_t(oy)), r[5], halves(w->block, 0));
}

template <int C>
void orbitTaskRun() {
    ActvTask* a = nullptr;
    ActvTaskEntry* e = nullptr;
    SeqWork* const w = taskWork<C>(a, e);
    if (!w) return;
    // The halves are unsigned when unpacked; the cast brings back the sign of a distance to the
    // left or the other way.
    const std::int64_t ox = std::int16_t(lo16(e->word[0]));
    const std::int64_t oy = std::int16_t(hi16(e->word[0]));
    const std::int64_t f = std::int32_t(e->word[1]);
    // In 64 bits, then wrapped: -32768 * 65536 / -1 is -2147483648, not a trap.
    w->vx = f ? wrap(ox * 65536 / f) : 0;
    w->vy = f ? wrap(oy * 65536 / f) : 0;
    // Read as signed so that 0 counts down to -1 and is caught by the test below, where an
    // unsigned value would become 65535.
    auto counter = std::int16_t(hi16(e->word[2]));
    --counter;
    if (counter < 0) {
        // The speed set above is cleared again, so the block is at rest when the hold is released.
        w->vx = w->vy = 0;
        w->flags &= std::uint16_t(~kSeqHold);
        delDirect<C>(a, &e->func);
        return;
    }
    e->word[2] = halves(lo16(e->word[2]), std::uint16_t(counter));
}

// --- Lock-on --------------------------------------------------------------------------

template <int C>
ActvTask* lockChoice(std::int32_t* r) {
    // r[0] is the handle of the current target and r[1] its last place in the search list. A
    // target that is dead or no longer listed is replaced by a new pick.
    ActvTask* a = lockedActor(r[0]);
    std::uint16_t at = kSeqNotListed;
    if (a) {
        if constexpr (C == 2) at = CheckSearch_2_(a, r[1]);
        if constexpr (C == 3) at = CheckSearch(a, r[1]);
        if constexpr (C == 4) at = CheckSearch_4_(a, r[1]);
    }
    if (at == kSeqNotListed) {
        std::int32_t n = -1;
        if constexpr (C == 2) n = GetNewSearch_2_();
        if constexpr (C == 3) n = GetNewSearch();
        if constexpr (C == 4) n = GetNewSearch_4_();
        // The pick is a list position, so it is checked against the list size and the entry must
        // still be a live actor.
        a = n >= 0 && n < kSrchLstEntries ? SrchOldLstBuf[n] : nullptr;
        if (!a || a->serial == 0) {
            // Clears the handle only; r[1] keeps its old position.
            r[0] = 0;
            return nullptr;
        }
        at = std::uint16_t(n);
    }
    // Only the position is stored here. Each caller writes r[0] with lockHandle itself, or the
    // next call would still see the old target.
    r[1] = at;
    return a;
}

template <int C>
void enemyLock(const Cur& x, std::int64_t k, const char* where) {
    std::int32_t* const r = regs<C>(x.s, k, 3, where);
    if (!r) return;
    ActvTask* const e = lockChoice<C>(r);
    if (!e) return;
    const SeqActv* const t = SeqActvOf(e);
    r[0] = lockHandle(e);
    // The direction from this actor to the target. Both differences wrap to 16 bits. Without a
    // target r[2] keeps its earlier value.
    r[2] = fastAngle<C>(s16(t->x - x.s->x), s16(t->y - x.s->y));
}

template <int C>
void enemyPos(const Cur& x, std::int64_t k, const char* where) {
    // Same first two registers as enemyLock, but r[2] and r[3] receive the target's position
    // instead of a direction.
    std::int32_t* const r = regs<C>(x.s, k, 4, where);
    if (!r) return;
    ActvTask* const e = lockChoice<C>(r);
    if (!e) return;
    r[0] = lockHandle(e);
    r[2] = SeqActvOf(e)->x;
    r[3] = SeqActvOf(e)->y;
}

template <int C>
void turnToEnemy(const Cur& x, std::int64_t k, int limit, const char* where) {
    std::int32_t* const r = reg<C>(x.s, k, where);
    if (!r) return;
    // Uses the stored handle as it is and never picks a new target; with no live actor behind it
    // the heading stays.
    ActvTask* const e = lockedActor(r[0]);
    if (!e) return;
    const SeqActv* const t = SeqActvOf(e);
    const std::int16_t d =
        s16(fastAngle<C>(s16(t->x - x.s->x), s16(t->y - x.s->y)) - std::int32_t(x.w->angle));
    const int size = d < 0 ? -int(d) : int(d);
    // A difference no larger than the limit is left: the angle is not set to the target's
    // direction and the speed is not worked out again.
    if (size <= limit) return;
    // Bit 7 of the difference picks the shorter way round. From 210 to 10 the difference is -200,
    // whose low byte is 56, so the turn goes up through 256.
    x.w->angle = std::uint16_t(x.w->angle + ((d & 0x80) ? -limit : limit));
    speedVector<C>(x.w);
}

template <int C>
void subShot(const Cur& x, std::int64_t k, const char* where) {
    std::int32_t* const r = regs<C>(x.s, k, 3, where);
    if (!r) return;
    ActvTask* const e = lockChoice<C>(r);
    if (!e) return;
    // Stored before turning because turnToEnemy finds the target through this register. Here r[2]
    // is an input, the turn limit, where enemyLock writes a direction.
    r[0] = lockHandle(e);
    turnToEnemy<C>(x, k, r[2], where);
}

// --- Points -----------------------------------------------------------------------------

void addPointsCore(const Cur& x) {
    SeqActv* const s = x.s;
    // Counts only for an actor with a data record whose death mode says destroyed; otherwise
    // neither score nor counters change.
    if (!s->dt || s->deathMode != kSeqDeathDestroyed) return;
    PlayerRec* const p = Player1;
    // Points need a remaining life and both bytes of the value inside the image. The counters at
    // the end go up even when this fails.
    if (getNMS(p->LivesSlot) > 0 && DataImageHolds(3, s->dt, kSeqDt.points + 2u)) {
        const std::int64_t points = std::int64_t(s->scoreMul) * be16(s->dt + kSeqDt.points);
        const std::int32_t old = getNMS(p->ScoreSlot);
        std::int32_t score = wrap(std::int64_t(old) + points);
        // At the cap the last two digits of the old score are kept: 99999803 plus 500 becomes
        // 99999903.
        if (score > 99999900) score = 99999900 + old % 100;
        setNMS(p->ScoreSlot, score);
        // The address at offset 400 is four bytes long, hence 404. If it cannot be mapped, no
        // script is started.
        if (SysGraph && DataImageRoom(3, SysGraph) >= 404) {
            if (const std::uint8_t* script = DataImageAddressAt(3, SysGraph + 400)) SequenceAwake(kSeqKindPlain, script);
        }
        starVal[0] = 1;
    }
    starVal[2] += 1;
    if (s->large) starVal[5] += 1;
}

// --- Panel lines ------------------------------------------------------------------------

namespace {

constexpr std::uint8_t kStar[] = {'*', 0};
constexpr std::uint8_t kMark1[] = {6, 0};
constexpr std::uint8_t kMark2[] = {7, 0};

void modeTwo(std::uint16_t n, int palette) {
    AnmObjRec3* const o = anmObj<3>(n);
    if (!o) return;
    // Replaces the two lowest flag bits with 2 and keeps the rest. A negative palette leaves the
    // object's own.
    o->flags = std::uint16_t((o->flags & ~3u) | 2u);
    if (palette >= 0) o->palette = std::uint16_t(palette);
}

std::int32_t maxChain4(const PlayerRec* p) {
    return p == Player1 && userInfo ? userInfo[10] : 0;
}

}  // namespace

template <int C>
void panelLine(const Cur& x, int line, std::int32_t a, const char* where) {
    // Registers 0 to 4 are claimed together: 1 and 2 hold the position, 3 receives the value and,
    // in copy 3, 4 receives the count. The low half of a names the register with the player
    // number.
    std::int32_t* const r = regs<C>(x.s, 0, 5, where);
    const std::int32_t* const pn = reg<C>(x.s, loHalf(a), where);
    if (!r || !pn) return;
    PlayerRec* const p = playerNo(*pn, where);
    if (!p) return;
    const auto px = s16(r[1]), py = s16(r[2]);
    // Moves bits 16 to 19 of a into the upper four bits of a byte: 0x30005 reads the player from
    // register 5 and gives 0x30.
    const std::uint8_t bank = std::uint8_t((std::uint32_t(a) >> 12) & 0xF0);
    if constexpr (C == 4) {
        switch (line) {
            case 0: r[3] = wrap((std::int64_t(getNMS(p->LivesSlot)) - 1) * 10000); break;
            case 1: r[3] = wrap(std::int64_t(getNMS(p->PowerSlot)) * 10000); break;
            case 2: r[3] = wrap(std::int64_t(getNMS(p->BombsSlot)) * 10000); break;
            case 3: r[3] = p == Player1 ? wrap((std::int64_t(maxChain4(p)) - 1) * 1000) : 0; break;
            default: r[3] = getNMS(p->ScoreSlot); break;
        }
        const std::uint16_t n = ValuePrintDecL_4_(&r[3], px, py, kValAlignRight);
        if (AnmObjRec* const o = anmObj<4>(n)) o->alpha = bank;
        // Unlike anmObj above, this call has no range check of its own here, so a failed print is
        // kept from it.
        if (n != kStrNone) AnmHardPrtSet_4_(std::int16_t(n), 2);
    } else {
        if (line == 3) return;
        const std::int32_t lives = getNMS(p->LivesSlot);
        if (line == 4) {
            r[3] = getNMS(p->ScoreSlot);
        } else {
            const std::int32_t count = line == 0 ? lives - 1 : line == 1 ? getNMS(p->PowerSlot) : getNMS(p->BombsSlot);
            const std::int64_t scale = line == 0 ? 100000 : line == 1 ? 10000 : 50000;
            r[4] = count;
            r[3] = wrap(std::int64_t(count) * scale);
            // The count and its star are printed 59 and 67 to the left of the value's x.
            modeTwo(ValuePrintDecL(&r[4], s16(px - 59), py, kValAlignRight), 3);
            modeTwo(StringPrint(kStar, s16(px - 67), py), 3);
        }
        const std::uint16_t n = ValuePrintDecL(&r[3], px, py, kValAlignRight);
        modeTwo(n, -1);
        if (AnmObjRec3* const o = anmObj<3>(n)) o->alpha = bank;
        if (line == 4) modeTwo(StringPrint(*pn == 0 ? kMark1 : kMark2, s16(r[1] - 73), s16(r[2] + 1)), 3);
    }
}

// --- Stage-demo text --------------------------------------------------------------------

namespace {

// Room for the 28 characters and the closing zero.
constexpr int kDemoLine = 30;
constexpr int kDemoShown = 28;  // characters a line takes; the rest is cut

// line holds characters that have settled, ch the newest four as one-character strings, and count
// the index of the newest character shown.
struct DemoText {
    std::uint8_t line[3][kDemoLine];
    std::uint8_t ch[4][2];
    std::int32_t count;
};

template <int C>
DemoText& demo() {
    // Static, so the strings handed to the print calls still exist after demoString returns and
    // count lasts from one call to the next.
    static DemoText d[3];
    return d[C - 2];
}

template <int C>
std::uint16_t printText(const std::uint8_t* t, std::int16_t x, std::int16_t y) {
    if constexpr (C == 2) return StringPrint_2_(t, x, y);
    if constexpr (C == 3) return StringPrint(t, x, y);
    if constexpr (C == 4) return StringPrint_4_(t, x, y);
}
template <int C>
void look(std::uint16_t n, std::uint8_t zoomY) {
    // A zoomY of 0 means the zoom is left alone; the palette is set either way.
    if (n == kStrNone) return;
    if constexpr (C == 2) {
        AnmPltSet_2_(std::int16_t(n), 254);
        if (zoomY) AnmZoomSet_2_(std::int16_t(n), 63, zoomY);
    }
    if constexpr (C == 3) {
        if (AnmObjRec3* const o = anmObj<3>(n)) {
            o->palette = 254;
            if (zoomY) {
                o->zoomX = 63;
                o->zoomY = zoomY;
            }
        }
    }
    if constexpr (C == 4) {
        AnmPltSet_4_(std::int16_t(n), 254);
        if (zoomY) AnmZoomSet_4_(std::int16_t(n), 63, zoomY);
    }
}
template <int C>
std::int16_t fontWidth(std::uint8_t c) {
    // Characters beyond the width table take no width, which keeps the lookup inside it.
    if (c >= kFontWidths) return 0;
    return C == 2 ? FontOffset_2_[c] : C == 3 ? FontOffset[c] : FontOffset_4_[c];
}

}  // namespace

template <int C>
void demoInit() {
    demo<C>() = DemoText{};
    if constexpr (C == 2) StringCrOffsetSet_2_(15);
    if constexpr (C == 3) StringCrOffsetSet(15);
    if constexpr (C == 4) StringCrOffsetSet_4_(15);
}

template <int C>
void demoInc(const Cur& x, std::int64_t r, const char* where) {
    const std::int32_t* const v = reg<C>(x.s, r, where);
    if (!v) return;
    // Sets the count to the register's value; it does not add. Copy 3 plays no effect here.
    demo<C>().count = *v;
    if constexpr (C == 2) Effect(80);
    if constexpr (C == 4) Effect(913);
}

template <int C>
void demoString(const Cur& x, std::int64_t r, const char* where) {
    const std::int32_t* const v = reg<C>(x.s, r, where);
    // Register 1 is the finished flag. Both registers are checked before the first character is
    // drawn.
    std::int32_t* const end = reg<C>(x.s, 1, where);
    if (!v || !end) return;
    const std::uint8_t* p = native<C>(std::uint32_t(*v), 1, where);
    if (!p) return;
    // Bytes left in the image from the start of the text. It goes down with each step of p, so
    // text without a closing zero cannot be read past the image.
    std::size_t room = DataImageRoom(C, p);
    DemoText& d = demo<C>();
    const std::int64_t count = d.count;
    // Runs on across all three lines without counting the closing zeros, so the lines are revealed
    // one after the other.
    std::int64_t index = 0;
    int revealed = 0;
    bool allShown = true;
    static constexpr std::uint8_t kZoom[4] = {59, 49, 35, 20};
    for (int j = 0; j < 3; ++j) {
        const auto y = std::int16_t(62 - 29 * j);
        std::int16_t cx = 24;
        int n = 0;
        bool cut = false;
        for (; room > 0 && *p != 0; ++p, --room, ++index) {
            // Goes on instead of stopping, so p still reaches the end of this line and the next
            // line starts in the right place.
            if (n >= kDemoShown) {
                cut = true;
                continue;
            }
            const std::uint8_t c = *p;
            // With count 10, characters 0 to 6 are settled, 7 to 10 are drawn singly with y zooms
            // 59, 49, 35 and 20, and later ones stay hidden.
            if (index <= count - 4) {
                d.line[j][n++] = c;
            } else if (index <= count && revealed < 4) {
                const int age = int(count - index);  // 0 the newest
                std::uint8_t* const one = d.ch[revealed++];
                one[0] = c;
                one[1] = 0;
                look<C>(printText<C>(one, cx, y), kZoom[3 - age]);
                allShown = false;
            } else {
                allShown = false;
            }
            // Settled characters move x too, although their line is printed later, so that the
            // single ones stand behind them.
            cx = std::int16_t(cx + fontWidth<C>(c));
        }
        d.line[j][n] = 0;
        if (cut) AssertLog(1, where, "String too long!", j);
        if (room == 0) {
            // The image ended inside the line: the lines after it are empty.
            for (int k = j + 1; k < 3; ++k) d.line[k][0] = 0;
            break;
        }
        // Steps over the closing zero to the next line; room is above zero here.
        ++p;
        --room;
    }
    static constexpr std::int16_t kLineY[3] = {62, 34, 4};
    for (int j = 0; j < 3; ++j) look<C>(printText<C>(d.line[j], 24, kLineY[j]), 0);
    // Set only once every character has settled, or at once for empty text. It is never reset
    // here, so the script has to clear it.
    if (allShown) *end = 1;
}

// The bodies live in this source file, so other files can link only to the copies named here. A
// new use with another copy needs its own line.
template void traceDirection<3>(const Cur&, int, int, bool);
template void traceDirection<4>(const Cur&, int, int, bool);
template void orbitEllipse<3>(const Cur&, std::int64_t, const char*);
template ActvTask* lockChoice<2>(std::int32_t*);
template ActvTask* lockChoice<3>(std::int32_t*);
template ActvTask* lockChoice<4>(std::int32_t*);
template void enemyLock<3>(const Cur&, std::int64_t, const char*);
template void enemyLock<4>(const Cur&, std::int64_t, const char*);
template void enemyPos<3>(const Cur&, std::int64_t, const char*);
template void turnToEnemy<3>(const Cur&, std::int64_t, int, const char*);
template void turnToEnemy<4>(const Cur&, std::int64_t, int, const char*);
template void subShot<3>(const Cur&, std::int64_t, const char*);
template void subShot<4>(const Cur&, std::int64_t, const char*);
template void panelLine<3>(const Cur&, int, std::int32_t, const char*);
template void panelLine<4>(const Cur&, int, std::int32_t, const char*);
template void demoInit<2>();
template void demoInit<3>();
template void demoInit<4>();
template void demoString<2>(const Cur&, std::int64_t, const char*);
template void demoString<3>(const Cur&, std::int64_t, const char*);
template void demoString<4>(const Cur&, std::int64_t, const char*);
template void demoInc<2>(const Cur&, std::int64_t, const char*);
template void demoInc<3>(const Cur&, std::int64_t, const char*);
template void demoInc<4>(const Cur&, std::int64_t, const char*);

}  // namespace func_detail

// Tasks are stored as plain functions without arguments, so each one fixes the copy number for the
// shared body.
void TskTraceAngle() { func_detail::traceTaskRun<3>(); }
void FncTraceAngleTask_4_() { func_detail::traceTaskRun<4>(); }
void TskOrbitEllipse() { func_detail::orbitTaskRun<3>(); }
