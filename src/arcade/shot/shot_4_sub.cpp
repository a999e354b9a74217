// The sub shots of copy 4's six ships: the volleys, their placement and the
// frame routines. Records are entries 59..64 of the system-graphics table,
// their numbers in the machine's order (the byte-order pass turned them),
// their offset and angle tables big-endian.
#include <algorithm>
#include <cstdlib>

#include "app/core/values.h"
#include "app/sound/sound.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/bigendian.h"
#include "arcade/game/flow_4.h"
#include "arcade/math.h"
#include "arcade/phoneptr.h"
#include "arcade/player/player.h"
#include "arcade/seq/seq.h"
#include "arcade/shot/shot_4.h"
#include "arcade/sprite/anm_part.h"
#include "arcade/subanm/subanm_copies.h"
#include "arcade/subanm/subanm_spawn.h"

using namespace shot4_detail;

namespace {

constexpr int kQuietGameMode = 7;

// Rows of SubShotTbl_4_.
enum Row { kMost1, kVolley2, kMost3, kMost4, kPhases345, kMost5, kPhases16, kMost6, kVolley };

PlayerRec* owner(int player) {
    return &Player[player & (kPlayers - 1)];
}
// The clamp matters because the result is used as a column of the six-column SubShotTbl_4_.
int subPower(const PlayerRec* p) {
    return std::clamp(int(fastNMS(p->SubPowerSlot)), 0, 5);
}
int row(Row r, int sub) {
    return SubShotTbl_4_[r][sub];
}

// For numbers inside a record, which are already in the machine's order. Tables reached through an
// address are still big-endian and must go through Half instead.
std::int32_t host32(const std::uint8_t* rec, std::size_t at) {
    return std::int32_t(ReadHost32(rec + at));
}
std::int16_t host16(const std::uint8_t* rec, std::size_t at) {
    return std::int16_t(ReadHost16(rec + at));
}

// The record of entry 59 + ship - 1; entries 59, 62 and 64 give one record
// for sub power below 2 and one from 2.
const std::uint8_t* subRecord(int ship, int sub, std::size_t size) {
    if (!SysGraph_4_) return nullptr;
    // Ship 1 gives entry 59 and ship 6 entry 64, each a 4-byte address.
    const std::uint8_t* slot = SysGraph_4_ + 4 * std::size_t(58 + ship);
    const bool pair = ship == 1 || ship == 4 || ship == 6;
    if (!pair) return Address(slot, size, "sub-shot record outside the image");
    // For a paired ship the entry leads to two addresses in a row, so those 8 bytes are checked
    // before one of them is followed.
    const std::uint8_t* two = Address(slot, 8, "sub-shot record pair outside the image");
    return two ? Address(two + (sub < 2 ? 0 : 4), size, "sub-shot record outside the image") : nullptr;
}

// A big-endian table of 16-bit values by phase, at the address in `rec + at`.
std::int16_t tableValue(const std::uint8_t* rec, std::size_t at, int index) {
    // The check covers the table up to the wanted value. A table that fails it gives 0, so the
    // shot is still made, only without that offset or angle.
    const std::uint8_t* t = Address(rec + at, 2 * std::size_t(index + 1), "sub-shot table outside the image");
    return t ? Half(t, 2 * std::size_t(index)) : 0;
}

struct Place {
    int x = 0, y = 0;  // from the ship
    int angle = 0;
};

// Where shot k of a volley stands: the phase's own place for the first two,
// each later one further out (to -x for an odd phase) and along +y; the third
// one in the middle where the ship allows it.
struct Spread {
    int out = 0;
    int yStep = 0;
    int turn = 0;          // angle change a step outward (minus for odd phases)
    bool middle = false;   // the third shot at sub powers other than 4 goes in the middle
    int middleY = 0;       // its y from the ship; kPhaseY for the phase's
};
// Marks "use the phase's y" and is never used as a distance itself.
constexpr int kPhaseY = 0x7FFF;

// The caller keeps `centred` for the whole volley, because a middle shot shifts the pairing of
// those after it. With a middle shot, k = 3 and 4 stand one step out and k = 5 two; without one, k
// = 2 and 3 stand one step out and k = 4 two. For out 16, yStep 8 and turn 1, k = 3 in an even
// phase gets +16, +8 and +1 on its base; an odd phase gets -16, +8 and -1.
Place placeShot(const Spread& sp, Place base, int k, int phase, int sub, bool& centred) {
    if (k == 2 && sp.middle && sub != 4) {
        centred = true;
        return {0, sp.middleY == kPhaseY ? base.y : sp.middleY, 0};
    }
    if (k < 2) return base;
    const int steps = (k - (centred ? 1 : 0)) / 2;
    const int side = (phase & 1) ? -1 : 1;
    base.x += side * sp.out * steps;
    base.y += sp.yStep * steps;
    base.angle += side * sp.turn * steps;
    return base;
}

// Phases run from 1 to `phases` and are stored with the player, so the next volley goes on where
// this one stopped. If the count has shrunk, say to 2 with phase 5 stored, the next phase is 1
// again.
int nextPhase(PlayerRec* p, int phases) {
    p->SubPhase = std::int16_t(p->SubPhase + 1 > phases ? 1 : p->SubPhase + 1);
    return p->SubPhase;
}

void volleySound(int player, int sound) {
    // Sound 0 means a silent volley, and in the quiet game mode none is posted. Each player has a
    // slot of his own, so only that slot is overwritten.
    if (sound && NowGameMode_4_ != kQuietGameMode) EffectFramePost[1 + (player & (kPlayers - 1))] = std::int16_t(sound);
}

// The common part of a sub shot: class 1, the owner, counted.
ShotWork* takeSub(PlayerRec* p, int player) {
    ShotWork* s = Take(player);
    if (!s) return nullptr;
    s->kind = kShotSub;
    s->hit = 0;
    s->form = 1;
    // Counted only once the record is held. The creators compare this count with the limit for the
    // sub power, and freeing the record lowers it.
    ++p->LiveSub;
    return s;
}
void at(ShotWork* s, const PlayerRec* p, const Place& pl) {
    // The offset is added to the whole pixels of the ship's position, so its fraction is dropped.
    // The unsigned shift keeps places with negative coordinates right.
    s->x = std::int32_t(std::uint32_t(std::int16_t(p->PosX >> 16) + pl.x) << 16);
    s->y = std::int32_t(std::uint32_t(std::int16_t(p->PosY >> 16) + pl.y) << 16);
    s->angle = std::uint16_t(pl.angle & 0xFF);
}
void startAnm(ShotWork* s, std::uint16_t flags, int count, int period) {
    // The countdown starts at a full period. This writes to the start of the work area, so every
    // kind that calls it must keep its animation control first.
    ShotAnm4* a = Anm(s);
    *a = ShotAnm4{flags, 0, std::int16_t(period), std::int16_t(count), 0, std::int16_t(period)};
}
// Answers 1 so that a frame routine can free its object and end the shot in one return.
int release(std::int16_t object) {
    if (object >= 0) AnmObjInawake_4_(object);
    return 1;
}
std::int16_t ix(const ShotWork* s) {
    return std::int16_t(s->x >> 16);
}
std::int16_t iy(const ShotWork* s) {
    return std::int16_t(s->y >> 16);
}
void move(ShotWork* s) {
    s->x += s->vx;
    s->y += s->vy;
}

// --- The per-kind work areas (after the animation control) ---------------------------
struct Jk0Work {
    ShotAnm4 anm;
    const std::uint8_t* pattern;
    // 1 stands still during the launch animation, 2 flies.
    std::int16_t state;
};
struct Jk1Work {
    ShotAnm4 anm;  // unused
    const std::uint8_t* rec;
    const std::uint8_t* pictures;
    ActvTask* target;
    std::int16_t targetIndex;
    // Frames left until the next target check, not a heading.
    std::int16_t aim;
    // Frames left until the next sparkle.
    std::int16_t sparkle;
    // Sparkles made so far, passed to each new one as its number.
    std::int32_t sparkles;
};
struct BoundWork {  // ships 3 and 5
    ShotAnm4 anm;  // unused
    const std::uint8_t* rec;
    // The shot owns this object: every way out of the frame routines has to release it, or it
    // stays taken.
    std::int16_t object;
    std::int16_t phase;
    // For ship 3: 1 turns, 2 speeds up, 3 fades. Ship 5 leaves it at 1.
    std::int16_t state;
    // Hits left before a ship 3 shot wears out.
    std::int16_t hits;
    std::int16_t fadeStep;
    std::int16_t zoom;
    // Frames flown; only ship 5 counts them, to know when its sideways drift begins.
    std::int16_t age;
};
struct Jk3Work {
    ShotAnm4 anm;
    const std::uint8_t* pattern;
    // A list of 4-byte addresses, one for each rectangle.
    const std::uint8_t* rects;
    std::int16_t rectCount;
    // The rectangle now loaded; it only ever goes up.
    std::int16_t rectNo;
};
struct Jk5Work {
    ShotAnm4 anm;
    const std::uint8_t* rec;
    const std::uint8_t* pattern;
    // 1 is the launch, 2 the flight, 3 the burst.
    std::int16_t state;
    std::int16_t age;
    std::int16_t counter;
};
// These structures are laid over the record's raw work bytes, so a larger one would write past
// them. Jk0Work needs no test of its own, being shorter than Jk3Work with the same first fields.
static_assert(sizeof(Jk1Work) <= kShotWorkArea && sizeof(BoundWork) <= kShotWorkArea &&
              sizeof(Jk5Work) <= kShotWorkArea && sizeof(Jk3Work) <= kShotWorkArea);

template <class W>
W* work(ShotWork* s) {
    // Nothing records which kind is stored, so W must be the type that the shot's creator filled
    // in.
    return reinterpret_cast<W*>(s->work);
}

// A volley of the spread ships (all but ship 2): the refusal rule is the
// caller's; `make` builds shot k at its place.
template <class Make>
int volley(PlayerRec* p, int player, int count, int phases, const Spread& sp, int limitEach, int sound,
           Place (*base)(const std::uint8_t*, int), const std::uint8_t* rec, Make make) {
    const int sub = subPower(p);
    bool centred = false;
    int made = 0;
    for (int k = 0; k < count; ++k) {
        // Ships 3 and 5 pass a limit and stop in the middle of a volley when it is reached;
        // takeSub raises LiveSub as the loop runs. The others pass -1, having tested for room
        // before the volley.
        if (limitEach >= 0 && p->LiveSub >= limitEach) break;
        // The phase moves on before the shot is made, so a failed shot uses up its phase as well.
        const int phase = nextPhase(p, phases);
        const Place pl = placeShot(sp, base(rec, phase), k, phase, sub, centred);
        if (!make(pl, phase)) break;
        ++made;
    }
    // A volley whose count is 0 still sounds, but one that failed on its first shot is silent.
    if (made > 0 || count == 0) volleySound(player, sound);
    // A volley cut short by a limit counts as done: with limit 6, five live and four wanted, one
    // shot is made and the answer is 1. Without a limit, all the wanted shots must have been made.
    return made == count || (limitEach >= 0 && made > 0) ? 1 : 0;
}

}  // namespace

