/*
 * Moves, tilts, animates and draws a copy-3 ship. MoveJiki and JikiEncount change the position and
 * Roll and derive RollPtn from it; RollPtn then picks the picture. DispJiki runs the wobble, steps
 * the animation through JkAnmCnt and copies picture and position to the body's animation object.
 * The end of an animation also drives NowStatus, so a ship that is not drawn does not leave or
 * finish its charge. DispJkInit must give the ship its objects first, and the frame counters here
 * are shared by the drawing and the status steps.
 */
#include "arcade/player/jiki.h"

#include <cstdlib>

#include "arcade/actv.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/directory.h"
#include "arcade/game/frame_trace.h"
#include "arcade/game_state.h"
#include "arcade/gamedata.h"
#include "arcade/hit/hit.h"
#include "arcade/now_frame.h"
#include "arcade/phoneptr.h"
#include "arcade/player/charge.h"
#include "arcade/player/jiki_common.h"
#include "arcade/player/ship_rec.h"
#include "arcade/seq/sequence_awake.h"
#include "arcade/subanm/subanm_spawn.h"
#include "save/step_data.h"

using namespace jiki_detail;

namespace {

constexpr RollSteps kSteer1{6, 4, 3, 52, true};
constexpr RollSteps kSteer2{18, 12, 9, 52, true};
constexpr RollSteps kMove{6, 4, 3, 51, true};
constexpr std::uint16_t kPauseMove = 10;
constexpr int kShip6 = 6;

// Ship record fields.
constexpr std::size_t kRecPoses = 64;
constexpr std::size_t kRecLeaving = 68;
constexpr std::size_t kRecPatternBase = 110;
constexpr std::size_t kRecPoseFrames = 112;
constexpr std::size_t kRecPoseTime = 114;
constexpr std::size_t kRecLeaveFrames = 116;
constexpr std::size_t kRecLeaveTime = 118;
constexpr std::size_t kRecReleasedFrames = 120;
constexpr std::size_t kRecReleasedTime = 122;
constexpr std::size_t kRecChargingFrames = 124;
constexpr std::size_t kRecChargingTime = 126;
constexpr std::size_t kRecOptionsFrames = 128;
constexpr std::size_t kRecOptionsTime = 134;
constexpr std::size_t kRecLimits = 140;  // x min, x max, y min, y max
constexpr std::size_t kRecChargingList = 168;
constexpr std::size_t kRecReleasedList = 180;
constexpr std::size_t kRecOptionsList = 204;

constexpr std::uint8_t kBodyLevel = 100;
constexpr std::uint8_t kMarkLevel = 101;
constexpr std::uint8_t kZoomBody = 64;
constexpr std::uint8_t kZoomEscort = 80;
constexpr std::uint8_t kFlashPalette = 16;
constexpr int kLeavingBoostFrame = 6;
constexpr int kRunOutTop = 384;
constexpr int kRunOutTopShip4 = 432;
constexpr int kSmokeEntry = 79;  // SysGraph entry of the stage-6 smoke script
constexpr int kSmokeKind = 2;
constexpr std::uint8_t kModeSmoke = 6;

// The wobble's bank patterns, one per step.
constexpr std::uint16_t kWobble[12] = {3, 0x102, 0x101, 0x100, 0x101, 0x102, 3, 0x202, 0x201, 0x200, 0x201, 0x202};

// Current animation frame and the calls spent on it, per player. JkAnmCntClr must reset them when
// a status with another picture list begins, or the old frame number would index the new list.
std::int16_t g_anmFrame[kPlayers];
std::int16_t g_anmWait[kPlayers];

// There is no range check here, so the record must be an element of Player.
int indexOf(const PlayerRec* p) {
    return int(p - Player);
}

// Gives null for a number outside the buffer, so callers need to test just the pointer.
AnmObjRec3* object(std::uint16_t n) {
    return n < kAnmObjs ? &AnmObjBuf[n] : nullptr;
}

void show(std::uint16_t n, bool on) {
    if (AnmObjRec3* o = object(n)) o->flags = std::uint16_t(on ? o->flags & ~kAnmHidden : o->flags | kAnmHidden);
}

// The ship-6 list of the charge level (1..3) at `at`, or null.
const std::uint8_t* levelList(const PlayerRec* p, std::size_t at) {
    // The three list addresses lie 4 bytes apart: level 2 of the list at 168 is read at 172.
    if (p->ChargeLevel < 1 || p->ChargeLevel > 3) return nullptr;
    return ShipAddress(3, p->ShipData, at + 4 * std::size_t(p->ChargeLevel - 1));
}

// Frames and frame time of the body animation in the current status.
void animationWords(const PlayerRec* p, int& frames, int& time) {
    const std::uint8_t* r = p->ShipData;
    // The pose animation is the default. The order of the tests decides when several status bits
    // are set, with leaving first; bodyPicture follows the same order, so counts and pictures
    // belong together.
    std::size_t f = kRecPoseFrames, t = kRecPoseTime;
    if (p->NowStatus & kStatusLeaving) {
        f = kRecLeaveFrames, t = kRecLeaveTime;
    } else if (p->NowStatus & kStatusCharging6) {
        f = kRecChargingFrames, t = kRecChargingTime;
    } else if (p->NowStatus & kStatusReleased) {
        f = kRecReleasedFrames, t = kRecReleasedTime;
    } else if ((p->NowStatus & kStatusOptions) && p->Ship == kShip6 && p->ChargeLevel >= 1 && p->ChargeLevel <= 3) {
        // Level 3 reads its frame count at 132 and its frame time at 138.
        f = kRecOptionsFrames + 2 * std::size_t(p->ChargeLevel - 1);
        t = kRecOptionsTime + 2 * std::size_t(p->ChargeLevel - 1);
    }
    frames = ShipWord16(r, f);
    time = ShipWord16(r, t);
}

// The body's picture for this frame, or null.
const std::uint8_t* bodyPicture(const PlayerRec* p, int frame) {
    const std::uint8_t* r = p->ShipData;
    if (p->NowStatus & kStatusLeaving) return ShipPattern(3, ShipAddress(3, r, kRecLeaving), frame);
    if (p->Ship == kShip6) {
        if (p->NowStatus & kStatusCharging6) return ShipPattern(3, levelList(p, kRecChargingList), frame);
        if (p->NowStatus & kStatusReleased)
            return ShipPattern(3, levelList(p, kRecReleasedList),
                               DispJikiBody_GetPtn(p) * ShipWord16(r, kRecReleasedFrames) + frame);
        if (p->NowStatus & kStatusOptions) return ShipPattern(3, levelList(p, kRecOptionsList), frame);
    }
    // The list holds the frames of one tilt after those of another. With 4 frames a tilt, tilt 2
    // and frame 1 give entry 9.
    return ShipPattern(3, ShipAddress(3, r, kRecPoses), frame + ShipWord16(r, kRecPoseFrames) * DispJikiBody_GetPtn(p));
}

// Steps through kWobble on every second call while RollLock runs: a lock of 4 counts 3, 2, 1, 0
// and steps at 2 and 0. MoveJiki leaves Roll alone as long as the lock is above 0.
void wobble(PlayerRec* p) {
    if (p->RollLock <= 0) return;
    --p->RollLock;
    if (p->RollLock & 1) return;
    const std::uint16_t code = kWobble[p->WobblePhase % 12];
    p->Roll = GetDirLevToDirect(code);
    p->RollPtn = code;
    p->WobblePhase = std::uint8_t((p->WobblePhase + 1) % 12);
}

void stageSixSmoke(const PlayerRec* p) {
    if (!NowFrame31 || stepData[97] != kModeSmoke || !SysGraph) return;
    const std::uint8_t* at = SysGraph + 4 * kSmokeEntry;
    // The table entry must lie inside the data image before its 4-byte address is read.
    if (!DataImageHolds(3, at, 4)) return;
    PlaceActorAt(SequenceAwake(kSmokeKind, DataImageAddressAt(3, at)), std::int16_t(p->PosX >> 16),
                 std::int16_t(p->PosY >> 16));
}

}  // namespace

