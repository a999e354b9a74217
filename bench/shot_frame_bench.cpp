// One frame of the shot manager with full pools: 72 main and option shots,
// and 192 of copy 3's extra shots (missiles homing over a 16-entry target
// list, beams with eight rectangles a list, bursts). A second case has all
// 72 main shots leave in the same frame. Two more cases fill copy 2's pool
// (256 script shots of every type and kind) and copy 4's (192 script shots
// and specials of ships 1 and 3). Each baseline writes as many sprite
// records as its full frame does, each after one aim, one velocity update
// and one move. A frame must allocate nothing.
#include <benchmark/benchmark.h>

#include <vector>

#include "app/core/values.h"
#include "app/rules/skill_value.h"
#include "arcade/actv.h"
#include "arcade/bigendian.h"
#include "arcade/directory.h"
#include "arcade/gamedata.h"
#include "arcade/math.h"
#include "arcade/now_frame.h"
#include "arcade/phoneptr.h"
#include "arcade/player/player.h"
#include "arcade/player/player_reset.h"
#include "arcade/seq/seq.h"
#include "arcade/seq/seq_actv.h"
#include "arcade/shot/shot.h"
#include "arcade/shot/shot_2.h"
#include "arcade/shot/shot_3_sub.h"
#include "arcade/shot/shot_4.h"
#include "arcade/shot/shot_reset.h"
#include "arcade/sprite/prt_lists.h"
#include "arcade/sprite/vdcatb.h"
#include "arcade/vram.h"

#include "counting_new.h"

