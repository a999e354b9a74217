// Copy 3's charge: the fire key's gather, the release, the burning charge
// shot and its cancel, and the rapid fire.
#include "arcade/player/charge.h"

#include <cstddef>

#include "app/sound/sound.h"
#include "arcade/dispatch.h"
#include "arcade/game/frame_trace.h"
#include "arcade/now_frame.h"
#include "arcade/player/charge_common.h"
#include "arcade/player/jiki.h"
#include "arcade/player/option.h"
#include "arcade/player/ship_rec.h"
#include "arcade/seq/seq_actv.h"
#include "arcade/seq/seq_work.h"

using namespace charge_detail;

namespace {

constexpr std::size_t kRecChargeDelay = 76;
constexpr std::size_t kRecChargeHold = 78;
constexpr std::size_t kRecDrain = 100;  // levels 1..3
constexpr std::size_t kRecChargeScript = 160;
constexpr int kShips = 6;
constexpr int kChargeSound = 269;
constexpr std::uint16_t kStatusCharges = 0xFF00;
constexpr std::uint16_t kStatusNoRapid = kStatusReleased | kStatusChargeOver;
constexpr std::uint16_t kStatusBombs = 0x00F0;
constexpr std::uint16_t kAttackFlags = 0x4000;
constexpr std::uint16_t kAttackFlags6 = 0xC001;
constexpr std::uint16_t kJikiBusy = 0x01;
constexpr int kWorkCharges = 22;
constexpr int kWorkActions = 23;
// Every ship's charge attack flies on its own.
constexpr int TameSeqTbl[kShips] = {kSeqKindPlain, kSeqKindPlain, kSeqKindPlain,
                                    kSeqKindPlain, kSeqKindPlain, kSeqKindPlain};

// Whether the player's last charge shot started its attack script: without
// one nothing would end the attack, so its burn ends in the normal status.
bool g_attack[kPlayers];

// 0x0800 -> 0x1000 with the three hold counters cleared; a charge shot
// whose attack never started goes straight back to normal.
void burnOver(PlayerRec* p) {
    // JikiCharging does nothing while this is set; UsedChargeShot clears it again.
    p->ChargeCancel = 1;
    if (p->NowStatus & kStatusCharge) AddNowStatus(p, kStatusChargeOver);
    p->ChargeHold = p->ChargeHold2 = p->ChargeHold3 = 0;
    const int n = IndexOf(p);
    // g_attack must be read before it is reset below. With an attack running the status stays at
    // charge over; without one the charge bits go and ActionEnded settles the status.
    if (!g_attack[n] && (p->NowStatus & kStatusChargeOver)) {
        ClrNowStatus(p, kStatusCharges);
        ActionEnded(p);
    }
    g_attack[n] = false;
}

// Takes the start level from `by`, which a forced cancel sets to player 1. With a start level the
// gauge refills to that level's value, otherwise it keeps the whole steps not yet burnt.
// ChargeLeft is cleared last because the gauge is worked out from it.
void burnEnd(PlayerRec* p, const PlayerRec* by, int byIndex) {
    const int level = StartLevel(byIndex);
    if (level)
        SetGauge(p, StartLevelValue(by, level));
    else
        SetGauge(p, GegeNoToChargeLevel(p->ChargeLeft >> 16, byIndex));
    burnOver(p);
    p->ChargeLeft = p->ChargeDrain = 0;
}

// Gives rapid fire while a charge shot burns, for as many held frames as UsedChargeShot put into
// ChargeHold2. Zero or a negative count gives none.
void holdsDown(PlayerRec* p) {
    if (p->ChargeHold2 <= 0) return;
    --p->ChargeHold2;
    --p->ChargeHold3;
    JikiRapidShot(p, kKeyFire);
}

}  // namespace

// Rewrites both key words: on frames with NowFrame2 set the bits look newly pressed, on the others
// they look let go. Code that tests for a fresh press thus sees one again and again while the key
// is held, but it must run after this call.
void JikiRapidShot(PlayerRec* p, int bits) {
    const auto b = std::uint16_t(bits);
    if (NowFrame2) {
        p->KeyNow |= b;
        p->KeyOld = std::uint16_t(p->KeyOld & ~b);
    } else {
        p->KeyNow = std::uint16_t(p->KeyNow & ~b);
        p->KeyOld |= b;
    }
}

void JikiCharging(PlayerRec* p) {
    if (p->JikiState == kJikiDown || (p->JikiFlags & kJikiNoCharge) || p->ChargeCancel) return;
    // Done before the tests below, so the ship keeps shooting while it gathers and also when the
    // gauge is too low to charge.
    JikiRapidShot(p, kKeyFire);
    if (p->ChargeHold == -1 || !p->ShipData) return;
    if (p->Ship != kShips && p->OptDispStatus != kOptShown) return;
    if (Gauge(p) < p->ChargeStep1) return;
    // The cap keeps the counter from overflowing. The test below needs more than the delay, so a
    // delay of 20 charges on the 21st counted frame, and one of 127 or more is never passed.
    if (int(p->ChargeHold) < 127) ++p->ChargeHold;
    if (p->ChargeHold <= ShipWord16(p->ShipData, kRecChargeDelay)) return;
    Effect(kChargeSound);
    ClrNowStatus(p, kStatusNormal);
    AddNowStatus(p, p->Ship == kShips ? kStatusCharging6 : kStatusCharging);
    p->ChargeLevel = std::int16_t(LevelByGauge(p));
    const std::int32_t drain =
        p->ChargeLevel ? ShipWord16(p->ShipData, kRecDrain + 2 * std::size_t(p->ChargeLevel - 1)) : 0;
    // The record's word counts 1/256 steps, while ChargeLeft has 16 fraction bits. A word of 128
    // becomes 0x8000, half a step a frame. The mask drops the sign bits of a word read as
    // negative.
    p->ChargeDrain = std::int32_t((std::uint32_t(drain) << 8) & 0xFFFF00);
    JkAnmCntClr(IndexOf(p));
    OpAnmCntClr(p);
}