void JikiDirect1(int dir) {
    SteerRoll(Player1, dir, kSteer1);
}

void JikiDirect2(PlayerRec* p, int dir) {
    SteerRoll(p, dir, kSteer2);
}

int MoveJiki(PlayerRec* p) {
    if (NowPause > kPauseMove || (p->JikiFlags & kJikiFrozen)) return 0;
    const std::int32_t oldX = p->PosX, oldY = p->PosY;
    const int sign = MoveByKeys(p);
    const std::int16_t roll = StepRoll(p->Roll, sign, kMove);
    if (const std::uint8_t* r = p->ShipData)
        ClampWhole(p, ShipWord16(r, kRecLimits), ShipWord16(r, kRecLimits + 2), ShipWord16(r, kRecLimits + 4),
                   ShipWord16(r, kRecLimits + 6));
    // During a wobble the steered roll is thrown away, so the two do not pull against each other.
    if (p->RollLock <= 0) p->Roll = roll;
    p->RollPtn = GetDirectToDirLev(p->Roll);
    // Compared after the clamp: a ship pushed against its limit has not moved and adds nothing to
    // the position history.
    const bool moved = p->PosX != oldX || p->PosY != oldY;
    if (moved) PlayerPosHstRegist(p);
    return moved ? 1 : 0;
}

