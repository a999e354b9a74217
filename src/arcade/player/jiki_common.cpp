/*
 * Does the work that ship bodies of different copies share: roll stepping, key movement, run-in,
 * per-life reset, the damage wobble and the last drawing step. What differs comes in as arguments:
 * step sizes, limits, a record pointer or a table of sprite functions. Lasting state is in the
 * player record and the EncountPosi entries. DamageSwing has to run before a picture is chosen by
 * roll, and DrawBodyExtras after it.
 */
#include "arcade/player/jiki_common.h"

#include "app/rules/bombs.h"
#include "arcade/actv.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/dispatch.h"
#include "arcade/game_state.h"
#include "arcade/now_frame.h"
#include "arcade/player/ship_rec.h"
#include "arcade/subanm/subanm_spawn.h"
#include "save/step_data.h"

namespace jiki_detail {

namespace {

constexpr std::uint16_t kPauseSteer = 10;
constexpr int kModeByte = 97;  // stepData 97 + n: player n's mode byte
constexpr std::uint8_t kModeNoWarpSink = 4;
constexpr std::int16_t kWarpHold = 96;
constexpr std::uint8_t kZoomBody = 64;
constexpr std::uint8_t kZoomEscort = 80;
constexpr int kMarkFrames = 13;
constexpr int kMarkOpus = 13;  // the upgrade bit that shows player 1's mark
constexpr std::uint8_t kModeDamage = 6;

}  // namespace

// Steering against the bank uses big, along it small. The limit is tested before the step, so the
// roll may pass it: with small 12 and limit 40 it goes 36, 48 and then holds.
std::int16_t StepRoll(std::int16_t roll, int sign, const RollSteps& s) {
    int r = roll;
    if (sign > 0) {
        if (r < 0)
            r += s.big;
        else if (r < s.limit)
            r += s.small;
    } else if (sign < 0) {
        if (r > 0)
            r -= s.big;
        else if (r > -s.limit)
            r -= s.small;
    } else if (s.crosses) {
        if (r > 0)
            r -= s.back;
        else if (r < 0)
            r += s.back;
    } else {
        r = Level(roll, s.back);
    }
    return std::int16_t(r);
}

int DirectionSign(int dir) {
    switch (dir) {
        case 0:
        case 1:
        case 7:
            return 1;
        case 3:
        case 4:
        case 5:
            return -1;
        // Directions 2 and 6, straight along y, end here with the values outside 0 to 7; a sign of
        // 0 makes StepRoll bring the roll back towards level.
        default:
            return 0;
    }
}

void SteerRoll(PlayerRec* p, int dir, const RollSteps& s) {
    if (!p || NowPause > kPauseSteer || (p->JikiFlags & kJikiFrozen)) return;
    p->Roll = StepRoll(p->Roll, DirectionSign(dir), s);
}

std::int16_t Level(std::int16_t roll, int step) {
    if (roll > 0) return std::int16_t(roll > step ? roll - step : 0);
    if (roll < 0) return std::int16_t(roll < -step ? roll + step : 0);
    return 0;
}

// e holds x, the current y, the target y and the warp step. Without the warp, y rises by 2 and
// stops at the target: 95 with a target of 96 ends at 96 and returns true. During the warp the
// result stays false; unless the mode byte is 4, the ship reaches its target and then sinks by 1 a
// call to 96.
bool RunIn(PlayerRec* p, int n) {
    std::int16_t* e = EncountPosi[n];
    bool arrived = false;
    if (GetStg6Warp()) {
        if (e[3] == 0) {
            if (e[1] < e[2]) e[1] = std::int16_t(e[1] + 2 > e[2] ? e[2] : e[1] + 2);
            if (e[1] >= e[2] && stepData[kModeByte + n] != kModeNoWarpSink) {
                e[2] = kWarpHold;
                e[3] = 1;
            }
        } else if (e[1] > e[2]) {
            --e[1];
        }
    } else {
        if (e[1] < e[2]) e[1] = std::int16_t(e[1] + 2 > e[2] ? e[2] : e[1] + 2);
        arrived = e[1] >= e[2];
    }
    p->PosX = WithWhole(0, e[0]);
    p->PosY = WithWhole(0, e[1]);
    return arrived;
}

int MoveByKeys(PlayerRec* p) {
    switch (p->KeyNow & 0xF0) {
        case 0x10: p->PosX -= p->SpeedH; return -1;
        case 0x20: p->PosX += p->SpeedH; return 1;
        case 0x40: p->PosY -= p->SpeedV; return 0;
        case 0x80: p->PosY += p->SpeedV; return 0;
        case 0x50: p->PosX -= p->SpeedDiagH, p->PosY -= p->SpeedDiagV; return -1;
        case 0x60: p->PosX += p->SpeedDiagH, p->PosY -= p->SpeedDiagV; return 1;
        case 0x90: p->PosX -= p->SpeedDiagH, p->PosY += p->SpeedDiagV; return -1;
        case 0xA0: p->PosX += p->SpeedDiagH, p->PosY += p->SpeedDiagV; return 1;
        default: return 0;
    }
}

void ClampWhole(PlayerRec* p, int xMin, int xMax, int yMin, int yMax) {
    const int x = Whole(p->PosX), y = Whole(p->PosY);
    if (x < xMin) p->PosX = WithWhole(p->PosX, xMin);
    if (x > xMax) p->PosX = WithWhole(p->PosX, xMax);
    if (y < yMin) p->PosY = WithWhole(p->PosY, yMin);
    if (y > yMax) p->PosY = WithWhole(p->PosY, yMax);
}

void NormalizeLife(PlayerRec* p, const std::uint8_t* rec) {
    if (rec) {
        p->SpeedH = ShipWord32(rec, 0);
        p->SpeedV = ShipWord32(rec, 4);
        // The record holds the vertical diagonal speed before the horizontal one, the reverse of
        // the two straight speeds.
        p->SpeedDiagV = ShipWord32(rec, 8);
        p->SpeedDiagH = ShipWord32(rec, 12);
    }
    p->Roll = 0;
    p->RollPtn = 0;
    p->ShotTimer = p->MainShotWait = p->SubShotWait = p->BombWait = 0;
    p->ChargeHold = p->ChargeHold2 = p->ChargeHold3 = 0;
    p->RollLock = 0;
    p->JikiState = kJikiFlying;
}

void DamageSwing(PlayerRec* p) {
    if (p->DamageWobble <= 0) return;
    const int v = p->DamageWobble;
    // A triangle wave over 16 counts: 0 gives -28, 4 gives 0, 8 gives 28 and 12 gives 0 again, so
    // a start at 60 begins level. It stays below 31, where pose and bankPose turn to the full
    // bank.
    p->Roll = std::int16_t((v & 8) ? 84 - (v & 15) * 7 : (v & 15) * 7 - 28);
    if ((v & 5) == 0) NewDamage_2_(p);
    if (--p->DamageWobble == 0) p->Roll = 0;
}

void DrawBodyExtras(const BodyOps& ops, PlayerRec* p, bool blinkOff, const std::uint8_t* objects) {
    const std::int16_t body = std::int16_t(p->BodySprite), mark = std::int16_t(p->MarkSprite);
    const std::int16_t x = Whole(p->PosX), y = Whole(p->PosY);
    if (p->Escort) {
        ops.zoom(body, kZoomEscort, kZoomEscort);
        ops.disp(body);
        if (NowFrame7) {
            ops.type(body, kAnmHitFlash, kAnmHitFlash);
            ops.hitMark(x, std::int16_t(y + 10));
        }
    } else {
        ops.zoom(body, kZoomBody, kZoomBody);
        if (blinkOff)
            ops.undisp(body);
        else
            ops.disp(body);
    }
    const std::uint8_t* pic = nullptr;
    // Each mark picture lasts two ticks of SystemTimer: at 30 the step is 15 % 13 = 2, which is
    // picture 664 for copy 2.
    if (p == Player1 && objects && fOpusFast(kMarkOpus))
        pic = ShipPattern(ops.copy, objects, ops.markFirst + int((SystemTimer / 2) % kMarkFrames));
    if (pic) {
        ops.set(mark, x, y, pic);
        ops.disp(mark);
    } else {
        ops.undisp(mark);
    }
    if (p == Player1 && NowFrame7 && stepData[kModeByte] == kModeDamage) NewDamage_2_(p);
    ops.place(body, x, y);
}

}  // namespace jiki_detail