void JikiChargeRelease(PlayerRec* p) {
    if (p->JikiState == kJikiDown || (p->JikiFlags & kJikiNoCharge) || Gauge(p) < p->ChargeStep1) return;
    const int n = IndexOf(p);
    // Cleared before NewSpecialShot, whose UsedChargeShot sets it when the attack's actor starts.
    // If it stays false, the end of the burn returns the ship to normal.
    g_attack[n] = false;
    NewSpecialShot();
    CountChargeShot(p->ChargeLevel);
    const int step = ChargeLevelToGegeNo(n);
    p->ChargeLeft = std::int32_t(std::uint32_t(step) << 16);
    // Writes the gauge back from its whole step, so the part of a step above it is dropped.
    SetGauge(p, GegeNoToChargeLevel(step, n));
}

void JikiChargeKey(PlayerRec* p) {
    FrameTrace("JikiChargeKey");
    if (p->KeyNow & kKeyFire) {
        if (p->NowStatus & kStatusNormal)
            JikiCharging(p);
        else if (p->NowStatus & kStatusReleased)
            JikiChargeRelease(p);
        else if ((p->NowStatus & kStatusCharge) || p->Ship == 4)
            holdsDown(p);
        // Must follow the calls above: JikiRapidShot clears the fire bit of KeyOld on its press
        // frames, so a held key renews the burst as well.
        if (!(p->KeyOld & kKeyFire)) p->ShotTimer = kShotBurst;
        return;
    }
    // Letting go in the normal status starts the count anew and also lifts a hold of -1, which
    // blocks the gather. A released shot is still fired with the key up.
    if (p->NowStatus & kStatusNormal)
        p->ChargeHold = 0;
    else if (p->NowStatus & kStatusReleased)
        JikiChargeRelease(p);
}

void JikiRapidFire(PlayerRec* p) {
    if (!(p->KeyNow & kKeyRapid) || (p->KeyNow & kKeyFire) || p->ChargeHold >= 1) return;
    const std::uint16_t s = p->NowStatus;
    // Plain normal status passes at once. Otherwise a released or ended charge stops rapid fire,
    // and so do the bomb bits, except for ship 4.
    if (s != kStatusNormal && ((s & kStatusNoRapid) || (p->Ship != 4 && (s & kStatusBombs)))) return;
    JikiRapidShot(p, kKeyRapid);
    if (NowFrame2) p->ShotTimer = kShotBurst;
}

void JikiChargeBurn(PlayerRec* p) {
    if (!(p->NowStatus & kStatusCharge)) return;
    const int n = IndexOf(p);
    // The burn ends once less than one whole step is left. From 2 steps with a drain of 0x8000,
    // three calls leave 1.5, 1 and 0.5, and the fourth ends it.
    if ((p->ChargeLeft >> 16) < 1) {
        if (const int level = StartLevel(n)) SetGauge(p, StartLevelValue(p, level));
        burnOver(p);
        p->ChargeLeft = p->ChargeDrain = 0;
        return;
    }
    p->ChargeLeft -= p->ChargeDrain;
    SetGauge(p, GegeNoToChargeLevel(p->ChargeLeft >> 16, n));
}

void UsedChargeShot(PlayerRec* p) {
    FrameTrace("UsedChargeShot");
    const int n = IndexOf(p);
    const std::uint8_t* script = ShipAddress(3, p->ShipData, kRecChargeScript);
    const bool ship = p->Ship >= 1 && p->Ship <= kShips;
    // Without a running attack nothing would show the ship again or end
    // the attack: the flags, guard and speeds wait for the actor.
    ActvTask* a = script && ship ? PlayerActionAwake(p, TameSeqTbl[p->Ship - 1], script) : nullptr;
    g_attack[n] = a != nullptr;
    if (a) {
        SeqActvOf(a)->Work[kArgLevel] = p->ChargeLevel;
        p->SpecialBusy = 0;
        ++GlobalWork[kWorkCharges];
        ++GlobalWork[kWorkActions];
        p->SeqDone[0] = 0;
        p->JikiFlags |= p->Ship == kShips ? kAttackFlags6 : kAttackFlags;
        SetSpecJikiSpeed(p);
    }
    p->ChargeHold = 0;
    p->ChargeCancel = 0;
    p->SavedStatus = kStatusNormal;
    // Only the low byte counts, read as signed: 200 becomes -56, which holdsDown treats as no
    // rapid fire at all.
    const std::int8_t hold = p->ShipData ? std::int8_t(ShipWord16(p->ShipData, kRecChargeHold) & 0xFF) : 0;
    p->ChargeHold2 = p->ChargeHold3 = hold;
}

void JikiChargeCancel(PlayerRec* p, int forced) {
    FrameTrace("JikiChargeCancel");
    // A ship ends its own burn when it is not down and is ship 6, has a bomb bit set or is not
    // busy. Otherwise nothing happens unless the call is forced.
    const bool own = p->JikiState != kJikiDown &&
                     (p->Ship == kShips || (p->NowStatus & kStatusBombs) || !(p->JikiFlags & kJikiBusy));
    if (!own && !forced) return;
    if (own)
        burnEnd(p, p, IndexOf(p));
    else
        burnEnd(p, Player1, 0);
}

void SetChargeCancel(PlayerRec* p) {
    burnOver(p);
}

void ChargeStateClear() {
    for (bool& a : g_attack) a = false;
}
