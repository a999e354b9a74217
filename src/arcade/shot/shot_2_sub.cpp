// The sub shots of copy 2's ships 1, 2, 3, 5 and 6: their creators and frame
// routines. Ship 4's are script actors (shot_2.cpp).
#include <algorithm>
#include <cstdlib>

#include "app/core/values.h"
#include "app/sound/sound.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/math.h"
#include "arcade/phoneptr.h"
#include "arcade/player/player.h"
#include "arcade/seq/seq.h"
#include "arcade/shot/shot.h"
#include "arcade/shot/shot_2.h"
#include "arcade/sprite/anm_part.h"
#include "arcade/subanm/subanm_copies.h"
#include "arcade/subanm/subanm_spawn.h"

using namespace shot2_detail;

namespace {

constexpr std::size_t kAnmRecSize = 20;  // data, reserved, frames, period, reserved, power

// Ship 1's missile record.
constexpr std::size_t kJk0Power = 8;
// Angles of 256 a turn. The first bounds how far one aim may turn the missile; the second is the
// aiming error beyond which it slows down instead of speeding up.
constexpr std::size_t kJk0MostTurn = 24;
constexpr std::size_t kJk0HardTurn = 26;
constexpr std::size_t kJk0Accel = 28;
constexpr std::size_t kJk0Top = 32;
constexpr std::size_t kJk0HardDecel = 36;
constexpr std::size_t kJk0Floor = 40;
constexpr std::size_t kJk0Launch = 44;
// Frames flown straight between two aims; the next field is how long the launch lasts before the
// first aim.
constexpr std::size_t kJk0AimEvery = 48;
constexpr std::size_t kJk0LaunchFrames = 50;
constexpr int kJk0Pictures = 5;

// Ship 2's records by sub power.
constexpr std::size_t kJk1RecSize = 22;

constexpr std::uint16_t kBombFlags = 0x2230;
constexpr std::uint16_t kBombHitFlags[2] = {0x2220, 0x2210};

std::int16_t shipX(const PlayerRec* p) {
    return std::int16_t(p->PosX >> 16);
}
std::int16_t shipY(const PlayerRec* p) {
    return std::int16_t(p->PosY >> 16);
}
void placeAt(ShotRec_2_* s, int x, int y) {
    s->x = std::int32_t(std::uint32_t(x) << 16);
    s->y = std::int32_t(std::uint32_t(y) << 16);
}
// The velocity set, the shot steps back once so that its first move puts it
// where it was made.
void launch(ShotRec_2_* s, PlayerRec* p, int player, ShotFunc_2_ func) {
    // Angle, speed and position must be set before this call. It also counts the shot as kind 1,
    // which ShotInawake_2_ takes off again, so a creator must not raise LiveSub itself.
    Velocity(s);
    s->x -= s->vx;
    s->y -= s->vy;
    s->player = std::int16_t(player);
    s->kind = 1;
    s->state = kShot2Flying;
    s->func = func;
    ++p->LiveSub;
}
void setRect(ShotRec_2_* s, const std::uint8_t* part) {
    // Without a picture the rectangle becomes empty rather than holding leftovers.
    if (!PartRect(part, s->rect)) std::fill(s->rect, s->rect + 4, std::int16_t(0));
}
ActvTask* searchTarget(std::int16_t* index) {
    const std::int32_t t = GetNewSearch_2_();
    // The index is stored even when it names no target, so the caller has to go by the returned
    // pointer.
    if (index) *index = std::int16_t(t);
    return t >= 0 && t < kSrchLstEntries ? SrchOldLstBuf[t] : nullptr;
}
int angleTo(const ActvTask* target, int x, int y) {
    // Works in whole pixels and gives 0 to 255, ready to be stored as a shot's angle.
    const SeqWork* w = SeqWorkOf(const_cast<ActvTask*>(target), 0);
    return GetTrueAngle(std::int16_t(w->x >> 16) - x, std::int16_t(w->y >> 16) - y) & 0xFF;
}
// The object, when the shot has one, follows it.
void follow(const ShotRec_2_* s) {
    if (s->object >= 0) AnmArrySet_2_(s->object, std::int16_t(s->x >> 16), std::int16_t(s->y >> 16));
}
void move(ShotRec_2_* s) {
    s->x += s->vx;
    s->y += s->vy;
    follow(s);
}
int release(int index) {
    ShotRec_2_& s = ShotBuf_2_[index];
    // The object goes back first, since freeing the record does not touch it. The result of 1 lets
    // a frame routine return this call directly.
    if (s.object >= 0) AnmObjInawake_2_(s.object);
    s.object = -1;
    ShotInawake_2_(index);
    return 1;
}

// An animation record's picture started on an object held by the shot.
bool animate(std::int16_t object, const std::uint8_t* rec, std::uint16_t flags, int x, int y) {
    const std::uint8_t* data = Address(rec, kAnmPartSize, "sub-shot animation outside the image");
    // The object is changed only after the picture address has passed, so a failure leaves it
    // showing what it showed before.
    if (!data) return false;
    AnmObjRec& o = AnmObjBuf_2_[object];
    o.data = data;
    o.x = std::int16_t(x);
    o.y = std::int16_t(y);
    o.state = kAnmHeldAnimating;
    o.flags = flags;
    o.patternCount = Half(rec, 10);
    o.interval = Half(rec, 12);
    o.frameCount = o.interval;
    o.pattern = 0;
    return true;
}

// The record of table `table` at the player's level, checked.
const std::uint8_t* levelRecord(const std::uint8_t* table, int level) {
    // The table holds one 4-byte address per power level, so level 2 reads bytes 8 to 11.
    return table ? Address(table + 4 * std::size_t(level), kAnmRecSize, "sub-shot record outside the image") : nullptr;
}

// What ships 3 and 6 share: an accelerating shot drawn by an object.
struct Bolt {
    // These point at the table variables, not at the tables. The variables are still null when the
    // two constants below are built and are filled later by ShotManagerInit_2_.
    const std::uint8_t* const* flight;
    const std::uint8_t* const* hit;
    const std::int32_t* speeds;
    int speedCount;
    int every;
    std::int32_t top;
    int sound;
};
// With the start counter of 10 and 8 frames a step, a bomb changes speed on frames 10, 18, 26, 34
// and 42, going from half a pixel a frame to its top of six.
const Bolt kBomb3 = {&Jiki2SubShotTemp1_2_, &Jiki2SubShotTemp2_2_, Jiki2AcceleSpeedTbl_2_, 5, 8, 0x60000, 83};
// Here a step takes 4 frames, so the top of eight pixels a frame is reached on frame 30.
const Bolt kBolt6 = {&Jiki5SubShotTemp1_2_, &Jiki5SubShotTemp2_2_, Jiki5AcceleSpeedTbl_2_, 6, 4, 0x80000, 79};

ShotRec_2_* newBolt(const Bolt& b, PlayerRec* p, int player, int x, int y, ShotFunc_2_ func) {
    const int level = Level(p);
    const std::uint8_t* rec = levelRecord(*b.flight, level);
    if (!rec) return nullptr;
    ShotRec_2_* s = Awake();
    if (!s) return nullptr;
    const std::int16_t object = AnmObjAwake_2_();
    if (object < 0 || !animate(object, rec, kBombFlags, x, y)) {
        if (object >= 0) AnmObjInawake_2_(object);
        ShotInawake_2_(s->index);
        return nullptr;
    }
    Effect(b.sound);
    // The marker keeps ShotDraw_2_ off this shot; boltFrame draws it through its object.
    s->pattern = kShotByObject_2_;
    s->object = object;
    s->level = std::int16_t(level);
    s->power = Word(rec, 16);
    // The skill makes more shots of about two thirds the power each. The division rounds down, so
    // 10 becomes 7 and 100 becomes 67.
    if (Skilled()) s->power -= s->power / 3;
    placeAt(s, x, y);
    s->speed = 0x4000;
    s->angle = 0;
    s->counter = 10;
    s->step = 0;
    setRect(s, AnmObjBuf_2_[object].data);
    launch(s, p, player, func);
    return s;
}

// Three states follow each other: flying, the single hit frame that turns the bolt into its
// explosion, and the explosion until its counter runs out.
int boltFrame(const Bolt& b, int index) {
    ShotRec_2_* s = &ShotBuf_2_[index];
    switch (s->state) {
        case kShot2Flying:
            // Once the top speed is reached the counter is no longer touched. Only vy changes, as
            // angle 0 leaves no sideways speed.
            if (s->vy < b.top && --s->counter <= 0) {
                s->counter = std::int16_t(b.every);
                s->vy = b.speeds[std::min<int>(s->step, b.speedCount - 1)];
                if (s->step < b.speedCount - 1) ++s->step;
            }
            s->y += s->vy;
            follow(s);
            ShotAttributeSet_2_(s->object, 0);
            if (Outside(s, -16, 240, -16, 336)) return release(index);
            return 0;
        case kShot2Hit: {
            Effect(69);
            const std::uint8_t* rec = levelRecord(*b.hit, s->level);
            // The explosion has a power of its own, which replaces that of the flying bolt.
            if (rec) s->power = Word(rec, 16);
            // The place is given up at once, so the ship can fire again while the explosion is
            // still running.
            SubShotNoDec_2_(s->player);
            // Successive hits alternate between the two flag sets.
            const std::uint16_t flags = kBombHitFlags[BlinkPan_2_++ & 1];
            // The explosion lasts one run of its animation: 8 pictures of 2 frames give 16 frames.
            // If it cannot start, a counter of 1 ends the shot on the next frame.
            if (rec && animate(s->object, rec, flags, std::int16_t(s->x >> 16), std::int16_t(s->y >> 16)))
                s->counter = std::int16_t(Half(rec, 10) * Half(rec, 12));
            else
                s->counter = 1;
            // The collision pass marks hits only in states 0 and 3, so an explosion in state 2 is
            // not turned back into a hit.
            s->state = 2;
            return 0;
        }
        default:
            ShotAttributeSet_2_(s->object, 0);
            if (--s->counter > 0) return 0;
            // The hit already took this bomb off the count; the free takes
            // it off again, so the count goes back up first.
            ++Player[s->player & (kPlayers - 1)].LiveSub;
            return release(index);
    }
}

}  // namespace

