// One in-game frame (WaitDisplayFrame_G_2_) over a full synthetic load: the
// task pool full (224 activities of four tasks, over the three copies), 256
// animating objects shown in each copy, every palette of copies 2 and 4 and
// 32 of copy 3 blending, 32 colour cycles per copy and a palette load queued
// every frame, and the background layers of all three copies scrolling
// (three of copy 2, four each of copies 3 and 4, copy 3's fourth in line
// mode under its mirror effect); the benchmark's argument is MapVer, the copy
// whose background the frame runs, and that copy's actors move their layers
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
#include <memory>
#include <vector>

#include "arcade/actv.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/assert_log.h"
#include "arcade/bg/bg_2.h"
#include "arcade/bg/bg_layers.h"
#include "arcade/bg/bg_line_3.h"
#include "arcade/boot_state.h"
#include "arcade/color/blend.h"
#include "arcade/color/color.h"
#include "arcade/color/cycle.h"
#include "arcade/color/palette.h"
#include "arcade/color/vblank.h"
#include "arcade/game/drivers.h"
#include "arcade/game_state.h"
#include "arcade/key.h"
#include "arcade/now_frame.h"
#include "arcade/phoneptr.h"
#include "arcade/sprite/priority_manager.h"
#include "arcade/sprite/prt_lists.h"
#include "arcade/sprite/vdcatb.h"
#include "arcade/vram.h"
#include "save/option_info.h"

#include "anm_load.h"
#include "bg_load.h"
#include "counting_new.h"
#include "text_load.h"
#include "time_target.h"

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

// --- the backgrounds ---

struct Backgrounds {
    bg_load::Images img2 = bg_load::build2();
    bg_load::Images img3 = bg_load::build(3);
    bg_load::Images img4 = bg_load::build(4);
    bg_load::Movers<bg_load::kLayers2> movers2;
    bg_load::Movers<bg_load::kLayers> movers3, movers4;
};
std::unique_ptr<Backgrounds> g_bg;

constexpr int kFncLineModeSet = 82;
constexpr int kFncLineModeMirror = 89;

template <typename Copy>
void layers34(const bg_load::Images& img, Copy c) {
    c.init();
    for (int n = 0; n < bg_load::kLayers; ++n) {
        c.create();
        c.disp(n, 1);
        c.entry(n, img.seq.data() + img.lists[n]);
        c.paste(n, 0, 0);
    }
}
struct Copy3 {
    static void init() { BgManInit(); }
    static void create() { BgNew(); }
    static void disp(int n, int v) { BgDisp(n, v); }
    static void entry(int n, const std::uint8_t* l) { BgMapEntry(n, l); }
    static void paste(int n, int s, int p) { BgPaste(n, s, p); }
};
struct Copy4 {
    static void init() { BgManInit_4_(); }
    static void create() { BgNew_4_(); }
    static void disp(int n, int v) { BgDisp_4_(n, v); }
    static void entry(int n, const std::uint8_t* l) { BgMapEntry_4_(n, l); }
    static void paste(int n, int s, int p) { BgPaste_4_(n, s, p); }
};

void backgrounds() {
    g_bg = std::make_unique<Backgrounds>();
    BgStateClear();
    Bg2StateClear();
    BgLine3StateClear();
    bg_load::install2(g_bg->img2);
    auto& i3 = g_bg->img3;
    auto& i4 = g_bg->img4;
    SetDataImages_3_(i3.res.data(), i3.res.size(), i3.seq.data(), i3.seq.size());
    SetDataImages_4_(i4.res.data(), i4.res.size(), i4.seq.data(), i4.seq.size());
    bg_load::layers2(g_bg->img2);
    layers34(i3, Copy3{});
    layers34(i4, Copy4{});
    BgPluginFuncSet(bg_load::kLayers - 1, kFncLineModeSet, kFncLineModeMirror);
    AssertLogClear();  // the small copy-2 image has no sequence header
}

void moveBackgrounds() {
    switch (MapVer) {
        case 2:
            g_bg->movers2.move2();
            break;
        case 3:
            g_bg->movers3.move(BgPointSet);
            break;
        case 4:
            g_bg->movers4.move(BgPointSet_4_);
            break;
    }
}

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
    backgrounds();
    MapVer = std::int32_t(state.range(0));
    Prt_Cnt = 0;
    Atb_Cnt = 2;
    if (ActvCnt_2_ + ActvCnt + ActvCnt_4_ != kActvSlots) {
        state.SkipWithError("the pool is not full");
        return false;
    }
    return true;
}

void tearDown() {
    g_bg.reset();
    BgStateClear();
    Bg2StateClear();
    BgLine3StateClear();
    DataImagesReset();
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
    moveBackgrounds();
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
        moveBackgrounds();
        WaitDisplayFrame_G_Boss_2_();
    }
}

void drawnStep() {
    for (int i = 0; i < 450; ++i) frame();
}

// What a run of frames must still show; null when it does.
const char* framesFault() {
    if (MapVer == 3 && BgBuff[bg_load::kLayers - 1].lineMode != 1) return "copy 3's line-mode layer is not in line mode";
    if (Prt_Cnt <= 2) return "nothing was listed";
    return nullptr;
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
    if (const char* fault = framesFault()) state.SkipWithError(fault);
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
// Each kind's frames must pass the checks of its own case, or a ratio
// measures another scenario.
void BM_KernelFrameRatios(benchmark::State& state) {
    if (!setUp(state)) return tearDown();
    drawnStep();
    double drawn = 0, base = 0, boss = 0;
    const char* stopped = nullptr;
    const long before = g_news.load();
    for (auto _ : state) {
        base += secondsOf(baselineStep);
        if (!stopped) stopped = framesFault();
        drawn += secondsOf(drawnStep);
        if (!stopped) stopped = framesFault();
        boss += secondsOf(bossStep);
    }
    const long allocated = g_news.load() - before;
    state.counters["allocs"] = double(allocated);
    if (allocated != 0) state.SkipWithError("a frame allocated");
    if (stopped) state.SkipWithError(stopped);
    const bool frameMet = Target(state, "frame/baseline", drawn / base, Bound::AtMost, 2);
    const bool bossMet = Target(state, "boss/frame", boss / drawn, Bound::AtMost, 1.1);
    TimeTarget(state, frameMet && bossMet,
               "the frame takes over 2 times the baseline, or the boss step over 1.1 times 450 frames");
    tearDown();
}

}  // namespace

BENCHMARK(BM_KernelFrame)->Arg(2)->Arg(3)->Arg(4);
BENCHMARK(BM_KernelFrameBaseline)->Arg(2);
BENCHMARK(BM_KernelFrameRatios)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);
