#pragma once
// What the bombs and charge attacks of the three copies share. Internal to
// the player side.
#include <cstdint>

#include "arcade/player/player.h"

namespace charge_detail {

inline constexpr std::uint16_t kKeyRapid = 0x02;
inline constexpr std::uint16_t kKeyFire = 0x08;
inline constexpr std::uint16_t kJikiNoCharge = 0x02;
inline constexpr std::int16_t kShotBurst = 12;  // ShotTimer of a fire press

// The local registers an action actor starts with.
inline constexpr int kArgPlayer = 0;
inline constexpr int kArgLife = 1;
inline constexpr int kArgShip = 2;
inline constexpr int kArgAnti = 3;
inline constexpr int kArgLevel = 4;

// Pressed in this frame (not held in the last).
inline bool Pressed(const PlayerRec* p, std::uint16_t key) {
    return (p->KeyNow & key) && !(p->KeyOld & key);
}
// The integer part of the gauge.
inline std::int32_t Gauge(const PlayerRec* p) {
    return p->ChargeValue >> 16;
}
inline void SetGauge(PlayerRec* p, std::int32_t v) {
    p->ChargeValue = std::int32_t(std::uint32_t(v) << 16);
}
// Level 3, 2, 1 or 0 by the thresholds the gauge has reached.
int LevelByGauge(const PlayerRec* p);
// Player n's start gauge level (gameInfo 13 + n), 0 none; capped at 4.
int StartLevel(int n);
// The gauge a start level L (1..4) refills to: 0, then t1..t3.
std::int32_t StartLevelValue(const PlayerRec* p, int level);
// The record's index in Player (0 outside it).
int IndexOf(const PlayerRec* p);
// After an action script's end (or an attack that never started): a status
// left empty becomes normal, the animations restart, the speeds follow the
// status.
void ActionEnded(PlayerRec* p);
// The charge-shot counters of starVal by level.
void CountChargeShot(int level);

}  // namespace charge_detail