// --- Ship 1: homing missiles ---------------------------------------------------------
int Jk0NewSubShot_2_(PlayerRec* p, int player) {
    const std::uint8_t* t = Jiki0SubShotTemp_2_;
    if (!t) return 0;
    // All five pictures are checked together, so every direction picked later lies in the image.
    const std::uint8_t* pictures = Address(t, kAnmPartSize * kJk0Pictures, "missile pictures outside the image");
    if (!pictures) return 0;
    ShotRec_2_* s = Awake();
    if (!s) return 0;
    Effect(78);
    const int level = Level(p);
    // The skill moves up one row, which is why there are five rows for four power levels. Power 2
    // without the skill is row 1, where phase 3 gives angle 224; power 4 with it is row 4 with
    // eight angles.
    const int row = std::clamp(level + (Skilled() ? 1 : 0), 0, 4);
    const int column = std::clamp(p->SubPhase - 1, 0, 7);
    s->pattern = pictures;
    s->level = std::int16_t(level);
    placeAt(s, shipX(p), shipY(p));
    s->angle = Jiki0SubShotAngle_2_[row][column];
    s->speed = Word(t, kJk0Launch);
    s->power = Word(t, kJk0Power + 4 * std::size_t(level));
    s->counter = Half(t, kJk0LaunchFrames);
    s->target = nullptr;
    setRect(s, pictures);
    launch(s, p, player, Jiki0SShotFnc_2_);
    return 1;
}

