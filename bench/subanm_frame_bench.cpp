// One frame of the effect managers of the three copies at full pools (256 +
// 224 + 256), in mixed modes: moving, looping, decelerating, blinking, fixed
// to an actor, orbiting (copy 4), band-counted ones at their limits. A second case refills the
// pools with effects that all end in the same frame. The baseline writes as
// many sprite records as the full frame does, each after one velocity update
// (Sin, Cos, DMul). A frame must allocate nothing.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "arcade/actv.h"
#include "arcade/bigendian.h"
#include "arcade/directory.h"
#include "arcade/math.h"
#include "arcade/now_frame.h"
#include "arcade/phoneptr.h"
#include "arcade/seq/seq_actv.h"
#include "arcade/sprite/prt_lists.h"
#include "arcade/sprite/vdcatb.h"
#include "arcade/subanm/subanm.h"
#include "arcade/subanm/subanm_copies.h"
#include "arcade/subanm/subanm_reset.h"
#include "arcade/subanm/subanm_spawn.h"
#include "arcade/vram.h"

#include "counting_new.h"
#include "record_baseline.h"

namespace {

constexpr int kEntries = 256;
constexpr std::size_t kHeader2 = 440620;

// Images of the three copies: a picture table of kEntries entries, all the
// same frame table of 4 one-part frames, and one explosion descriptor.
struct Images {
    std::vector<std::uint8_t> res2 = std::vector<std::uint8_t>(kHeader2 + 8192);
    std::vector<std::uint8_t> res3 = std::vector<std::uint8_t>(8192), seq3 = std::vector<std::uint8_t>(64);
    std::vector<std::uint8_t> res4 = std::vector<std::uint8_t>(8192), seq4 = std::vector<std::uint8_t>(128);
    const std::uint8_t* explosion2 = nullptr;
    const std::uint8_t* explosion3 = nullptr;
    const std::uint8_t* explosion4 = nullptr;
};

// Frames at `at`, the table after them, the descriptor after that; the
// table's addresses by the copy's own mapping.
const std::uint8_t* fill(std::uint8_t* at, std::uint32_t (*origin)(const void*)) {
    for (int f = 0; f < 4; ++f) {
        std::uint8_t* p = at + 12 * f;
        WriteHost16(p, 4);
        WriteHost16(p + 2, std::uint16_t((1 << 10) | 2));
        WriteHost16(p + 10, std::uint16_t(1 + f));
    }
    std::uint8_t* table = at + 64;
    for (int e = 0; e < kEntries; ++e) WriteBE32(table + 4 * e, origin(at));
    std::uint8_t* d = table + 4 * kEntries;
    d[0] = 63, d[1] = 0x81, d[2] = 0, d[3] = 2, d[8] = 2, d[9] = 9;
    return d;
}

Images& images() {
    static Images img;
    static bool built = false;
    if (!built) {
        built = true;
        SetDataImages_2_(img.res2.data(), img.res2.size());
        SetDataImages_3_(img.res3.data(), img.res3.size(), img.seq3.data(), img.seq3.size());
        SetDataImages_4_(img.res4.data(), img.res4.size(), img.seq4.data(), img.seq4.size());
        img.explosion2 = fill(img.res2.data() + kHeader2 + 128, _OriginPtr_2_);
        WriteBE32(img.res2.data() + kHeader2 + 44, _OriginPtr_2_(img.res2.data() + kHeader2 + 128 + 64));
        img.explosion3 = fill(img.res3.data(), _OriginPtr_3_);
        SEQPTR_SUBANM = img.res3.data() + 64;
        img.explosion4 = fill(img.res4.data(), _OriginPtr_4_);
        WriteBE32(img.seq4.data() + 24 + 44, _OriginPtr_4_(img.res4.data() + 64));
    }
    return img;
}

ActvTask* g_actor = nullptr;
void Idle() {}
const ActvDesc kIdle = {Idle, nullptr, nullptr, nullptr};

// Mixed effects: explosions fixed to the actor, band-counted puffs at their
// band limits, decelerating and looping ones; life 0 keeps them, 1 ends them
// all in the next frame.
void fillPools(std::int16_t life) {
    Images& img = images();
    SubAnmInit_2_();
    SubAnmInit();
    SubAnmInit_4_();
    NowActv = g_actor;
    NowActv_2_ = NowActv_4_ = nullptr;
    for (int b = 0; b < kSubAnmBands; ++b)
        for (int k = 0; k < kSubAnmBandPuffs && SubAnmBandCnt < kSubAnmBandTotal; ++k)
            ShellErase(1, std::int16_t(b * 16), 100);
    while (SubBlankPtr < kSubAnmGeneralLimit) NewSubAnm(3, 4, 2, kSubAnmLoopRepeat, 0, 1, 1, 100, 100, 20);
    while (SubBlankPtr < kSubAnm) NewExplosion(img.explosion3, 100, 100, 0);
    while (SubBlankPtr_2_ < kSubAnmLimit_2_) NewSubAnm_2_(3, 4, 2, kSubAnmLoopRepeat, 0, 1, 1, 100, 100, 20);
    while (SubBlankPtr_4_ < kSubAnmGeneralLimit) ShellErase_4_(SubBlankPtr_4_ % 8, 100, 100) ||
                                                      NewSubAnm_4_(3, 4, 2, kSubAnmLoopRepeat, 0, 1, 1, 100, 100, 20);
    while (SubBlankPtr_4_ < kSubAnm_4_) NewExplosion_4_(img.explosion4, 100, 100, 0);
    NowActv = nullptr;
    SubAnmWork* pools[3] = {SubAnm, SubAnm_2_, SubAnm_4_};
    const int sizes[3] = {kSubAnm, kSubAnm_2_, kSubAnm_4_};
    for (int c = 0; c < 3; ++c)
        for (int i = 0; i < sizes[c]; ++i) {
            SubAnmWork& e = pools[c][i];
            e.loop = kSubAnmLoopRepeat;
            e.life = life;
            e.layer = std::uint8_t(i % 3);
            if (i % 5 == 0 && e.mode != kSubAnmFixed) e.decel = 1, e.speed = 100;
            if (c == 2 && i % 7 == 0 && e.mode == kSubAnmFree) {
                e.mode = kSubAnmOrbit;
                e.centreX = e.centreY = 100 << 16;
                e.r1Max = e.r2Max = 40 << 16;
                e.r1Grow = e.r2Grow = 1 << 16;
                e.tilt = 40, e.turn = 3, e.zoomSpeed = 1;
            }
        }
}

void setUp() {
    VdcMemoryAlloc();
    ActvBlankAlloc();
    ActvInit();
    images();
    g_actor = Summon(&kIdle, nullptr);
    SeqWorkOf(g_actor, 0)->x = 100 << 16;
    SeqWorkOf(g_actor, 0)->y = 100 << 16;
    NowPause = 0;
}

void tearDown() {
    ActvBlankFree();
    VdcMemoryFree();
}

void frame() {
    Atb_Cnt = 2;
    PriorityInit();
    PrtListReset_2_();
    PrtListReset_4_();
    NowFrame2 ^= 1;
    SubAnmManager();
    SubAnmManager_2_();
    SubAnmManager_4_();
}

int g_recordsPerFrame = 0;

void BM_SubAnmFrame(benchmark::State& state) {
    setUp();
    fillPools(0);
    frame();
    g_recordsPerFrame = Atb_Cnt - 2;
    if (SubBlankPtr + SubBlankPtr_2_ + SubBlankPtr_4_ != kSubAnm + kSubAnmLimit_2_ + kSubAnm_4_)
        state.SkipWithError("pools not full");
    const long before = g_news.load();
    int n = 0;
    for (auto _ : state) {
        // The moving ones drift off in time: place them again now and then.
        if (++n % 256 == 0) {
            state.PauseTiming();
            fillPools(0);
            state.ResumeTiming();
        }
        frame();
        benchmark::DoNotOptimize(Atb_Cnt);
    }
    const long allocated = g_news.load() - before;
    state.counters["records"] = double(Atb_Cnt - 2);
    state.counters["allocs"] = double(allocated);
    if (allocated != 0) state.SkipWithError("a frame allocated");
    tearDown();
}

void BM_SubAnmAllEnd(benchmark::State& state) {
    setUp();
    long allocated = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fillPools(1);
        const long before = g_news.load();
        state.ResumeTiming();
        frame();
        allocated += g_news.load() - before;
        benchmark::DoNotOptimize(SubBlankPtr);
    }
    state.counters["allocs"] = double(allocated);
    if (allocated != 0) state.SkipWithError("a frame allocated");
    if (SubBlankPtr || SubBlankPtr_2_ || SubBlankPtr_4_) state.SkipWithError("effects left");
    tearDown();
}

// As many records as the full frame writes, each after one velocity update.
void BM_SubAnmBaseline(benchmark::State& state) {
    RecordBaseline(state, g_recordsPerFrame > 0 ? g_recordsPerFrame : 700);
}

}  // namespace

BENCHMARK(BM_SubAnmFrame);
BENCHMARK(BM_SubAnmAllEnd);
BENCHMARK(BM_SubAnmBaseline);
