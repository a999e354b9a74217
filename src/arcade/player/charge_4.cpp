// Copy 4's script ends, melee attack and charge.
#include <algorithm>
#include <cstddef>

#include "app/sound/sound.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/dispatch.h"
#include "arcade/fire/fire_allow_4.h"
#include "arcade/game/frame_trace.h"
#include "arcade/game_state.h"
#include "arcade/player/charge.h"
#include "arcade/player/charge_common.h"
#include "arcade/player/jiki_4.h"
#include "arcade/player/manager_common.h"
#include "arcade/player/ship_rec.h"
#include "arcade/seq/seq_actv.h"
#include "arcade/seq/seq_work.h"
#include "arcade/seq/sequence_awake.h"
#include "arcade/star_val.h"

using namespace charge_detail;

namespace {

constexpr std::size_t kRecChargeSpeeds = 48;
constexpr std::size_t kRecChargeDelay = 72;
constexpr std::size_t kRecTameWait = 76;
constexpr std::size_t kRecTameScript = 128;
constexpr std::size_t kRecChargeScript = 132;
constexpr std::uint16_t kStatusTame4 = 0, kStatusAttack4 = 1, kStatusBomb4 = 2, kStatusNormal4 = 3;
constexpr std::uint16_t kStatusCharged4 = 7, kStatusCharging4 = 8;
constexpr std::uint16_t kJikiTameBlock = 0x06;
constexpr int kChargeSound = 549;
constexpr int kTopStep = 60;
constexpr int kTameSteps = 5;
constexpr int kReleaseSteps[3] = {5, 15, 30};  // by level 1..3
constexpr int kWorkAttacks = 20;
constexpr int kWorkActions = 21;
constexpr int kStarTames = 24;  // then 25 from level 2, 26 at level 3

bool charging(const PlayerRec* p) {
    return p->NowStatus == kStatusCharged4 || p->NowStatus == kStatusCharging4;
}

// 0xFFFF stands for no sprite; there is no palette to reset then.
void flashOff(const PlayerRec* p) {
    if (p->BodySprite != 0xFFFF) AnmPltSet_4_(std::int16_t(p->BodySprite), 0);
}

// The gauge `steps` lower (from its step, capped at the top).
void payGauge(PlayerRec* p, int steps) {
    // The gauge is turned into steps, lowered and turned back. Step 40 less 15 gives 25; step 70
    // is capped first, so less 5 it gives 55; step 3 less 5 stops at 0.
    const int n = IndexOf(p);
    const int step = std::min(ChargeLevelToGegeNo_4_(n), kTopStep);
    SetGauge(p, GegeNoToChargeLevel_4_(std::max(step - steps, 0), n));
}

void backToNormal(PlayerRec* p) {
    p->NowStatus = kStatusNormal4;
    p->SavedStatus = kStatusNormal4;
}

// Uses the ChargeLevel fixed when the charge began, not the gauge of now. The clamp keeps the
// table index in 0..2 even for level 0. A player with a start level pays nothing.
void release(PlayerRec* p) {
    NewSpecialShot();
    CountChargeShot(p->ChargeLevel);
    if (!StartLevel(IndexOf(p))) payGauge(p, kReleaseSteps[std::clamp(int(p->ChargeLevel), 1, 3) - 1]);
}

}  // namespace

ActvTask* SeqAwakeSet_4_(int n, const std::uint8_t* script) {
    // Checked before Player is indexed; a null script is refused here too, so callers can treat
    // both as an actor that did not start.
    if (n < 0 || n >= kPlayers || !script) return nullptr;
    PlayerRec* p = &Player[n];
    ActvTask* a = PlayerActionPlace(p, SequenceAwake_4_(kSeqKindBound, script));
    if (!a) return nullptr;
    SeqActv* s = SeqActvOf(a);
    s->Work[kArgPlayer] = p->PlayerNo;
    s->Work[kArgLife] = p->LifeNo;
    return a;
}

