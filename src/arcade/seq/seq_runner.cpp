// The step loop, the motion every script shares, the end-of-frame
// bookkeeping, the tasks the instructions start and the comparison codes.
#include <cstdint>

#include "arcade/assert_log.h"
#include "arcade/game_state.h"
#include "arcade/math.h"
#include "arcade/seq/seq_copies.h"
#include "arcade/seq/seqcode_2_hot.h"
#include "arcade/seq/seqcode_flow_hot.h"

namespace seq_detail {

namespace {

// The next word at the cursor `at`, counted against the budget; -1 when it
// cannot be read.
template <int C>
std::int32_t nextWord(SeqWordReader<C>& reader, const std::uint8_t*& at, int& budget) {
    --budget;
    return reader.read(at);
}

// The handler of an instruction word, null for a code past copy 2's table
// (reported; the word is skipped). Copy 4 notes the code it runs.
template <int C>
SeqFunc handler(std::uint16_t word) {
    const int op = word & 0xFF;
    if constexpr (C == 2) {
        // Copy 2's table ends at 148; a higher code is skipped.
        if (op >= kSeqTblEntries_2_ - 1) [[unlikely]] {
            AssertLog(1, Copy<C>::c().where, "Seq Code Over", op);
            return nullptr;
        }
        return SeqTbl_2_[op];
    }
    if constexpr (C == 3) return SeqTbl[op];
    if constexpr (C == 4) {
        DoPrev_4_ = op;
        return SeqTbl_4_[op];
    }
}

// Runs the handler of an instruction word.
template <int C>
void dispatch(std::uint16_t word) {
    if (const SeqFunc f = handler<C>(word)) f();
}

// Where a run of instructions stopped: `at` is the next word to read, and
// `after` tells that the last instruction may have ended the step (the
// caller then looks at what it did).
struct Run {
    const std::uint8_t* at;
    int budget;
    int after;
};

// Runs instruction words (2 to 0x7FFF; copy 2 also passes over zero words)
// one after another while each lies in
// the reader's image (at - base < room) and leaves the actor and its work
// reading on; stops before any other word, or one outside, or when the
// budget is spent. Out of line with few live values, so that the loop keeps
// them in registers.
template <int C>
[[gnu::noinline]] Run runInstructions(ActvTask* const a, SeqWork* const w, const std::uint16_t serial,
                                      const std::uint8_t* at, int budget, const std::uintptr_t base,
                                      const std::uintptr_t room) {
    // The flow instructions scripts run most run in place, for the actor
    // the handlers would find themselves (the copy's running actor and the
    // work its record designates), while that is this actor and work.
    // The step has read both already.
    if (!a || !w) __builtin_unreachable();
    const Ctx x{a, SeqActvOf(a), w};
    // Where the image ends: an instruction word read in the loop lies in it,
    // so its operands need only be checked against this end.
    const std::uintptr_t end = base + room + 1;
    bool inPlace = now<C>() == a && x.s->work == w;
    // After an instruction: whether the step may be over (the actor gone,
    // the work switched, the cursor null, a wait or a hold); else `at` is
    // the cursor the instruction left.
    const auto stopped = [&] {
        if (a->serial != serial || SeqActvOf(a)->work != w) [[unlikely]] return true;
        at = w->cursor;
        return !at || w->wait > 0 || (w->flags & kSeqHold);
    };
    while (budget > 0 && reinterpret_cast<std::uintptr_t>(at) - base < room) {
        const std::uint32_t word = std::uint32_t(at[0]) << 8 | at[1];
        if constexpr (C == 2) {
            // Copy 2 reads over zero words, each counted against the budget.
            if (word == 0) {
                --budget;
                at += 2;
                continue;
            }
        }
        if (word - 2u >= 0x7FFEu) break;
        --budget;
        at += 2;
        const SeqFunc f = handler<C>(std::uint16_t(word));
        // An empty entry (or a skipped code, below) changes nothing: no
        // call, and nothing to look at after it. The cursor goes back into
        // the work before the next handler, or by the caller once the run
        // stops.
        if (f == SeqCodeNone) continue;
        w->cursor = at;
        // Its own copy of the checks after, which sees the cursor the
        // instruction has just stored.
        if (inPlace) {
            const Hot hot = runHot<C>(f, x, at, end);
            if (hot == Hot::Quiet) {
                // Only registers changed: read on at the cursor it left.
                at = w->cursor;
                continue;
            }
            if (hot == Hot::Ran) {
                inPlace = now<C>() == a;
                if (stopped()) return {at, budget, 1};
                continue;
            }
        }
        if (!f) continue;
        f();
        inPlace = now<C>() == a;
        if (stopped()) return {at, budget, 1};
    }
    return {at, budget, 0};
}

}  // namespace

template <int C>
Step stepLoop(ActvTask* a, SeqWork* w) {
    const CopyCommon& c = Copy<C>::c();
    if (w->flags & kSeqHold) {
        if (w->holdCount != 0 && --w->holdCount == 0) w->flags &= std::uint16_t(~kSeqHold);
        w->flags &= std::uint16_t(~kSeqStepMark);
        return Step::Go;
    }
    w->wait = std::int16_t(std::uint16_t(w->wait) - 1u);
    if (w->wait > 0) {
        w->flags &= std::uint16_t(~kSeqStepMark);
        return Step::Go;
    }
    SeqWordReader<C> reader;
    if (!reader.start(w->cursor)) {
        AssertLog(1, c.where, "script cursor null or outside the data image",
                  std::int64_t(SeqAccess<C>::address(w->cursor)));
        return Step::End;
    }
    const std::uint16_t serial = a->serial;
    SeqActv* const s = SeqActvOf(a);
    int budget = kSeqStepBudget;
    // The cursor lives here between instructions and goes back into the
    // work before each one; an unreadable word leaves it null.
    const std::uint8_t* at = w->cursor;
    Step outcome = Step::Go;
    // After an instruction: false when the step is over (outcome says how).
    // An instruction may switch scripts: go on with the actor's work now
    // (read as if it had not, which it seldom does).
    const auto after = [&] {
        if (a->serial != serial) [[unlikely]] return outcome = Step::Gone, false;
        SeqWork* const now = s->work;
        if (now != w) [[unlikely]] {
            w = now;
            if (!w) return outcome = Step::Stop, false;
        }
        at = w->cursor;
        if (!at) [[unlikely]] return outcome = Step::Stop, false;
        return w->wait <= 0 && !(w->flags & kSeqHold);
    };
    for (;;) {
        // The usual case first: a run of instructions in the image.
        const Run run = runInstructions<C>(a, w, serial, at, budget, reader.base, reader.room);
        at = run.at;
        budget = run.budget;
        if (run.after) {
            if (!after()) break;
            continue;
        }
        // The word the run stopped before, one at a time.
        if (budget <= 0) [[unlikely]] {
            w->cursor = at;
            AssertLog(1, c.where, "script step read too many words", std::int64_t(SeqAccess<C>::address(at)));
            w->wait = 1;
            break;
        }
        std::int32_t word = nextWord<C>(reader, at, budget);
        if (std::uint32_t(word) - 2u < 0x7FFEu) {
            // An instruction found after a change of image.
            w->cursor = at;
            dispatch<C>(std::uint16_t(word));
            if (!after()) break;
            continue;
        }
        bool zeroOp = false;
        if (word == 0) {
            if constexpr (C == 2) {
                while (word == 0 && budget > 0) word = nextWord<C>(reader, at, budget);
                if (word == 0) continue;  // the budget ran out inside the run
            } else {
                word = nextWord<C>(reader, at, budget);
                zeroOp = word == 0;
            }
        }
        if (word < 0) {
            w->cursor = nullptr;
            return Step::Stop;
        }
        w->cursor = at;
        if (!zeroOp && (word & 0x8000)) {
            w->wait = std::int16_t(-std::int32_t(std::int16_t(word)));
            break;
        }
        if (!zeroOp && word == 1) return Step::End;
        dispatch<C>(std::uint16_t(word));
        if (!after()) break;
    }
    if (outcome != Step::Go) return outcome;
    w->flags &= std::uint16_t(~kSeqStepMark);
    return Step::Go;
}

template <int C>
void calcSpeedVector(SeqWork* w) {
    w->vx = DMul(Sin(w->angle), w->speed);
    w->vy = DMul(Cos(w->angle), w->speed);
}

template <int C>
void motion(ActvTask* a, SeqWork* w) {
    const CopyCommon& c = Copy<C>::c();
    SeqActv* const s = SeqActvOf(a);
    if (w->followMode != 0) {
        const ActvTask* t = nullptr;
        const int n = w->followTarget;
        if (n == -1) {
            t = a->parent;
        } else if (n >= 0 && n < kSyncSeqs) {
            ActvTask* p = c.sync[n];
            if (p && p->serial != 0 && SeqActvOf(p)->serialId == c.syncSerial[n]) t = p;
        } else if (C == 2 && n > 15) {
            AssertLog(1, c.where, "Not exist that SyncNo", n);
        }
        if (t) {
            const SeqActv* ts = reinterpret_cast<const SeqActv*>(t->owner);
            if (w->followMode & 2) w->x += DMul(std::int32_t(std::uint32_t(ts->dispX) << 16), w->followFactor);
            if (w->followMode & 1) w->y += DMul(std::int32_t(std::uint32_t(ts->dispY) << 16), w->followFactor);
        }
    }
    w->x = std::int32_t(std::uint32_t(w->x) + std::uint32_t(w->vx));
    w->y = std::int32_t(std::uint32_t(w->y) + std::uint32_t(w->vy));
    s->frameX = std::int16_t(s->frameX + std::int16_t(std::uint32_t(w->x) >> 16));
    s->frameY = std::int16_t(s->frameY + std::int16_t(std::uint32_t(w->y) >> 16));
}

template <int C>
void bookkeepingBefore(SeqActv* s) {
    s->dispX = std::int16_t(s->dispX - s->savedX);
    s->dispY = std::int16_t(s->dispY - s->savedY);
}

template <int C>
void bookkeepingAfter(SeqActv* s) {
    s->dispX = std::int16_t(s->dispX + s->frameX - s->x);
    s->dispY = std::int16_t(s->dispY + s->frameY - s->y);
    s->x = s->frameX;
    s->y = s->frameY;
    anmMove<C>(s->sprite, s->x, s->y);
    s->savedX = s->dispX;
    s->savedY = s->dispY;
}

// --- Tasks --------------------------------------------------------------------

// The running task of a live actor and the work block its work word names;
// a task whose word names none is reported and removed (w null).
struct Task {
    ActvTask* a = nullptr;
    ActvTaskEntry* e = nullptr;
    SeqWork* w = nullptr;
};
template <int C>
Task task(const char* why) {
    const CopyCommon& c = Copy<C>::c();
    Task t{c.now, c.funcWork, nullptr};
    if (!t.a || t.a->serial == 0 || !t.e) return t;
    t.w = blockOf(t.a, t.e->word[2]);
    if (!t.w) {
        AssertLog(1, c.where, why, t.e->word[2]);
        c.delTaskDirect(t.a, &t.e->func);
    }
    return t;
}

template <int C>
void onSub() {
    const CopyCommon& c = Copy<C>::c();
    const Task t = task<C>("child script without its work block");
    if (!t.w) return;
    ActvTask* const a = t.a;
    ActvTaskEntry* const e = t.e;
    SeqActv* const s = SeqActvOf(a);
    SeqWork* const main = SeqWorkOf(a, 0);
    SeqWork* const w = t.w;
    s->work = w;
    const std::uint16_t serial = a->serial;
    switch (stepLoop<C>(a, w)) {
        case Step::Gone:
            return;
        case Step::Stop:
            // Back to block 0 in any case, or the main action would step
            // this block as its own.
            if (alive(a, serial)) s->work = main;
            return;
        case Step::End:
            c.delTaskDirect(a, &e->func);
            w->id = 0;
            s->work = main;
            return;
        case Step::Go:
            break;
    }
    motion<C>(a, w);
    w->flags &= std::uint16_t(~kSeqStepMark);
    s->work = main;
}

template <int C>
void jumpTask() {
    const CopyCommon& c = Copy<C>::c();
    const Task t = task<C>("jump task without its work");
    if (!t.w) return;
    ActvTask* const a = t.a;
    ActvTaskEntry* const e = t.e;
    SeqActv* const s = SeqActvOf(a);
    SeqWork* const main = SeqWorkOf(a, 0);
    SeqWork* const w = t.w;
    const auto* const start = reinterpret_cast<const std::uint8_t*>(std::intptr_t(e->word[0]));
    const auto* const stop = reinterpret_cast<const std::uint8_t*>(std::intptr_t(e->word[1]));
    const std::uint16_t serial = a->serial;
    s->work = w;
    const std::uint8_t* const saved = w->cursor;
    w->cursor = start;
    auto fail = [&](const char* why) {
        AssertLog(1, c.where, why, std::int64_t(SeqAccess<C>::address(w->cursor)));
        w->cursor = saved;
        s->work = main;
        c.delTaskDirect(a, &e->func);
    };
    int budget = kSeqStepBudget;
    SeqWordReader<C> reader;
    while (w->cursor != stop) {
        if (budget <= 0) return fail("jump stretch read too many words");
        if (!w->cursor) return fail("jump stretch at a null cursor");
        std::int32_t word = nextWord<C>(reader, w->cursor, budget);
        bool zeroOp = false;
        if (word == 0) {
            if constexpr (C == 2) {
                continue;
            } else {
                word = nextWord<C>(reader, w->cursor, budget);
                zeroOp = word == 0;
            }
        }
        if (word < 0) return fail("jump stretch outside the data image");
        if (!zeroOp && (word & 0x8000)) {
            if constexpr (C == 2) AssertLog(1, c.where, "JumpTask_2_ find Wait", word);
            continue;
        }
        dispatch<C>(std::uint16_t(word));
        if (!alive(a, serial) || s->kind == 0) return;
        if (e->word[2] == -1) {
            w->wait = 0;
            w->flags &= std::uint16_t(~kSeqHold);
            s->work = main;
            return;
        }
    }
    w->cursor = saved;
    s->work = main;
}

template <int C>
void moveTrace() {
    const CopyCommon& c = Copy<C>::c();
    ActvTask* const a = c.now;
    ActvTaskEntry* const e = c.funcWork;
    if (!a || a->serial == 0 || !e) return;
    if (e->word[2] < 0 || e->word[2] >= kActvWorkBlocks) {
        c.delTaskDirect(a, &e->func);
        return;
    }
    SeqWork* const w = SeqWorkOf(a, int(e->word[2]));
    const std::int32_t dx = std::int32_t(e->word[0]) - std::int16_t(std::uint32_t(w->x) >> 16);
    const std::int32_t dy = std::int32_t(e->word[1]) - std::int16_t(std::uint32_t(w->y) >> 16);
    const std::int32_t near = std::int16_t(std::uint32_t(w->speed) >> 16);
    if ((dx < 0 ? -dx : dx) <= near && (dy < 0 ? -dy : dy) <= near) {
        w->flags &= std::uint16_t(~kSeqHold);
        c.delTaskDirect(a, &e->func);
        return;
    }
    if constexpr (C == 2) {
        AssertLog(w->speed == 0 && !ActvChkTask_2_(a, SpeedChangeTask_2_), c.where, "Speed <= 0", 0);
    }
    if ((SystemTimer & 15) == 0) {
        w->angle = std::uint16_t(C == 2 ? GetAngle_2_(dx, dy) : GetTrueAngle(dx, dy));
        calcSpeedVector<C>(w);
    }
}

template Step stepLoop<2>(ActvTask*, SeqWork*);
template Step stepLoop<3>(ActvTask*, SeqWork*);
template Step stepLoop<4>(ActvTask*, SeqWork*);
template void motion<2>(ActvTask*, SeqWork*);
template void motion<3>(ActvTask*, SeqWork*);
template void motion<4>(ActvTask*, SeqWork*);
template void bookkeepingBefore<2>(SeqActv*);
template void bookkeepingBefore<3>(SeqActv*);
template void bookkeepingBefore<4>(SeqActv*);
template void bookkeepingAfter<2>(SeqActv*);
template void bookkeepingAfter<3>(SeqActv*);
template void bookkeepingAfter<4>(SeqActv*);
template void calcSpeedVector<2>(SeqWork*);
template void calcSpeedVector<3>(SeqWork*);
template void calcSpeedVector<4>(SeqWork*);

}  // namespace seq_detail

