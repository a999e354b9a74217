// Instructions of copies 3 and 4: typed operands, flow, calls and loops,
// compare-and-jump, work-register arithmetic, function calls, signals,
// groups, the actor data record, music, sound and the stage-end flags.
#include <cstdint>

#include "app/core/multi_mode.h"
#include "app/core/random.h"
#include "app/core/records.h"
#include "app/core/stage_part.h"
#include "app/core/values.h"
#include "app/sound/sound.h"
#include "arcade/boot_state.h"
#include "arcade/func/fnctbl.h"
#include "arcade/game_state.h"
#include "arcade/gamedata.h"
#include "arcade/key.h"
#include "arcade/player/player.h"
#include "arcade/player/rank.h"
#include "arcade/seq/seqcode_flow_hot.h"
#include "arcade/seq/seqcode_ops.h"
#include "arcade/star_val.h"
#include "save/step_data.h"

namespace seq_detail {

namespace {

// --- Typed operands -------------------------------------------------------------

// The big-endian word at an arcade address of the copy's windows.
template <int C>
bool indirect(std::int32_t& v) {
    // The value comes in as an address and leaves as the word stored there. On failure it keeps
    // the address, and argGetImpl gives up on the operand.
    const std::uint8_t* const p = SeqAccess<C>::pointer(std::uint32_t(v));
    std::uint32_t u = 0;
    if (!p || !SeqAccess<C>::holds(p, 4)) {
        report<C>("indirect operand outside the data image", v);
        return false;
    }
    SeqAccess<C>::read32(p, u);
    v = std::int32_t(u);
    return true;
}

// Reads one work word of the given actor, which may be the running one, its parent or a sync
// actor. Out of range, v stays untouched; repeatCode relies on that for its count of 0.
template <int C>
bool localReg(SeqActv* s, std::int32_t n, std::int32_t& v) {
    if (n < 0 || n >= kSeqLocalWords) {
        report<C>("local register out of range", n);
        return false;
    }
    v = s->Work[n];
    return true;
}

// Step data bytes are signed, so 0xFF reads as -1. A position before the start or past the end of
// the data gives 0 instead of reading outside it.
std::int32_t stepByte(std::int32_t at) {
    return at >= 0 && at < kStepDataBytes ? std::int8_t(stepData[at]) : 0;
}

// Both bits of 0x09 have to be set; with one alone, or without a player, the result is 0.
std::int32_t power(const PlayerRec* p) {
    return p && (p->PlayFlags & 0x09) == 0x09 ? getNMS(p->PowerSlot) : 0;
}

// Numbers without a case come back as they are: 25 gives 25, not an error.
template <int C>
std::int32_t systemValue(SeqActv* s, ActvTask* a, std::int32_t n) {
    const PlayerRec* p1 = nullptr;
    // The player is looked up only for the two numbers that read its position, so the other values
    // don't make the call.
    if (n == 26 || n == 27) {
        if constexpr (C == 3) p1 = LongLifePlayer();
        if constexpr (C == 4) p1 = LongLifePlayer_4_(0);
    }
    const SeqActv* parent = a->parent ? SeqActvOf(a->parent) : nullptr;
    switch (n) {
        case 16: return std::int16_t(Random(65536));
        case 17: return Players ? 2 : 1;
        case 18: return National;
        case 19: return s->deathMode;
        case 20: return C == 3 ? EnemyRank : EnemyRank_4_;
        case 21: return stepByte(mapCnt + 3);
        // Copy 4 takes the larger power of the two players; copy 3 looks at the first player
        // alone.
        case 22: {
            const std::int32_t one = power(Player1);
            if constexpr (C == 4) {
                const std::int32_t two = power(Player2);
                return one > two ? one : two;
            }
            return one;
        }
        // Health keeps its whole points in the high half, as setDtCode stores them: 0x00280000
        // reads as 40.
        case 23: return std::int16_t(std::uint32_t(s->health) >> 16);
        // Unsigned subtraction keeps the age right when the timer wraps: spawned at 0xFFFFFFF0 and
        // read at 0x10, it gives 32.
        case 24: return std::int32_t(SystemTimer - std::uint32_t(s->spawnTime));
        case 26: return p1 ? std::int16_t(std::uint32_t(p1->PosY) >> 16) : 0;
        case 27: return p1 ? std::int16_t(std::uint32_t(p1->PosX) >> 16) : 0;
        case 28: return parent ? parent->y : 0;
        case 29: return parent ? parent->x : 0;
        case 30: return s->y;
        case 31: return s->x;
        case 32: return Key[0];
        case 33: return Key[1];
        case 34: return stepByte(mapCnt + 7);
        default: return n;
    }
}

// Turns an operand into its value. The low three bits of kind choose the source; bit 3 then takes
// the result as an address and reads the word there. Kind 12 with v = 2 therefore reads Work[2]
// and fetches the word it points to. Kinds 1, 2 and 3 ignore bit 3. The result is 1 on success; on
// 0, v is unchanged, because r is copied back only at the end.
template <int C>
int argGetImpl(int kind, std::int32_t& v) {
    ActvTask* const a = now<C>();
    if (!a) return 0;
    SeqActv* const s = SeqActvOf(a);
    const bool ind = (kind & 8) != 0;
    std::int32_t r = v;
    switch (kind & 7) {
        case 0:
            if (ind && !indirect<C>(r)) return 0;
            break;
        case 1:
            break;
        case 2:
            r = systemValue<C>(s, a, v);
            break;
        case 3:
            if (v < 0 || v >= kSeqGroups) {
                report<C>("group out of range", v);
                return 0;
            }
            r = Copy<C>::c().group[v];
            break;
        case 4:
            if (!localReg<C>(s, v, r) || (ind && !indirect<C>(r))) return 0;
            break;
        case 5:
            if (v < 0 || v >= kGlobalWorkWords) {
                report<C>("global work register out of range", v);
                return 0;
            }
            r = globalWork<C>()[v];
            if (ind && !indirect<C>(r)) return 0;
            break;
        // An actor without a parent makes the operand fail with no report, unlike a register out
        // of range.
        case 6:
            if (!a->parent || !localReg<C>(SeqActvOf(a->parent), v, r) || (ind && !indirect<C>(r))) return 0;
            break;
        // The operand packs two numbers: 0x0105 means register 5 of sync actor 1. An empty sync
        // slot fails without a report.
        case 7: {
            const std::int32_t n = (v >> 8) & 0xFF;
            if (n >= kSyncSeqs) {
                report<C>("sync pointer out of range", n);
                return 0;
            }
            ActvTask* const t = syncActor<C>(n);
            if (!t || !localReg<C>(SeqActvOf(t), v & 0xFF, r) || (ind && !indirect<C>(r))) return 0;
            break;
        }
    }
    v = r;
    return 1;
}

// --- Control flow ---------------------------------------------------------------

template <int C>
void endCode() {}
template <int C>
void nopCode() {}

template <int C>
void holdCode() {
    ctx<C>().w->flags |= kSeqHold;
}

// Holds each work block in use on this actor for the same number of frames, the running one
// included if its slot is owned. The operand is read first, so a failed read leaves all blocks as
// they were.
template <int C>
void holdAllCode() {
    const Ctx x = ctx<C>();
    std::uint16_t frames = 0;
    if (!op16<C>(x.w, frames)) return;
    for (int b = 0; b < kActvWorkBlocks; ++b) {
        if (x.a->blockOwner[b] == 0) continue;
        SeqWork* const w = SeqWorkOf(x.a, b);
        w->holdCount = frames;
        w->flags |= kSeqHold;
    }
}

// Pushes the cursor on a work's return stack; false (reported) when full.
template <int C>
bool push(SeqWork* w) {
    // The check covers both ends, since depth is used directly as the index into ret.
    if (w->depth < 0 || w->depth >= kSeqReturns) {
        report<C>("return stack full", w->depth);
        return false;
    }
    w->ret[w->depth++] = w->cursor;
    return true;
}

template <int C>
void callCode() {
    SeqWork* const w = ctx<C>().w;
    std::uint32_t address = 0;
    const std::uint8_t* to = nullptr;
    if (!opAddr<C>(w, address, to)) return;
    // opAddr has already moved the cursor past the address, so the saved cursor is the instruction
    // after the call. With a full stack the jump is dropped too, and the script runs on from
    // there.
    if (push<C>(w)) jumpTo(w, to);
}

template <int C>
void retCode() {
    SeqWork* const w = ctx<C>().w;
    if (w->depth <= 0 || w->depth > kSeqReturns) {
        report<C>("return with an empty return stack", w->depth);
        return;
    }
    w->cursor = w->ret[--w->depth];
}

// Jumps when at least one signal bit of the mask is set. Both operands are read before the test,
// so a jump not taken continues behind them. Taking the jump uses up the low byte of the signals
// and keeps the high one: 0x0103 becomes 0x0100.
template <int C>
void jumpSignalCode() {
    const Ctx x = ctx<C>();
    std::uint16_t mask = 0;
    std::uint32_t address = 0;
    const std::uint8_t* to = nullptr;
    if (!op16<C>(x.w, mask) || !opAddr<C>(x.w, address, to)) return;
    if ((x.s->signals & mask) == 0) return;
    // Inside a jump task the work may be held, waiting or deep in calls, so that state is reset
    // before the cursor moves; otherwise the target would start under the old hold. The task entry
    // is then deleted, as its job is done. An ended work is left alone, and its signals stay set.
    if (inJumpTask<C>()) {
        if (x.w->flags & kSeqEnded) return;
        ActvTaskEntry* const e = Copy<C>::c().funcWork;
        x.w->holdCount = 0;
        x.w->depth = 0;
        x.w->wait = 0;
        x.w->flags = std::uint16_t((x.w->flags & ~kSeqHold) | kSeqStepMark);
        x.s->signals &= 0xFF00;
        jumpTo(x.w, to);
        e->word[2] = -1;
        Copy<C>::c().delTaskDirect(x.a, &e->func);
        chkDel<C>(moveTraceFn<C>(), 0);
        return;
    }
    x.s->signals &= 0xFF00;
    jumpTo(x.w, to);
    SeqFlowOf(x.w)->jumpMark = nullptr;
}

// --- Loops ----------------------------------------------------------------------

// A loop level with its start at the cursor; false (reported) when all
// four are in use.
template <int C>
bool pushLevel(SeqWork* w, bool setCount, std::int16_t count) {
    SeqFlow* const f = SeqFlowOf(w);
    if (f->loopDepth < 0 || f->loopDepth >= kSeqLoopLevels) {
        report<C>("loop levels full", f->loopDepth);
        return false;
    }
    // Without a count the slot keeps whatever an earlier loop left in it; loopEndCode never reads
    // it.
    if (setCount) f->loopCount[f->loopDepth] = count;
    f->loopAddr[f->loopDepth] = w->cursor;
    ++f->loopDepth;
    return true;
}
template <int C>
void loopCode() {
    pushLevel<C>(ctx<C>().w, false, 0);
}

// Gives up the innermost level without moving the cursor. A loop end reached afterwards acts on
// the next outer level, or reports when none is left.
template <int C>
void loopBreakCode() {
    SeqFlow* const f = topLevel<C>(ctx<C>().w);
    if (f) --f->loopDepth;
}

// Goes back without a count and keeps the level in use, so the loop lasts until loopBreakCode or
// another instruction drops the level.
template <int C>
void loopEndCode() {
    SeqWork* const w = ctx<C>().w;
    SeqFlow* const f = topLevel<C>(w);
    if (f) w->cursor = f->loopAddr[f->loopDepth - 1];
}

template <int C>
void endedClearCode() {
    ctx<C>().w->flags &= std::uint16_t(~kSeqEnded);
}
template <int C>
void endedSetCode() {
    ctx<C>().w->flags |= kSeqEnded;
}

// --- Signals and groups ---------------------------------------------------------

template <int C>
void parentSignalCode() {
    const Ctx x = ctx<C>();
    std::uint16_t bits = 0;
    // The operand is read before the parent is tested, so the cursor passes it even for an actor
    // without one.
    if (op16<C>(x.w, bits) && x.a->parent) SeqActvOf(x.a->parent)->signals |= bits;
}

// Reaches direct children only; their own children don't get the bits.
template <int C>
void childrenSignalCode() {
    const Ctx x = ctx<C>();
    std::uint16_t bits = 0;
    if (!op16<C>(x.w, bits)) return;
    for (ActvTask* c = x.a->child; c; c = c->nextSibling) SeqActvOf(c)->signals |= bits;
}

template <int C>
void removeSignalOnCode() {
    SeqActv* const s = ctx<C>().s;
    // The signal bit is cleared before its mask bit is set, so one left from earlier is forgotten.
    // Switching off, below, changes the mask alone.
    s->signals &= std::uint16_t(~kSeqSignalParentRemoved);
    s->signalMask |= kSeqSignalParentRemoved;
}
template <int C>
void removeSignalOffCode() {
    ctx<C>().s->signalMask &= std::uint16_t(~kSeqSignalParentRemoved);
}
template <int C>
void parentSignalsOnCode() {
    ctx<C>().s->signalMask |= kSeqSignalEnds;
}
template <int C>
void parentSignalsOffCode() {
    ctx<C>().s->signalMask &= std::uint16_t(~kSeqSignalEnds);
}
template <int C>
void damageToParentOnCode() {
    ctx<C>().s->damageToParent = 1;
}
template <int C>
void damageToParentOffCode() {
    ctx<C>().s->damageToParent = 0;
}

// Moves the actor from its old group to a new one and keeps the member counts in step. The actor's
// group is left either -1 or a valid index, and a valid index means it is counted there once. A
// negative operand only leaves the old group.
template <int C>
void groupCode() {
    const Ctx x = ctx<C>();
    std::uint16_t u = 0;
    if (!op16<C>(x.w, u)) return;
    const auto g = std::int16_t(u);
    std::int32_t* const group = Copy<C>::c().group;
    // Leaving comes before joining, so choosing the same group again ends with an unchanged count.
    if (x.s->group >= 0 && x.s->group < kSeqGroups) --group[x.s->group];
    if (g >= kSeqGroups) {
        report<C>("group out of range", g);
        // The old group has already been counted down here; keeping its number would count it down
        // again on the next change.
        x.s->group = -1;
        return;
    }
    if (g >= 0) ++group[g];
    x.s->group = g < 0 ? std::int16_t(-1) : g;
}

// --- The actor data record ------------------------------------------------------

// Bytes of a SeqDt of copies 3 and 4.
constexpr std::size_t kSeqDtBytes = 30;

// A record word as it lies in the image, its first byte the low one.
std::int16_t storedWord(const std::uint8_t* p) {
    // The bytes 34 12 give 0x1234.
    return std::int16_t(p[0] | p[1] << 8);
}

// Attaches a data record to the actor and, by the mode word, sets it up as one of three kinds.
// Address 0 detaches the record and leaves the kind and health as they were. A mode without a case
// attaches the record and changes nothing else.
template <int C>
void setDtCode() {
    const Ctx x = ctx<C>();
    std::uint32_t address = 0;
    const std::uint8_t* dt = nullptr;
    std::uint16_t modeWord = 0;
    if (!opAddr<C>(x.w, address, dt) || !op16<C>(x.w, modeWord)) return;
    // One check covers every read below: the furthest is the word at offset 28, which ends at byte
    // 30.
    if (address != 0 && !(dt && SeqAccess<C>::holds(dt, kSeqDtBytes))) {
        report<C>("actor data record outside the data image", address);
        return;
    }
    SeqActv* const s = x.s;
    s->dt = dt;
    if (!dt) return;
    using A = SeqAccess<C>;
    // Hit points are four words, one for each rank from 0 to 3: rank 2 lies at offset 20.
    const auto hp = [&](int rank) { return std::int16_t(A::dt16(dt, std::uint16_t(16 + 2 * rank))); };
    std::uint16_t* const flags = anmFlags<C>(s->sprite);
    switch (std::int16_t(modeWord)) {
        case 1: {
            s->kind = kSeqKindEnemy;
            std::int16_t rank = C == 3 ? EnemyRank : EnemyRank_4_;
            // The clamp keeps the read inside those four words; rank 5 would otherwise take the
            // word at offset 26, used below as the time limit.
            if (rank < 0 || rank > 3) rank = rank < 0 ? 0 : 3;
            std::int32_t points = hp(rank);
            if constexpr (C == 3) {
                // In copy 3, a record with 40 points at all ranks and zeros in these three fields
                // starts with 60 points, or 80 in multi mode.
                if (hp(0) == 40 && hp(1) == 40 && hp(2) == 40 && hp(3) == 40 && A::dt32(dt, 8) == 0 &&
                    A::dt32(dt, 12) == 0 && A::dt16(dt, 26) == 0) {
                    points += multiMode ? 40 : 20;
                }
            }
            s->HitPoint = std::int16_t(points);
            // Points go into the high half of health, so 40 becomes 0x00280000. With the boss skip
            // at 100, an enemy below 400 points starts at zero health, though HitPoint keeps its
            // value.
            s->health = enemyBossSkip == 100 && s->HitPoint < 400
                            ? 0
                            : std::int32_t(std::uint32_t(std::int32_t(s->HitPoint)) << 16);
            s->deathMode = 0;
            s->age = 0;
            s->hitParam[0] = s->hitParam[1] = s->hitParam[2] = 0;
            s->defence = std::uint32_t(C == 3 ? Defense[0] : Defense_4_[0]);
            if constexpr (C == 3) s->timeLimit = std::int16_t(A::dt16(dt, 26));
            if (flags) *flags &= std::uint16_t(~0x2000u);
            ++starVal[kStarEnemies];
            // The size test uses the points of rank 0, whatever the current rank, so the same
            // record counts as large at each rank: 141 does, 140 does not.
            if (hp(0) > 140 && (!gameInfo || gameInfo[40] == 0)) {
                s->large = 1;
                ++starVal[kStarLargeEnemies];
            }
            break;
        }
        case 2:
            s->kind = kSeqKindBound;
            s->ReactState = storedWord(dt + 28);
            if constexpr (C == 4) s->age = storedWord(dt + 10);
            break;
        case 3:
            s->kind = kSeqKindHelper;
            // Helpers take the rank 0 points at each rank.
            s->HitPoint = hp(0);
            s->health = std::int32_t(std::uint32_t(std::int32_t(s->HitPoint)) << 16);
            if (flags) *flags &= std::uint16_t(~0x2000u);
            break;
        default:
            break;
    }
}

// --- Music, sound and stage flags -------------------------------------------------

template <int C>
void musicCode() {
    std::uint16_t u = 0;
    if (!op16<C>(ctx<C>().w, u)) return;
    const auto track = std::int16_t(u);
    if constexpr (C == 3) {
        // Tracks 0 to 16 become 17 to 33 in the shared music list; -1 and numbers above 16 stop
        // the music.
        if (track == -1 || track > 16) {
            MusicStop();
        } else {
            MusicSet(track + 17);
        }
    }
    if constexpr (C == 4) MusicSet(track + 40);
}

template <int C>
void soundCode() {
    std::uint16_t n = 0;
    if (!op16<C>(ctx<C>().w, n)) return;
    if (n == 0xFFFF) {
        EffectStop();
    } else {
        // Each copy has its own stretch of the effect numbers: effect 3 is 169 in copy 3 and 460
        // in copy 4.
        Effect(n + (C == 3 ? 166 : 457));
    }
}

template <int C>
void musicVolumeCode() {
    std::uint16_t v = 0;
    if (op16<C>(ctx<C>().w, v)) MusicVolume(v);
}

template <int C>
void stageEndCode() {
    StageEnd = 1;
}
template <int C>
void battleEndCode() {
    BattleEnd = 1;
}

template <int C>
void debugStringCode() {
    SeqWork* const w = ctx<C>().w;
    // Taken before op16 moves the cursor, because the length counts in words from the length word
    // itself. A length of 5 skips 10 bytes: the length and 8 bytes of text.
    const std::uint32_t at = SeqAccess<C>::address(w->cursor);
    std::uint16_t length = 0;
    if (!op16<C>(w, length)) return;
    w->cursor = SeqAccess<C>::pointer(at + 2u * length);
}

// The index is the instruction number in the script. Slots not named here keep what the table
// already holds.
template <int C>
void install(SeqFunc* t) {
    t[0] = C == 3 ? DummyFunc : DummyFunc_4_;
    t[1] = endCode<C>;
    t[2] = holdCode<C>;
    t[4] = holdAllCode<C>;
    t[5] = callCode<C>;
    t[6] = retCode<C>;
    t[8] = jumpCode<C>;
    t[9] = jumpSignalCode<C>;
    t[10] = jumpCompareCode<C>;
    t[11] = calcWorkCode<C>;
    t[16] = loopCountCode<C>;
    t[17] = loopCountJumpCode<C>;
    t[18] = repeatCode<C>;
    t[19] = repeatEndCode<C>;
    t[20] = loopCode<C>;
    t[21] = loopBreakCode<C>;
    t[22] = loopEndCode<C>;
    t[26] = funcCallCode<C>;
    t[30] = parentSignalCode<C>;
    t[31] = childrenSignalCode<C>;
    t[38] = endedClearCode<C>;
    t[39] = endedSetCode<C>;
    t[40] = removeSignalOnCode<C>;
    t[41] = removeSignalOffCode<C>;
    t[44] = parentSignalsOnCode<C>;
    t[45] = parentSignalsOffCode<C>;
    t[46] = damageToParentOnCode<C>;
    t[47] = damageToParentOffCode<C>;
    t[49] = groupCode<C>;
    t[50] = setDtCode<C>;
    t[51] = musicCode<C>;
    t[52] = soundCode<C>;
    t[53] = musicVolumeCode<C>;
    t[54] = stageEndCode<C>;
    t[55] = battleEndCode<C>;
    t[57] = t[58] = t[59] = debugStringCode<C>;
    t[224] = t[248] = nopCode<C>;
}

}  // namespace

// A count with its top bit set names a local register: 0x8003 takes the count from Work[3]. Since
// repeatEndAt counts down before it tests, a count of 3 runs the body three times, while 0 or less
// still runs it once.
template <int C>
void repeatCode() {
    const Ctx x = ctx<C>();
    std::uint16_t n = 0;
    if (!op16<C>(x.w, n)) return;
    std::int32_t count = n;
    if (n & 0x8000) {
        count = 0;
        localReg<C>(x.s, n & 0x7FFF, count);
    }
    // The count is cut to 16 bits, so a register holding 65537 gives one pass.
    pushLevel<C>(x.w, true, std::int16_t(count));
}
// repeatAt in the header calls this with only a declaration in sight, so both copies must be
// instantiated here.
template void repeatCode<3>();
template void repeatCode<4>();

// --- The out-of-line parts of the flow instructions in place -------------------

template <int C>
std::int32_t* destination(ActvTask* a, int kind, std::uint16_t index) {
    // Gives the word to write to, or null, on which calcWorkAt skips its arithmetic. An index out
    // of range breaks out of the switch to the report; a missing parent, an empty sync slot or an
    // unknown kind returns null quietly. calcWorkAt handles a local register in range itself, so
    // from there kind 4 arrives only to be reported.
    switch (kind) {
        case 3:
            if (index < kSeqGroups) return &Copy<C>::c().group[index];
            break;
        case 4:
            if (index < kSeqLocalWords) return &SeqActvOf(a)->Work[index];
            break;
        case 5:
            if (index < kGlobalWorkWords) return &globalWork<C>()[index];
            break;
        case 6:
            if (!a->parent) return nullptr;
            if (index < kSeqLocalWords) return &SeqActvOf(a->parent)->Work[index];
            break;
        case 7: {
            const int n = index >> 8, r = index & 0xFF;
            if (n < kSyncSeqs && r < kSeqLocalWords) {
                ActvTask* const t = syncActor<C>(n);
                return t ? &SeqActvOf(t)->Work[r] : nullptr;
            }
            break;
        }
        default:
            return nullptr;
    }
    report<C>("work destination out of range", index);
    return nullptr;
}

// Ends the jump task whose compare held. The work's state is reset before the cursor moves, as in
// jumpSignalCode, but here the loop levels go too.
template <int C>
void jumpCompareInTask(const Ctx& x, std::uint32_t address, const std::uint8_t* to) {
    if (x.w->flags & kSeqEnded) return;
    ActvTaskEntry* const e = Copy<C>::c().funcWork;
    // With address 0 the script position, hold and counts stay as they are, yet the task is still
    // deleted below.
    if (address != 0) {
        x.w->flags &= std::uint16_t(~kSeqHold);
        SeqFlowOf(x.w)->loopDepth = 0;
        x.w->holdCount = 0;
        x.w->depth = 0;
        x.w->wait = 0;
        jumpTo(x.w, to);
        e->word[2] = -1;
    }
    Copy<C>::c().delTaskDirect(x.a, &e->func);
    // The move-to task keeps its block in the work word (its parameters are the point).
    chkDel<C>(moveTraceFn<C>(), 16, 0, 0, 0, 0, x.w->block);
    chkDel<C>(C == 3 ? TurnTask : TurnTask_4_, 16, 0, 0, 0, 0, x.w->block);
}

// The kinds word holds the compare code in its high byte, then a nibble for each operand's kind:
// 0x0245 is code 2, kind 4 for A and kind 5 for B. The results are kept in variables so that a
// failure on A does not skip reading B and the address.
template <int C>
bool compareOperandsOneByOne(SeqWork* w, CompareOperands& o) {
    if (!op16<C>(w, o.kinds)) return false;
    const bool readA = opField<C>(w, (o.kinds >> 4) & 15, o.va);
    const bool readB = opField<C>(w, o.kinds & 15, o.vb);
    return opAddr<C>(w, o.address, o.to) && readA && readB;
}

// The order is kinds, destination index, value. Kinds 0x0940 with index 2 and value 5 adds 5 to
// Work[2]: operation 9, destination kind 4, value kind 0.
template <int C>
bool calcOperandsOneByOne(SeqWork* w, CalcOperands& o) {
    if (!op16<C>(w, o.kinds) || !op16<C>(w, o.index)) return false;
    return opField<C>(w, o.kinds & 15, o.v);
}

// The header's inline code calls these four from other sources, which see only declarations;
// without the instantiations for copies 3 and 4 the program would not link.
#define SEQ_FLOW_HOT(C)                                                                   \
    template std::int32_t* destination<C>(ActvTask*, int, std::uint16_t);                   \
    template void jumpCompareInTask<C>(const Ctx&, std::uint32_t, const std::uint8_t*);     \
    template bool compareOperandsOneByOne<C>(SeqWork*, CompareOperands&);                   \
    template bool calcOperandsOneByOne<C>(SeqWork*, CalcOperands&);
SEQ_FLOW_HOT(3)
SEQ_FLOW_HOT(4)
#undef SEQ_FLOW_HOT

}  // namespace seq_detail

