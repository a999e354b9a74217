/*
 * Flies and draws the copy 2 ships: keys and steering change position and roll, and a
 * once-per-frame pass over the players turns that state into sprites. The pass updates the charge
 * aura, lets a damage wobble replace the roll, picks the body picture from the roll and ends in
 * the shared code for blink and mark. Auras are data: one table row per plane drives a single
 * routine, reached through the player's ChargeFunc. Sprite indices live in the player record, with
 * 0xFFFF for none.
 */
#include "arcade/player/jiki_2.h"

#include <cstdlib>

#include "app/rules/bombs.h"
#include "app/sound/sound.h"
#include "arcade/actv.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/assert_log.h"
#include "arcade/game/frame_trace.h"
#include "arcade/game_state.h"
#include "arcade/gamedata.h"
#include "arcade/hit/hit.h"
#include "arcade/now_frame.h"
#include "arcade/player/jiki_common.h"
#include "arcade/player/ship_rec.h"
#include "arcade/subanm/subanm_spawn.h"
#include "save/step_data.h"

using namespace jiki_detail;

namespace {

constexpr RollSteps kSteer1{6, 4, 2, 40, false};
constexpr RollSteps kSteer2{18, 12, 6, 40, false};
constexpr std::uint16_t kPauseMove = 10;
constexpr int kXMin = 10, kXMax = 213, kYMin = 24, kYMax = 278;
constexpr int kRunOutTop = 383;

// Plane record fields.
constexpr std::size_t kRecBody = 16;
constexpr std::size_t kRecChargeDelay = 28;
constexpr std::size_t kRecAuraTime = 50;
constexpr std::size_t kRecAuraStart = 64;  // + 4 per level
// The start lists take offsets 64, 68 and 72, so the loop lists follow at 76, 80 and 84.
constexpr std::size_t kRecAuraLoop = 76;

constexpr std::uint8_t kChargePalette = 16;
constexpr int kMarkFirst = 662;  // the mark's frames in copy 2's object table

int g_phase = 2;  // the 5-step animation phase, -2..2; the first call shows -2

// wrapTo is startLast + 1 in each row, because the loop picture index is ChargeFrame - wrapTo and
// has to begin at 0. Rows without byLevel still index these arrays by level, so they repeat one
// value three times.
struct Aura {
    const char* where;
    bool byLevel;       // start and loop lists by level
    bool strictLevel;   // a level outside 1..3 is reported and draws nothing
    int startLast[3];   // last frame of the start list, by level
    int wrapFrom[3];    // the loop's frame that wraps ...
    int wrapTo[3];      // ... to this one, the loop's first
};

// The first row at level 1: frames 0 to 7 come from the start list, 8 to 10 from the loop list as
// pictures 0 to 2, and 11 is set back to 8.
constexpr Aura kAuras[6] = {
    {"jiki  Jiki0Charge_2_()", true, true, {7, 10, 8}, {11, 14, 12}, {8, 11, 9}},
    {"jiki  Jiki1Charge_2_()", false, false, {1, 1, 1}, {5, 5, 5}, {2, 2, 2}},
    {"jiki  Jiki2Charge_2_()", false, false, {5, 5, 5}, {9, 9, 9}, {6, 6, 6}},
    {"jiki  Jiki3Charge_2_()", true, true, {5, 5, 5}, {7, 7, 7}, {6, 6, 6}},
    {"jiki  Jiki4Charge_2_()", false, false, {2, 2, 2}, {6, 6, 6}, {3, 3, 3}},
    // Plane 6 reports under plane 1's routine name, as the logs have it.
    {"jiki  Jiki0Charge_2_()", true, true, {4, 4, 5}, {6, 6, 7}, {5, 5, 6}},
};

void aura(int n, const Aura& a) {
    PlayerRec* p = &Player[n];
    const std::uint8_t* r = p->ShipData2;
    if (!r) return;
    const bool legal = p->ChargeLevel >= 1 && p->ChargeLevel <= 3;
    const int l = legal ? p->ChargeLevel - 1 : 0;
    if (!legal && a.strictLevel) {
        AssertLog(1, a.where, "Illegal Charge Power", p->ChargeLevel);
    } else {
        const std::size_t list = a.byLevel ? 4 * std::size_t(l) : 0;
        const bool start = p->ChargeFrame <= a.startLast[l];
        const std::uint8_t* pic =
            start ? ShipPattern(2, ShipAddress(2, r, kRecAuraStart + list), p->ChargeFrame)
                  : ShipPattern(2, ShipAddress(2, r, kRecAuraLoop + list), p->ChargeFrame - a.wrapTo[l]);
        if (pic) ObjSet_2_(std::int16_t(p->ChargeSprite), Whole(p->PosX), Whole(p->PosY), pic);
    }
    // Counted after drawing, so frame 0 is seen too. With a time of 3 the wait goes 2, 1, 0 and
    // the frame advances on the third call.
    if (--p->ChargeFrameWait > 0) return;
    p->ChargeFrameWait = ShipWord16(r, kRecAuraTime);
    ++p->ChargeFrame;
    if ((legal || !a.strictLevel) && p->ChargeFrame >= a.wrapFrom[l]) p->ChargeFrame = std::int16_t(a.wrapTo[l]);
}

void freeSprite(std::uint16_t& n) {
    if (n != 0xFFFF) AnmObjInawake_2_(std::int16_t(n));
    n = 0xFFFF;
}

const BodyOps kOps2{2, ObjSet_2_, ObjDisp_2_, ObjUndisp_2_, AnmZoomSet_2_, AnmArrySet_2_, AnmTypeSet_2_,
                    NewHitMarkPosi_2_, kMarkFirst};

// Step 1: the charge aura of a living ship.
void chargeAura(int n, PlayerRec* p) {
    const bool alive = (p->PlayFlags & kPlayBody) && p->JikiState == kJikiFlying;
    if (!alive) {
        ObjUndisp_2_(std::int16_t(p->ChargeSprite));
        return;
    }
    if (p->JikiFlags & kJikiCharging_2_) {
        if (p->ChargeFunc) p->ChargeFunc(n);
        return;
    }
    // The aura runs out after the charge flag is gone: a count of 3 draws twice, hides the sprite
    // at 1 and ends at 0. The early return keeps a new charge from starting meanwhile.
    if (p->ChargeCount > 0) {
        if (p->ChargeCount == 1)
            ObjUndisp_2_(std::int16_t(p->ChargeSprite));
        else if (p->ChargeFunc)
            p->ChargeFunc(n);
        --p->ChargeCount;
        return;
    }
    if (!p->ShipData2 || p->ChargeHold < ShipWord16(p->ShipData2, kRecChargeDelay)) return;
    AnmPltSet_2_(std::int16_t(p->BodySprite), kChargePalette);
    p->JikiFlags |= kJikiCharging_2_;
    p->ChargeFrame = 0;
    const std::int32_t v = Whole(p->ChargeValue);
    // Tested from the highest step down, as a value that reaches ChargeStep3 passes the lower
    // tests too. With steps 10, 20 and 30 a value of 25 gives level 2.
    if (v >= p->ChargeStep3) {
        p->ChargeLevel = 3;
        Effect(12);
    } else if (v >= p->ChargeStep2) {
        p->ChargeLevel = 2;
        Effect(153);
    } else if (v >= p->ChargeStep1) {
        p->ChargeLevel = 1;
        Effect(154);
    } else {
        p->ChargeLevel = 0;
    }
    // Frame and wait have to be set before ChargeFunc, which reads the frame and already counts
    // the wait down once. The sprite is shown only after that call has had the chance to set its
    // picture.
    p->ChargeFrameWait = ShipWord16(p->ShipData2, kRecAuraTime);
    if (p->ChargeFunc) p->ChargeFunc(n);
    ObjDisp_2_(std::int16_t(p->ChargeSprite));
}

// The body pose by the bank: full -, slight -, level, slight +, full +.
int pose(std::int16_t roll) {
    // Rolls of 11 to 30 either way give the slight bank, 31 and up the full one. The results are
    // 24 apart, leaving room for the second animation picture at + 12: roll 20 gives 72 or 84.
    const int a = std::abs(int(roll));
    if (a >= 31) return roll > 0 ? 96 : 0;
    if (a < 11) return 48;
    return roll > 0 ? 72 : 24;
}

}  // namespace