int Jiki0SShotFnc_2_(int index) {
    ShotRec_2_* s = &ShotBuf_2_[index];
    const std::uint8_t* t = Jiki0SubShotTemp_2_;
    const std::int16_t ix = std::int16_t(s->x >> 16);
    const std::int16_t iy = std::int16_t(s->y >> 16);
    switch (s->state) {
        case 0:
            // The launch ends in a dead stop facing +y. The missile then builds its speed up again
            // from 0 while it steers.
            if (--s->counter <= 0) {
                s->state = 2;
                s->angle = 0;
                s->speed = 0;
                s->vx = s->vy = 0;
            }
            break;
        // These missiles hold no animation object, so the record can be freed directly.
        case kShot2Hit:
            ShellErase_2_(1, ix, iy);
            ShotInawake_2_(index);
            Effect(69);
            return 1;
        case 2: {
            // Without the record there is nothing to steer by, so the missile keeps its velocity.
            if (!t) break;
            // A target is kept while the search list still has it at the remembered index.
            // Otherwise a new one is looked for, and `step` is updated along with it.
            if (!s->target || CheckSearch_2_(s->target, s->step) == kSeqNotListed) s->target = searchTarget(&s->step);
            const std::int32_t accel = Word(t, kJk0Accel);
            const std::int32_t top = Word(t, kJk0Top);
            // With nothing to chase it speeds up along its present angle and stays in this state,
            // so it searches again each frame.
            if (!s->target) {
                s->speed = std::min(s->speed + accel, top);
                Velocity(s);
                break;
            }
            const std::int16_t d = std::int16_t(angleTo(s->target, ix, iy) - s->angle);
            const int g = std::abs(int(d));
            // Far off its aim the missile brakes, but not below the floor speed, which lets it
            // turn in less space. Otherwise it speeds up to the top.
            if (g > Half(t, kJk0HardTurn))
                s->speed = std::max(s->speed - Word(t, kJk0HardDecel), Word(t, kJk0Floor));
            else
                s->speed = std::min(s->speed + accel, top);
            // The signed byte picks the shorter way round: from angle 10 to 210 the difference 200
            // becomes -56, so the missile turns back through 0.
            const int turn = std::int8_t(d & 0xFF);
            const int most = Half(t, kJk0MostTurn);
            s->angle = std::uint16_t((s->angle + (g > most ? (turn < 0 ? -most : most) : turn)) & 0xFF);
            const std::uint8_t* base = Address(t, kAnmPartSize * kJk0Pictures, "missile pictures outside the image");
            // Four pictures a quarter give 0 to 4, the five pictures checked above.
            if (base) s->pattern = base + kAnmPartSize * std::size_t(std::clamp(AnmAngleShot_2_(s, 4), 0, 4));
            Velocity(s);
            // State 3 now flies straight for this many frames before the next aim.
            s->counter = Half(t, kJk0AimEvery);
            s->state = 3;
            break;
        }
        default:
            if (--s->counter <= 0) s->state = 2;
            break;
    }
    move(s);
    ShotDraw_2_(s);
    // The margin is 8 pixels here, half that of the other ships' sub shots.
    if (!Outside(s, -8, 232, -8, 328)) return 0;
    return release(index);
}

