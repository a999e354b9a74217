// Copy 2's charge: the fire key's hold and the release that pays the gauge.
#include <cstdint>

#include "arcade/dispatch.h"
#include "arcade/game/frame_trace.h"
#include "arcade/player/charge.h"
#include "arcade/player/charge_common.h"
#include "arcade/player/player.h"

using namespace charge_detail;

namespace {

constexpr std::uint16_t kJikiBusyOrCharging = 0x09;
constexpr int kSteps0 = 6, kSteps1 = 10;  // steps of w0, then of w1 (then of w2)

// The gauge's step widths w0..w2 of the ship.
bool widths(const PlayerRec* p, std::int32_t w[3]) {
    return ChargeWords(2, p->Ship, w);
}

// What a release of `level` leaves of the gauge v: level 3 all of it, level 2
// the whole steps above t2, level 1 those above t1; the steps kept become a
// value again.
std::int32_t paid(const PlayerRec* p, int level, std::int32_t v) {
    std::int32_t w[3];
    if (level >= 3 || !widths(p, w)) return 0;
    std::int32_t k;
    if (level == 2)
        k = w[2] ? (v - p->ChargeStep2) / w[2] : 0;
    else
        k = w[1] ? (v - p->ChargeStep1) / w[1] : 0;
    if (k < 0) k = 0;
    if (k > kSteps0 + kSteps1) return p->ChargeStep2 + (k - kSteps0 - kSteps1) * w[2];
    if (k > kSteps0) return p->ChargeStep1 + (k - kSteps0) * w[1];
    return k * w[0];
}

}  // namespace

void JikiChargeKey_2_(PlayerRec* p) {
    FrameTrace("JikiChargeKey_2_");
    if (p->KeyNow & kKeyFire) {
        if (!(p->JikiFlags & (kJikiNoCharge | kJikiCharging_2_)) && Gauge(p) >= p->ChargeStep1 &&
            int(p->ChargeHold) < 127)
            ++p->ChargeHold;
        if (!(p->KeyOld & kKeyFire)) p->ShotTimer = kShotBurst;
        return;
    }
    p->ChargeHold = 0;
    if ((p->JikiFlags & kJikiBusyOrCharging) != kJikiCharging_2_ || p->JikiState == kJikiDown) return;
    const int level = p->ChargeLevel;
    if (!StartLevel(IndexOf(p))) SetGauge(p, paid(p, level, Gauge(p)));
    NewSpecialShot();
    CountChargeShot(level);
}

void JikiRapidShot_2_(PlayerRec*, int) {
    FrameTrace("JikiRapidShot_2_");
}