void SpecialTimeStatusChange_4_(PlayerRec* p) {
    if (p->Ship != 6) {
        p->JikiFlags |= kJikiHidden;
        return;
    }
    p->Guard = 1;
    p->JikiFlags |= 0x8001;
    // SpecialBusy at 1 makes UsedTame_4_ refuse a melee. UsedChargeShot_4_ clears the field before
    // it calls this, and the other order would undo the block.
    if (p->ChargeLevel == 2 || p->ChargeLevel == 3) {
        p->GuardTimer = 0;
        p->SpecialBusy = 1;
    }
}

// Ships 4 and 5 match none of these tests: they get neither flags nor guard and fly on as before.
void BomTimeStatusChange_4_(PlayerRec* p) {
    if (p->Ship == 1 || p->Ship == 3) p->JikiFlags |= 0x8001;
    if (p->Ship == 2 || p->Ship == 6) p->JikiFlags |= 0x8021;
    if (p->Ship != 4 && p->Ship != 5) p->Guard = 1;
}

void JikiSeqEnd_4_(PlayerRec* p) {
    FrameTrace("JikiSeqEnd_4_");
    const std::uint16_t s = p->NowStatus;
    // Statuses 0 to 2 (melee, charge attack, bomb) are also the indexes of their end marks, and
    // the range test guards the array. A bomb begun while charging has status 2 and saved status
    // 8; its end mark gives status 8 with 3 saved.
    if (s <= kStatusBomb4 && p->SeqDone[s] == 1) {
        p->SeqDone[s] = 0;
        p->NowStatus = p->SavedStatus;
        p->SavedStatus = kStatusNormal4;
        p->SpecialBusy = 0;
        AnmCntClr_4_(IndexOf(p));
        manager_detail::NormalSpeeds(p, p->ShipData4);
    }
    // Both counters run down on each call, whether or not a script ended.
    if (p->TameCount > 0) --p->TameCount;
    if (p->TameCount2 > 0) --p->TameCount2;
}

int UsedTame_4_(PlayerRec* p) {
    FrameTrace("UsedTame_4_");
    if (!(p->PlayFlags & kPlayInGame) || !(p->PlayFlags & kPlayBody) || p->TameWait >= 1 ||
        (p->JikiFlags & kJikiTameBlock) || p->SpecialBusy == 1 || !p->ShipData4)
        return 0;
    // A melee without its actor would wait in status 0 for an end that never
    // comes: without one the ship stays as it is.
    const std::uint8_t* script = ShipAddress(4, p->ShipData4, kRecTameScript);
    // Started after the refusals and before the ship is touched, so a return of 0 leaves the
    // record unchanged.
    ActvTask* a = script ? SeqAwakeSet_4_(IndexOf(p), script) : nullptr;
    if (!a) return 0;
    p->NowStatus = kStatusTame4;
    p->SavedStatus = kStatusNormal4;
    flashOff(p);
    AnmCntClr_4_(IndexOf(p));
    // An old mark would let JikiSeqEnd_4_ end this melee before its script has run.
    p->SeqDone[0] = 0;
    p->JikiFlags |= kJikiHidden;
    p->TameWait = ShipWord16(p->ShipData4, kRecTameWait);
    return 1;
}

void JikiTame_4_(PlayerRec* p) {
    if (p->TameWait) {
        --p->TameWait;
        return;
    }
    // A melee may break into a charge, since statuses 7 and 8 are not refused here.
    if (!Pressed(p, kKeyRapid) || p->NowStatus == kStatusTame4 || p->NowStatus == kStatusBomb4) return;
    if ((p->JikiFlags & kJikiNoCharge) || p->JikiState == kJikiDown || StageEnd) return;
    // UsedTame_4_ stands last because it really starts the melee; the steps below then count and
    // pay for it.
    if (Gauge(p) < p->ChargeStep1 || !UsedTame_4_(p)) return;
    // Read before payGauge lowers the gauge, so the level is the one the melee began with. Level 3
    // raises three of the star counters, level 1 just the first.
    const int level = LevelByGauge(p);
    p->ChargeLevel = std::int16_t(level);
    ++starVal[kStarTames];
    if (level >= 2) ++starVal[kStarTames + 1];
    if (level >= 3) ++starVal[kStarTames + 2];
    ++GlobalWork_4_[kWorkActions];
    if (!StartLevel(IndexOf(p))) payGauge(p, kTameSteps);
    p->ChargeHold = 0;
}

