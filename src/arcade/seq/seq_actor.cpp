// Script actors: spawning, the actions of each kind, the endings, the
// sequence-clear and the destructors.
#include <cstdint>
#include <cstring>

#include "arcade/assert_log.h"
#include "arcade/bg/bg_2.h"
#include "arcade/bg/bg_layers.h"
#include "arcade/game_state.h"
#include "arcade/gamedata.h"
#include "arcade/seq/seq_copies.h"
#include "arcade/shot/shot.h"
#include "arcade/star_val.h"

namespace seq_detail {

namespace {

// Recognises a script actor by its destructor. passEnding needs this before it writes signals,
// because the owner area of any other child is not a SeqActv.
bool isSeqActor(const ActvTask* a) {
    const ActvFunc d = a->destructor;
    return d == RemoveSequence_2_ || d == RemoveSequence || d == RemoveSequence_4_ || d == RemoveBgSequence_2_ ||
           d == RemoveBgSequence || d == RemoveBgSequence_4_ || d == RemoveSysSequence_2_ ||
           d == RemoveSysSequence || d == RemoveSysSequence_4_;
}

// The work block whose script is running, which may be a child script's block; block 0 when none
// is set.
SeqWork* running(ActvTask* a) {
    SeqActv* s = SeqActvOf(a);
    return s->work ? s->work : SeqWorkOf(a, 0);
}

// Turns an address read from a record into a script pointer.
template <int C>
const std::uint8_t* script(std::uint32_t address) {
    return SeqAccess<C>::pointer(address);
}

template <int C>
void dismissNow(ActvTask* a) {
    Copy<C>::c().dismiss(a);
}

// An ending with death mode 4: counted, and the actor goes.
template <int C>
void endNow(ActvTask* a) {
    // The mode is set before the dismissal because passEnding, called by the destructors, picks
    // the children's signal from it.
    death<C>(a, kSeqDeathEnded);
    dismissNow<C>(a);
}

// Death mode 4 without counting (plain, bound, background and player-side actors).
template <int C>
void endPlain(ActvTask* a) {
    SeqActvOf(a)->deathMode = kSeqDeathEnded;
    dismissNow<C>(a);
}

// Steps the main script, then moves the actor with its bookkeeping; false
// when the action is over for this frame (the end word runs `end`).
template <int C>
bool stepAndMove(ActvTask* a, void (*end)(ActvTask*)) {
    // On false the caller must return at once: the actor may already have been dismissed by `end`.
    SeqActv* const s = SeqActvOf(a);
    SeqWork* const main = SeqWorkOf(a, 0);
    switch (stepLoop<C>(a, main)) {
        case Step::Stop:
        case Step::Gone: return false;
        case Step::End: end(a); return false;
        case Step::Go: break;
    }
    bookkeepingBefore<C>(s);
    motion<C>(a, main);
    bookkeepingAfter<C>(s);
    return true;
}

// A signal acts only where the mask has the same bit: signals 0x0100 with mask 0x0200 gives false.
// When `bit` is kSeqSignalEnds (0x0300), either of the two signals is enough.
bool allowed(const SeqActv* s, std::uint16_t bit) {
    return (s->signals & s->signalMask & bit) != 0;
}

// An ending with a script of the record: with none the actor goes,
// otherwise it moves once more and becomes a plain actor on the script.
template <int C>
void endWithScript(ActvTask* a, std::uint32_t address) {
    SeqActv* const s = SeqActvOf(a);
    if (address == 0) {
        dismissNow<C>(a);
        return;
    }
    // The last movement comes before clear, which rebuilds the main script's position from s->x
    // and s->y and points its cursor at the new script.
    bookkeepingBefore<C>(s);
    motion<C>(a, SeqWorkOf(a, 0));
    bookkeepingAfter<C>(s);
    clear<C>(a, script<C>(address));
}

// The late form of the parent-ended ending, run by onE after the script step. An actor without a
// record has no ending script to look up, so it is dismissed without a death mode or an escape
// count.
template <int C>
void endParent(ActvTask* a) {
    const CopyCommon& c = Copy<C>::c();
    SeqActv* const s = SeqActvOf(a);
    if (!s->dt) {
        dismissNow<C>(a);
        return;
    }
    SeqWorkOf(a, 0)->flags |= kSeqEnded;
    leaveGroup<C>(s, false);
    s->deathMode = kSeqDeathParentEnded;
    countEscape(s);
    if constexpr (C == 4) s->signalMask = 0;
    endWithScript<C>(a, SeqAccess<C>::dt32(s->dt, c.dt.parentEndedScript));
}

// The box edges count as inside: with boxX0 at -16, an actor at x = -16 stays and one at -17 is
// out. With bit 0 clear the actor may go anywhere.
template <int C>
bool offScreen(const SeqActv* s) {
    return (s->offScreen & 1) && (s->x < s->boxX0 || s->y < s->boxY0 || s->x > s->boxX1 || s->y > s->boxY1);
}

// True for a bound actor's sprite that is still in one of the held states and not hidden. ctorHeld
// sets the held state and clear takes it away, so an actor moved to an ending script no longer
// qualifies.
template <int C>
bool shownBound(const SeqActv* s) {
    const std::uint8_t* st = anmState<C>(s->sprite);
    const std::uint16_t* fl = anmFlags<C>(s->sprite);
    return st && (*st == kAnmHeld || *st == kAnmHeldAnimating) && !(*fl & kAnmHidden);
}

template <int C>
bool inSearchWindow(const SeqActv* s) {
    if (s->y < 1 || s->y > 319) return false;
    return C == 3 ? s->x >= 0 && s->x <= 224 : s->x >= 1 && s->x <= 223;
}

}  // namespace

// Takes the actor out of its group's count. Setting group to -1 makes a second call harmless,
// which matters because an ending leaves the group first and the destructor calls this again. With
// `clamp` a count of 0 stays 0, and without it 0 becomes -1. The subtraction is unsigned so that
// it wraps instead of overflowing.
template <int C>
void leaveGroup(SeqActv* s, bool clamp) {
    std::int32_t* const group = Copy<C>::c().group;
    if (s->group >= 0 && s->group < kSeqGroups) {
        std::int32_t& g = group[s->group];
        if (!clamp || g > 0) {
            g = std::int32_t(std::uint32_t(g) - 1u);
        } else {
            if constexpr (C == 2) AssertLog(1, Copy<C>::c().where, "Group_2_ is Dead Over", s->group);
            g = 0;
        }
    }
    s->group = -1;
}

// Counts an actor at most once, however many endings it passes through; the `counted` mark is set
// before the totals rise.
void countEscape(SeqActv* s) {
    if (s->counted == kSeqCounted) return;
    s->counted = kSeqCounted;
    ++starVal[kStarEnemiesEscaped];
    if (s->large) ++starVal[kStarLargeEscaped];
}

template <int C>
void passEnding(ActvTask* a) {
    // Modes below 4, including 0 for an actor that never got a death mode, send "parent ended"
    // (0x0100); mode 4 sends "parent removed" (0x0200). Only direct children are told, and each
    // acts on it only if its own signalMask allows.
    const std::uint16_t bit =
        SeqActvOf(a)->deathMode < kSeqDeathEnded ? kSeqSignalParentEnded : kSeqSignalParentRemoved;
    for (ActvTask* ch = a->child; ch; ch = ch->nextSibling) {
        if (isSeqActor(ch)) SeqActvOf(ch)->signals |= bit;
    }
}

template <int C>
void death(ActvTask* a, std::uint16_t mode) {
    SeqActv* const s = SeqActvOf(a);
    // Marks the block of the running script, which need not be block 0.
    running(a)->flags |= kSeqEnded;
    leaveGroup<C>(s, false);
    s->deathMode = std::uint8_t(mode);
    // Mode 1, destroyed, is the one mode that is not an escape.
    if (mode > 1) countEscape(s);
    // With an empty mask, copy 4's actor no longer reacts to its parent's signals.
    if constexpr (C == 4) s->signalMask = 0;
}

// Turns the actor into a plain one that runs onD on the script at scriptStart. Its tasks, group,
// hit object and child scripts are given up, while the sprite, the record and the pixel position
// stay. The deathMode set by the caller is kept, as passEnding at the end depends on it.
template <int C>
void clear(ActvTask* a, const std::uint8_t* scriptStart) {
    const CopyCommon& c = Copy<C>::c();
    SeqActv* const s = SeqActvOf(a);
    c.delAllTask(a);
    ActvEntry(a, 0)->func = c.onD;
    a->taskCount = 1;
    s->kind = kSeqKindPlain;
    if (std::uint8_t* st = anmState<C>(s->sprite)) {
        // The held states become their free counterparts, so shownBound is false from here on.
        if (*st == kAnmHeld) *st = kAnmStill;
        if (*st == kAnmHeldAnimating) *st = kAnmAnimating;
    }
    leaveGroup<C>(s, true);
    // The hit object is given back before its number is overwritten, and the reset keeps the
    // destructor from giving it back again.
    if (s->hitOwner != c.noHitOwner) c.hitInawake(s->hitOwner);
    s->hitOwner = c.noHitOwner;
    s->chargeHit = 0;
    // An id of 0 marks a block as having no script. Block 0 gets its id back below, as the main
    // script.
    for (int b = 0; b < kActvWorkBlocks; ++b) SeqWorkOf(a, b)->id = 0;
    a->blockOwner[0] = 255;
    SeqWork* const w = SeqWorkOf(a, 0);
    s->work = w;
    w->cursor = scriptStart;
    w->depth = w->wait = w->loop = 0;
    w->flags = 0;
    // Whole pixels become 16.16: x = 100 gives 0x00640000. The unsigned casts keep negative
    // positions well defined, so x = -1 gives 0xFFFF0000, which is -1.0.
    w->x = std::int32_t(std::uint32_t(std::uint16_t(s->x)) << 16);
    w->y = std::int32_t(std::uint32_t(std::uint16_t(s->y)) << 16);
    w->id = 1;
    w->block = 0;
    w->holdCount = 0;
    if constexpr (C != 2) std::memset(w->use, 0, sizeof w->use);
    s->frameX = s->frameY = 0;
    // The parent's endings no longer stop the actor, so the new script can play out unless the
    // mask is set again.
    s->signalMask &= std::uint16_t(~kSeqSignalEnds);
    if constexpr (C == 2) AnmTypeSet_2_(s->sprite, 3, 0x2030);
    if constexpr (C == 4) AnmTypeSet_4_(s->sprite, 3, 0x2030);
    if constexpr (C == 3) {
        if (std::uint16_t* fl = anmFlags<3>(s->sprite)) *fl = std::uint16_t((*fl & ~3u) | 0x2030u);
    }
    passEnding<C>(a);
}

// --- Actions --------------------------------------------------------------------

template <int C>
void onE() {
    const CopyCommon& c = Copy<C>::c();
    ActvTask* const a = c.now;
    if (!a || a->serial == 0) return;
    SeqActv* const s = SeqActvOf(a);
    if (s->deathMode) return;
    SeqWork* const main = SeqWorkOf(a, 0);
    if (s->dt) {
        if (C == 2 || !s->ageFreeze) s->age = std::int16_t(s->age + 1);
        if (s->kind == kSeqKindEnemy) {
            // Defence follows age through the table until it reaches the last entry, after which
            // the work is skipped. With defenseDecTime at 60, an age of 150 selects step 2,
            // limited to the last step. The test for a positive time also prevents a division by
            // zero.
            if (s->defence != std::uint32_t(c.defense[kDefenseSteps - 1]) && c.defenseDecTime > 0) {
                std::int32_t step = s->age / c.defenseDecTime;
                step = step < 0 ? 0 : step > kDefenseSteps - 1 ? kDefenseSteps - 1 : step;
                s->defence = std::uint32_t(c.defense[step]);
            }
            // q is a share of the whole health points, an eighth in copy 2 and a quarter in the
            // others, and is taken off once per count in deadPlayer. In copy 2, 80 points give q =
            // 10, so a count of 2 leaves 60. q is not recomputed in the loop, and the comparison
            // stops the loss before it can bring health to 0.
            const std::int32_t q = s->health >> (C == 2 ? 19 : 18);
            for (int i = 0; i < c.deadPlayer; ++i) {
                if ((s->health >> 16) > q) s->health = std::int32_t(std::uint32_t(s->health) - (std::uint32_t(q) << 16));
            }
        }
        // Copy 3 uses the limit stored in the actor, the others read the record each frame. 0
        // means no limit; with 600, age 600 goes on and 601 ends.
        const std::int16_t limit = C == 3 ? s->timeLimit : std::int16_t(SeqAccess<C>::dt16(s->dt, c.dt.timeLimit));
        if (s->health <= 0) {
            main->flags |= kSeqEnded;
            leaveGroup<C>(s, false);
            s->deathMode = kSeqDeathDestroyed;
            const std::uint32_t address = SeqAccess<C>::dt32(s->dt, c.dt.damageScript);
            // In copy 2 this exact health value removes the actor without its damage script.
            if (C == 2 && s->health == INT32_MIN) return dismissNow<C>(a);
            return endWithScript<C>(a, address);
        }
        if (limit != 0 && s->age > limit) {
            main->flags |= kSeqEnded;
            leaveGroup<C>(s, false);
            s->deathMode = kSeqDeathTimedOut;
            countEscape(s);
            return endWithScript<C>(a, SeqAccess<C>::dt32(s->dt, c.dt.timeoutScript));
        }
        if (allowed(s, kSeqSignalParentEnded)) {
            if constexpr (C != 2) s->signals = 0;
            main->flags |= kSeqEnded;
            leaveGroup<C>(s, false);
            s->deathMode = kSeqDeathParentEnded;
            countEscape(s);
            return endWithScript<C>(a, SeqAccess<C>::dt32(s->dt, c.dt.parentEndedScript));
        }
        if (allowed(s, kSeqSignalParentRemoved)) {
            s->signals = 0;
            return endNow<C>(a);
        }
    }
    if (!stepAndMove<C>(a, endNow<C>)) return;
    // Copies 3 and 4 test again because a signal may arrive during the step, and because the tests
    // above skip actors without a record. Copy 2 does not clear its signals below, so there a late
    // one waits for the next frame.
    if constexpr (C != 2) {
        if (allowed(s, kSeqSignalParentEnded)) {
            s->signals = 0;
            return endParent<C>(a);
        }
        if (allowed(s, kSeqSignalParentRemoved)) return endNow<C>(a);
    }
    if (offScreen<C>(s)) return endNow<C>(a);
    // Only enemies that have a hit object and stand in the window are listed, and once the list is
    // full further ones are left out.
    if (s->kind == kSeqKindEnemy && s->hitOwner != c.noHitOwner && SrchNowLstCnt < kSrchLstEntries &&
        inSearchWindow<C>(s)) {
        SrchNowLstBuf[SrchNowLstCnt++] = a;
    }
    s->frameX = s->frameY = 0;
    if constexpr (C != 2) s->chargeHit = 0, s->signals = 0;
}

// The plain actor's frame. It has no health, age or record tests: it lasts until a permitted
// parent signal, the end word or the off-screen box ends it.
template <int C>
void onD() {
    const CopyCommon& c = Copy<C>::c();
    ActvTask* const a = c.now;
    if (!a || a->serial == 0) return;
    SeqActv* const s = SeqActvOf(a);
    if (allowed(s, kSeqSignalEnds)) return endPlain<C>(a);
    if (!stepAndMove<C>(a, endPlain<C>)) return;
    if (C != 2 && allowed(s, kSeqSignalEnds)) return endPlain<C>(a);
    if (offScreen<C>(s)) return endPlain<C>(a);
    s->frameX = s->frameY = 0;
    if constexpr (C != 2) s->signals = 0;
}

// The bound action, and copy 4's player-side action (no reaction states).
template <int C, bool Player>
void onB() {
    const CopyCommon& c = Copy<C>::c();
    ActvTask* const a = c.now;
    if (!a || a->serial == 0) return;
    SeqActv* const s = SeqActvOf(a);
    if (s->deathMode) return;
    if (allowed(s, kSeqSignalEnds)) return endPlain<C>(a);
    if (!Player) {
        // Bit 15 is a separate mark, so it is masked off before the state is compared: 0x8002 is
        // state 2, and keepMark then reduces it to 0x8000.
        const int state = s->ReactState & 0x7FFF;
        const auto keepMark = [s] { s->ReactState = std::int16_t(s->ReactState & 0x8000); };
        if (s->dt) {
            if (C != 2 && state == 4) return endPlain<C>(a);
            if (state == 1 || state == 2) {
                // A script address in the record moves the actor to that script. Without one,
                // state 2 dismisses the actor in copies 2 and 4 and is reset in copy 3, while
                // state 1 is left standing and the actor carries on.
                const std::uint32_t address =
                    SeqAccess<C>::dt32(s->dt, state == 1 ? c.dt.state1Script : c.dt.state2Script);
                if (address != 0) return clear<C>(a, script<C>(address));
                if (state == 2 && C != 3) return dismissNow<C>(a);
                if (state == 2) keepMark();
            } else {
                keepMark();
            }
        } else if (state != 1) {
            keepMark();
        }
    }
    if (!stepAndMove<C>(a, endPlain<C>)) return;
    if (C != 2 && allowed(s, kSeqSignalEnds)) return endPlain<C>(a);
    if (offScreen<C>(s)) {
        // Copy 2 must not read this field: kSeqDt_2_ has 0 as its offset, which is where
        // damageScript lies.
        const std::uint32_t address = C != 2 && !Player && s->dt ? SeqAccess<C>::dt32(s->dt, c.dt.offScreenScript) : 0;
        if (address != 0) return clear<C>(a, script<C>(address));
        return endPlain<C>(a);
    }
    if (shownBound<C>(s)) {
        if constexpr (C == 2) {
            // Class 0 selects 2, classes 1 to 6 select 0, and 7 or more selects 1. A record that
            // is null or cannot be read gives class 0.
            const auto cls = std::int16_t(SeqAccess<2>::dt16(s->dt, c.dt.pictureClass));
            ShotAttributeSet_2_(s->sprite, cls == 0 ? 2 : cls < 7 ? 0 : 1);
        }
        if constexpr (C == 3) ShotAttributeSet(s->sprite);
        if constexpr (C == 4) ShotAttributeSet_4_(s->sprite, Player ? 272 : s->age == 4 ? 272 : s->age == 0 ? 288 : 256);
    }
    s->frameX = s->frameY = 0;
    s->signals = 0;
}

// The background owner's frame: after the usual step and move, its position is handed to its
// layer. It has no off-screen test.
template <int C>
void onG() {
    const CopyCommon& c = Copy<C>::c();
    ActvTask* const a = c.now;
    if (!a || a->serial == 0) return;
    SeqActv* const s = SeqActvOf(a);
    if (allowed(s, kSeqSignalEnds)) return endPlain<C>(a);
    SeqWork* const main = SeqWorkOf(a, 0);
    if (!stepAndMove<C>(a, endPlain<C>)) return;
    if (C != 2 && allowed(s, kSeqSignalEnds)) return endPlain<C>(a);
    if constexpr (C == 2) {
        // On a result of 1 the wrap amounts come off the position: y = 520 with dy = 512 becomes
        // 8, and main->y drops by 0x02000000, the same distance in 16.16.
        if (BgPointSet_2_(s->BgLayer, s->x, s->y) == 1) {
            const auto dx = std::int16_t(BgWrapX_2_(s->BgLayer));
            const auto dy = std::int16_t(BgWrapY_2_(s->BgLayer));
            s->frameX = std::int16_t(s->frameX - dx), s->x = std::int16_t(s->x - dx);
            s->frameY = std::int16_t(s->frameY - dy), s->y = std::int16_t(s->y - dy);
            main->y = std::int32_t(std::uint32_t(main->y) - (std::uint32_t(std::uint16_t(dy)) << 16));
        }
    }
    if constexpr (C == 3) BgPointSet(s->BgLayer, s->x, s->y);
    if constexpr (C == 4) BgPointSet_4_(s->BgLayer, s->x, s->y);
    s->frameX = s->frameY = 0;
    s->signals = 0;
}

// --- Destructors --------------------------------------------------------------

template <int C>
void removeSeq() {
    const CopyCommon& c = Copy<C>::c();
    ActvTask* const a = c.now;
    if (!a) return;
    SeqActv* const s = SeqActvOf(a);
    // The children are told before the kind test, so they get the signal even when the rest has
    // already been done. Kind 0 then ensures that the sprite and hit object are given back once.
    passEnding<C>(a);
    if (s->kind == 0) return;
    s->kind = 0;
    leaveGroup<C>(s, true);
    if (s->sprite >= 0) c.anmInawake(s->sprite);
    s->sprite = -1;
    if (s->hitOwner != c.noHitOwner) c.hitInawake(s->hitOwner);
    s->hitOwner = c.noHitOwner;
}

// As removeSeq, but the resource given back is the background layer; kind 0 prevents a second
// delete of a layer that may have a new owner.
template <int C>
void removeBg() {
    ActvTask* const a = Copy<C>::c().now;
    if (!a) return;
    SeqActv* const s = SeqActvOf(a);
    passEnding<C>(a);
    if (s->kind == 0) return;
    s->kind = 0;
    leaveGroup<C>(s, true);
    if constexpr (C == 2) BgDelete_2_(s->BgLayer);
    if constexpr (C == 3) BgDelete(s->BgLayer);
    if constexpr (C == 4) BgDelete_4_(s->BgLayer);
}

// Holds no resources of its own to release, so passing the ending to the children is all it does.
template <int C>
void removeSys() {
    if (ActvTask* const a = Copy<C>::c().now) passEnding<C>(a);
}

// --- Spawning -------------------------------------------------------------------

template <int C>
const ActvDesc* descFor(int kind);

// Creates an actor whose main script starts at `start`, or returns null. The script and the kind
// are checked before summon, so those failures leave no slot to undo.
template <int C>
ActvTask* awake(int kind, const std::uint8_t* start) {
    const CopyCommon& c = Copy<C>::c();
    if (!SeqAccess<C>::holds(start, 2)) {
        AssertLog(1, c.where, "actor script null or outside the data image", std::int64_t(SeqAccess<C>::address(start)));
        return nullptr;
    }
    // Bit 15 of kind asks for an actor without a parent. The low bits are then ignored: 0x8003
    // gives a plain actor, not a bound one.
    const bool orphan = (kind & 0x8000) != 0;
    const ActvDesc* const desc = orphan ? descFor<C>(2) : descFor<C>(kind);
    if (!desc) {
        AssertLog(1, c.where, "actor kind outside the kind table", kind);
        return nullptr;
    }
    ActvTask* const a = c.summon(desc, orphan ? nullptr : ActvNowParent);
    if (!a) return nullptr;
    SeqActv* const s = SeqActvOf(a);
    if (!orphan && kind == 4) {
        s->kind = kSeqKindBg;
        std::uint16_t layer = 0xFFFF;
        if constexpr (C == 2) layer = BgNew_2_(nullptr, 2, 0, 0, 0, 0, 0);
        if constexpr (C == 3) layer = BgNew();
        if constexpr (C == 4) layer = BgNew_4_();
        if (layer == 0xFFFF) {
            if constexpr (C == 2) AssertLog(1, c.where, "BG Awake Error", 0);
            c.dismiss(a);
            return nullptr;
        }
        s->BgLayer = std::int16_t(layer);
        if constexpr (C == 2) BgOwner_2_(layer) = a;
        if constexpr (C == 3) BgBuff[layer].owner = a;
        if constexpr (C == 4) BgBuff_4_[layer].owner = a;
    } else if (!orphan && (kind == 3 || (C != 2 && kind == 1) || (C == 4 && kind == 5))) {
        s->kind = std::int16_t(kind);
    } else {
        s->kind = kSeqKindPlain;
    }
    s->deathMode = 0;
    s->group = -1;
    s->spawnTime = std::int32_t(SystemTimer);
    // 255 reserves block 0 for the main script, whose id is 1.
    a->blockOwner[0] = 255;
    SeqWork* const w = SeqWorkOf(a, 0);
    s->work = w;
    w->cursor = start;
    w->id = 1;
    w->block = 0;
    s->copy = C;
    s->serialId = c.serial;
    // The counter wraps from 32767 to -32768, so serial numbers can repeat and can be 0 or
    // negative.
    c.serial = std::int16_t(c.serial + 1);
    s->large = 0;
    if constexpr (C == 3) s->scoreMul = 1;
    if constexpr (C == 2) s->hitOwner = -1;
    return a;
}

// Constructors.
template <int C>
void ctorSprite(ActvTask* a, bool anti, bool resetHit) {
    const CopyCommon& c = Copy<C>::c();
    SeqActv* const s = SeqActvOf(a);
    s->sprite = c.anmAwake();
    if constexpr (C == 3) {
        if (anti && s->anti) AnmObjAnti(s->sprite);
    }
    if (s->sprite >= 0) c.anmInitBuf(s->sprite);
    if (resetHit) s->hitOwner = c.noHitOwner;
}
// Must follow ctorSprite, since it needs the sprite number. Without an animation state it does
// nothing.
template <int C>
void ctorHeld(ActvTask* a) {
    if (std::uint8_t* st = anmState<C>(SeqActvOf(a)->sprite)) *st = kAnmHeld;
}

// Stores an actor under sync number n together with its serialId; the two must change together. A
// null actor empties the entry with serial 0, and a number out of range is ignored.
template <int C>
void syncSet(int n, ActvTask* a) {
    const CopyCommon& c = Copy<C>::c();
    if (n < 0 || n >= kSyncSeqs) return;
    c.sync[n] = a;
    c.syncSerial[n] = a ? SeqActvOf(a)->serialId : 0;
}

}  // namespace seq_detail

