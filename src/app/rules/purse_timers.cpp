// The purse's clocks: the wing refill, the free lucky box and the daily
// video cool-down; and the lucky box's contents.
#include <algorithm>

#include "app/core/game_manager.h"
#include "app/core/random.h"
#include "app/core/records.h"
#include "app/core/values.h"
#include "app/rules/purse.h"
#include "app/text/dates.h"
#include "save/save_manager.h"

namespace {

constexpr int kLuckyboxSeconds = 7200;
constexpr int kAdDailySeconds = 180;

// Seconds until the UTC second held in the slot, at most `most`; -1 when due.
// Before the server time is known the device clock cannot be trusted, so the
// whole wait is shown.
int secondsUntil(std::int32_t slot, int most) {
    if (GameManager::In()->getServerClockOffset() == 0) return most;
    const std::int64_t t = std::int64_t(fastNMS(slot)) - GameManager::In()->getUtcSecond();
    if (t <= 0) return -1;
    return int(std::min<std::int64_t>(t, most));
}

}  // namespace

const LuckyboxRate g_aLuckyboxRate[kLuckyboxRows] = {
    {30, 1, 31},   {90, 2, 31},   {70, 3, 31},   {30, 1, 32},   {90, 2, 32},  {70, 3, 32},  {20, 1, 2},
    {50, 2, 2},    {10, 3, 2},    {50, 3000, 1}, {40, 5000, 1}, {50, 7000, 1}, {80, 10000, 1},
    {50, 12000, 1}, {20, 15000, 1}, {50, 3, 15},  {50, 3, 16},  {100, 3, 0},  {50, 5, 0},
};

int fWingCalcSec() {
    if (fastNMS(itemInfo[kItemWings]) >= kWingRefillFull) return -1;
    const std::int64_t now = getsecond();
    const std::int64_t t = std::int64_t(fastNMS(itemInfo[kItemNextWing])) - now;
    if (t > 0) return int(std::min<std::int64_t>(t, kWingRefillSeconds));

    // A wing is due; every further whole refill period since then adds one
    // more, up to the limit, and the rest of the current period carries over.
    std::int64_t w = getNMS(itemInfo[kItemWings]);
    std::int64_t c = std::int64_t(getNMS(itemInfo[kItemNextWing])) - now;
    const std::int64_t periods = c < 0 ? -c / kWingRefillSeconds : 0;
    const std::int64_t room = kWingRefillFull - 1 - w;  // wings the loop may add before the last
    std::int64_t result;
    if (periods >= room) {
        w = std::max(w, std::int64_t(kWingRefillFull - 1));
        result = -1;
    } else {
        w += periods;
        c += periods * kWingRefillSeconds;
        result = c + kWingRefillSeconds;
    }
    setNMS(itemInfo[kItemWings], std::int32_t(w + 1));
    setNMS(itemInfo[kItemNextWing], std::int32_t(result < 0 ? now - 1 : now + result));
    SaveManager::In()->saveItemInfo(1);
    return int(result);
}

int fLuckyboxCalcSec() { return secondsUntil(itemInfo[kItemLuckyboxTime], kLuckyboxSeconds); }

int fAdDailyCalcSec() { return secondsUntil(userInfo[9], kAdDailySeconds); }

const LuckyboxRate* fLuckBoxRowFor(std::uint32_t r) {
    std::uint32_t sum = 0;
    for (const LuckyboxRate& row : g_aLuckyboxRate) {
        sum += std::uint32_t(row.weight);
        if (sum > r) return &row;
    }
    return nullptr;
}

const LuckyboxRate* fLuckBoxToData() { return fLuckBoxRowFor(Random(1000)); }
