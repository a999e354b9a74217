// One scrolling frame of the background layers of a copy (four in copies 3
// and 4, three in copy 2): each layer's actor moves it a few pixels along x
// and y, then the manager streams what came into view and the vblank queue
// writes the tiles and register words. The maps are 16-bit maps of a
// synthetic data image, read in place (bg_load.h).
//
// Baseline, in the same program: the same layers repainted in full every
// frame (copies 3 and 4 on their write page, copy 2 through its full set).
// The streaming frame must take at most a quarter of the baseline's time
// (BM_BgStreamingAgainstRepaint checks it) and must allocate nothing: every
// operator new of the program is counted.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "arcade/actv.h"
#include "arcade/assert_log.h"
#include "arcade/bg/bg_2.h"
#include "arcade/bg/bg_format.h"
#include "arcade/bg/bg_layers.h"
#include "arcade/bigendian.h"
#include "arcade/color/color.h"
#include "arcade/color/vblank.h"
#include "arcade/phoneptr.h"
#include "arcade/vram.h"

#include "bg_load.h"
#include "counting_new.h"
#include "time_target.h"

namespace {

using bg_load::Images;
using bg_load::kLayers;

struct Copy {
    int copy;
    void (*init)();
    std::uint16_t (*create)();
    std::uint16_t (*entry)(int, const std::uint8_t*);
    void (*disp)(int, int);
    void (*pointSet)(int, std::int32_t, std::int32_t);
    void (*manager)();
    void (*paste)(int, int, int);
    void (*flip)();
    void (*vblank)();
    BgMapBlock* blocks;
};

const Copy kCopy3{3,         BgManInit, BgNew,  BgMapEntry,    BgDisp, BgPointSet,
                  BgManager, BgPaste,   BgFlip, VblankManager, BgBlock};
const Copy kCopy4{4,         BgManInit_4_,     BgNew_4_,     BgMapEntry_4_,
                  BgDisp_4_, BgPointSet_4_,    BgManager_4_, BgPaste_4_,
                  BgFlip_4_, VblankManager_4_, BgBlock_4_};

struct Scene {
    const Copy& c;
    Images img;
    bg_load::Movers<kLayers> movers;

    explicit Scene(const Copy& copy) : c(copy), img(bg_load::build(copy.copy)) {
        VdcMemoryAlloc();
        ColorStateClear();
        BgStateClear();
        if (c.copy == 3) SetDataImages_3_(img.res.data(), img.res.size(), img.seq.data(), img.seq.size());
        if (c.copy == 4) SetDataImages_4_(img.res.data(), img.res.size(), img.seq.data(), img.seq.size());
        NowPause = 0;
        c.init();
        for (int n = 0; n < kLayers; ++n) {
            c.create();
            c.disp(n, 1);
            c.entry(n, img.seq.data() + img.lists[n]);
            c.paste(n, 0, 0);
        }
    }
    ~Scene() {
        BgStateClear();
        ColorStateClear();
        DataImagesReset();
        VdcMemoryFree();
        AssertLogClear();
    }

    void move() { movers.move(c.pointSet); }
    void streamingFrame() {
        move();
        c.manager();
        c.flip();
        c.vblank();
    }
    void repaintFrame() {
        move();
        for (int n = 0; n < kLayers; ++n) c.paste(n, 0, c.blocks[n + 1].writePage);
        c.flip();
        c.vblank();
    }
};

// Copy 2: three layers streaming through the manager and the vblank queue;
// the baseline repaints them through the full set (21 columns a frame).
struct Scene2 {
    Images img = bg_load::build2();
    bg_load::Movers<bg_load::kLayers2> movers;

    Scene2() {
        VdcMemoryAlloc();
        ColorStateClear();
        Bg2StateClear();
        bg_load::install2(img);
        bg_load::layers2(img);
        AssertLogClear();  // the small image has no sequence header
    }
    ~Scene2() {
        Bg2StateClear();
        ColorStateClear();
        DataImagesReset();
        VdcMemoryFree();
        AssertLogClear();
    }
    void full(int on) {
        for (auto& l : BgMan_2_) l.fullSet = std::int16_t(on);
    }
    void streamingFrame() {
        full(0);
        movers.move2();
        BgManager_2_();
        VblankManager_2_();
    }
    void repaintFrame() {
        full(1);
        movers.move2();
        BgManager_2_();
        VblankManager_2_();
    }
};

template <bool Streaming, typename S, typename... Args>
void runFrames(benchmark::State& state, Args&&... args) {
    S scene(args...);
    const long before = g_news.load();
    for (auto _ : state) {
        if constexpr (Streaming)
            scene.streamingFrame();
        else
            scene.repaintFrame();
        benchmark::DoNotOptimize(SysReg_Addr[kVideoRegBgShow]);
    }
    const long allocated = g_news.load() - before;
    state.counters["allocs"] = double(allocated);
    if (allocated != 0) state.SkipWithError("a frame allocated");
    if (AssertLogCount() != 0) state.SkipWithError("the frame reported a fault");
}

void BM_Bg3Streaming(benchmark::State& state) {
    runFrames<true, Scene>(state, kCopy3);
}
void BM_Bg3Repaint(benchmark::State& state) {
    runFrames<false, Scene>(state, kCopy3);
}
void BM_Bg4Streaming(benchmark::State& state) {
    runFrames<true, Scene>(state, kCopy4);
}
void BM_Bg4Repaint(benchmark::State& state) {
    runFrames<false, Scene>(state, kCopy4);
}
void BM_Bg2Streaming(benchmark::State& state) {
    runFrames<true, Scene2>(state);
}
void BM_Bg2Repaint(benchmark::State& state) {
    runFrames<false, Scene2>(state);
}

// Both frames over the same scene, timed side by side; target: at most 0.25.
template <typename S>
void sideBySide(benchmark::State& state, S& scene) {
    using Clock = std::chrono::steady_clock;
    Clock::duration streaming{}, repaint{};
    const long before = g_news.load();
    for (auto _ : state) {
        constexpr int kFrames = 256;
        auto t0 = Clock::now();
        for (int i = 0; i < kFrames; ++i) scene.streamingFrame();
        auto t1 = Clock::now();
        for (int i = 0; i < kFrames; ++i) scene.repaintFrame();
        auto t2 = Clock::now();
        streaming += t1 - t0;
        repaint += t2 - t1;
    }
    const long allocated = g_news.load() - before;
    const double ratio = double(streaming.count()) / double(repaint.count());
    state.counters["allocs"] = double(allocated);
    if (allocated != 0) state.SkipWithError("a frame allocated");
    if (AssertLogCount() != 0) state.SkipWithError("the frame reported a fault");
    TimeTarget(state, Target(state, "ratio", ratio, Bound::AtMost, 0.25), "streaming takes more than a quarter of the full repaint");
}

void BM_BgStreamingAgainstRepaint(benchmark::State& state) {
    if (state.range(0) == 2) {
        Scene2 scene;
        sideBySide(state, scene);
        return;
    }
    Scene scene(state.range(0) == 3 ? kCopy3 : kCopy4);
    sideBySide(state, scene);
}

}  // namespace

BENCHMARK(BM_Bg3Streaming);
BENCHMARK(BM_Bg3Repaint);
BENCHMARK(BM_Bg4Streaming);
BENCHMARK(BM_Bg4Repaint);
BENCHMARK(BM_Bg2Streaming);
BENCHMARK(BM_Bg2Repaint);
BENCHMARK(BM_BgStreamingAgainstRepaint)->Arg(2)->Arg(3)->Arg(4);
