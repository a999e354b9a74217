// One frame of the item manager with all 256 items in use, of mixed kinds
// and copies (bouncing power items and bombs, flying and falling medals and
// gold, copy 4's pop-ups and candy), with the item magnet on. A second case
// has every item taken in the same frame. The baseline writes as many sprite
// records as the full frame does, each after one velocity update (Sin, Cos,
// DMul). A frame must allocate nothing.
#include <benchmark/benchmark.h>

#include <vector>

#include "app/core/records.h"
#include "app/core/values.h"
#include "app/rules/bombs.h"
#include "arcade/bigendian.h"
#include "arcade/directory.h"
#include "arcade/gamedata.h"
#include "arcade/item/item.h"
#include "arcade/item/item_reset.h"
#include "arcade/item/new_item.h"
#include "arcade/math.h"
#include "arcade/phoneptr.h"
#include "arcade/player/player.h"
#include "arcade/sprite/prt_lists.h"
#include "arcade/sprite/vdcatb.h"
#include "arcade/vram.h"
#include "save/step_data.h"

#include "counting_new.h"
#include "record_baseline.h"

namespace {

constexpr int kEntries = 128;
constexpr int kAnmEntries = 2000;
constexpr std::size_t kHeader2 = 440620;

// Each copy's image: 24 one-part frames, a system table whose entries all
// point at them (copy 4 also its animation table), and item records.
struct Images {
    std::vector<std::uint8_t> res2 = std::vector<std::uint8_t>(kHeader2 + 4096);
    std::vector<std::uint8_t> res3 = std::vector<std::uint8_t>(4096), seq3 = std::vector<std::uint8_t>(64);
    std::vector<std::uint8_t> res4 = std::vector<std::uint8_t>(12288), seq4 = std::vector<std::uint8_t>(4096);
    std::vector<const std::uint8_t*> records;  // by copy, one per kind in the mix
};

// Frames at `at`, the table after them; returns the byte after the table.
std::uint8_t* fill(std::uint8_t* at, std::uint32_t (*origin)(const void*), int entries, std::uint8_t*& table) {
    for (int f = 0; f < 24; ++f) {
        std::uint8_t* p = at + 12 * f;
        WriteHost16(p, 2);
        WriteHost16(p + 2, std::uint16_t((1 << 10) | 3));
        WriteHost16(p + 10, std::uint16_t(1 + f));
    }
    table = at + 12 * 24;
    for (int e = 0; e < entries; ++e) WriteBE32(table + 4 * e, origin(at));
    return table + 4 * entries;
}

std::uint8_t* record(std::uint8_t* at, std::int32_t speed, std::uint8_t flags, std::uint16_t kind,
                     std::int32_t accel) {
    WriteBE32(at, std::uint32_t(speed));
    at[4] = flags;
    at[5] = 0;
    WriteBE16(at + 6, kind);
    WriteBE32(at + 12, std::uint32_t(accel));
    return at;
}

const std::uint8_t* g_drop = nullptr;

Images& images() {
    static Images img;
    static bool built = false;
    if (built) return img;
    built = true;
    SetDataImages_2_(img.res2.data(), img.res2.size());
    SetDataImages_3_(img.res3.data(), img.res3.size(), img.seq3.data(), img.seq3.size());
    SetDataImages_4_(img.res4.data(), img.res4.size(), img.seq4.data(), img.seq4.size());
    std::uint8_t* table = nullptr;
    std::uint8_t* r2 = fill(img.res2.data() + kHeader2 + 64, _OriginPtr_2_, kEntries, table);
    SysGraph_2_ = table;
    std::uint8_t* r3 = fill(img.res3.data(), _OriginPtr_3_, kEntries, table);
    SysGraph = SEQPTR_SYSGRP = table;
    std::uint8_t* r4 = fill(img.seq4.data() + 128, _OriginPtr_4_, kEntries, table);
    SysGraph_4_ = table;
    fill(img.res4.data(), _OriginPtr_4_, kAnmEntries, table);
    anm_tbl_4_ = table;
    img.records = {
        record(r2, 0x20000, 0x40, kItemKindPower, 0), record(r2 + 16, 0x100, 0x40, kItemKindMedal, 0),
        record(r3, 0x30000, 0x40, kItemKindPower, 0), record(r3 + 16, 0x100, 0x40, kItemKindMedal, 0),
        record(r3 + 32, 0, 0x40, kItemKindGold, 0x10), record(r3 + 48, 0x20000, 0x40, kItemKindBomb, 0),
        record(r4, 0x20000, 0x40, kItemKindBomb, 0), record(r4 + 16, 0x10000, 0, kItemKindJewel, 0x100),
        record(r4 + 32, 0x100, 0x40, kItemKindMedal, 0x10), record(r4 + 48, 100000, 0x40, kItemKindBigGold, 0xA00),
    };
    std::uint8_t* d = r4 + 64;
    WriteBE32(d, 0x20000);
    WriteBE32(d + 4, 0x1000);
    WriteBE32(d + 12, 0x30000);
    WriteBE16(d + 16, 64);
    WriteBE16(d + 18, 32);
    WriteBE16(d + 20, 9);
    WriteBE16(d + 22, 30);
    g_drop = d;
    return img;
}

// 256 items: 30 of copy 2 (within its list), the rest of copies 3 and 4 in
// turn, candy in every column, power items and bombs to the last slots.
void fillPool(bool taken) {
    Images& img = images();
    ItemManagerInit();
    const auto& r = img.records;
    for (int i = 0; i < 30; ++i) NewItem_2_(r[i & 1], 20 + 6 * i, 100);
    for (int i = 0; i < 15 * 8; ++i) NewCandy_4_(g_drop, 16 * (i % 14) + 4, 150);
    for (int i = 0; ItemBlankPtr < kItemSmallLimit && i < 4 * kItemBufSize; ++i) {
        const int k = 2 + i % 8;
        const int x = 10 + (7 * i) % 200, y = 60 + (13 * i) % 200;
        if (k < 6)
            NewItem(r[std::size_t(k)], x, y);
        else
            NewItem_4_(r[std::size_t(k)], x, y);
    }
    for (int i = 0; ItemBlankPtr < kItemBufSize && i < kItemBufSize; ++i) NewItem(r[2 + 3 * (i & 1)], 100, 100);
    if (taken)
        for (ItemWork& it : ItemBuf) it.Taken = 1;
}

void setUp() {
    VdcMemoryAlloc();
    initNMS();
    itemOpus = newNMS();
    setNMS(itemOpus, 1 << kItemMagnet);
    Player[0] = PlayerRec{};
    Player[0].PlayFlags = kPlayPlaying;
    Player[0].PowerSlot = newNMS();
    Player[0].PosX = 112 << 16;
    Player[0].PosY = 40 << 16;
    for (int i = 0; i < 8; ++i) ItemMovePoint[i] = std::int16_t(90 + 10 * i);
    // The stage keeps its power items and bombs.
    for (int i = 0; i < 3; ++i) stepData[step_at::kItemPzako + i] = 1;
    images();
}

void tearDown() {
    exitNMS();
    VdcMemoryFree();
}

void frame() {
    Atb_Cnt = 2;
    PriorityInit();
    PrtListReset_2_();
    PrtListReset_4_();
    ItemManager();
}

int g_recordsPerFrame = 0;

void BM_ItemFrame(benchmark::State& state) {
    setUp();
    fillPool(false);
    if (ItemBlankPtr != kItemBufSize) state.SkipWithError("pool not full");
    frame();
    g_recordsPerFrame = Atb_Cnt - 2;
    const long before = g_news.load();
    int n = 0;
    for (auto _ : state) {
        // Items fly off and gather at the ship in time: place them again now and then.
        if (++n % 64 == 0) {
            state.PauseTiming();
            fillPool(false);
            state.ResumeTiming();
        }
        frame();
        benchmark::DoNotOptimize(Atb_Cnt);
    }
    const long allocated = g_news.load() - before;
    state.counters["records"] = double(g_recordsPerFrame);
    state.counters["allocs"] = double(allocated);
    if (allocated != 0) state.SkipWithError("a frame allocated");
    tearDown();
}

void BM_ItemAllTaken(benchmark::State& state) {
    setUp();
    long allocated = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fillPool(true);
        const long before = g_news.load();
        state.ResumeTiming();
        frame();
        allocated += g_news.load() - before;
        benchmark::DoNotOptimize(ItemBlankPtr);
    }
    state.counters["allocs"] = double(allocated);
    if (allocated != 0) state.SkipWithError("a frame allocated");
    if (ItemBlankPtr) state.SkipWithError("items left");
    tearDown();
}

// As many records as the full frame writes, each after one velocity update.
void BM_ItemBaseline(benchmark::State& state) {
    RecordBaseline(state, g_recordsPerFrame > 0 ? g_recordsPerFrame : 256);
}

}  // namespace

BENCHMARK(BM_ItemFrame);
BENCHMARK(BM_ItemAllTaken);
BENCHMARK(BM_ItemBaseline);