using namespace seq_detail;

void OnSub_Sequence_2_() { onSub<2>(); }
void OnSub_Sequence() { onSub<3>(); }
void OnSub_Sequence_4_() { onSub<4>(); }
void JumpTask_2_() { jumpTask<2>(); }
void JumpTask() { jumpTask<3>(); }
void JumpTask_4_() { jumpTask<4>(); }
void MoveTraceTask_2_() { moveTrace<2>(); }
void MoveTraceTask() { moveTrace<3>(); }
void MoveTraceTask_4_() { moveTrace<4>(); }

namespace {
void initSub(SeqWork* w, const std::uint8_t* script, std::int16_t id, std::uint16_t block) {
    w->cursor = script;
    w->id = id;
    w->block = block;
}
}  // namespace
void InitSub_Sequence_2_(SeqWork* w, const std::uint8_t* s, std::int16_t id, std::uint16_t b) { initSub(w, s, id, b); }
void InitSub_Sequence(SeqWork* w, const std::uint8_t* s, std::int16_t id, std::uint16_t b) { initSub(w, s, id, b); }
void InitSub_Sequence_4_(SeqWork* w, const std::uint8_t* s, std::int16_t id, std::uint16_t b) { initSub(w, s, id, b); }

void SpeedChangeTask_2_() {
    ActvTask* const a = NowActv_2_;
    ActvTaskEntry* const e = FuncWorkPtr_2_;
    if (!a || a->serial == 0 || !e) return;
    if (e->word[2] < 0 || e->word[2] >= kActvWorkBlocks) {
        ActvDelTaskDirect_2_(a, &e->func);
        return;
    }
    SeqWork* const w = SeqWorkOf(a, int(e->word[2]));
    const auto step = std::int16_t(e->word[0] & 0xFFFF);
    const auto limit = std::int16_t((e->word[0] >> 16) & 0xFFFF);
    auto countdown = std::int16_t(e->word[1] & 0xFFFF);
    const auto interval = std::int16_t((e->word[1] >> 16) & 0xFFFF);
    if (step != 0 && --countdown <= 0) {
        countdown = interval;
        w->speed = std::int32_t(std::uint32_t(w->speed) + std::uint32_t(std::int32_t(step) * 4096));
        const std::int32_t end = std::int32_t(limit) * 4096;
        if ((step > 0 && w->speed >= end) || (step < 0 && w->speed <= end)) {
            w->speed = end;
            calcSpeedVector<2>(w);
            ActvDelTaskDirect_2_(a, &e->func);
            return;
        }
    }
    e->word[1] = (e->word[1] & ~std::int64_t(0xFFFF)) | std::uint16_t(countdown);
    calcSpeedVector<2>(w);
}