namespace seq_detail {

// The template bodies are visible only here, so each one used elsewhere must be listed for every
// copy or it will not link. The player-side onB exists for copy 4 alone and is instantiated
// separately.
#define SEQ_INSTANTIATE(C)                                                    \
    template void leaveGroup<C>(SeqActv*, bool);                              \
    template void passEnding<C>(ActvTask*);                                   \
    template void death<C>(ActvTask*, std::uint16_t);                         \
    template void clear<C>(ActvTask*, const std::uint8_t*);                   \
    template void onE<C>();                                                   \
    template void onD<C>();                                                   \
    template void onB<C, false>();                                            \
    template void onG<C>();                                                   \
    template void removeSeq<C>();                                             \
    template void removeBg<C>();                                              \
    template void removeSys<C>();                                             \
    template ActvTask* awake<C>(int, const std::uint8_t*);                    \
    template void ctorSprite<C>(ActvTask*, bool, bool);                       \
    template void ctorHeld<C>(ActvTask*);                                     \
    template void syncSet<C>(int, ActvTask*);
SEQ_INSTANTIATE(2)
SEQ_INSTANTIATE(3)
SEQ_INSTANTIATE(4)
#undef SEQ_INSTANTIATE
template void onB<4, true>();

}  // namespace seq_detail