// The low byte is the tilt level, 0 the steepest and 3 level flight; the high byte is the side. A
// roll of 30 gives 0x101, -50 gives 0x200, and 5 gives plain 3 without a side.
std::uint16_t GetDirectToDirLev(std::int16_t roll) {
    const int a = std::abs(int(roll));
    const int level = a >= 42 ? 0 : a >= 24 ? 1 : a >= 12 ? 2 : 3;
    if (level == 3) return 3;
    return std::uint16_t((roll > 0 ? 0x100 : 0x200) + level);
}

// Returns the smallest roll of the level, so GetDirectToDirLev gives the same code back: 0x201
// becomes -24 and then 0x201 again. Level 3 becomes 0.
std::int16_t GetDirLevToDirect(std::uint16_t code) {
    static constexpr std::int16_t kRoll[3] = {42, 24, 12};
    const int level = code & 0xFF;
    const std::int16_t v = level < 3 ? kRoll[level] : 0;
    return std::int16_t((code & 0x200) ? -v : v);
}

// Lays the tilts out in one row around the level picture. With a base of 3, codes 0x200 to 0x202
// give 0 to 2, level gives 3, and 0x102, 0x101 and 0x100 give 4, 5 and 6.
int DispJikiBody_GetPtn(const PlayerRec* p) {
    const int base = p->ShipData ? ShipWord16(p->ShipData, kRecPatternBase) : 0;
    const int level = p->RollPtn & 0xFF;
    if (level >= 3) return base;
    return (p->RollPtn & 0x100) ? 2 * base - level : level;
}

// The result is the place in kWobble that holds the present tilt, so a wobble started there
// continues without a jump. 0x101 gives 2 and 0x201 gives 8, the steps on which the tilt still
// grows.
int DutchRollDirInit(const PlayerRec* p) {
    switch (p->RollPtn) {
        case 0x100: return 3;
        case 0x101: return 2;
        case 0x102: return 1;
        case 0x200: return 9;
        case 0x201: return 8;
        case 0x202: return 7;
        default: return 0;
    }
}

// Before the stage ends this flies the ship in; after it, out over the top. The result is true
// once the ship has arrived or reached the top.
bool JikiEncount(PlayerRec* p) {
    const int n = indexOf(p);
    if (!StageEnd) {
        const bool arrived = RunIn(p, n);
        p->RollPtn = GetDirectToDirLev(p->Roll);
        PlayerPosHstRegist(p);
        return arrived;
    }
    const int top = p->Ship == 4 ? kRunOutTopShip4 : kRunOutTop;
    p->Roll = Level(p->Roll, 3);
    p->RollPtn = GetDirectToDirLev(p->Roll);
    const bool level = p->Roll == 0;
    // The ship must fly level before the leaving animation begins. The status test lets this
    // happen once; otherwise the animation would restart on each call.
    if (level && !(p->NowStatus & (kStatusLeaving | kStatusLeft))) {
        AddNowStatus(p, kStatusLeaving);
        JkAnmCntClr(n);
    }
    // JkAnmCnt sets ExitBoost at frame 6 of the leaving animation; from then on the ship climbs 4
    // a call, not 2.
    const bool fast = p->ExitBoost && (level || (p->NowStatus & (kStatusLeaving | kStatusLeft)));
    int y = Whole(p->PosY) + (fast ? 4 : 2);
    // Stopping at the top makes the result exact: with a top of 384, a ship at 382 that climbs 4
    // ends at 384.
    if (y > top) y = top;
    p->PosY = WithWhole(p->PosY, y);
    return y >= top;
}

void JikiNormalize(int n) {
    PlayerRec* p = &Player[n];
    NormalizeLife(p, p->ShipData);
}

void DispJkInit(int n) {
    PlayerRec* p = &Player[n];
    const std::int16_t body = AnmObjAwake();
    const std::int16_t mark = AnmObjAwake();
    p->BodySprite = std::uint16_t(body);
    p->MarkSprite = std::uint16_t(mark);
    // Each object is set up only if its number lies in the buffer; a ship without one is not
    // drawn, as DispJiki returns early.
    if (AnmObjRec3* o = object(p->BodySprite)) {
        ObjSet(body, Whole(p->PosX), Whole(p->PosY), ShipPattern(3, ShipAddress(3, p->ShipData, kRecPoses), 0));
        o->level = kBodyLevel;
        if (p->ShipAnti) AnmObjAnti(body);
    }
    if (AnmObjRec3* o = object(p->MarkSprite)) {
        o->level = kMarkLevel;
        o->flags |= kAnmHidden;
        if (p->ShipAnti) AnmObjAnti(mark);
    }
    p->DispFlag = 1;
}

