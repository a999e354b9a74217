/*
 * Turns a ship's gauge and the player's start level into charge levels and gauge values, and
 * counts charge shots for the steps of the three copies.
 */
#include "arcade/player/charge_common.h"

#include <algorithm>

#include "app/core/records.h"
#include "arcade/star_val.h"

namespace charge_detail {

namespace {
constexpr int kStartLevelCell = 13;
constexpr int kTopStartLevel = 4;
}  // namespace

int LevelByGauge(const PlayerRec* p) {
    const std::int32_t v = Gauge(p);
    if (v >= p->ChargeStep3) return 3;
    if (v >= p->ChargeStep2) return 2;
    if (v >= p->ChargeStep1) return 1;
    return 0;
}

int StartLevel(int n) {
    if (!gameInfo || n < 0 || n >= kPlayers) return 0;
    return std::clamp(int(gameInfo[kStartLevelCell + n]), 0, kTopStartLevel);
}

std::int32_t StartLevelValue(const PlayerRec* p, int level) {
    const std::uint16_t steps[3] = {p->ChargeStep1, p->ChargeStep2, p->ChargeStep3};
    // Start level 1 gives 0, 2 gives ChargeStep1, and 4 gives ChargeStep3.
    return level <= 1 ? 0 : steps[std::min(level, kTopStartLevel) - 2];
}

int IndexOf(const PlayerRec* p) {
    // A record outside Player yields 0, so callers can index with the result unchecked.
    const std::ptrdiff_t i = p - Player;
    return i >= 0 && i < kPlayers ? int(i) : 0;
}

void CountChargeShot(int level) {
    ++starVal[kStarCharges];
    if (level >= 2) ++starVal[kStarCharges2];
    if (level >= 3) ++starVal[kStarCharges3];
}

}  // namespace charge_detail