// --- Ship 1: straight shots with a launch animation ---------------------------------
namespace {
constexpr std::size_t kJk0Size = 32;
Place jk0Base(const std::uint8_t* rec, int phase) {
    // Phases start at 1 and the tables at 0, hence the minus one. The addresses at 20, 24 and 28
    // lead to the x, y and angle tables.
    return {tableValue(rec, 20, phase - 1), tableValue(rec, 24, phase - 1), tableValue(rec, 28, phase - 1)};
}
}  // namespace

int NewSubShot_Jiki0_4_(int player) {
    PlayerRec* p = owner(player);
    const int sub = subPower(p);
    // Asks for room for two shots whatever the volley's count: with a limit of 8, six live shots
    // pass and seven are refused.
    if (row(kMost1, sub) < p->LiveSub + 2) return 0;
    const std::uint8_t* rec = subRecord(1, sub, kJk0Size);
    const std::uint8_t* pictures = rec ? Pictures(rec, 1) : nullptr;
    if (!pictures) return 0;
    // Later shots stand 16 further out, 8 along +y and one angle unit wider; the middle one is at
    // y -14 from the ship.
    const Spread sp{16, 8, 1, true, -14};
    return volley(p, player, row(kVolley, sub), row(kPhases16, sub), sp, -1, 553, jk0Base, rec,
                  [&](const Place& pl, int) {
                      ShotWork* s = takeSub(p, player);
                      if (!s) return false;
                      if (!SetEx_ShotHitArea_4_(s, DataImageAddressAt(4, rec + 4))) s->rect[2] = -1;
                      at(s, p, pl);
                      s->power = host32(rec, 8);
                      s->speed = host32(rec, 12);
                      s->score = host16(rec, 18);
                      // No step back is taken here, since the shot stands at its place until the
                      // launch animation is over.
                      Velocity(s);
                      Jk0Work* w = work<Jk0Work>(s);
                      startAnm(s, kShotAnm4Loop, 19, host16(rec, 16));
                      w->pattern = pictures;
                      w->state = 1;
                      s->pattern = pictures;
                      s->func = Jiki0SubShotFunc_4_;
                      return true;
                  });
}

