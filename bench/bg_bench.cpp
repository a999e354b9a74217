// One scrolling frame of four background layers: each layer's actor moves it
// a few pixels along x and y, then the manager streams what came into view,
// the flip asks for the register words and the vblank queue writes them. The
// maps are 16-bit maps of a synthetic data image, read in place.
//
// Baseline, in the same program: the same four layers repainted in full on
// their write page every frame. The streaming frame must take at most a
// quarter of the baseline's time (BM_BgStreamingAgainstRepaint checks it) and
// must allocate nothing: every operator new of the program is counted.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "arcade/actv.h"
#include "arcade/bg/bg_format.h"
#include "arcade/bg/bg_layers.h"
#include "arcade/bigendian.h"
#include "arcade/color/color.h"
#include "arcade/phoneptr.h"
#include "arcade/vram.h"
#include "play/assert_log.h"

#include "counting_new.h"

namespace {

constexpr int kLayers = 4;
constexpr std::int16_t kMapWidth = 16;
constexpr std::int16_t kMapLength = 256;

struct Images {
    std::vector<std::uint8_t> res = std::vector<std::uint8_t>(64);
    std::vector<std::uint8_t> seq = std::vector<std::uint8_t>(64);
    std::size_t lists[kLayers] = {};
};

std::size_t grow(std::vector<std::uint8_t>& v, std::size_t bytes) {
    const std::size_t at = (v.size() + 3) / 4 * 4;
    v.resize(at + bytes);
    return at;
}

// Per layer, a list of two 16-bit maps (the second shown twice), the map
// fields in the machine's order as the byte-order pass leaves them.
Images build(int copy) {
    Images img;
    const std::uint32_t resBase = copy == 3 ? 0x25000000u : 0x26080000u;
    for (int n = 0; n < kLayers; ++n) {
        std::size_t maps[2];
        for (int m = 0; m < 2; ++m) {
            const std::size_t at = grow(img.res, kBgMapHeader + 2 * std::size_t(kMapWidth * kMapLength));
            WriteHost32(img.res.data() + at, std::uint32_t(n + 1) << 24);
            WriteHost16(img.res.data() + at + 4, std::uint16_t(kMapWidth));
            WriteHost16(img.res.data() + at + 6, std::uint16_t(kMapLength));
            for (int i = 0; i < kMapWidth * kMapLength; ++i)
                WriteHost16(img.res.data() + at + 8 + 2 * std::size_t(i), std::uint16_t(i * 7 + m));
            maps[m] = at;
        }
        const std::size_t list = grow(img.seq, 24);
        WriteBE32(img.seq.data() + list, resBase + std::uint32_t(maps[0]));
        WriteBE32(img.seq.data() + list + 4, 1);
        WriteBE32(img.seq.data() + list + 8, resBase + std::uint32_t(maps[1]));
        WriteBE32(img.seq.data() + list + 12, 2);
        img.lists[n] = list;
    }
    return img;
}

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
    std::int16_t a[kLayers] = {};
    std::int16_t b[kLayers] = {};
    int frame = 0;

    explicit Scene(const Copy& copy) : c(copy), img(build(copy.copy)) {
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

    // The actors: x scrolls by 1 to 4 pixels a frame; y sways, turning every 64 frames.
    void move() {
        const int sway = (frame >> 6) & 1 ? 1 : -1;
        for (int n = 0; n < kLayers; ++n) {
            b[n] = std::int16_t(b[n] - (n + 1));
            a[n] = std::int16_t(a[n] + sway * (n & 1 ? 2 : 1));
            c.pointSet(n, a[n], b[n]);
        }
        ++frame;
    }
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

template <bool Streaming>
void runFrames(benchmark::State& state, const Copy& copy) {
    Scene scene(copy);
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
    runFrames<true>(state, kCopy3);
}
void BM_Bg3Repaint(benchmark::State& state) {
    runFrames<false>(state, kCopy3);
}
void BM_Bg4Streaming(benchmark::State& state) {
    runFrames<true>(state, kCopy4);
}
void BM_Bg4Repaint(benchmark::State& state) {
    runFrames<false>(state, kCopy4);
}

// Both frames over the same scene, timed side by side; fails above 0.25.
void BM_BgStreamingAgainstRepaint(benchmark::State& state) {
    const Copy& copy = state.range(0) == 3 ? kCopy3 : kCopy4;
    using Clock = std::chrono::steady_clock;
    Clock::duration streaming{}, repaint{};
    Scene stream(copy);
    {
        for (auto _ : state) {
            constexpr int kFrames = 256;
            auto t0 = Clock::now();
            for (int i = 0; i < kFrames; ++i) stream.streamingFrame();
            auto t1 = Clock::now();
            for (int i = 0; i < kFrames; ++i) stream.repaintFrame();
            auto t2 = Clock::now();
            streaming += t1 - t0;
            repaint += t2 - t1;
        }
    }
    const double ratio = double(streaming.count()) / double(repaint.count());
    state.counters["ratio"] = ratio;
    if (ratio > 0.25) state.SkipWithError("streaming takes more than a quarter of the full repaint");
}

}  // namespace

BENCHMARK(BM_Bg3Streaming);
BENCHMARK(BM_Bg3Repaint);
BENCHMARK(BM_Bg4Streaming);
BENCHMARK(BM_Bg4Repaint);
BENCHMARK(BM_BgStreamingAgainstRepaint)->Arg(3)->Arg(4);