namespace {

constexpr std::uint32_t kOne = 0x10000;
constexpr int kTargets = 16;
constexpr int kMissiles = 64, kBeams = 32;

struct Images {
    std::vector<std::uint8_t> res3 = std::vector<std::uint8_t>(256);
    std::vector<std::uint8_t> seq3 = std::vector<std::uint8_t>(16384);
    std::uint8_t* ship = nullptr;
    std::uint8_t* spawn = nullptr;
};

std::uint8_t* g_at = nullptr;

std::uint8_t* take(std::size_t n) {
    std::uint8_t* p = g_at;
    g_at += (n + 3) & ~std::size_t(3);
    return p;
}
void address(std::uint8_t* at, const void* target) {
    WriteBE32(at, _OriginPtr_3_(target));
}

// Copy 3's images: a run of 20 one-part pictures, one-rectangle and
// eight-rectangle lists, five spawn records, the shot tables, and the
// sub-shot records of ships 1, 3 and 4.
Images& images() {
    static Images img;
    static bool built = false;
    if (built) return img;
    built = true;
    SetDataImages_3_(img.res3.data(), img.res3.size(), img.seq3.data(), img.seq3.size());
    g_at = img.seq3.data() + 64;
    std::uint8_t* pictures = take(12 * 20);
    for (int i = 0; i < 20; ++i) {
        std::uint8_t* p = pictures + 12 * i;
        WriteHost16(p, std::uint16_t(-8 & 0x3FF));
        WriteHost16(p + 2, std::uint16_t((1 << 10) | (-8 & 0x3FF)));
        WriteHost16(p + 10, std::uint16_t(0x3100 + i));
    }
    std::uint8_t* rect = take(8);
    rect[5] = 4, rect[6] = 1, rect[7] = 6;
    std::uint8_t* rects8 = take(8 * 8 * 8);
    for (int l = 0; l < 8; ++l) {
        rects8[64 * l + 6] = 8;
        for (int k = 0; k < 8; ++k) rects8[64 * l + 8 * k + 5] = 8, rects8[64 * l + 8 * k + 7] = 16;
    }
    std::uint8_t* spawn = img.spawn = take(20 * 5);
    for (int k = 0; k < 5; ++k) {
        address(spawn + 20 * k, pictures);
        address(spawn + 20 * k + 4, rect);
        WriteBE32(spawn + 20 * k + 8, kOne / 64);
        WriteBE16(spawn + 20 * k + 14, std::uint16_t(k * 4 - 8));
    }
    std::uint8_t* table = take(24);
    std::uint8_t* opt = take(24);
    std::uint8_t* power = take(4 * 20);
    std::uint8_t* optPower = take(12);
    for (int l = 0; l < 4; ++l) {
        address(power + 20 * l, spawn);
        WriteBE32(power + 20 * l + 4, 10);
        WriteBE16(power + 20 * l + 8, 4);
        WriteBE16(power + 20 * l + 10, 72);
        WriteBE16(power + 20 * l + 12, 400);
        WriteBE16(power + 20 * l + 14, 4);
        WriteBE16(power + 20 * l + 16, 1);
    }
    address(optPower, spawn);
    WriteBE16(optPower + 8, 2);
    WriteBE16(optPower + 10, 72);
    for (int s = 0; s < 6; ++s) address(table + 4 * s, power), address(opt + 4 * s, optPower);
    SEQPTR_JSHTDAT = table;
    SEQPTR_OSHTDAT = opt;
    std::uint8_t* sys = take(4 * 86);
    SysGraph = sys;
    // Ship 1: straight to homing, an aim every frame, turns of 8.
    std::uint8_t* jk0 = take(104);
    address(sys + 4 * 80, jk0);
    address(jk0, pictures);
    address(jk0 + 4, rect);
    WriteHost16(jk0 + 20, 1);
    WriteHost16(jk0 + 22, 2);
    WriteHost16(jk0 + 38, 0x4000);
    WriteHost32(jk0 + 48, kOne);
    WriteHost32(jk0 + 52, kOne / 16);
    WriteHost16(jk0 + 58, 30000);
    WriteHost16(jk0 + 60, 8);
    WriteHost16(jk0 + 62, 32);
    WriteHost32(jk0 + 40, kOne / 4);
    WriteHost32(jk0 + 44, kOne / 16);
    // Ship 3: a long sustain of eight-rectangle lists.
    std::uint8_t* list = take(4 * 5);
    for (int k = 0; k < 5; ++k) address(list + 4 * k, pictures + 12 * (k < 3 ? 0 : k));
    std::uint8_t* jk2 = take(44);
    address(sys + 4 * 82, jk2);
    for (int l = 0; l < 2; ++l) address(jk2 + 4 * l, list), address(jk2 + 8 + 4 * l, rects8);
    WriteHost16(jk2 + 24, 1);
    WriteHost16(jk2 + 26, 30000);
    WriteHost16(jk2 + 28, 2);
    WriteHost16(jk2 + 30, 1);
    WriteHost16(jk2 + 32, 2);
    WriteHost16(jk2 + 34, 3);
    WriteHost16(jk2 + 42, 16);
    // Ship 4's bursts: four pictures of 1000 frames, drifting slowly.
    std::uint8_t* jk3 = take(108);
    address(sys + 4 * 83, jk3);
    for (int l = 0; l < 2; ++l) {
        address(jk3 + 4 * l, pictures);
        address(jk3 + 8 + 4 * l, rect);
        address(jk3 + 68 + 4 * l, pictures);
        address(jk3 + 76 + 4 * l, rect);
        WriteHost32(jk3 + 100 + 4 * l, kOne / 64);
    }
    WriteHost16(jk3 + 28, 66);
    WriteHost16(jk3 + 92, 4);
    WriteHost16(jk3 + 94, 1000);
    img.ship = take(160);
    return img;
}

ActvTask g_targets[kTargets];

PlayerRec& fly(int n, int ship, int x, int y) {
    PlayerRec& p = Player[n];
    p.PlayerNo = std::int8_t(n);
    p.Ship = std::int8_t(ship);
    p.Copy = 3;
    p.ShipData = images().ship;
    p.PosX = std::int32_t(std::uint32_t(x) << 16);
    p.PosY = std::int32_t(std::uint32_t(y) << 16);
    p.LiveMain = p.LiveSub = p.LiveSpecial = 0;
    p.SubPhase = p.MainPhase = 0;
    return p;
}

void setUp() {
    VdcMemoryAlloc();
    initNMS();
    images();
    skillValue[kSkillSubPower] = 0;
    for (int n = 0; n < kPlayers; ++n) {
        Player[n].PowerSlot = newNMS();
        Player[n].SubPowerSlot = newNMS();
        setNMS(Player[n].PowerSlot, 3);
        setNMS(Player[n].SubPowerSlot, 4);
        RetryTimer[n] = -1;
    }
    for (int t = 0; t < kTargets; ++t) {
        SeqWorkOf(&g_targets[t], 0)->x = std::int32_t(std::uint32_t(14 * t) << 16);
        SeqWorkOf(&g_targets[t], 0)->y = 250 << 16;
        SrchOldLstBuf[t] = &g_targets[t];
    }
    SrchOldLstCnt = kTargets;
    NowPause = 0;
}

void tearDown() {
    SrchOldLstCnt = 0;
    exitNMS();
    VdcMemoryFree();
}

// 36 main and 36 option shots fired from x (all inside at 112, all past
// the right edge at 256); 64 missiles, 32 beams, 96 bursts.
void fillPools(int x) {
    ShotManagerInit();
    PlayerRec& p = fly(0, 1, x, 100);
    const std::uint8_t* spawn = images().spawn;
    while (MainShotBlankPtr < 36) p.LiveMain = std::int16_t(SetShotParam(0, &p, spawn, p.LiveMain, 4, 10, 3));
    while (MainShotBlankPtr < kMainShots)
        p.Opt[0].OptShotLive = std::uint16_t(SetShotParam(6, &p, spawn, p.Opt[0].OptShotLive, 2, 3, 3));
    fly(0, 1, 112, 100);
    while (ExShotBlankPtr < kMissiles) Jk0NewSubShot(0);
    fly(1, 3, 112, 40);
    while (ExShotBlankPtr < kMissiles + kBeams) Jk2NewSubShot(1);
    for (int k = 0; ExShotBlankPtr < kExShots; ++k)
        RegExplSshot_Jk3(2, std::int32_t(std::uint32_t(20 + k * 2) << 16), 200 << 16, 1);
}

void frame() {
    Atb_Cnt = 2;
    PriorityInit();
    NowFrame2 ^= 1;
    ShotManager();
}

int g_recordsPerFrame = 0;

void BM_ShotFrame(benchmark::State& state) {
    setUp();
    fillPools(112);
    // Beams are past their start animation after a few frames.
    for (int f = 0; f < 8; ++f) frame();
    // Beams and bursts show on alternate frames: the mean of a pair.
    frame();
    const int odd = Atb_Cnt - 2;
    frame();
    g_recordsPerFrame = (odd + Atb_Cnt - 2) / 2;
    if (MainShotBlankPtr != kMainShots || ExShotBlankPtr != kExShots) state.SkipWithError("pools not full");
    const long before = g_news.load();
    int n = 0;
    for (auto _ : state) {
        // The missiles home in and the shots drift off in time: place them again now and then.
        if (++n % 128 == 0) {
            state.PauseTiming();
            fillPools(112);
            for (int f = 0; f < 8; ++f) frame();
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

void BM_ShotAllMainLeave(benchmark::State& state) {
    setUp();
    long allocated = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fillPools(256);
        const long before = g_news.load();
        state.ResumeTiming();
        frame();
        allocated += g_news.load() - before;
        benchmark::DoNotOptimize(MainShotBlankPtr);
    }
    state.counters["allocs"] = double(allocated);
    if (allocated != 0) state.SkipWithError("a frame allocated");
    if (MainShotBlankPtr) state.SkipWithError("main shots left");
    tearDown();
}

// --- Copies 2 and 4 ---------------------------------------------------------------
// One-part pictures and script-shot records in each copy's image.
constexpr std::size_t kRes2 = 440620 + 64 + 8192;
std::vector<std::uint8_t> g_res2(kRes2);
std::vector<std::uint8_t> g_res4(64);
std::vector<std::uint8_t> g_seq4(8192);
const std::uint8_t* g_seqShot2[6] = {};
const std::uint8_t* g_seqShot4[2] = {};
const std::uint8_t* g_special4[2] = {};
int g_records2 = 0, g_records4 = 0;

void putPictures(std::uint8_t* at, int n) {
    for (int i = 0; i < n; ++i, at += 12) {
        WriteHost16(at, std::uint16_t(-8 & 0x3FF));
        WriteHost16(at + 2, std::uint16_t((1 << 10) | (-8 & 0x3FF)));
        at[8] = 5;
        at[9] = 1;
        WriteHost16(at + 10, std::uint16_t(0x100 + i));
    }
}

void setUpCopies() {
    SetDataImages_2_(g_res2.data(), g_res2.size());
    std::uint8_t* at = g_res2.data() + 440620 + 64;
    std::uint8_t* pictures = at;
    putPictures(pictures, 80);
    at += 12 * 80;
    std::uint8_t* rect = at;
    WriteBE16(rect, std::uint16_t(-2));
    WriteBE16(rect + 2, std::uint16_t(-3));
    rect[5] = 4, rect[6] = 1, rect[7] = 6;
    at += 8;
    for (int k = 0; k < 6; ++k, at += 24) {  // types 0..2, kinds 1..3
        WriteBE16(at, std::uint16_t(k % 3));
        WriteBE16(at + 2, 4);
        WriteBE32(at + 4, _OriginPtr_2_(pictures));
        WriteBE32(at + 8, _OriginPtr_2_(rect));
        WriteBE32(at + 12, 5);
        WriteBE32(at + 16, kOne / 8);
        WriteBE16(at + 20, std::uint16_t(1 + k % 3));
        g_seqShot2[k] = at;
    }
    SetDataImages_4_(g_res4.data(), g_res4.size(), g_seq4.data(), g_seq4.size());
    at = g_seq4.data() + 24 + 64;
    pictures = at;
    putPictures(pictures, 80);
    at += 12 * 80;
    rect = at;
    WriteBE16(rect, std::uint16_t(-2));
    WriteBE16(rect + 2, std::uint16_t(-3));
    rect[5] = 4, rect[6] = 1, rect[7] = 6;
    at += 8;
    for (int k = 0; k < 2; ++k, at += 24) {  // classes 1 and 5
        WriteBE32(at, _OriginPtr_4_(pictures));
        WriteBE32(at + 4, _OriginPtr_4_(rect));
        WriteBE32(at + 8, 5);
        WriteBE32(at + 12, kOne / 8);
        WriteBE16(at + 18, k ? 5 : 1);
        g_seqShot4[k] = at;
    }
    g_special4[1] = g_seqShot4[1];  // ship 3's special reads the script-shot layout
    g_special4[0] = at;             // ship 1's: braking to 0, then slow
    WriteBE32(at, _OriginPtr_4_(pictures));
    WriteBE32(at + 4, _OriginPtr_4_(rect));
    WriteBE32(at + 8, 5);
    WriteBE32(at + 12, kOne / 8);
    WriteBE32(at + 16, kOne / 64);
    WriteBE32(at + 24, kOne / 64);
    WriteBE32(at + 28, kOne / 8);
    WriteBE16(at + 32, 4);
    SrchOldLstCnt = 0;
}

// Shots spread over the field, slow enough to stay on it for many frames.
void fillCopies() {
    ShotManagerInit();  // copy 3's pools empty: each case times its own copy's
    ShotManagerInit_2_();
    ShotManagerInit_4_();
    for (int k = 0; ShotBlankPtr_2_ < kShots_2_; ++k)
        NewSeqShot_2_(k & 1, g_seqShot2[k % 6], std::uint16_t(k * 7), std::int16_t(16 + (k * 13) % 192),
                      std::int16_t(32 + (k * 29) % 256));
    for (int k = 0; ExShotBlankPtr_4_ < kExShots_4_; ++k) {
        const auto x = std::int16_t(16 + (k * 13) % 192);
        const auto y = std::int16_t(32 + (k * 29) % 256);
        switch (k % 4) {
            case 0: NewJiki0SpShot2_4_(g_special4[0], std::uint16_t(k * 5), 0, k & 1, x, y); break;
            case 1: NewJk2SpShot_4_(k & 1, g_special4[1], x, y, std::uint16_t(k * 3)); break;
            default: NewSeqShot_4_(k & 1, g_seqShot4[k & 1], x, y); break;
        }
    }
}

void frameCopies() {
    PrtListReset_2_();
    PrtListReset_4_();
    frame();
}

template <int Copy>
void BM_ShotFrameCopy(benchmark::State& state) {
    setUp();
    setUpCopies();
    fillCopies();
    if (Copy == 2) ShotManagerInit_4_();
    else ShotManagerInit_2_();
    frameCopies();
    (Copy == 2 ? g_records2 : g_records4) = Atb_Cnt - 2;
    if ((Copy == 2 ? ShotBlankPtr_2_ : ExShotBlankPtr_4_) != (Copy == 2 ? kShots_2_ : kExShots_4_))
        state.SkipWithError("pool not full");
    const long before = g_news.load();
    int n = 0;
    for (auto _ : state) {
        if (++n % 64 == 0) {
            state.PauseTiming();
            fillCopies();
            if (Copy == 2) ShotManagerInit_4_();
            else ShotManagerInit_2_();
            state.ResumeTiming();
        }
        frameCopies();
        benchmark::DoNotOptimize(Atb_Cnt);
    }
    const long allocated = g_news.load() - before;
    state.counters["records"] = double(Copy == 2 ? g_records2 : g_records4);
    state.counters["allocs"] = double(allocated);
    if (allocated != 0) state.SkipWithError("a frame allocated");
    tearDown();
}

// As many records as the full frame writes, each after one aim, one
// velocity update and one move.
void BM_ShotBaseline(benchmark::State& state) {
    VdcMemoryAlloc();
    const int wanted = state.range(0) == 2 ? g_records2 : state.range(0) == 4 ? g_records4 : g_recordsPerFrame;
    const int records = wanted > 0 ? wanted : 600;
    std::int32_t x = 100 << 16, y = 100 << 16;
    for (auto _ : state) {
        Atb_Cnt = 2;
        for (int i = 0; i < records; ++i) {
            const std::int32_t a = GetTrueAngle((i & 63) - 32, 40 - (i & 31));
            const std::int32_t speed = DMul(kOne + i, kOne / 2);
            x += DMul(Sin(a), speed);
            y += DMul(Cos(a), speed);
            VdcAtb rec;
            rec.x = std::uint16_t((x >> 16) & kVdcPosMask);
            rec.y = std::uint16_t((y >> 16) & kVdcPosMask);
            rec.code = 1;
            VdcAtbAppend(rec);
        }
        benchmark::DoNotOptimize(Atb_Cnt);
    }
    state.counters["records"] = double(records);
    VdcMemoryFree();
}

}  // namespace

BENCHMARK(BM_ShotFrame);
BENCHMARK(BM_ShotAllMainLeave);
BENCHMARK(BM_ShotBaseline)->Arg(3);
BENCHMARK(BM_ShotFrameCopy<2>);
BENCHMARK(BM_ShotBaseline)->Arg(2);
BENCHMARK(BM_ShotFrameCopy<4>);
BENCHMARK(BM_ShotBaseline)->Arg(4);