int Jiki0SubShotFunc_4_(ShotWork* s) {
    if (s->hit || iy(s) > 336) return 1;
    Jk0Work* w = work<Jk0Work>(s);
    const std::uint8_t* frame = CalcAnmShot_4_(w->pattern, &w->anm);
    // Frames 0 to 3 are the launch and play once. Moving the loop start to 4 keeps the animation
    // from falling back into them, and the shot starts to move in this same call.
    if (w->state == 1 && w->anm.current >= 4) {
        w->state = 2;
        w->anm.loopStart = 4;
    }
    if (w->state == 2) move(s);
    if (frame) DrawShotPiece_4_(frame, ix(s), iy(s));
    return 0;
}

// --- Ship 2: homing shots with sparkles -------------------------------------------------
namespace {
constexpr std::size_t kJk1Size = 64;
constexpr int kJk1Pictures = 16;
int toward(const ActvTask* target, const ShotWork* s) {
    const SeqWork* w = SeqWorkOf(const_cast<ActvTask*>(target), 0);
    return GetTrueAngle(std::int16_t(w->x >> 16) - ix(s), std::int16_t(w->y >> 16) - iy(s)) & 0xFF;
}
const std::uint8_t* jk1Picture(const Jk1Work* w, std::uint16_t angle) {
    // Each of the 16 pictures covers 16 heading units: heading 64 gives picture 4 and heading 255
    // picture 15.
    return w->pictures + kAnmPartSize * std::size_t((angle >> 4) & 15);
}
}  // namespace

