// Instructions of copies 3 and 4 that multiply a script: child scripts in the
// actor's other work blocks, jump stretches, spawned child actors with their
// arguments and the spawn filter, and the look-follow task.
#include <cstdint>

#include "app/core/stage_part.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/game/stage_record.h"
#include "arcade/game_state.h"
#include "arcade/seq/seqcode_ops.h"

namespace seq_detail {

namespace {

// The arcade addresses of the scripts whose spawn ends an area's skipping.
constexpr std::uint32_t kSkipTriggers[] = {0x6683C, 0x66A08, 0x66A44, 0x66A64, 0x66B88, 0x66BA8,
                                           0x66CD0, 0x66D0C, 0x66D48, 0x6CCCC, 0x7581C, 0x842FC,
                                           0x88BB8, 0x8C5D0, 0x92BDC, 0x96108, 0x96140, 0x96170};
// Searched only for copy 4. The same script sits at different addresses in each copy, so a spawn
// is compared with its own copy's list alone.
constexpr std::uint32_t kSkipTriggers_4_[] = {0x6A7A0, 0x6B11C, 0x811FC, 0x869AC,
                                              0x8FD50, 0x945E4, 0x9A6F8, 0x9F870};

template <int C>
bool isTrigger(std::uint32_t script) {
    if constexpr (C == 3) {
        for (std::uint32_t t : kSkipTriggers) {
            if (t == script) return true;
        }
    } else {
        for (std::uint32_t t : kSkipTriggers_4_) {
            if (t == script) return true;
        }
    }
    return false;
}

// Three outcomes: a trigger script met while skip is 1 ends the skipping and is dismissed, a
// trigger met while flag 0x08 is clear is dismissed with no state change, and any other child
// stays unless its kind is 1 while enemyZakoSkip is set. For example, with skip 1 a copy 3 spawn
// of 0x6683C sets skip to 3 and enemyZakoSkip to 1; a later non-trigger spawn word 0x0102 is
// dismissed, while 0x0202 stays.
template <int C>
void spawnSkipCheck(ActvTask* child, std::uint32_t script, std::uint16_t spawnWord) {
    // The map number is checked before the two per-map reads below; outside 0..kStageMaps-1 the
    // child is left alone.
    if (!child || mapCnt < 0 || mapCnt >= kStageMaps) return;
    const std::uint8_t a = StageFlags(mapCnt);
    const std::uint16_t skip = StageSkip(mapCnt);
    if (!(a & 0x08) || skip == 1) {
        if (isTrigger<C>(script)) {
            if (skip == 1) {
                StageSkipSet(mapCnt, 3);
                enemyZakoSkip = 1;
            }
            Copy<C>::c().dismiss(child);
            // Without this return a trigger of kind 1 would be dismissed twice, since
            // enemyZakoSkip may just have been set above.
            return;
        }
    }
    if ((spawnWord >> 8) == 1 && enemyZakoSkip != 0) Copy<C>::c().dismiss(child);
}

// --- Child scripts --------------------------------------------------------------

// The first block whose script id is `id` (live blocks only when asked), or -1.
int blockWithId(ActvTask* a, std::int16_t id, bool liveOnly) {
    for (int b = 0; b < kActvWorkBlocks; ++b) {
        if (liveOnly && a->blockOwner[b] == 0) continue;
        if (SeqWorkOf(a, b)->id == id) return b;
    }
    return -1;
}

// The task entry that owns block b (block 0 is the main script's: none).
ActvFunc* ownerOf(ActvTask* a, int b) {
    // A mark is the task's index plus one, so mark 3 gives entry 2. Mark 0 or one past
    // kActvMaxTasks gives null, which callers must handle.
    const int mark = a->blockOwner[b];
    return mark >= 1 && mark <= kActvMaxTasks ? &ActvEntry(a, mark - 1)->func : nullptr;
}

// Starts a script in another work block under an id. A live block already using that id is
// replaced if it is marked replaceable; if it is not, or if no block can be had, the running
// script jumps to the alternative address instead.
template <int C>
void childStartCode() {
    const Ctx x = ctx<C>();
    std::uint16_t idWord = 0;
    std::uint32_t scriptAt = 0, otherAt = 0;
    const std::uint8_t *script = nullptr, *other = nullptr;
    if (!op16<C>(x.w, idWord) || !opAddr<C>(x.w, scriptAt, script) || !opAddr<C>(x.w, otherAt, other)) return;
    const auto id = std::int16_t(idWord == 0 ? 2 : idWord);
    const auto fallBack = [&] {
        // The raw address decides: 0 means no alternative, and the script runs on after its
        // operands.
        if (otherAt != 0) jumpTo(x.w, other);
    };
    const int found = blockWithId(x.a, id, true);
    if (found >= 0) {
        const bool stoppable = (SeqWorkOf(x.a, found)->flags & kSeqReplaceable) != 0;
        ActvFunc* const owner = ownerOf(x.a, found);
        if (stoppable && !owner) {
            // The main script (or a block no task owns) cannot be replaced here.
            report<C>("child start over a block without its task", id);
        }
        if (!stoppable || !owner) return fallBack();
        // The old task goes before a block is requested. If that request fails, the old child is
        // already gone and the alternative is taken.
        Copy<C>::c().delTaskDirect(x.a, owner);
    }
    std::int32_t block = -1;
    const std::int64_t got = C == 3 ? ActvTaskSetWorkGet(x.a, OnSub_Sequence, 0, 0, &block)
                                    : ActvTaskSetWorkGet_4_(x.a, OnSub_Sequence_4_, 0, 0, &block);
    if (got == kActvNoBlock || block < 0) return fallBack();
    SeqWork* const w = SeqWorkOf(x.a, block);
    if constexpr (C == 3) InitSub_Sequence(w, script, id, std::uint16_t(block));
    if constexpr (C == 4) InitSub_Sequence_4_(w, script, id, std::uint16_t(block));
    // Cleared after the init, so a new child starts protected: another start with its id takes the
    // alternative until stoppableCode sets the bit.
    w->flags &= std::uint16_t(~kSeqReplaceable);
}

template <int C>
void childCallCode() {
    const Ctx x = ctx<C>();
    std::uint16_t id = 0;
    std::uint32_t at = 0;
    const std::uint8_t* script = nullptr;
    if (!op16<C>(x.w, id) || !opAddr<C>(x.w, at, script)) return;
    // Unlike a start, this also matches blocks whose owner mark is 0. With no match the
    // instruction does nothing, as it has no alternative address.
    const int b = blockWithId(x.a, std::int16_t(id), false);
    if (b < 0) return;
    SeqWork* const w = SeqWorkOf(x.a, b);
    if (w->depth < 0 || w->depth >= kSeqReturns) {
        report<C>("return stack full", w->depth);
        return;
    }
    // The old position must be saved before the cursor is overwritten. At depth 1 it goes to
    // ret[1] and depth becomes 2.
    w->ret[w->depth++] = w->cursor;
    w->cursor = script;
}

// Stops the script with the given id only if its block is marked replaceable; a missing or
// protected one sends the running script to the alternative address. Id 1 ends the whole actor,
// not just one block.
template <int C>
void childStopCode() {
    const Ctx x = ctx<C>();
    std::uint16_t idWord = 0;
    std::uint32_t otherAt = 0;
    const std::uint8_t* other = nullptr;
    if (!op16<C>(x.w, idWord) || !opAddr<C>(x.w, otherAt, other)) return;
    const auto id = std::int16_t(idWord);
    const int b = blockWithId(x.a, id, false);
    SeqWork* const w = b >= 0 ? SeqWorkOf(x.a, b) : nullptr;
    if (!w || !(w->flags & kSeqReplaceable)) {
        if (otherAt != 0) jumpTo(x.w, other);
        return;
    }
    w->cursor = nullptr;
    if (id == 1) {
        // The running script may be in a different block from the one with id 1, so its own cursor
        // is cleared as well.
        x.w->cursor = nullptr;
        Copy<C>::c().dismiss(x.a);
        return;
    }
    if (ActvFunc* const owner = ownerOf(x.a, b)) Copy<C>::c().delTaskDirect(x.a, owner);
    // With the id cleared, blockWithId no longer finds this block under its old number.
    w->id = 0;
    // The move-to task keeps its block in the work word (its parameters are the point).
    chkDel<C>(moveTraceFn<C>(), 16, 0, 0, 0, 0, b);
}

template <int C>
void stoppableCode() {
    SeqWork* const w = ctx<C>().w;
    std::uint16_t flag = 0;
    if (!op16<C>(w, flag)) return;
    w->flags = std::uint16_t(flag ? w->flags | kSeqReplaceable : w->flags & ~kSeqReplaceable);
}

// --- Jump stretches -------------------------------------------------------------

template <int C>
void jumpMarkCode() {
    SeqWork* const w = ctx<C>().w;
    std::uint16_t v = 0;
    // Zero words are stepped over, so the stretch starts at the first non-zero word: after two
    // zero words the cursor has moved 4 bytes. The holds test stops the loop before it reads
    // outside the script data.
    while (w->cursor && SeqAccess<C>::holds(w->cursor, 2)) {
        SeqAccess<C>::read16(w->cursor, v);
        if (v != 0) break;
        w->cursor += 2;
    }
    SeqFlowOf(w)->jumpMark = w->cursor;
}

// Hands a task the stretch from the mark up to the current cursor, plus the work block it belongs
// to. Without a mark nothing is started.
template <int C>
void jumpTaskCode() {
    const Ctx x = ctx<C>();
    SeqFlow* const f = SeqFlowOf(x.w);
    if (!f->jumpMark) return;
    addTask<C>(x.a, jumpTaskFn<C>(), wordOf(f->jumpMark), wordOf(x.w->cursor), wordOf(x.w));
    // Each mark serves one task; another needs a new jumpMarkCode first.
    f->jumpMark = nullptr;
}

// Stops the first jump task whose stretch starts at the arcade address made
// of the two words (the task keeps its start as a pointer; its address is
// what a script can name).
template <int C>
void jumpTaskStopCode() {
    const Ctx x = ctx<C>();
    std::uint16_t lo = 0, hi = 0;
    if (!op16<C>(x.w, lo) || !op16<C>(x.w, hi)) return;
    // The low word comes first: 0x683C then 0x0006 make 0x0006683C.
    const std::uint32_t start = std::uint32_t(hi) << 16 | lo;
    for (int i = 0; i < x.a->taskCount && i < kActvMaxTasks; ++i) {
        ActvTaskEntry* const e = ActvEntry(x.a, i);
        if (e->func != jumpTaskFn<C>()) continue;
        // Word 0 is the start pointer that jumpTaskCode stored.
        const auto* p = reinterpret_cast<const std::uint8_t*>(std::intptr_t(e->word[0]));
        if (SeqAccess<C>::address(p) == start) {
            Copy<C>::c().delTaskDirect(x.a, &e->func);
            return;
        }
    }
}

// --- Child actors ---------------------------------------------------------------

template <int C>
ActvTask* awakeChild(int kind, const std::uint8_t* script) {
    if constexpr (C == 3) return SequenceAwake(kind, script);
    if constexpr (C == 4) return SequenceAwake_4_(kind, script);
}

// The spawn word holds the child's kind in its high byte and the argument count in its low byte.
// After the script address come the optional offsets, the argument kinds packed two to a word,
// then the argument values, which land in the child's local registers.
template <int C>
void spawn(bool offset) {
    const Ctx x = ctx<C>();
    std::uint16_t spawnWord = 0, dx = 0, dy = 0;
    std::uint32_t at = 0;
    const std::uint8_t* script = nullptr;
    if (!op16<C>(x.w, spawnWord) || !opAddr<C>(x.w, at, script)) return;
    if (offset && (!op16<C>(x.w, dx) || !op16<C>(x.w, dy))) return;
    const int n = spawnWord & 0xFF;
    // The count is at most 255, so 256 entries always suffice.
    std::uint8_t kinds[256];
    for (int i = 0; i < n; i += 2) {
        std::uint16_t pair = 0;
        if (!op16<C>(x.w, pair)) return;
        // A count of 3 takes two words: 0x0201 gives kinds 2 and 1, and only the high byte of the
        // second word is used.
        kinds[i] = std::uint8_t((pair >> 8) & 15);
        if (i + 1 < n) kinds[i + 1] = std::uint8_t(pair & 15);
    }
    // The child is made before its arguments are worked out (kind 2's
    // values are the spawner's own, read the same either way).
    ActvTask* const child = script ? awakeChild<C>(spawnWord >> 8, script) : nullptr;
    SeqActv* const cs = child ? SeqActvOf(child) : nullptr;
    if (cs) {
        if constexpr (C == 3) {
            cs->anti = x.s->anti;
            if (cs->anti) AnmObjAnti(cs->sprite);
        }
        if (offset) {
            // The sum wraps to 16 bits: x 100 with dx 0xFFF0 (-16) gives 84.
            const auto px = std::int16_t(x.s->x + std::int16_t(dx));
            const auto py = std::int16_t(x.s->y + std::int16_t(dy));
            SeqWork* const cw = SeqWorkOf(child, 0);
            // The work position has 16 fraction bits, so 84 is stored as 84 * 65536. Shifting as
            // unsigned keeps negative positions well defined.
            cw->x = std::int32_t(std::uint32_t(std::int32_t(px)) << 16);
            cw->y = std::int32_t(std::uint32_t(std::int32_t(py)) << 16);
            cs->x = px;
            cs->y = py;
        }
    }
    bool filling = cs != nullptr;
    if (n > kSeqLocalWords && filling) report<C>("spawn arguments beyond the local registers", n);
    for (int i = 0; i < n; ++i) {
        std::int32_t v = 0;
        if (!opField<C>(x.w, kinds[i], v)) return;
        // Values are still read when there is no child or filling has stopped, because the cursor
        // must pass all of them to reach the next instruction.
        if (!filling) continue;
        if (!argGet<C>(kinds[i], v)) {
            // The first argument that cannot be resolved ends the filling; registers written
            // before it keep their values.
            filling = false;
            continue;
        }
        if (i < kSeqLocalWords) cs->Work[i] = v;
    }
    // The filter runs last because it may dismiss the child. It gets the arcade address, which the
    // trigger lists hold, not the pointer.
    if (cs && !x.s->playerMade) spawnSkipCheck<C>(child, at, spawnWord);
}

template <int C>
void spawnCode() {
    spawn<C>(false);
}
template <int C>
void spawnOffsetCode() {
    spawn<C>(true);
}

// --- Look-follow ----------------------------------------------------------------

template <int C>
ActvFunc lookFollowFn() {
    return C == 2 ? LookFollowTask_2_ : C == 3 ? LookFollowTask : LookFollowTask_4_;
}

template <int C>
ActvFunc* chkTask(ActvTask* a, ActvFunc f) {
    if constexpr (C == 2) return ActvChkTask_2_(a, f);
    if constexpr (C == 3) return ActvChkTask(a, f);
    if constexpr (C == 4) return ActvChkTask_4_(a, f);
}

template <int C>
void lookFollowCode() {
    ActvTask* const a = ctx<C>().a;
    // Any running task is removed first, so repeating the instruction restarts the following
    // instead of adding a second task.
    if (ActvFunc* const f = chkTask<C>(a, lookFollowFn<C>())) Copy<C>::c().delTaskDirect(a, f);
    addTask<C>(a, lookFollowFn<C>(), 0, 0, 0);
}

template <int C>
void lookFollowStopCode() {
    const Ctx x = ctx<C>();
    if (ActvFunc* const f = chkTask<C>(x.a, lookFollowFn<C>())) Copy<C>::c().delTaskDirect(x.a, f);
    const std::int16_t n = x.s->sprite;
    // An actor without a sprite object has nothing to reset. The reset below happens even when no
    // task was running.
    if (n < 0 || n >= kAnmObjs) return;
    if constexpr (C == 2) {
        AnmObjBuf_2_[n].flags &= std::uint16_t(~3u);
        AnmObjBuf_2_[n].hitFlash = 0;
    } else if constexpr (C == 3) {
        AnmObjBuf[n].flags &= std::uint16_t(~3u);
        AnmObjBuf[n].hitFlash = 0;
    } else {
        AnmObjBuf_4_[n].flags &= std::uint16_t(~3u);
        AnmObjBuf_4_[n].hitFlash = 0;
    }
}

template <int C>
void install(SeqFunc* t) {
    t[24] = childCallCode<C>;
    t[25] = childStopCode<C>;
    t[32] = spawnCode<C>;
    t[33] = spawnOffsetCode<C>;
    t[34] = childStartCode<C>;
    t[35] = jumpMarkCode<C>;
    t[36] = jumpTaskCode<C>;
    t[37] = jumpTaskStopCode<C>;
    t[42] = lookFollowCode<C>;
    t[43] = lookFollowStopCode<C>;
    t[48] = stoppableCode<C>;
}

}  // namespace

}  // namespace seq_detail

void SpawnSkipCheck(ActvTask* child, std::uint32_t script, std::uint16_t spawnWord) {
    seq_detail::spawnSkipCheck<3>(child, script, spawnWord);
}
void SpawnSkipCheck_4_(ActvTask* child, std::uint32_t script, std::uint16_t spawnWord) {
    seq_detail::spawnSkipCheck<4>(child, script, spawnWord);
}

// A copy number other than 3 or 4 leaves the table unchanged.
void SeqCodeChildInstall(SeqFunc* table, int copy) {
    if (copy == 3) seq_detail::install<3>(table);
    if (copy == 4) seq_detail::install<4>(table);
}

// Copy 2 numbers these differently: slot 43 starts look-follow here but stops it in copies 3 and
// 4. Child start, call and spawn are not shared; isTrigger and childStartCode treat any copy but 3
// as copy 4, and awakeChild has no branch for 2.
void SeqCodeChildShare2(SeqFunc* t) {
    using namespace seq_detail;
    t[121] = childStopCode<2>;
    t[43] = lookFollowCode<2>;
    t[44] = lookFollowStopCode<2>;
    t[122] = stoppableCode<2>;
    t[128] = jumpMarkCode<2>;
    t[129] = jumpTaskCode<2>;
}
