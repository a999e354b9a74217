/*
 * Steers and draws the copy 4 ships, whose body picture depends on NowStatus as well as on the
 * roll. Once per frame the drawing pass updates the hit effect, applies the damage wobble,
 * advances the body animation and then picks the picture; the animation comes first because it can
 * change the status the picture is chosen by. Frame counters are kept here per player, while the
 * effect pictures are one shared pointer that init fills in.
 */
#include "arcade/player/jiki_4.h"

#include <cstdlib>

#include "arcade/anmobj/anmobj.h"
#include "arcade/game_state.h"
#include "arcade/gamedata.h"
#include "arcade/hit/hit.h"
#include "arcade/now_frame.h"
#include "arcade/phoneptr.h"
#include "arcade/player/jiki_common.h"
#include "arcade/player/ship_rec.h"
#include "arcade/subanm/subanm_spawn.h"

using namespace jiki_detail;

namespace {

constexpr RollSteps kSteer1{3, 2, 1, 40, false};
constexpr RollSteps kSteer2{9, 6, 3, 40, false};
constexpr int kRunOutTop = 384;

// Ship record fields.
constexpr std::size_t kRecBody = 64;
// Five pairs of 16-bit words at 92, 96, 100, 104 and 108, the frame count first and the time 2
// bytes after it; status 8 comes before 7.
constexpr std::size_t kRecAnm = 92;  // frames and frame time: normal, 4, 5, 8, 7
constexpr std::size_t kRecList4 = 140;
constexpr std::size_t kRecList5 = 144;
// Levels count from 1, so the charging lists are at 148, 152 and 156 and the charged ones at 160,
// 164 and 168.
constexpr std::size_t kRecCharging = 144;  // + 4 per level
constexpr std::size_t kRecCharged = 156;

constexpr std::size_t kSeqEffectSet = 44;  // word 11 of the script header
constexpr int kMarkFirst = 714;
constexpr std::uint8_t kFlashPalette = 16;
constexpr int kWobbleFrames = 60;
constexpr int kSecondEffectFrames = 18;
constexpr int kSparkleEvery = 6;

// Statuses of copy 4.
constexpr std::uint16_t kAttack = 4, kAttackEnd = 5, kCharged = 7, kCharging = 8, kBombing = 2;

const std::uint8_t* g_effectSet = nullptr;
std::int16_t g_anmFrame[kPlayers];
std::int16_t g_anmWait[kPlayers];

const BodyOps kOps4{4, ObjSet_4_, ObjDisp_4_, ObjUndisp_4_, AnmZoomSet_4_, AnmArrySet_4_, AnmTypeSet_4_,
                    NewHitMarkPosi_4_, kMarkFirst};

void freeSprite(std::uint16_t& n) {
    if (n != 0xFFFF) AnmObjInawake_4_(std::int16_t(n));
    n = 0xFFFF;
}

std::uint16_t newHidden() {
    const std::int16_t n = AnmObjAwake_4_();
    AnmPrtSet_4_(n, std::uint8_t(PrtJiki_4_));
    ObjUndisp_4_(n);
    return std::uint16_t(n);
}

// Record word offset of the animation of the status.
std::size_t animationAt(std::uint16_t status) {
    switch (status) {
        case kAttack: return kRecAnm + 4;
        case kAttackEnd: return kRecAnm + 8;
        case kCharging: return kRecAnm + 12;
        case kCharged: return kRecAnm + 16;
        default: return kRecAnm;
    }
}

int bankPose(std::int16_t roll) {
    const int a = std::abs(int(roll));
    if (a >= 31) return roll > 0 ? 4 : 0;
    if (a >= 11) return roll > 0 ? 3 : 1;
    return 2;
}

const std::uint8_t* picture(const PlayerRec* p, int frame) {
    const std::uint8_t* r = p->ShipData4;
    // A level of 0 would land on another status's list, at 144 or 156. Outside 1 to 3 the result
    // is null instead, and the sprite keeps the picture it has.
    const bool level = p->ChargeLevel >= 1 && p->ChargeLevel <= 3;
    switch (p->NowStatus) {
        case kAttack: return ShipPattern(4, ShipAddress(4, r, kRecList4), frame);
        case kAttackEnd: return ShipPattern(4, ShipAddress(4, r, kRecList5), frame);
        case kCharging:
            return level ? ShipPattern(4, ShipAddress(4, r, kRecCharging + 4 * std::size_t(p->ChargeLevel)), frame)
                         : nullptr;
        case kCharged:
            return level ? ShipPattern(4, ShipAddress(4, r, kRecCharged + 4 * std::size_t(p->ChargeLevel)), frame)
                         : nullptr;
        default:
            // The list holds the frames of one bank after another: with 4 frames per bank, a roll
            // of 20 is pose 3 and its frame 1 is picture 13.
            return ShipPattern(4, ShipAddress(4, r, kRecBody), bankPose(p->Roll) * ShipWord16(r, kRecAnm) + frame);
    }
}

// The 60-frame hit effect over the ship while the wobble runs.
void hitEffect(PlayerRec* p) {
    if (p->DamageWobble <= 0) {
        ObjUndisp_4_(std::int16_t(p->EffSprite1));
        ObjUndisp_4_(std::int16_t(p->EffSprite2));
        return;
    }
    // Counts up from 0 as the wobble counts down from 60, so the wobble may not start above 60.
    // The first sprite shows pictures 0 to 14 for 4 frames each; the second shows 0 to 8 for 2
    // frames each and is hidden from 18 on.
    const int elapsed = kWobbleFrames - p->DamageWobble;
    const std::int16_t x = Whole(p->PosX), y = Whole(p->PosY);
    if (const std::uint8_t* pic = ShipPattern(4, g_effectSet, elapsed / 4)) {
        ObjSet_4_(std::int16_t(p->EffSprite1), x, y, pic);
        ObjDisp_4_(std::int16_t(p->EffSprite1));
    }
    const std::uint8_t* second = elapsed < kSecondEffectFrames ? ShipPattern(4, g_effectSet, elapsed / 2) : nullptr;
    if (second) {
        ObjSet_4_(std::int16_t(p->EffSprite2), x, y, second);
        ObjDisp_4_(std::int16_t(p->EffSprite2));
    } else {
        ObjUndisp_4_(std::int16_t(p->EffSprite2));
    }
}

}  // namespace