// --- Comparison codes ----------------------------------------------------------

int ArgCheck_2_(std::int32_t a, std::int32_t b, std::uint16_t code) { return argCheck2(a, b, code); }
int ArgCheck(std::int32_t a, std::int32_t b, std::uint16_t code) { return argCheck(a, b, code); }
int ArgCheck_4_(std::int32_t a, std::int32_t b, std::uint16_t code) { return argCheck(a, b, code); }

void SeqCalcSpeedVector_2_() {
    if (NowActv_2_ && SeqActvOf(NowActv_2_)->work) calcSpeedVector<2>(SeqActvOf(NowActv_2_)->work);
}
void SeqCalcSpeedVector() {
    if (NowActv && SeqActvOf(NowActv)->work) calcSpeedVector<3>(SeqActvOf(NowActv)->work);
}
void SeqCalcSpeedVector_4_() {
    if (NowActv_4_ && SeqActvOf(NowActv_4_)->work) calcSpeedVector<4>(SeqActvOf(NowActv_4_)->work);
}
void CalcSpeedVector_2_(SeqWork* w) { calcSpeedVector<2>(w); }
void CalcSpeedVector(SeqWork* w) { calcSpeedVector<3>(w); }
void CalcSpeedVector_4_(SeqWork* w) { calcSpeedVector<4>(w); }
