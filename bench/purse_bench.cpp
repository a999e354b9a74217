// The purse reads of one frame: the arcade engine asks whether each
// pre-stage item is held and whether the bomb price is covered, and the
// currency bar asks for the seconds to the next wing while the timer runs.
// They must allocate nothing, and take at most half the time of the same
// reads written with the locked slot access, timed in the same run (the
// wall-clock reading of the wing bar, the same on both sides, taken out).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "app/core/records.h"
#include "app/core/values.h"
#include "app/rules/purse.h"
#include "app/text/dates.h"

#include "counting_new.h"
#include "time_target.h"

namespace {

constexpr std::int32_t kBombPrice = -30;
constexpr int kFramesPerRound = 1000;
constexpr double kMostOfLocked = 0.5;

std::int64_t g_sink = 0;

// What the arcade engine reads each frame: the bomb price and the pre-stage items.
void arcadeFast() {
    std::int64_t s = fCostCheckSub(kBombPrice);
    for (int kind = 11; kind <= 16; ++kind) s += fItemCountFast(kind);
    g_sink += s;
}

void arcadeLocked() {
    std::int64_t s = getNMS(itemInfo[kItemRubies]) + std::min(getNMS(itemInfo[kItemPendingRubies]), 0) >= 30;
    for (int kind = 11; kind <= 16; ++kind) s += getNMS(itemInfo[kind]);
    g_sink += s;
}

// What the currency bar reads each frame while the next wing is not due.
void wingFast() { g_sink += fWingCalcSec(); }

void wingLocked() {
    if (getNMS(itemInfo[kItemWings]) >= kWingRefillFull) {
        g_sink -= 1;
        return;
    }
    g_sink += std::min<std::int64_t>(std::int64_t(getNMS(itemInfo[kItemNextWing])) - getsecond(), kWingRefillSeconds);
}

template <void (*Frame)()>
double roundSeconds() {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFramesPerRound; ++i) Frame();
    benchmark::DoNotOptimize(g_sink);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The items as in play: some pre-stage items, rubies, 3 wings and the next
// wing due in a while (never reached during the run).
void fillItems() {
    initNMS();
    for (auto& slot : itemInfo) slot = newNMS();
    for (int kind = 11; kind <= 16; ++kind) setNMS(itemInfo[kind], kind);
    setNMS(itemInfo[kItemRubies], 100);
    setNMS(itemInfo[kItemWings], 3);
    setNMS(itemInfo[kItemNextWing], std::int32_t(getsecond() + 100'000));
}

// The wall-clock reading both sides of the wing bar make, timed alone so that
// it can be taken out of the comparison of their slot reads.
void clockOnly() { g_sink += getsecond(); }

void nothing() {}

// Fast and Locked differ only in their slot reads; Common is what both do
// besides, and its time is taken out of both before they are compared.
template <void (*Fast)(), void (*Locked)(), void (*Common)()>
void compare(benchmark::State& state) {
    fillItems();
    // The quickest round of each: other work on the machine only slows rounds down.
    double fast = 1e9, locked = 1e9, common = 1e9;
    const long before = g_news.load();
    for (auto _ : state) {
        // Alternate so that both see the same machine state.
        fast = std::min(fast, roundSeconds<Fast>());
        locked = std::min(locked, roundSeconds<Locked>());
        common = std::min(common, roundSeconds<Common>());
    }
    fast -= common;
    locked -= common;
    const long allocated = g_news.load() - before;
    state.counters["allocs"] = double(allocated);
    if (allocated != 0) state.SkipWithError("a frame allocated");
    TimeTarget(state, Target(state, "fast_vs_locked", locked > 0 ? fast / locked : 0, Bound::AtMost, kMostOfLocked),
               "the unlocked reads are not fast enough");
    if (getNMS(itemInfo[kItemWings]) != 3) state.SkipWithError("the refill changed the wings");
    exitNMS();
}

void BM_ArcadeFrameReads(benchmark::State& state) { compare<arcadeFast, arcadeLocked, nothing>(state); }
void BM_WingBarFrameReads(benchmark::State& state) { compare<wingFast, wingLocked, clockOnly>(state); }

}  // namespace

BENCHMARK(BM_ArcadeFrameReads);
BENCHMARK(BM_WingBarFrameReads);