void JikiDirect1_4_(int dir) {
    SteerRoll(Player1, dir, kSteer1);
}

void JikiDirect2_4_(int dir) {
    SteerRoll(Player2, dir, kSteer2);
}

bool JikiEncount_4_(int n) {
    PlayerRec* p = &Player[n];
    if (!StageEnd) return RunIn(p, n);
    p->Roll = Level(p->Roll, 1);
    int y = Whole(p->PosY) + 4;
    // Stopped at 384, so further calls leave the ship there and go on returning true.
    if (y > kRunOutTop) y = kRunOutTop;
    p->PosY = WithWhole(p->PosY, y);
    return y >= kRunOutTop;
}

void JikiNormalize_4_(int n) {
    PlayerRec* p = &Player[n];
    NormalizeLife(p, p->ShipData4);
    // DamageSwing writes Roll while this is above 0, so a leftover wobble would undo the roll
    // reset of NormalizeLife.
    p->DamageWobble = 0;
}

void DispJikiInit_4_(int n) {
    PlayerRec* p = &Player[n];
    const std::int16_t body = AnmObjAwake_4_();
    ObjSet_4_(body, Whole(p->PosX), Whole(p->PosY), ShipPattern(4, ShipAddress(4, p->ShipData4, kRecBody), 0));
    AnmPrtSet_4_(body, std::uint8_t(PrtJiki_4_));
    p->BodySprite = std::uint16_t(body);
    p->EffSprite1 = newHidden();
    p->EffSprite2 = newHidden();
    p->MarkSprite = newHidden();
    g_effectSet = Sequence_Ptr_4_ ? DataImageAddressAt(4, Sequence_Ptr_4_ + kSeqEffectSet) : nullptr;
}

void DispJikiClean_4_(int n) {
    PlayerRec* p = &Player[n];
    freeSprite(p->BodySprite);
    freeSprite(p->EffSprite1);
    freeSprite(p->EffSprite2);
    freeSprite(p->MarkSprite);
    if (p->HitOwner >= 0) HitInawake(p->HitOwner);
    p->HitOwner = -1;
}

void DispJiki_4_() {
    for (int n = 0; n < kPlayers; ++n) {
        PlayerRec* p = &Player[n];
        if (p->Copy != 4 || p->BodySprite >= kAnmObjs) continue;
        // Runs before the visibility test, so a hidden ship's effect sprites are still updated,
        // and before DamageSwing counts down, so a wobble of 60 is drawn as step 0.
        hitEffect(p);
        if (!(p->PlayFlags & 0x38) || (p->JikiFlags & kJikiHidden)) {
            ObjUndisp_4_(std::int16_t(p->BodySprite));
            continue;
        }
        DamageSwing(p);
        const std::int16_t x = Whole(p->PosX), y = Whole(p->PosY);
        if (p->Ship == 2 && (p->PlayFlags & kPlayBody) && p->NowStatus != kBombing &&
            p->PlayFrames % kSparkleEvery == 0)
            NewKiraKira_4_(x, std::int16_t(y + 20), p->SparkleCount++);
        const std::int16_t body = std::int16_t(p->BodySprite);
        if (p->JikiState == kJikiFlying && p->ShipData4) {
            AnmCnt_4_(n);
            if (const std::uint8_t* pic = picture(p, g_anmFrame[n])) ObjSet_4_(body, x, y, pic);
        }
        const bool blinkOff = p->Invincible > 0 && ((NowFrame2 + 1) & AnmObjBuf_4_[body].blinkPhase);
        DrawBodyExtras(kOps4, p, blinkOff, anm_tbl_4_);
    }
}

void AnmCnt_4_(int n) {
    PlayerRec* p = &Player[n];
    if (!p->ShipData4) return;
    const std::size_t at = animationAt(p->NowStatus);
    const int frames = ShipWord16(p->ShipData4, at), time = ShipWord16(p->ShipData4, at + 2);
    std::int16_t& frame = g_anmFrame[n];
    std::int16_t& wait = g_anmWait[n];
    // Taken before the counters move, so the flash palette lasts as many calls as frame 0 does;
    // other frames and statuses set palette 0 again.
    const bool flash = (p->NowStatus == kAttack || p->NowStatus == kCharging) && frame == 0;
    AnmPltSet_4_(std::int16_t(p->BodySprite), flash ? kFlashPalette : 0);
    // With 6 frames of time 2 the frame moves on every second call and the list is through after
    // 12.
    if (++wait < time) return;
    wait = 0;
    if (++frame < frames) return;
    frame = 0;
    // Statuses 4 and 8 play once and hand over to 5 and 7 at frame 0; the others repeat until the
    // status is changed elsewhere.
    if (p->NowStatus == kAttack) p->NowStatus = kAttackEnd;
    if (p->NowStatus == kCharging) p->NowStatus = kCharged;
}

void AnmCntClr_4_(int n) {
    g_anmFrame[n] = g_anmWait[n] = 0;
}

void Jiki4StateClear() {
    g_effectSet = nullptr;
    for (int n = 0; n < kPlayers; ++n) AnmCntClr_4_(n);
}