// --- Ship 2: spread shots ----------------------------------------------------------------
int Jk1NewSubShot_2_(PlayerRec* p, int player) {
    if (!Jiki1SubShotTemp_2_) return 0;
    // The record goes by sub power, while the other pool sub shots go by the main power level.
    const int sub = std::clamp(int(fastNMS(p->SubPowerSlot)), 1, 4);
    const std::uint8_t* rec =
        Address(Jiki1SubShotTemp_2_ + 4 * std::size_t(sub - 1), kJk1RecSize, "spread record outside the image");
    const std::uint8_t* pictures = rec ? Address(rec + 4, kAnmPartSize, "spread pictures outside the image") : nullptr;
    if (!pictures) return 0;
    ShotRec_2_* s = Awake();
    if (!s) return 0;
    Effect(81);
    const int phase = p->SubPhase;
    int x = shipX(p);
    int y = shipY(p) - 6;
    // Phase 5 fires from the middle. Odd phases start on the left and even ones on the right,
    // closer in the more the ship rolls: at a roll of 12 the shifts are -10 and 8.
    if (phase != 5) {
        const int r = std::abs(int(p->Roll));
        const bool odd = phase & 1;
        x += r < 11 ? (odd ? -11 : 9) : r < 31 ? (odd ? -10 : 8) : (odd ? -8 : 6);
    }
    // Aimed from the side position, before the displacement that depends on the resulting picture
    // is added.
    if (const ActvTask* target = searchTarget(nullptr))
        s->angle = std::uint16_t(angleTo(target, x, y));
    else
        s->angle = Jiki1SubShotAngle_2_[std::clamp(phase, 1, 4) - 1];
    // Limited to 0 to 16, because the number also indexes the 17-entry displacement tables.
    const int picture = std::clamp(AnmAngleShot_2_(s, Half(rec, 0)), 0, 16);
    const std::uint8_t* pattern = pictures + kAnmPartSize * std::size_t(picture);
    s->pattern = DataImageHolds(2, pattern, kAnmPartSize) ? pattern : pictures;
    const std::int16_t* posiv = sub == 1 ? Jiki2SubShot1Posiv_2_ : Jiki2SubShot2Posiv_2_;
    const std::int16_t* posih = sub == 1 ? Jiki2SubShot1Posih_2_ : Jiki2SubShot2Posih_2_;
    // The displacement is mirrored along with the picture. At sub power 1 and 16 pictures a
    // quarter, angle 248 gives picture 2 with the x flip, so the shot moves by (-2, +8).
    x += s->flip[0] ? -posiv[picture] : posiv[picture];
    y += s->flip[1] ? -posih[picture] : posih[picture];
    placeAt(s, x, y);
    s->level = std::int16_t(sub - 1);
    s->power = Word(rec, 12);
    s->speed = Word(rec, 16);
    s->step = Half(rec, 20);
    setRect(s, s->pattern);
    launch(s, p, player, Jiki1SShotFnc_2_);
    return 1;
}

