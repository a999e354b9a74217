// Copy 2's instructions: typed values, calls and returns, compare-and-jump,
// work calculation, the mail jump, child scripts, spawning with the spawn
// filter, function calls, sync pointers and the actor's own settings. The
// instructions copy 2 shares with copies 3 and 4 come from their files.
#include <cstdint>

#include "app/core/multi_mode.h"
#include "app/core/random.h"
#include "app/core/stage_part.h"
#include "app/core/values.h"
#include "arcade/boot_state.h"
#include "arcade/func/fnctbl.h"
#include "arcade/game/stage_record.h"
#include "arcade/game_state.h"
#include "arcade/key.h"
#include "arcade/player/player.h"
#include "arcade/player/rank.h"
#include "arcade/seq/seqcode_2_hot.h"
#include "arcade/seq/seqcode_ops.h"
#include "save/step_data.h"

namespace seq_detail {

namespace {

void report2(const char* what, std::int64_t v) {
    AssertLog(1, "seqcode.c", what, v);
}

// --- Typed values ---------------------------------------------------------------

std::int32_t stepByte2(std::int32_t at) {
    // An offset outside the step data reads as 0. The byte is signed, so 0xFF gives -1.
    return at >= 0 && at < kStepDataBytes ? std::int8_t(stepData[at]) : 0;
}

// Turns a selector into a live value for operand kind 2. An unknown selector is reported and
// handed back as its own number, so the caller still gets a value and the script goes on.
std::int32_t special(ActvTask* a, SeqActv* s, std::int32_t n) {
    const SeqActv* const parent = a->parent ? SeqActvOf(a->parent) : nullptr;
    switch (n) {
        // Narrowing to 16 bits makes the upper half of the range negative: a draw of 0xFFFF
        // becomes -1.
        case 16: return std::int16_t(Random(0x10000));
        case 17: return Players ? 2 : 1;
        case 18: return National;
        case 19: return s->deathMode;
        case 20: return EnemyRank_2_;
        case 21: return stepByte2(3 + mapCnt);
        // Both bits of the mask must be set; with one of them alone, or no player, the value is 0.
        case 22: return Player1 && (Player1->PlayFlags & 0x09) == 0x09 ? getNMS(Player1->PowerSlot) : 0;
        // Takes the upper 16 bits: a health of 0x00018000 reads as 1.
        case 23: return std::int16_t(std::uint32_t(s->health) >> 16);
        // The subtraction is unsigned so that it survives a timer wrap: a spawn time of 0xFFFFFFFE
        // and a timer of 5 give 7.
        case 24: return std::int32_t(SystemTimer - std::uint32_t(s->spawnTime));
        case 26:
        case 27: {
            const PlayerRec* const p = LongLifePlayer_2_();
            if (!p) return 0;
            return std::int16_t(std::uint32_t(n == 26 ? p->PosY : p->PosX) >> 16);
        }
        case 28:
        case 29:
            if (!parent) {
                report2("Master Compare", n);
                return 0;
            }
            return n == 28 ? parent->y : parent->x;
        case 30: return s->y;
        case 31: return s->x;
        case 32: return Key[0];
        case 33: return Key[1];
        case 34: return stepByte2(7 + mapCnt);
        default: report2("Comp Value Flag is Illegal", n); return n;
    }
}

// A local register of an actor, or null (reported) for a number above 23.
std::int32_t* localOf(ActvTask* a, std::int32_t n) {
    if (n < 0 || n >= kSeqLocalWords) {
        report2("Local No is too large", n);
        return nullptr;
    }
    return &SeqActvOf(a)->Work[n];
}

// The register a variable kind (8, 9, 10, 12, 13) and number name, or null
// when it cannot be reached (reported where the number is out of range).
std::int32_t* variable(ActvTask* a, int kind, std::int32_t n) {
    switch (kind) {
        case 8:
            if (n < 0 || n >= kSeqGroups) {
                report2("Group_2_ No is too large", n);
                return nullptr;
            }
            return &Group_2_[n];
        case 9: return localOf(a, n);
        case 10:
            if (n < 0 || n >= kGlobalWorkWords) {
                report2("Global No is too large", n);
                return nullptr;
            }
            return &GlobalWork_2_[n];
        // A missing parent gives null without a report, and argGet2 then fails the operand.
        case 12: return a->parent ? localOf(a->parent, n) : nullptr;
        case 13: {
            // Kind 13 packs two numbers into the word: 0x0205 means register 5 of the actor behind
            // sync pointer 2.
            const std::int32_t p = (n >> 8) & 0xFF;
            if (p >= kSyncSeqs) {
                report2("Not exist that SyncNo", p);
                return nullptr;
            }
            ActvTask* const t = syncActor<2>(p);
            return t ? localOf(t, n & 0xFF) : nullptr;
        }
        default: return nullptr;
    }
}

}  // namespace

// The value is both input and output: it arrives as a constant, selector or register number and
// leaves as the result. It stays unchanged on failure. Only the low four bits of the kind count,
// and an unknown kind is reported but succeeds with the operand as it came.
int argGet2(int kind, std::int32_t& v) {
    ActvTask* const a = now<2>();
    if (!a) return 0;
    switch (kind & 15) {
        case 9:
            // The usual register read without the search.
            if (std::uint32_t(v) < std::uint32_t(kSeqLocalWords)) {
                v = SeqActvOf(a)->Work[v];
                return 1;
            }
            // A register number out of range goes on to variable(), which reports it and returns
            // null.
            break;
        case 0: return 1;
        case 2: v = special(a, SeqActvOf(a), v); return 1;
        case 8:
        case 10:
        case 12:
        case 13:
            break;
        default: report2("Comp Value Mode is Illegal", kind); return 1;
    }
    const std::int32_t* const r = variable(a, kind & 15, v);
    if (!r) return 0;
    v = *r;
    return 1;
}

namespace {

// --- Flow -----------------------------------------------------------------------

void nop2() {}
void unmade2() { report2("This Code wasnot impriment", 0); }

// Pushes the cursor on a work's return stack: the fourth entry is reported
// (the nest is full), a fifth is refused.
bool push2(SeqWork* w, const std::uint8_t* to) {
    if (w->depth < 0 || w->depth >= kSeqReturns) {
        report2("Overflow Subroutine nest", w->depth);
        return false;
    }
    // The operand reads have already moved the calling script's cursor past the call, so the saved
    // address is that of its next instruction. At depth 3 this fills the last slot: the push still
    // succeeds, but the full nest is reported.
    w->ret[w->depth++] = w->cursor;
    w->cursor = to;
    if (w->depth == kSeqReturns) report2("Overflow Subroutine nest", w->depth);
    return true;
}

void callCode2() {
    SeqWork* const w = ctx<2>().w;
    std::uint32_t address = 0;
    const std::uint8_t* to = nullptr;
    if (opAddr<2>(w, address, to)) push2(w, to);
}

void retCode2() {
    SeqWork* const w = ctx<2>().w;
    // A return with nothing on the stack is reported and leaves the cursor alone, so the script
    // carries on with the next instruction.
    if (w->depth <= 0 || w->depth > kSeqReturns) {
        report2("Bollow Subroutine nest", w->depth);
        return;
    }
    w->cursor = w->ret[--w->depth];
}

// Skips inline text up to and including its zero word.
void commentCode2() {
    SeqWork* const w = ctx<2>().w;
    // Starts nonzero so that at least one word is read; a failed read also ends the loop.
    std::uint16_t v = 1;
    while (v != 0 && op16<2>(w, v)) {
    }
}

}  // namespace

// Takes a jump the script asked for. Inside a jump task the stretch is given
// up, the script goes on at the address from a clean state (an ended script
// only loses what the caller cleared).
void takeJump2(const Ctx& x, const std::uint8_t* to, bool markStep) {
    ActvTaskEntry* const e = funcWork<2>();
    if (e && e->func == JumpTask_2_) {
        if (x.w->flags & kSeqEnded) return;
        // The return stack, wait and hold belong to the stretch being given up. Left in place,
        // they could stall the script or send a later return back into it.
        x.w->holdCount = 0;
        x.w->depth = 0;
        x.w->wait = 0;
        x.w->flags &= std::uint16_t(~kSeqHold);
        if (markStep) x.w->flags |= kSeqStepMark;
        x.w->cursor = to;
        // Written while e still names the running jump task; the next line deletes that task.
        e->word[2] = -1;
        ActvDelTaskDirect_2_(x.a, &e->func);
        // Every block's move-to task goes, not only the first one found.
        while (chkDel<2>(MoveTraceTask_2_, 0) != kActvNoEntry) {
        }
        return;
    }
    // Outside a jump task the returns, wait and hold are kept and markStep has no effect. Only the
    // cursor moves, and any open jump stretch is forgotten.
    x.w->cursor = to;
    SeqFlowOf(x.w)->jumpMark = nullptr;
}

namespace {

// 45: takes the parent's end and remove signals from now on, forgetting any
// received before.
void parentSignalsOnCode2() {
    SeqActv* const s = ctx<2>().s;
    s->signals &= std::uint16_t(~kSeqSignalEnds);
    s->signalMask |= kSeqSignalEnds;
}

// Jumps when at least one mail in the mask has arrived: mask 0x05 accepts bit 0 or bit 2. Both
// operands are read before the test, so a script that does not jump continues at the next
// instruction.
void mailJumpCode2() {
    const Ctx x = ctx<2>();
    std::uint16_t mask = 0;
    std::uint32_t address = 0;
    const std::uint8_t* to = nullptr;
    if (!op16<2>(x.w, mask) || !opAddr<2>(x.w, address, to)) return;
    if (mask >= 256) report2("Only use 8 mails", mask);
    if ((x.s->signals & mask & 0xFF) == 0) return;
    // Uses up all eight mails, not just those in the mask, and keeps the upper signals: 0x0306
    // becomes 0x0300. Without this the same mail would trigger the next mail jump as well.
    x.s->signals &= 0xFF00;
    takeJump2(x, to, true);
}

}  // namespace

// Accepts only kinds that name a register, since a constant or a special value has nowhere to
// write to. The kind is not masked here as it is in argGet2, so 0x19 is refused rather than read
// as 9. Callers must expect null.
std::int32_t* calcDestination2(ActvTask* a, int kind, std::int32_t index) {
    if (kind != 8 && kind != 9 && kind != 10 && kind != 12 && kind != 13) {
        report2("Src Work isnot Variable", kind);
        return nullptr;
    }
    return variable(a, kind, index);
}

void reportCalculator2(int op) {
    report2("Illegal Calculater", op);
}

namespace {

// --- Child scripts --------------------------------------------------------------

int blockWithId2(ActvTask* a, std::int16_t id) {
    for (int b = 0; b < kActvWorkBlocks; ++b) {
        // The owner test comes first because a free block can still hold the id of its last
        // script.
        if (a->blockOwner[b] != 0 && SeqWorkOf(a, b)->id == id) return b;
    }
    return -1;
}

// Starts a script in a block of its own beside the caller. If the id is taken by a block that may
// not be replaced, or no block can be had, the caller jumps to its busy address instead.
void childStartCode2() {
    const Ctx x = ctx<2>();
    std::uint16_t idWord = 0;
    std::uint32_t startAt = 0, busyAt = 0;
    const std::uint8_t *start = nullptr, *busy = nullptr;
    if (!op16<2>(x.w, idWord) || !opAddr<2>(x.w, startAt, start) || !opAddr<2>(x.w, busyAt, busy)) return;
    // An id of 0 stands for 2.
    const auto id = std::int16_t(idWord == 0 ? 2 : idWord);
    const auto fallBack = [&] {
        // A busy address of 0 means no branch: the caller simply goes on with its next
        // instruction.
        if (busyAt != 0) x.w->cursor = busy;
    };
    const int found = blockWithId2(x.a, id);
    if (found >= 0) {
        if (!(SeqWorkOf(x.a, found)->flags & kSeqReplaceable)) return fallBack();
        // The owner mark is the task's index plus one, with 0 for a free block, so mark 3 belongs
        // to task entry 2.
        const int mark = x.a->blockOwner[found];
        if (id == 1 || mark < 1 || mark > kActvMaxTasks) {
            // The main script is the actor itself: it is not replaced here.
            report2("Now Killing Parent", id);
            return fallBack();
        }
        // The old child goes before a block is requested, so it is gone even if that request then
        // fails.
        ActvDelTaskDirect_2_(x.a, &ActvEntry(x.a, mark - 1)->func);
    }
    std::int32_t block = -1;
    const std::int64_t got = ActvTaskSetWorkGet_2_(x.a, OnSub_Sequence_2_, 0, 0, &block);
    if (got == kActvNoBlock || block < 0) return fallBack();
    // The block is set up after the task is made because its number is not known until then.
    InitSub_Sequence_2_(SeqWorkOf(x.a, block), start, id, std::uint16_t(block));
}

void childCallCode2() {
    const Ctx x = ctx<2>();
    std::uint16_t id = 0;
    std::uint32_t address = 0;
    const std::uint8_t* to = nullptr;
    if (!op16<2>(x.w, id) || !opAddr<2>(x.w, address, to)) return;
    const int b = blockWithId2(x.a, std::int16_t(id));
    if (b < 0) {
        report2("Cannot Found ID", id);
        return;
    }
    // Pushes on the found block's own stack, not the caller's. That script runs the routine and
    // returns to where it stood, while the caller goes straight on.
    push2(SeqWorkOf(x.a, b), to);
}

void jumpTaskStopCode2() {
    const Ctx x = ctx<2>();
    std::uint32_t start = 0;
    if (!op32<2>(x.w, start)) return;
    for (int i = 0; i < x.a->taskCount && i < kActvMaxTasks; ++i) {
        ActvTaskEntry* const e = ActvEntry(x.a, i);
        if (e->func != JumpTask_2_) continue;
        // The task keeps a host pointer to its start, so it is turned back into an arcade address
        // before being compared with the operand.
        const auto* p = reinterpret_cast<const std::uint8_t*>(std::intptr_t(e->word[0]));
        if (SeqAccess<2>::address(p) == start) {
            ActvDelTaskDirect_2_(x.a, &e->func);
            // Leaves at once, since the delete has changed the task list this loop walks. Further
            // tasks with the same start are kept.
            return;
        }
    }
}

// --- Spawning -------------------------------------------------------------------

constexpr std::uint32_t kSkipEnds[] = {0x0A8600, 0x0C5044, 0x0D7F50, 0x0D3670,
                                       0x0C8E70, 0x0CC6D0, 0x0CFBDC, 0x0C0868};
// Must also be in kSkipEnds, because it is tested only after a match there.
constexpr std::uint32_t kSkipEndDismissing = 0x0C0868;

// Reads the spawn word and script address, then the two offset words for the offset form. It
// spawns the child, places it and lets the filter decide last. A null script or a failed spawn
// ends it quietly.
void spawn2(bool offset) {
    const Ctx x = ctx<2>();
    std::uint16_t kind = 0, dx = 0, dy = 0;
    std::uint32_t at = 0;
    const std::uint8_t* script = nullptr;
    if (!op16<2>(x.w, kind) || !opAddr<2>(x.w, at, script)) return;
    if (at & 3) report2("Address is odd", at);
    bool place = offset;
    if (offset) {
        if (x.s->kind == 0) {
            report2("SYS SequenceMode cannot use", 0);
            place = false;
        } else if (!op16<2>(x.w, dx) || !op16<2>(x.w, dy)) {
            return;
        }
    }
    ActvTask* const child = script ? SequenceAwake_2_(kind, script) : nullptr;
    if (!child) return;
    if (place) {
        // Placed before the filter runs: nothing is written to a dismissed child.
        SeqActv* const cs = SeqActvOf(child);
        // Offsets are signed words: 0xFFF0 is -16, so a spawner at x 100 places the child at 84.
        const auto px = std::int16_t(x.s->x + std::int16_t(dx));
        const auto py = std::int16_t(x.s->y + std::int16_t(dy));
        SeqWork* const cw = SeqWorkOf(child, 0);
        // The work block holds positions in 16.16 form, so 84 becomes 0x00540000. The shift is
        // done unsigned so that a negative position keeps its bit pattern. The block and the actor
        // must get the same position.
        cw->x = std::int32_t(std::uint32_t(std::int32_t(px)) << 16);
        cw->y = std::int32_t(std::uint32_t(std::int32_t(py)) << 16);
        cs->x = px;
        cs->y = py;
    }
    // Children of a player-made actor skip the filter. This has to stay the last step, as the
    // filter may dismiss both the child and the running actor.
    if (!x.s->playerMade) SpawnSkipCheck_2_(child, at, kind);
}

void spawnCode2() { spawn2(false); }
void spawnOffsetCode2() { spawn2(true); }

void funcCallCode2() {
    SeqWork* const w = ctx<2>().w;
    std::uint16_t n = 0;
    std::uint32_t arg = 0;
    if (!op16<2>(w, n) || !op32<2>(w, arg)) return;
    // The argument is widened with its sign, so 0xFFFFFFFF reaches the function as -1. A number
    // without a function does nothing, with both operands already read.
    if (const FncEntry f = GetFunctionProcess_2_(n)) f(std::int64_t(std::int32_t(arg)));
}

// --- Sync pointers and the actor's own settings ----------------------------------

void syncSetCode2() {
    const Ctx x = ctx<2>();
    std::uint16_t n = 0;
    if (!op16<2>(x.w, n)) return;
    if (n >= kSyncSeqs) {
        report2("Not exist that SyncNo", n);
        return;
    }
    SyncSeqSet_2_(n, x.a);
}

void syncKillCode2() {
    const Ctx x = ctx<2>();
    std::uint16_t n = 0;
    if (!op16<2>(x.w, n)) return;
    if (n >= kSyncSeqs) {
        report2("SyncPtrNo is too big", n);
        return;
    }
    // Only the actor the pointer was set to: a reused slot is left alone.
    if (ActvTask* const t = syncActor<2>(n)) {
        dismiss_2_(t);
    } else if (!SyncSeq_2_[n]) {
        // Reported only for an empty pointer; one whose actor has gone passes quietly.
        report2("SyncPtr is NULL", n);
    }
    // Cleared whether or not an actor was dismissed, so a later read of this pointer finds none.
    SyncSeq_2_[n] = nullptr;
}

void spareCode2() {
    const Ctx x = ctx<2>();
    std::uint16_t v = 0;
    if (op16<2>(x.w, v)) x.s->spare = std::int16_t(v);
}

void storeCode2() {
    const Ctx x = ctx<2>();
    std::uint32_t v = 0;
    if (op32<2>(x.w, v)) x.s->stored = std::int32_t(v);
}

void itemRecordCode2() {
    const Ctx x = ctx<2>();
    std::uint32_t at = 0;
    const std::uint8_t* p = nullptr;
    // Keeps a pointer into the script data rather than a copy of the record.
    if (opAddr<2>(x.w, at, p)) x.s->item = p;
}

void helperDefenseCode2() {
    const Ctx x = ctx<2>();
    std::uint16_t v = 0;
    if (!op16<2>(x.w, v)) return;
    // The report is only a notice: the defence is written for other kinds as well.
    if (x.s->kind != kSeqKindHelper) report2("NowSequence is not Helper", x.s->kind);
    x.s->defence = v;
}

void exDefenseCode2() {
    const Ctx x = ctx<2>();
    std::uint16_t charge = 0, bomb = 0;
    // Both words are read before either is stored, so a failed read leaves the old parameters
    // whole.
    if (!op16<2>(x.w, charge) || !op16<2>(x.w, bomb)) return;
    if (charge == 0) report2("Charge Defense_2_ Par is Illegal", 0);
    if (bomb == 0) report2("Bomb Defense_2_ Par is Illegal", 0);
    x.s->hitParam[0] = charge;
    x.s->hitParam[1] = bomb;
    x.s->hitParam[2] = bomb;
}

}  // namespace

}  // namespace seq_detail