void JikiChargeKey_4_(PlayerRec* p) {
    FrameTrace("JikiChargeKey_4_");
    if (!p->ShipData4) return;
    const bool down = p->JikiState == kJikiDown;
    if (p->KeyNow & kKeyFire) {
        if (!(p->JikiFlags & kJikiNoCharge) && p->NowStatus == kStatusNormal4 && Gauge(p) >= p->ChargeStep1) {
            if (int(p->ChargeHold) < 127) ++p->ChargeHold;
            const std::int16_t delay = ShipWord16(p->ShipData4, kRecChargeDelay);
            // With a delay of 20 the charge starts on the 20th counted frame. The count goes on
            // while the ship is down, so a charge that starts later than that frame makes no
            // sound. Once the status is charging, the count stops.
            if (p->ChargeHold >= delay && !down) {
                if (p->ChargeHold == delay) Effect(kChargeSound);
                p->NowStatus = kStatusCharging4;
                p->ChargeLevel = std::int16_t(LevelByGauge(p));
                AnmCntClr_4_(IndexOf(p));
            }
        }
        if (!(p->KeyOld & kKeyFire)) p->ShotTimer = kShotBurst;
        return;
    }
    p->ChargeHold = 0;
    if (!charging(p)) return;
    // The charge is dropped and nothing is paid.
    if (Gauge(p) < p->ChargeStep1 || (p->JikiFlags & kJikiNoCharge) || down) {
        backToNormal(p);
        return;
    }
    // The stage scripts' word 23 holds a charge while no bullet is out.
    if (GlobalWork_4_[kGlobalWorkTalk_4_] != 0 && FireBlankPtr <= 0) return;
    // These cases give up the charge. The hold by word 23 above keeps the status instead, so the
    // release is tried again on the next frame with fire up.
    if (!(p->PlayFlags & kPlayInGame) || !(p->PlayFlags & kPlayBody) || (p->JikiFlags & kJikiTameBlock) ||
        p->TameWait > 0) {
        backToNormal(p);
        return;
    }
    release(p);
}

void UsedChargeShot_4_(PlayerRec* p) {
    FrameTrace("UsedChargeShot_4_");
    const std::uint8_t* script = ShipAddress(4, p->ShipData4, kRecChargeScript);
    ActvTask* a = script ? SeqAwakeSet_4_(IndexOf(p), script) : nullptr;
    // Without its actor nothing would end the attack: the ship stays normal.
    if (!a) {
        // Undoes the charging status, which would otherwise ask for a release again on the next
        // frame.
        backToNormal(p);
        return;
    }
    SeqActvOf(a)->Work[kArgLevel] = p->ChargeLevel;
    // Must come before SpecialTimeStatusChange_4_, which may set it to 1 for ship 6.
    p->SpecialBusy = 0;
    ++GlobalWork_4_[kWorkAttacks];
    ++GlobalWork_4_[kWorkActions];
    SpecialTimeStatusChange_4_(p);
    p->SeqDone[1] = 0;
    manager_detail::NormalSpeeds(p, p->ShipData4 + kRecChargeSpeeds);
    p->NowStatus = kStatusAttack4;
    // JikiSeqEnd_4_ returns to this status when the attack script sets end mark 1.
    p->SavedStatus = kStatusNormal4;
}
