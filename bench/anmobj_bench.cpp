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
#include "arcade/assert_log.h"
#include "arcade/game_state.h"
#include "arcade/now_frame.h"
#include "arcade/sprite/priority_manager.h"
#include "arcade/sprite/prt_lists.h"
#include "arcade/sprite/vdcatb.h"
#include "arcade/vram.h"

#include "anm_load.h"
#include "counting_new.h"

namespace {

// Every copy gets 256 objects; `shownPerCopy` of them are visible.
void setUp(const std::vector<std::uint8_t>& data, int shownPerCopy) {
    VdcMemoryAlloc();
    AnmObjInit_2_();
    AnmObjInit();
    AnmObjInit_4_();
    ShadowSize_2_ = ShadowSize = ShadowSize_4_ = 40;
    anm_load::objects(data, shownPerCopy);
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
    const auto data = anm_load::animation();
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
