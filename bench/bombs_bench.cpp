// The meta-game's answers inside one arcade frame: the bomb check (the next
// bomb's price and whether it is covered, and whether the magnet is active)
// and the magnet pass over 256 items being pulled. Neither may allocate. The
// bomb check must take at most half the time of the same check written with
// the locked slot access, and the magnet pass at most 1.5 times a loop that
// only finds the direction of each item and its sine and cosine; both pairs
// are timed in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>

#include "app/core/price_table.h"
#include "app/core/records.h"
#include "app/core/values.h"
#include "app/rules/bombs.h"
#include "arcade/item/item_magnet.h"
#include "app/rules/purse.h"
#include "arcade/item/item.h"
#include "arcade/math.h"
#include "arcade/player/player.h"

#include "counting_new.h"
#include "time_target.h"

namespace {

constexpr int kItems = 256;
constexpr int kFramesPerRound = 1000;
constexpr int kMagnetFramesPerRound = 8;  // the items stay far enough not to land
constexpr double kBombMostOfLocked = 0.5;
constexpr double kMagnetMostOfTrig = 1.5;
constexpr std::int32_t kPlayerX = 160, kPlayerY = 120;

std::int64_t g_sink = 0;
std::array<std::int32_t, kGameInfoCells> g_gameInfo{};
std::array<std::int32_t, kPriceEntries + 1> g_priceSlots{};
std::array<ItemWork, kItems> g_items{}, g_startItems{};
// Each item's offset from player 1 as the magnet pass sees it, frame by
// frame: the direction loop works on these, since offsets repeated every
// frame would let the branch predictor learn the angle search.
struct Offset {
    std::int32_t dx, dy;
};
std::array<std::array<Offset, kItems>, kMagnetFramesPerRound> g_offsets{};

std::int32_t whole(std::int32_t pos) { return std::int16_t(std::uint32_t(pos) >> 16); }

// The play as the bench runs it: no bomb held or free, one bought, rubies
// enough, the magnet on, player 1 in the middle of the screen.
void fillPlay() {
    initNMS();
    for (auto& slot : itemInfo) slot = newNMS();
    for (auto& p : Player) p.BombsSlot = newNMS();
    itemOpus = valNMS(1 << kItemMagnet);
    for (auto& slot : g_priceSlots) slot = newNMS();
    initTable = g_priceSlots.data();
    setNMS(initTable[kBombPriceEntry + 1], -30);
    gameInfo = g_gameInfo.data();
    gameInfo[kGameBombsBought] = 1;
    setNMS(itemInfo[kItemRubies], 100);
    Player1 = &Player[0];
    Player1->PosX = kPlayerX << 16;
    Player1->PosY = kPlayerY << 16;
    // Items all round the player, 400 to 655 px away and already pulled.
    for (int i = 0; i < kItems; ++i) {
        const std::int32_t a = i * 256 / kItems, r = 400 + i;
        g_startItems[i].PosX = (kPlayerX + std::int32_t(std::int64_t(r) * Sin(a) >> 16)) << 16;
        g_startItems[i].PosY = (kPlayerY + std::int32_t(std::int64_t(r) * Cos(a) >> 16)) << 16;
        g_startItems[i].MagnetSpeed = 10 + i % 20;
    }
    g_items = g_startItems;
    for (auto& frame : g_offsets) {
        for (int i = 0; i < kItems; ++i) {
            frame[i] = {whole(g_items[i].PosX) - kPlayerX, whole(g_items[i].PosY) - kPlayerY};
            fItemMagnet(&g_items[i]);
        }
    }
}

void bombFast(int) { g_sink += fCostCheckSub(fBombPriceFast()) + fOpusFast(kItemMagnet); }

void bombLocked(int) {
    std::int64_t s;
    if (getNMS(Player1->BombsSlot) > 0 || gameInfo[kGameFreeBombs] > 0 || gameInfo[kGameBombItemArmed] > 0) {
        s = 1;
    } else {
        const std::int32_t price = getNMS(initTable[kBombPriceEntry + gameInfo[kGameBombsBought]]);
        const bool rubies = price < 0;
        const std::int64_t amount = rubies ? -std::int64_t(price) : price;
        const std::int64_t held = std::int64_t(getNMS(itemInfo[rubies ? kItemRubies : kItemGold])) +
                                  std::min(getNMS(itemInfo[rubies ? kItemPendingRubies : kItemPendingGold]), 0);
        s = held >= amount;
    }
    g_sink += s + ((getNMS(itemOpus) >> kItemMagnet) & 1);
}

void magnetPass(int) {
    for (auto& item : g_items) fItemMagnet(&item);
}

void trigPass(int frame) {
    std::int64_t s = 0;
    for (const Offset& o : g_offsets[frame % kMagnetFramesPerRound]) {
        const std::int32_t a = GetTrueAngle(o.dx, o.dy);
        s += Sin(a) + Cos(a);
    }
    g_sink += s;
}

template <void (*Frame)(int), int Frames>
double roundSeconds() {
    g_items = g_startItems;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < Frames; ++i) Frame(i);
    benchmark::DoNotOptimize(g_sink);
    benchmark::DoNotOptimize(g_items);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void endPlay() {
    initTable = nullptr;
    gameInfo = nullptr;
    exitNMS();
}

template <void (*Measured)(int), void (*Reference)(int), int Frames>
void compare(benchmark::State& state, double mostOfReference, const char* tooSlow) {
    // The quickest round of each: other work on the machine only slows rounds down.
    double measured = 1e9, reference = 1e9;
    const long before = g_news.load();
    for (auto _ : state) {
        // Alternate so that both see the same machine state.
        measured = std::min(measured, roundSeconds<Measured, Frames>());
        reference = std::min(reference, roundSeconds<Reference, Frames>());
    }
    const long allocated = g_news.load() - before;
    state.counters["allocs"] = double(allocated);
    if (allocated != 0) state.SkipWithError("a frame allocated");
    TimeTarget(state,
               Target(state, "vs_reference", reference > 0 ? measured / reference : 0, Bound::AtMost,
                      mostOfReference),
               tooSlow);
}

void BM_BombCheck(benchmark::State& state) {
    fillPlay();
    compare<bombFast, bombLocked, kFramesPerRound>(state, kBombMostOfLocked, "the bomb check is not fast enough");
    if (fCostCheckSub(fBombPriceFast()) != 1) state.SkipWithError("the bomb was not covered");
    endPlay();
}

void BM_MagnetPass(benchmark::State& state) {
    fillPlay();
    compare<magnetPass, trigPass, kMagnetFramesPerRound>(state, kMagnetMostOfTrig, "the magnet pass is too slow");
    // A round pulls every item all the way: none lands or stops.
    roundSeconds<magnetPass, kMagnetFramesPerRound>();
    for (int i = 0; i < kItems; ++i)
        if (g_items[i].MagnetSpeed != g_startItems[i].MagnetSpeed + kMagnetFramesPerRound ||
            (g_items[i].PosX == g_startItems[i].PosX && g_items[i].PosY == g_startItems[i].PosY))
            state.SkipWithError("an item was not pulled");
    endPlay();
}

}  // namespace

BENCHMARK(BM_BombCheck);
BENCHMARK(BM_MagnetPass);
