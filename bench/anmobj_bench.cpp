// One frame's animation-object managers of the three copies and the merge,
// with 3 x 256 objects of 4 parts each, animating in a loop; the frame steps
// as the frame driver does (parity, copy 3's levels, copy 3, copy 2, copy 4,
// merge, records back to 2). With every object shown the frame asks for far
// more records than the sprite memory holds, so the managers run into the
// record limit every frame; a second case shows only as many objects as fit.
// A frame must allocate nothing: every operator new of the program is
// counted, and a benchmark that allocates inside its loop fails.
#include <benchmark/benchmark.h>

#include <vector>

#include "arcade/actv.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/bigendian.h"
#include "arcade/game_state.h"
#include "arcade/sprite/priority_manager.h"
#include "arcade/sprite/prt_lists.h"
#include "arcade/sprite/vdcatb.h"
#include "arcade/vram.h"
#include "play/assert_log.h"
#include "play/now_frame.h"

#include "counting_new.h"

namespace {

constexpr int kPatterns = 4;
constexpr int kParts = 4;

// Four patterns of four 16 x 16 parts in a square, one of them with a shadow.
std::vector<std::uint8_t> animation() {
    std::vector<std::uint8_t> data(std::size_t(kPatterns * kParts * 12));
    for (int p = 0; p < kPatterns; ++p) {
        for (int i = 0; i < kParts; ++i) {
            std::uint8_t* part = data.data() + (p * kParts + i) * 12;
            const int dx = (i & 1) ? 0 : -16;
            const int dy = (i & 2) ? 0 : -16;
            WriteHost16(part, std::uint16_t((dx & 0x3FF) | (i == 0 ? 0x400 : 0)));
            WriteHost16(part + 2, std::uint16_t((dy & 0x3FF) | (i == 0 ? kParts << 10 : 0)));
            part[4] = 0x20;  // takes part in flashes
            part[8] = std::uint8_t(1 + p);
            WriteHost16(part + 10, std::uint16_t(100 + p * kParts + i));
        }
    }
    return data;
}

// Every copy gets 256 objects; `shownPerCopy` of them are visible.
void setUp(const std::vector<std::uint8_t>& data, int shownPerCopy) {
    VdcMemoryAlloc();
    AnmObjInit_2_();
    AnmObjInit();
    AnmObjInit_4_();
    ShadowSize_2_ = ShadowSize = ShadowSize_4_ = 40;
    for (int i = 0; i < kAnmObjs; ++i) {
        const std::int16_t x = std::int16_t(16 + i % 200);
        const std::int16_t y = std::int16_t(16 + (i * 7) % 300);
        const std::uint16_t flags = 0x0230 | std::uint16_t(i % 4);  // loop, both parities, some flash
        const std::int16_t a = AnmObjAwake_2_();
        const std::int16_t b = AnmObjAwake();
        const std::int16_t c = AnmObjAwake_4_();
        AnmSet_2_(a, x, y, data.data(), kPatterns, std::int16_t(1 + i % 3), flags);
        AnmSet(b, x, y, data.data(), kPatterns, std::int16_t(1 + i % 3), flags);
        AnmSet_4_(c, x, y, data.data(), kPatterns, std::int16_t(1 + i % 3), flags | 0x0400);
        AnmPrtSet_2_(a, std::uint8_t(i % 128));
        AnmObjBuf[b].level = std::uint8_t(i % 127);
        AnmPrtSet_4_(c, std::uint8_t(i % 128));
        if (i < shownPerCopy) {
            ObjDisp_2_(a);
            AnmObjBuf[b].flags &= std::uint16_t(~kAnmHidden);
            ObjDisp_4_(c);
        }
    }
}

void frame() {
    Prt_Cnt = 0;
    GetNowFrame();
    PriorityInit();
    AnmObjManager();
    AnmObjManager_2_();
    AnmObjManager_4_();
    PriorityManager_2_();
    Atb_Cnt = 2;
    ++SystemTimer;
}

void runFrames(benchmark::State& state, int shownPerCopy) {
    const auto data = animation();
    setUp(data, shownPerCopy);
    frame();
    const long before = g_news.load();
    for (auto _ : state) {
        frame();
        benchmark::DoNotOptimize(VDCPrt_Addr[Prt_Cnt - 1]);
    }
    const long allocated = g_news.load() - before;
    state.counters["allocs"] = double(allocated);
    state.counters["entries"] = double(Prt_Cnt);
    state.counters["objects"] =
        benchmark::Counter(3.0 * kAnmObjs * double(state.iterations()), benchmark::Counter::kIsRate);
    if (allocated != 0) state.SkipWithError("a frame allocated");
    if (Prt_Cnt <= 2) state.SkipWithError("nothing was listed");
    VdcMemoryFree();
    AssertLogClear();
}

// Every object shown: the records run out every frame.
void BM_AnmObjFrameAllShown(benchmark::State& state) {
    runFrames(state, kAnmObjs);
}
// 64 objects of each copy shown: 768 parts and, on each frame, the shadows of
// half of them (864 records): all fit.
void BM_AnmObjFrameWithinTheRecords(benchmark::State& state) {
    runFrames(state, 64);
}

}  // namespace

BENCHMARK(BM_AnmObjFrameAllShown);
BENCHMARK(BM_AnmObjFrameWithinTheRecords);