int Jiki1SShotFnc_2_(int index) {
    ShotRec_2_* s = &ShotBuf_2_[index];
    // With `step` at 0 a hit does not stop the shot, and it flies on until it leaves the field.
    if (s->state == kShot2Hit && s->step) {
        NewHitMarkPosi_2_(std::int16_t(s->x >> 16), std::int16_t(s->y >> 16));
        ShotInawake_2_(index);
        Effect(67);
        return 1;
    }
    move(s);
    ShotDraw_2_(s);
    if (!Outside(s, -16, 240, -16, 336)) return 0;
    return release(index);
}

// --- Ship 3: accelerating bombs -------------------------------------------------------------
int Jk2NewSubShot_2_(PlayerRec* p, int player) {
    if (!Jiki2Off_2_) return 0;
    int x = shipX(p) + Half(Jiki2Off_2_, 0);
    const int y = shipY(p) + Half(Jiki2Off_2_, 2);
    // Phase 0 is the lone last bomb of NewSubShot_2_ and stays in the middle; odd phases go left
    // and even ones right.
    if (Skilled() && p->SubPhase != 0) x += (p->SubPhase & 1) ? -10 : 8;
    // A 0 here ends the volley in NewSubShot_2_.
    return newBolt(kBomb3, p, player, x, y, Jiki2SShotFnc_2_) != nullptr;
}

int Jiki2SShotFnc_2_(int index) {
    return boltFrame(kBomb3, index);
}

// --- Ship 6: accelerating bolts ---------------------------------------------------------------
int Jk5NewSubShot_2_(PlayerRec* p, int player) {
    if (!Jiki5OffTbl_2_) return 0;
    int x = shipX(p), y = shipY(p);
    // With the skill four positions take turns. Without it there are two, odd counts reading the
    // first offset pair and even ones the second.
    if (Skilled()) {
        x += Jiki5SkillPosi_2_[p->SideCount & 3][0];
        y += Jiki5SkillPosi_2_[p->SideCount & 3][1];
    } else {
        const std::size_t pair = (p->SideCount & 1) ? 0 : 4;
        x += Half(Jiki5OffTbl_2_, pair);
        y += Half(Jiki5OffTbl_2_, pair + 2);
    }
    return newBolt(kBolt6, p, player, x, y, Jiki5SShotFnc_2_) != nullptr;
}