int NewSubShot_Jiki1_4_(int player) {
    PlayerRec* p = owner(player);
    // Refused while even one sub shot of the player is live, so volleys of this ship never
    // overlap.
    if (p->LiveSub > 0) return 0;
    const int sub = subPower(p);
    const std::uint8_t* rec = subRecord(2, sub, kJk1Size);
    const std::uint8_t* pictures = rec ? Pictures(rec, kJk1Pictures) : nullptr;
    if (!pictures) return 0;
    // Each of the three tables has two addresses side by side, the first for sub power below 2 and
    // the second from 2, as in 40 and 44 for x.
    const std::size_t high = sub < 2 ? 0 : 4;
    const int count = row(kVolley2, sub);
    int made = 0;
    for (int i = 0; i < count; ++i) {
        ShotWork* s = takeSub(p, player);
        if (!s) break;
        if (!SetEx_ShotHitArea_4_(s, DataImageAddressAt(4, rec + 4))) s->rect[2] = -1;
        // The tables give six places. From the seventh shot on they are used again, moved by 16 in
        // x and y: shot 7 takes place 1 with both offsets raised by 16.
        const int e = i % 6;
        const int shift = i >= 6 ? 16 : 0;
        at(s, p, {tableValue(rec, 40 + high, e) + shift, tableValue(rec, 48 + high, e) + shift, 0});
        Jk1Work* w = work<Jk1Work>(s);
        w->rec = rec;
        w->pictures = pictures;
        w->target = nullptr;
        // Asked once for each shot, so the shots of one volley can be given different targets.
        const std::int32_t t = GetNewSearch_4_();
        if (t >= 0 && t < kSrchLstEntries && SrchOldLstBuf[t]) {
            w->target = SrchOldLstBuf[t];
            w->targetIndex = std::int16_t(t);
            s->angle = std::uint16_t(toward(w->target, s));
        } else {
            // Without a target the shot takes its table heading and keeps it: the frame routine
            // never looks for a new target.
            s->angle = std::uint16_t(tableValue(rec, 56 + high, e) & 0xFF);
        }
        s->pattern = jk1Picture(w, s->angle);
        s->power = host32(rec, sub <= 1 ? 8 : 12);
        s->speed = host32(rec, 16);
        s->score = host16(rec, 34);
        w->aim = host16(rec, 32);
        w->sparkle = host16(rec, 36);
        w->sparkles = 0;
        Velocity(s);
        s->func = Jiki1SubShotFunc_4_;
        ++made;
    }
    if (made > 0 || count == 0) volleySound(player, 551);
    // When the pool runs out part way the answer is 0, though the shots already made fly on.
    return made == count ? 1 : 0;
}