// Gives back the objects of body, mark and pods and the hit entry. Each number is reset after its
// release, so a second call frees nothing twice.
void DispJikiClean(int n) {
    PlayerRec* p = &Player[n];
    if (p->BodySprite != 0xFFFF) AnmObjInawake(std::int16_t(p->BodySprite));
    if (p->MarkSprite != 0xFFFF) AnmObjInawake(std::int16_t(p->MarkSprite));
    p->BodySprite = p->MarkSprite = 0xFFFF;
    // The pods go with the ship; the restart makes them again.
    for (OptSlot& o : p->Opt) {
        if (o.OptSprite != 0xFFFF) AnmObjInawake(std::int16_t(o.OptSprite));
        o.OptSprite = 0xFFFF;
    }
    if (p->HitOwner >= 0) HitInawake(p->HitOwner);
    p->HitOwner = -1;
}

void DispJikiAnmUnSet(int n) {
    FrameTrace("DispJikiAnmUnSet");
    if (n < 0 || n >= kPlayers) return;
    PlayerRec* p = &Player[n];
    // Forgets the numbers without giving the objects back, unlike DispJikiClean, and leaves
    // HitOwner as it is.
    p->BodySprite = p->MarkSprite = 0xFFFF;
    for (OptSlot& o : p->Opt) o.OptSprite = 0xFFFF;
}

void DispJiki(PlayerRec* p) {
    AnmObjRec3* body = object(p->BodySprite);
    if (!body) return;
    const int n = indexOf(p);
    // Runs before the display test, so the lock also counts down while the ship is hidden.
    wobble(p);
    if (!p->DispFlag && !p->Escort) {
        show(p->BodySprite, false);
        return;
    }
    show(p->BodySprite, true);
    if (p->JikiState == kJikiFlying && p->ShipData) {
        // Steps before the picture is chosen, because it may change the status as well as the
        // frame. If no picture is found, the object keeps its last one.
        JkAnmCnt(n);
        if (const std::uint8_t* pic = bodyPicture(p, g_anmFrame[n])) ObjSetNoCood(std::int16_t(p->BodySprite), pic);
    }
    const std::int16_t x = Whole(p->PosX), y = Whole(p->PosY);
    const std::uint8_t zoom = p->Escort ? kZoomEscort : kZoomBody;
    body->zoomX = body->zoomY = zoom;
    if (p->Escort && NowFrame7) {
        body->flags |= kAnmHitFlash;
        NewHitMarkPosi(x, std::int16_t(y + 10));
    }
    if (p == Player1) stageSixSmoke(p);
    show(p->MarkSprite, false);
    body->x = x;
    body->y = y;
}

void JkAnmCnt(int n) {
    PlayerRec* p = &Player[n];
    if (!p->ShipData) return;
    int frames, time;
    animationWords(p, frames, time);
    std::int16_t& frame = g_anmFrame[n];
    std::int16_t& wait = g_anmWait[n];
    if (AnmObjRec3* body = object(p->BodySprite)) {
        // Ships other than 6 flash while charging, and only on frame 0 of the animation.
        const bool flash = (p->NowStatus & kStatusCharging6) && p->Ship != kShip6 && frame == 0;
        body->palette = flash ? kFlashPalette : 0;
    }
    // A frame lasts `time` calls; with a time of 0 or 1 it changes on each call.
    if (++wait < time) return;
    wait = 0;
    ++frame;
    if ((p->NowStatus & kStatusLeaving) && frame == kLeavingBoostFrame) p->ExitBoost = 1;
    // Past this point the animation has run through once. Leaving then becomes left, and ship 6
    // goes on from charging to released or from its options status to attack over; other statuses
    // just loop.
    if (frame < frames) return;
    frame = 0;
    if (p->NowStatus & kStatusLeaving) {
        AddNowStatus(p, kStatusLeft);
    } else if (p->Ship == kShip6 && (p->NowStatus & kStatusCharging6)) {
        // This status makes JikiChargeKey call JikiChargeRelease, so ship 6 fires when its
        // charging animation is over.
        AddNowStatus(p, kStatusReleased);
        p->RollPtn = 3;
    } else if (p->Ship == kShip6 && (p->NowStatus & kStatusOptions)) {
        AddNowStatus(p, kStatusAttackOver);
        p->Roll = 0;
        p->RollPtn = 3;
    }
}

void JkAnmCntClr(int n) {
    g_anmFrame[n] = g_anmWait[n] = 0;
}

void JikiStateClear() {
    for (int n = 0; n < kPlayers; ++n) JkAnmCntClr(n);
}