int ArgGet(int kind, std::int32_t& value) { return seq_detail::argGetImpl<3>(kind, value); }
int ArgGet_4_(int kind, std::int32_t& value) { return seq_detail::argGetImpl<4>(kind, value); }

// Another copy number leaves the table untouched.
void SeqCodeFlowInstall(SeqFunc* table, int copy) {
    if (copy == 3) seq_detail::install<3>(table);
    if (copy == 4) seq_detail::install<4>(table);
}

// Copy 2 numbers its instructions differently, so the same handlers go to other slots: the jump is
// 3 here and 8 in copies 3 and 4. Only the slots listed are written.
void SeqCodeFlowShare2(SeqFunc* t) {
    using namespace seq_detail;
    t[2] = holdCode<2>;
    t[3] = jumpCode<2>;
    t[6] = loopCountCode<2>;
    t[7] = loopCountJumpCode<2>;
    t[12] = groupCode<2>;
    t[19] = endedClearCode<2>;
    t[20] = endedSetCode<2>;
    t[41] = removeSignalOnCode<2>;
    t[42] = removeSignalOffCode<2>;
    t[46] = parentSignalsOffCode<2>;
    t[47] = parentSignalCode<2>;
    t[48] = childrenSignalCode<2>;
    t[49] = battleEndCode<2>;
    t[56] = damageToParentOnCode<2>;
    t[57] = damageToParentOffCode<2>;
    t[116] = holdAllCode<2>;
}