int Jiki1SubShotFunc_4_(ShotWork* s) {
    if (s->hit || Outside(s, -10, 234, -10, 330)) return 1;
    Jk1Work* w = work<Jk1Work>(s);
    // A stored value of n gives a sparkle every n + 1 frames: with 2 the countdown reads 1, 0, -1
    // and fires on the third call.
    if (--w->sparkle < 0) {
        w->sparkle = host16(w->rec, 36);
        NewKiraKira_4_(ix(s), iy(s), w->sparkles++);
    }
    s->speed = std::min(s->speed + host32(w->rec, 20), host32(w->rec, 24));
    // Only a shot with a target counts down, again to below zero, so the heading is renewed every
    // n + 1 frames.
    if (w->target && --w->aim < 0) {
        w->aim = host16(w->rec, 32);
        const std::uint16_t found = CheckSearch_4_(w->target, w->targetIndex);
        if (found == kSeqNotListed) {
            // The target has left the list, so its pointer is dropped for good and the shot flies
            // straight on.
            w->target = nullptr;
        } else {
            w->targetIndex = std::int16_t(found);
            s->angle = std::uint16_t(toward(w->target, s));
            s->pattern = jk1Picture(w, s->angle);
        }
    }
    // Needed every frame, as the speed may have grown even when the heading did not change.
    Velocity(s);
    move(s);
    DrawShotPiece_4_(s->pattern, ix(s), iy(s));
    return 0;
}

// --- Ships 3 and 5: shots drawn through objects -------------------------------------------
namespace {
constexpr std::size_t kJk2Size = 72;
constexpr std::size_t kJk4Size = 64;
constexpr std::uint8_t kFlipX = 0x04;

Place jk2Base(const std::uint8_t* rec, int phase) {
    // Phase 2 takes the second value of each pair and any other phase the first: x is at 66 for
    // phase 2 and at 64 otherwise.
    const std::size_t k = 2 * std::size_t(phase == 2);
    return {host16(rec, 64 + k), host16(rec, 68 + k), host16(rec, 44 + k)};
}
Place jk4Base(const std::uint8_t* rec, int phase) {
    const std::size_t k = 2 * std::size_t(phase == 2);
    return {host16(rec, 56 + k), host16(rec, 60 + k), 0};
}

// A shot held by an animation object; null (nothing taken) when none is free.
ShotWork* boundShot(PlayerRec* p, int player, const std::uint8_t* rec, const Place& pl, int phase,
                    std::size_t countAt, std::size_t periodAt) {
    const std::uint8_t* data = Address(rec, kAnmPartSize, "sub-shot animation outside the image");
    if (!data) return nullptr;
    // The object is taken before the record, so a shortage of objects leaves the pool and the live
    // count untouched.
    const std::int16_t object = SetAnmObjData_4_(data, host16(rec, countAt), host16(rec, periodAt));
    if (object < 0) return nullptr;
    ShotWork* s = takeSub(p, player);
    if (!s) {
        // Without a record nothing would own the object, so it is given back here.
        AnmObjInawake_4_(object);
        return nullptr;
    }
    if (!SetEx_ShotHitArea_4_(s, DataImageAddressAt(4, rec + 4))) s->rect[2] = -1;
    // Phase 2 uses the same animation, mirrored.
    if (phase == 2) AnmInvSet_4_(object, kFlipX);
    at(s, p, pl);
    // The object has to be given its place after `at` has set the shot's.
    AnmArrySet_4_(object, ix(s), iy(s));
    BoundWork* w = work<BoundWork>(s);
    w->rec = rec;
    w->object = object;
    w->phase = std::int16_t(phase);
    w->state = 1;
    w->age = 0;
    s->pattern = data;
    return s;
}

void drawBound(ShotWork* s, const BoundWork* w) {
    // The object keeps a position of its own, so it must follow the shot before it is put out with
    // 0x100, the list code for shots.
    AnmArrySet_4_(w->object, ix(s), iy(s));
    ShotAttributeSet_4_(w->object, 0x100);
}
}  // namespace

int NewSubShot_Jiki2_4_(int player) {
    PlayerRec* p = owner(player);
    const int sub = subPower(p);
    const int limit = row(kMost3, sub);
    // Refuses only when the limit is already reached; below it, the volley fills up to the limit.
    if (p->LiveSub >= limit) return 0;
    const std::uint8_t* rec = subRecord(3, sub, kJk2Size);
    if (!rec) return 0;
    const Spread sp{18, 4, 0, false, 0};
    return volley(p, player, row(kVolley, sub), row(kPhases345, sub), sp, limit, 555, jk2Base, rec,
                  [&](const Place& pl, int phase) {
                      ShotWork* s = boundShot(p, player, rec, pl, phase, 58, 60);
                      if (!s) return false;
                      BoundWork* w = work<BoundWork>(s);
                      s->speed = host32(rec, 8);
                      s->power = host32(rec, sub <= 1 ? 36 : 40);
                      s->score = host16(rec, 62);
                      w->hits = host16(rec, 54);
                      Velocity(s);
                      s->func = Jiki2SubShotFunc_4_;
                      return true;
                  });
}

