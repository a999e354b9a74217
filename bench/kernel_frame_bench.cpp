// One in-game frame (WaitDisplayFrame_G_2_) over a full synthetic load: the
// task pool full (224 activities of four tasks, over the three copies), 256
// animating objects shown in each copy, every palette of copies 2 and 4 and
// 32 of copy 3 blending, 32 colour cycles per copy and a palette load queued
// every frame. The baseline is the task managers, the object managers and the
// merge alone over the same load, in the frame's order.
//
// The ratios case times both in the same run and shows the frame's cost over
// the baseline's (target: at most 2) and one boss fast-forward step, 450
// WaitDisplayFrame_G_Boss_2_, over 450 WaitDisplayFrame_G_2_ (target: at most
// 1.1). Every operator new of the program is counted: a frame that allocates
// fails its benchmark. Sound effects are off in the options, as the kernel's
// frame must not depend on the sound layer's own bookings.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <vector>

#include "arcade/actv.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/boot_state.h"
#include "arcade/color/blend.h"
#include "arcade/color/color.h"
#include "arcade/color/cycle.h"
#include "arcade/color/palette.h"
#include "arcade/color/vblank.h"
#include "arcade/game/drivers.h"
#include "arcade/game_state.h"
#include "arcade/key.h"
#include "arcade/sprite/priority_manager.h"
#include "arcade/sprite/prt_lists.h"
#include "arcade/sprite/vdcatb.h"
#include "arcade/vram.h"
#include "play/assert_log.h"
#include "play/now_frame.h"
#include "save/option_info.h"

#include "anm_load.h"
#include "counting_new.h"
#include "text_load.h"