const ChargeFuncPtr JikiChargeTbl_2_[6] = {Jiki0Charge_2_, Jiki1Charge_2_, Jiki2Charge_2_,
                                           Jiki3Charge_2_, Jiki4Charge_2_, Jiki5Charge_2_};

void JikiDirect1_2_(int dir) {
    SteerRoll(Player1, dir, kSteer1);
}

void JikiDirect2_2_(PlayerRec* p, int dir) {
    SteerRoll(p, dir, kSteer2);
}

int MoveJiki_2_(int n) {
    PlayerRec* p = &Player[n];
    if (NowPause > kPauseMove || (p->JikiFlags & kJikiFrozen)) return 0;
    const std::int32_t oldX = p->PosX, oldY = p->PosY;
    const int sign = MoveByKeys(p);
    const std::int16_t roll = StepRoll(p->Roll, sign, kSteer1);
    ClampWhole(p, kXMin, kXMax, kYMin, kYMax);
    // While RollLock runs the ship still moves, but its roll stays as it is.
    if (p->RollLock <= 0) p->Roll = roll;
    return (p->PosX != oldX || p->PosY != oldY) ? 1 : 0;
}

bool JikiEncount_2_(int n) {
    PlayerRec* p = &Player[n];
    if (!StageEnd) return RunIn(p, n);
    p->Roll = Level(p->Roll, 2);
    const int y = Whole(p->PosY) + 4;
    p->PosY = WithWhole(p->PosY, y);
    return y > kRunOutTop;
}