int Jiki2SubShotFunc_4_(ShotWork* s) {
    BoundWork* w = work<BoundWork>(s);
    const std::uint8_t* rec = w->rec;
    if (ix(s) < -16 || ix(s) > 240 || iy(s) > 336) return release(w->object);
    // A hit does not end this shot: the flag is cleared so that the next hit can be seen, and the
    // shot is shifted in y.
    if (s->hit) {
        s->hit = 0;
        s->y += host32(rec, 32);
        if (w->state != 3 && --w->hits <= 0) {
            // Worn out: no more hits, a fade, and one count less until it ends.
            s->rect[2] = -1;
            w->state = 3;
            w->zoom = 63;
            const int frames = host16(rec, 56);
            // The zoom falls from 63 by this step. For 21 frames the step is 3, which reaches 0 on
            // the 21st; more than 63 frames would give 0, so the step is at least 1. Zero or fewer
            // frames give 64, which ends the shot in this same call.
            w->fadeStep = std::int16_t(frames <= 0 ? 64 : std::max(1, 63 / frames));
            --owner(s->player)->LiveSub;
        }
    }
    switch (w->state) {
        case 1: {
            // Brakes towards a lowest speed while turning to the end heading of its phase. Only
            // when that heading is met exactly does the speed jump to its new start and state 2
            // begin.
            s->speed = std::max(s->speed - host32(rec, 12), host32(rec, 16));
            const int end = host16(rec, w->phase == 2 ? 50 : 48) & 0xFF;
            s->angle = std::uint16_t(TurnToAngle_4_(host16(rec, 52), s->angle, end) & 0xFF);
            if (s->angle == end) {
                w->state = 2;
                s->speed = host32(rec, 20);
            }
            break;
        }
        case 2: s->speed = std::min(s->speed + host32(rec, 24), host32(rec, 28)); break;
        default:
            w->zoom = std::int16_t(w->zoom - w->fadeStep);
            if (w->zoom < 1) {
                // The count was lowered when the fade began and is lowered again when the record
                // is freed, so it is raised once in between.
                ++owner(s->player)->LiveSub;
                return release(w->object);
            }
            AnmZoomSet_4_(w->object, std::uint8_t(w->zoom), std::uint8_t(w->zoom));
            break;
    }
    // Done in the fade as well, so a worn-out shot keeps moving while it shrinks.
    Velocity(s);
    move(s);
    drawBound(s, w);
    return 0;
}

int NewSubShot_Jiki4_4_(int player) {
    PlayerRec* p = owner(player);
    const int sub = subPower(p);
    const int limit = row(kMost5, sub);
    if (p->LiveSub >= limit) return 0;
    const std::uint8_t* rec = subRecord(5, sub, kJk4Size);
    if (!rec) return 0;
    // Shots further out differ in x and angle only, and the middle shot takes the y of its phase.
    // The sound number 0 below makes this volley silent.
    const Spread sp{14, 0, 2, true, kPhaseY};
    return volley(p, player, row(kVolley, sub), row(kPhases345, sub), sp, limit, 0, jk4Base, rec,
                  [&](const Place& pl, int phase) {
                      ShotWork* s = boundShot(p, player, rec, pl, phase, 44, 46);
                      if (!s) return false;
                      s->angle = std::uint16_t(pl.angle);  // 0, -2 or 2: where it was placed
                      // The velocity comes from the record and not from the angle, so Velocity
                      // must not be called for this kind. The step back makes up for the first
                      // move.
                      s->vy = host32(rec, 8);
                      s->vx = host32(rec, 20);
                      s->x -= s->vx;
                      s->y -= s->vy;
                      s->power = host32(rec, sub <= 1 ? 36 : 40);
                      s->score = host16(rec, 50);
                      s->func = Jiki4SubShotFunc_4_;
                      return true;
                  });
}