namespace {

// --- the activities: four tasks each, one of them on a work block ---

std::int64_t g_sink = 0;

template <ActvTaskEntry** FuncWork>
void Count() {
    ++(*FuncWork)->word[0];
}
template <ActvTask** Now>
void Move() {
    auto* pos = reinterpret_cast<std::int32_t*>((*Now)->owner);
    pos[0] += pos[1];
}
template <ActvTaskEntry** FuncWork>
void Block() {
    auto* work = reinterpret_cast<std::int32_t*>((*FuncWork)->word[2]);
    g_sink += ++work[0];
}

struct Copy {
    ActvTask* (*summon)(const ActvDesc*, ActvTask*);
    int (*addTask)(ActvTask*, ActvFunc, std::int64_t, std::int64_t, std::int64_t);
    std::int64_t (*workGet)(ActvTask*, ActvFunc, std::int64_t, std::int64_t, std::int32_t*);
    ActvFunc count;
    ActvFunc move;
    ActvFunc block;
};
const Copy kCopies[3] = {
    {Summon_2_, ActvAddTask_2_, ActvTaskSetWorkGet_2_, Count<&FuncWorkPtr_2_>, Move<&NowActv_2_>,
     Block<&FuncWorkPtr_2_>},
    {Summon, ActvAddTask, ActvTaskSetWorkGet, Count<&FuncWorkPtr>, Move<&NowActv>, Block<&FuncWorkPtr>},
    {Summon_4_, ActvAddTask_4_, ActvTaskSetWorkGet_4_, Count<&FuncWorkPtr_4_>, Move<&NowActv_4_>,
     Block<&FuncWorkPtr_4_>},
};
template <int C>
void build(ActvTask* a) {
    reinterpret_cast<std::int32_t*>(a->owner)[1] = 3;
    kCopies[C].addTask(a, kCopies[C].count, 0, 0, 0);
    kCopies[C].addTask(a, kCopies[C].move, 0, 0, 0);
    kCopies[C].workGet(a, kCopies[C].block, 0, 0, nullptr);
}
const ActvDesc kDesc[3] = {
    {Count<&FuncWorkPtr_2_>, nullptr, build<0>, nullptr},
    {Count<&FuncWorkPtr>, nullptr, build<1>, nullptr},
    {Count<&FuncWorkPtr_4_>, nullptr, build<2>, nullptr},
};

// --- the colours ---

std::uint8_t g_source[kPaletteBytes];
std::uint8_t g_target[kPaletteBytes];
std::uint8_t g_load[kPaletteBytes * 16];
// Eight colour words, the last one marked.
std::uint8_t g_cycle[8 * kColorWordSize];

void colours() {
    for (std::size_t i = 0; i < sizeof g_target; ++i) g_target[i] = std::uint8_t(i * 4);
    for (std::size_t i = 0; i < sizeof g_load; ++i) g_load[i] = std::uint8_t(i);
    for (int w = 0; w < 8; ++w) g_cycle[w * kColorWordSize + 1] = std::uint8_t(w * 32);
    g_cycle[7 * kColorWordSize] = 1;
    for (int p = 0; p < kVdcPalettes; ++p) {
        MixTimeSet_2_(p, g_source, g_target, 1, kMixPingPong, 1, 64);
        MixTimeSet_4_(p, g_source, g_target, 1, kMixPingPong, 1, 64);
    }
    for (int p = 0; p < kMixSlots; ++p) MixTimeSet(p, g_source, g_target, 1, kMixPingPong, 1, 64);
    for (int i = 0; i < kCycleSlots; ++i) {
        CycleColorSet_2_(i, i % 16, 1, g_cycle);
        CycleColorSet(i, i % 16, 1, g_cycle);
        CycleColorSet_4_(i, i % 16, 1, g_cycle);
    }
}

void queuePaletteLoad() {
    VblankFuncSet_2_(PltSetV_2_, 16, 16, VblankArg(g_load));
}

std::vector<std::uint8_t> g_animation;

bool setUp(benchmark::State& state) {
    optionInfo.sound = 0;
    VdcMemoryAlloc();
    ActvBlankAlloc();
    ActvStateClear();
    ActvInit_2_();
    ActvInit();
    ActvInit_4_();
    for (int i = 0; i < kActvSlots; ++i) kCopies[i % 3].summon(&kDesc[i % 3], nullptr);
    AnmObjInit_2_();
    AnmObjInit();
    AnmObjInit_4_();
    StringReset();
    PriorityInit();
    ColorStateClear();
    KeyReset();
    g_animation = anm_load::animation();
    anm_load::objects(g_animation, kAnmObjs);
    colours();
    MapVer = 2;
    Prt_Cnt = 0;
    Atb_Cnt = 2;
    if (ActvCnt_2_ + ActvCnt + ActvCnt_4_ != kActvSlots) {
        state.SkipWithError("the pool is not full");
        return false;
    }
    return true;
}

void tearDown() {
    ActvBlankFree();
    ActvStateClear();
    VdcMemoryFree();
    ColorStateClear();
    AssertLogClear();
    optionInfo.sound = 1;
}

void frame() {
    queuePaletteLoad();
    text_load::print();
    WaitDisplayFrame_G_2_();
}

void baseline() {
    Prt_Cnt = 0;
    GetNowFrame();
    ActvManager_4_();
    PriorityInit();
    ActvManager();
    AnmObjManager();
    ActvManager_2_();
    AnmObjManager_2_();
    AnmObjManager_4_();
    PriorityManager_2_();
    Atb_Cnt = 2;
    ++SystemTimer;
}

void bossStep() {
    for (int i = 0; i < 450; ++i) {
        queuePaletteLoad();
        WaitDisplayFrame_G_Boss_2_();
    }
}

void drawnStep() {
    for (int i = 0; i < 450; ++i) frame();
}

template <void (*Body)()>
void runFrames(benchmark::State& state) {
    if (!setUp(state)) return tearDown();
    Body();
    const long before = g_news.load();
    for (auto _ : state) {
        Body();
        benchmark::DoNotOptimize(VDCPrt_Addr[Prt_Cnt ? Prt_Cnt - 1 : 0]);
    }
    const long allocated = g_news.load() - before;
    benchmark::DoNotOptimize(g_sink);
    state.counters["allocs"] = double(allocated);
    state.counters["entries"] = double(Prt_Cnt);
    if (allocated != 0) state.SkipWithError("a frame allocated");
    if (Prt_Cnt <= 2) state.SkipWithError("nothing was listed");
    tearDown();
}

void BM_KernelFrame(benchmark::State& state) {
    runFrames<frame>(state);
}
void BM_KernelFrameBaseline(benchmark::State& state) {
    runFrames<baseline>(state);
}

double secondsOf(void (*body)()) {
    const auto start = std::chrono::steady_clock::now();
    body();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void baselineStep() {
    for (int i = 0; i < 450; ++i) baseline();
}

// Both ratios from one run: each iteration times 450 frames of each kind.
void BM_KernelFrameRatios(benchmark::State& state) {
    if (!setUp(state)) return tearDown();
    drawnStep();
    double drawn = 0, base = 0, boss = 0;
    const long before = g_news.load();
    for (auto _ : state) {
        base += secondsOf(baselineStep);
        drawn += secondsOf(drawnStep);
        boss += secondsOf(bossStep);
    }
    const long allocated = g_news.load() - before;
    state.counters["allocs"] = double(allocated);
    state.counters["frame/baseline"] = drawn / base;
    state.counters["boss/frame"] = boss / drawn;
    if (allocated != 0) state.SkipWithError("a frame allocated");
    tearDown();
}

}  // namespace

BENCHMARK(BM_KernelFrame);
BENCHMARK(BM_KernelFrameBaseline);
BENCHMARK(BM_KernelFrameRatios)->Unit(benchmark::kMillisecond);