int ArgGet_2_(int kind, std::int32_t& value) { return seq_detail::argGet2(kind, value); }

// Dismisses the child in two cases: its script is on the skip list, or its spawn word is 2 while
// enemyZakoSkip is set. With the stage flag set and a skip state other than 1, the list is ignored
// and just the second case applies. Callers must not use the child afterwards.
void SpawnSkipCheck_2_(ActvTask* child, std::uint32_t script, std::uint16_t spawnWord) {
    using namespace seq_detail;
    if (!child || mapCnt < 0 || mapCnt >= kStageMaps) return;
    const bool flag = (StageFlags(mapCnt) & 0x08) != 0;
    const std::uint16_t skip = StageSkip(mapCnt);
    const bool zako = spawnWord == 2 && enemyZakoSkip != 0;
    if (flag && skip != 1) {
        if (zako) dismiss_2_(child);
        return;
    }
    for (const std::uint32_t end : kSkipEnds) {
        if (end != script) continue;
        if (skip == 1) {
            // The move from 1 to 3 makes this happen once. With the stage flag set, the first
            // listed script is dismissed here, and the next one finds state 3 and is spawned
            // normally. From now on children with spawn word 2 are dismissed.
            StageSkipSet(mapCnt, 3);
            enemyZakoSkip = 1;
        }
        // This script also takes away the actor that is running, which during a spawn instruction
        // is the spawner itself.
        if (script == kSkipEndDismissing && NowActv_2_) dismiss_2_(NowActv_2_);
        dismiss_2_(child);
        return;
    }
    if (zako) dismiss_2_(child);
}

// Writes only copy 2's own entries and leaves the other numbers as they were for the shared
// instructions. The table needs at least 146 entries, since 145 is the highest index written.
void SeqCode2Install(SeqFunc* t) {
    using namespace seq_detail;
    t[0] = t[1] = t[131] = t[145] = nop2;
    // These opcodes report when run and read no operands, so the cursor stays right after the
    // opcode.
    for (const int op : {17, 75, 83, 88, 89, 90, 91, 93, 94, 95, 96}) t[op] = unmade2;
    t[4] = callCode2;
    t[5] = retCode2;
    t[15] = spareCode2;
    t[45] = parentSignalsOnCode2;
    t[55] = t[60] = commentCode2;
    t[68] = spawnCode2;
    t[69] = spawnOffsetCode2;
    t[70] = funcCallCode2;
    t[74] = helperDefenseCode2;
    t[76] = itemRecordCode2;
    t[100] = mailJumpCode2;
    t[117] = syncSetCode2;
    t[119] = childStartCode2;
    t[120] = childCallCode2;
    t[126] = compareCode2;
    t[127] = calcWorkCode2;
    t[130] = jumpTaskStopCode2;
    t[132] = exDefenseCode2;
    t[141] = syncKillCode2;
    t[142] = storeCode2;
}