int Jiki4SubShotFunc_4_(ShotWork* s) {
    BoundWork* w = work<BoundWork>(s);
    const std::uint8_t* rec = w->rec;
    if (ix(s) < -16 || ix(s) > 240 || iy(s) > 336) return release(w->object);
    AnmObjRec& o = AnmObjBuf_4_[w->object];
    if (s->hit) {
        // Piercing: a hit only pulls it back and quickens its animation.
        s->hit = 0;
        s->y -= host32(rec, 32);
        o.interval = host16(rec, 48);
    } else {
        // Set again every frame without a hit, so the quicker animation lasts only as long as the
        // hits do.
        o.interval = host16(rec, 46);
    }
    s->vy = std::min(s->vy + host32(rec, 12), host32(rec, 16));
    // After the set number of frames the shot drifts sideways, towards -x for phase 2 and +x
    // otherwise. From 0 with step 2 and limit 5, vx runs 2, 4, 5 or -2, -4, -5.
    if (++w->age > host16(rec, 52)) {
        const std::int32_t most = host32(rec, 28);
        const std::int32_t step = host32(rec, 24);
        s->vx = w->phase == 2 ? std::max(s->vx - step, -most) : std::min(s->vx + step, most);
    }
    move(s);
    drawBound(s, w);
    return 0;
}

// --- Ship 4: the hit area follows the animation -------------------------------------------
namespace {
constexpr std::size_t kJk3Size = 36;
Place jk3Base(const std::uint8_t* rec, int phase) {
    const std::size_t k = 2 * std::size_t(phase == 2);
    return {host16(rec, 28 + k), host16(rec, 32 + k), host16(rec, 24 + k)};
}
bool loadRect(ShotWork* s, const Jk3Work* w) {
    // Each list entry is an address, so the rectangle is reached through rectNo times 4 bytes.
    const std::uint8_t* r = w->rects ? DataImageAddressAt(4, w->rects + 4 * std::size_t(w->rectNo)) : nullptr;
    return SetEx_ShotHitArea_4_(s, r);
}
}  // namespace

int NewSubShot_Jiki3_4_(int player) {
    PlayerRec* p = owner(player);
    const int sub = subPower(p);
    const int phases = row(kPhases345, sub);
    // Room is needed for as many shots as there are phases, not for the volley's own count.
    if (row(kMost4, sub) < p->LiveSub + phases) return 0;
    const std::uint8_t* rec = subRecord(4, sub, kJk3Size);
    const std::uint8_t* pictures = rec ? Pictures(rec, 1) : nullptr;
    const int rects = rec ? host16(rec, 18) : 0;
    // For this ship the address at 4 leads to a list of rectangles, not to one. All its entries
    // are checked here, and at least one, so the frame routine can step through it freely.
    const std::uint8_t* list =
        rec ? Address(rec + 4, 4 * std::size_t(std::max(rects, 1)), "rectangle list outside the image") : nullptr;
    if (!pictures || !list) return 0;
    const Spread sp{14, 8, 3, true, -20};
    return volley(p, player, row(kVolley, sub), phases, sp, -1, 558, jk3Base, rec, [&](const Place& pl, int) {
        ShotWork* s = takeSub(p, player);
        if (!s) return false;
        Jk3Work* w = work<Jk3Work>(s);
        w->pattern = pictures;
        w->rects = list;
        w->rectCount = std::int16_t(rects);
        w->rectNo = 0;
        if (!loadRect(s, w)) s->rect[2] = -1;
        at(s, p, pl);
        s->power = host32(rec, 8);
        s->speed = host32(rec, 12);
        s->score = host16(rec, 20);
        // Plays once instead of looping, which lets the rectangle number only go up.
        startAnm(s, kShotAnm4Once, host16(rec, 22), host16(rec, 16));
        Velocity(s);
        s->pattern = pictures;
        s->func = Jiki3SubShotFunc_4_;
        return true;
    });
}

int Jiki3SubShotFunc_4_(ShotWork* s) {
    if (s->hit || iy(s) > 320) return 1;
    Jk3Work* w = work<Jk3Work>(s);
    const std::uint8_t* frame = CalcAnmShot_4_(w->pattern, &w->anm);
    // Steps the rectangle up to the frame shown and stops at the last one: with four rectangles
    // and six frames, frames 4 and 5 keep rectangle 3.
    while (w->rectNo < w->rectCount - 1 && w->rectNo != w->anm.current) {
        ++w->rectNo;
        loadRect(s, w);
    }
    move(s);
    if (frame) DrawShotPiece_4_(frame, ix(s), iy(s));
    return 0;
}

// --- Ship 6: bolts that burst -------------------------------------------------------------
namespace {
constexpr std::size_t kJk5Size = 60;
Place jk5Base(const std::uint8_t* rec, int phase) {
    return {tableValue(rec, 48, phase - 1), tableValue(rec, 52, phase - 1), tableValue(rec, 56, phase - 1)};
}
}  // namespace