void JikiNormalize_2_(int n) {
    PlayerRec* p = &Player[n];
    NormalizeLife(p, p->ShipData2);
    // A flag left from the last life would make chargeAura go on with the old level instead of
    // starting a new charge.
    p->JikiFlags &= std::uint16_t(~kJikiCharging_2_);
    p->DamageWobble = 0;
}

void DispJikiInit_2_(int n) {
    PlayerRec* p = &Player[n];
    // The test is for 0xFFFF, so the record needs that value before the first call; index 0 counts
    // as a sprite in use.
    if (p->BodySprite != 0xFFFF) {
        AssertLog(1, "jiki  DispJikiInit_2_()", "AnmObj is already exist", p->BodySprite);
        freeSprite(p->BodySprite);
        freeSprite(p->ChargeSprite);
        freeSprite(p->MarkSprite);
    }
    const std::int16_t x = Whole(p->PosX), y = Whole(p->PosY);
    const std::int16_t body = AnmObjAwake_2_();
    ObjSet_2_(body, x, y, ShipPattern(2, ShipAddress(2, p->ShipData2, kRecBody), 0));
    AnmPrtSet_2_(body, std::uint8_t(PrtJiki_2_));
    const std::int16_t aura = AnmObjAwake_2_();
    AnmPrtSet_2_(aura, std::uint8_t(PrtJiki_2_ - 1));
    ObjUndisp_2_(aura);
    const std::int16_t mark = AnmObjAwake_2_();
    AnmPrtSet_2_(mark, std::uint8_t(PrtJiki_2_));
    ObjUndisp_2_(mark);
    p->BodySprite = std::uint16_t(body);
    p->ChargeSprite = std::uint16_t(aura);
    p->MarkSprite = std::uint16_t(mark);
}

void DispJikiClean_2_(PlayerRec* p) {
    FrameTrace("DispJikiClean_2_");
    freeSprite(p->BodySprite);
    freeSprite(p->ChargeSprite);
    freeSprite(p->MarkSprite);
    if (p->HitOwner >= 0) HitInawake(p->HitOwner);
    p->HitOwner = -1;
}

void DispJiki_2_() {
    // Stepped once per pass, so the ships share one phase: three frames (-2 to 0) show the first
    // picture and two (1 and 2) the second.
    g_phase = g_phase >= 2 ? -2 : g_phase + 1;
    for (int n = 0; n < kPlayers; ++n) {
        PlayerRec* p = &Player[n];
        if (p->Copy != 2 || p->BodySprite >= kAnmObjs) continue;
        chargeAura(n, p);
        if (!(p->PlayFlags & 0x38) || (p->JikiFlags & kJikiHidden)) {
            ObjUndisp_2_(std::int16_t(p->BodySprite));
            continue;
        }
        // Has to come before pose, as a running wobble replaces Roll. A hidden ship does not get
        // here, so its wobble count stands still.
        DamageSwing(p);
        const std::int16_t body = std::int16_t(p->BodySprite);
        if (p->JikiState == kJikiFlying && p->ShipData2) {
            const int index = pose(p->Roll) + (g_phase > 0 ? 12 : 0);
            if (const std::uint8_t* pic = ShipPattern(2, ShipAddress(2, p->ShipData2, kRecBody), index))
                ObjSet_2_(body, Whole(p->PosX), Whole(p->PosY), pic);
        }
        const bool blinkOff = p->Invincible > 0 && ((NowFrame2 + 1) & AnmObjBuf_2_[body].blinkPhase);
        DrawBodyExtras(kOps2, p, blinkOff, anm_tbl_2_);
    }
}

void Jiki0Charge_2_(int n) {
    aura(n, kAuras[0]);
}
void Jiki1Charge_2_(int n) {
    aura(n, kAuras[1]);
}
void Jiki2Charge_2_(int n) {
    aura(n, kAuras[2]);
}
void Jiki3Charge_2_(int n) {
    aura(n, kAuras[3]);
}
void Jiki4Charge_2_(int n) {
    aura(n, kAuras[4]);
}
void Jiki5Charge_2_(int n) {
    aura(n, kAuras[5]);
}

void Jiki2StateClear() {
    g_phase = 2;
}