int Jiki5SShotFnc_2_(int index) {
    return boltFrame(kBolt6, index);
}

// --- Ship 5: side missiles ---------------------------------------------------------------------
namespace {

// In pixels a frame these are 2.5, 2 and 8, changed by an eighth each frame.
constexpr std::int32_t kJk4Launch = 0x28000;
constexpr std::int32_t kJk4Cruise = 0x20000;
constexpr std::int32_t kJk4Top = 0x80000;
constexpr std::int32_t kJk4Step = 0x2000;

void cruise(ShotRec_2_* s) {
    // The angle must be set first, since the velocity is worked out from it here.
    s->state = 3;
    s->speed = kJk4Cruise;
    Velocity(s);
}

}  // namespace

int Jk4NewSubShot_2_(PlayerRec* p, int player) {
    if (!Jiki4Off_2_) return 0;
    const int level = Level(p);
    const std::uint8_t* rec = levelRecord(Jiki4SubShotTemp1_2_, level);
    if (!rec) return 0;
    ShotRec_2_* s = Awake();
    if (!s) return 0;
    int x = shipX(p) + Half(Jiki4Off_2_, 0);
    int y = shipY(p) + Half(Jiki4Off_2_, 2);
    // Odd counts leave to the right and even ones to the left.
    const std::uint16_t angle = (p->SideCount & 1) ? 32 : 224;
    // Bit 1 selects the outer places. Over counts 1 to 4 the shots go right, outer left, outer
    // right and left, so each place is used once.
    if (Skilled() && (p->SideCount & 2)) {
        x += angle == 32 ? 8 : -8;
        y -= 5;
    }
    const std::int16_t object = AnmObjAwake_2_();
    if (object < 0 || !animate(object, rec, kBombFlags, x, y)) {
        if (object >= 0) AnmObjInawake_2_(object);
        ShotInawake_2_(s->index);
        return 0;
    }
    Effect(80);
    s->pattern = kShotByObject_2_;
    s->object = object;
    s->level = std::int16_t(level);
    s->power = Word(rec, 16);
    if (Skilled()) s->power -= s->power / 3;
    placeAt(s, x, y);
    s->speed = kJk4Launch;
    s->counter = 16;
    s->angle = angle;
    setRect(s, AnmObjBuf_2_[object].data);
    launch(s, p, player, Jiki4SShotFnc_2_);
    return 1;
}

int Jiki4SShotFnc_2_(int index) {
    ShotRec_2_* s = &ShotBuf_2_[index];
    switch (s->state) {
        case 0:
            // Sixteen frames of braking take the speed from 2.5 to half a pixel a frame.
            if (s->vy != 0) {
                s->speed = std::max(s->speed - kJk4Step, 0);
                Velocity(s);
            }
            if (--s->counter <= 0) {
                // After the sideways launch the missile turns almost straight ahead, leaning 3
                // steps back inwards: the right one takes 253 and the left one 3.
                s->angle = s->angle == 32 ? 253 : 3;
                cruise(s);
            }
            move(s);
            break;
        case kShot2Hit:
            // The missile flies on: a hit only slows it for a moment.
            s->y += 0x8000;
            // The counter tells which state was hit. It runs down only during the launch, so 0 or
            // less means cruising, and that starts again from its first speed; otherwise the
            // launch goes on.
            if (s->counter <= 0) cruise(s);
            else s->state = 0;
            follow(s);
            break;
        default:
            // The slight lean keeps vy a little below the speed, so it is the limit on the speed
            // itself that stops the growth.
            if (s->vy < kJk4Top) {
                s->speed = std::min(s->speed + kJk4Step, kJk4Top);
                Velocity(s);
            }
            move(s);
            break;
    }
    // The object is drawn in each state, the hit frame included, and before the test that may give
    // it back.
    ShotAttributeSet_2_(s->object, 0);
    if (!Outside(s, -16, 240, -16, 336)) return 0;
    return release(index);
}