int NewSubShot_Jiki5_4_(int player) {
    PlayerRec* p = owner(player);
    const int sub = subPower(p);
    if (row(kMost6, sub) < p->LiveSub + 2) return 0;
    const std::uint8_t* rec = subRecord(6, sub, kJk5Size);
    const std::uint8_t* pictures = rec ? Pictures(rec, 1) : nullptr;
    if (!pictures) return 0;
    const Spread sp{16, 0, 1, true, kPhaseY};
    // With at most four phases, the place tables are read only at their first four values.
    return volley(p, player, row(kVolley, sub), std::min(row(kPhases16, sub), 4), sp, -1, 562, jk5Base, rec,
                  [&](const Place& pl, int) {
                      ShotWork* s = takeSub(p, player);
                      if (!s) return false;
                      s->rect[2] = -1;  // not hittable until it flies
                      at(s, p, pl);
                      s->power = host32(rec, 12);
                      s->speed = host32(rec, 20);
                      s->score = host16(rec, 36);
                      Velocity(s);
                      Jk5Work* w = work<Jk5Work>(s);
                      startAnm(s, kShotAnm4Loop, 5, host16(rec, 34));
                      w->rec = rec;
                      w->pattern = pictures;
                      w->state = 1;
                      w->age = 0;
                      s->pattern = pictures;
                      s->func = Jiki5SubShotFunc_4_;
                      return true;
                  });
}

int Jiki5SubShotFunc_4_(ShotWork* s) {
    Jk5Work* w = work<Jk5Work>(s);
    const std::uint8_t* rec = w->rec;
    switch (w->state) {
        case 1: {
            const std::uint8_t* frame = CalcAnmShot_4_(w->pattern, &w->anm);
            // The launch ends at frame 2. Only now does the bolt get its rectangle, and the loop
            // start moves up so that the launch frames do not come back.
            if (w->anm.current >= 2) {
                w->state = 2;
                w->anm.loopStart = 2;
                if (!SetEx_ShotHitArea_4_(s, DataImageAddressAt(4, rec + 4))) s->rect[2] = -1;
            }
            // Clears the flag through the whole launch, so that a hit noted then cannot burst the
            // bolt on its first frame of flight.
            s->hit = 0;
            if (frame) DrawShotPiece_4_(frame, ix(s), iy(s));
            return 0;
        }
        case 2: {
            if (iy(s) > 320) return 1;
            // After its set time the bolt brakes towards a lowest speed; until then it keeps the
            // velocity from its creation.
            if (++w->age > host16(rec, 32)) {
                s->speed = std::max(s->speed - host32(rec, 28), host32(rec, 24));
                Velocity(s);
            }
            // A hit turns the bolt into its burst in place of freeing it: vx goes to 0, vy comes
            // from the record and y moves by 16 pixels. This comes after the braking above, whose
            // Velocity call would otherwise overwrite the new vy.
            if (s->hit) {
                const std::int32_t burst = host32(rec, 40);
                w->state = 3;
                s->vx = 0;
                s->y += 16 << 16;
                w->counter = host16(rec, 44);
                s->vy = burst;
                s->power = host32(rec, 16);
                // The burst no longer counts against the limit, so the player can fire again while
                // it lasts.
                --owner(s->player)->LiveSub;
                // The shift by 12 turns 16.16 into sixteenths: 65536 becomes 16.
                Jiki5SubHitMark_4_(ix(s), iy(s), host16(rec, 46), burst >> 12);
                // The burst has a rectangle of its own, at the address in 8.
                if (!SetEx_ShotHitArea_4_(s, DataImageAddressAt(4, rec + 8))) s->rect[2] = -1;
                return 0;
            }
            const std::uint8_t* frame = CalcAnmShot_4_(w->pattern, &w->anm);
            move(s);
            if (frame) DrawShotPiece_4_(frame, ix(s), iy(s));
            return 0;
        }
        default:
            // The burst moves in y only, draws nothing here and ignores further hits. A counter of
            // 3 ends it on the third call.
            s->y += s->vy;
            if (--w->counter > 0) return 0;
            // Makes up for the count taken off at the hit, as freeing the record lowers it once
            // more.
            ++owner(s->player)->LiveSub;
            return 1;
    }
}

// The order has to follow the ships: entry 0 serves ship 1 and entry 5 ship 6.
const SubShotCreator_4_ NewSubShotFncTbl_4_[6] = {NewSubShot_Jiki0_4_, NewSubShot_Jiki1_4_, NewSubShot_Jiki2_4_,
                                                  NewSubShot_Jiki3_4_, NewSubShot_Jiki4_4_, NewSubShot_Jiki5_4_};
