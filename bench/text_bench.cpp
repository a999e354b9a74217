// One frame's texts of the three copies (bench/text_load.h: about 300
// glyphs, captions and right-aligned numbers) printed, laid out by the three
// text managers in the frame driver's order and freed, against a baseline
// that appends as many sprite records and list entries directly (the records
// of copies 2 and 4 entered at their text cursor, copy 3's linked into its
// level). The ratios case times both in one run; target: the texts at most 3
// times the baseline. Every operator new of the program is counted: a frame
// that allocates fails its benchmark.
#include <benchmark/benchmark.h>

#include <chrono>

#include "arcade/anmobj/anmobj.h"
#include "arcade/assert_log.h"
#include "arcade/sprite/prt_lists.h"
#include "arcade/sprite/vdcatb.h"
#include "arcade/string/string.h"
#include "arcade/vram.h"

#include "counting_new.h"
#include "text_load.h"
#include "time_target.h"

namespace {

// Glyphs of the last text frame, per copy.
int g_glyphs[3] = {};

void setUp() {
    VdcMemoryAlloc();
    AnmObjInit_2_();
    AnmObjInit();
    AnmObjInit_4_();
    PriorityInit();
    StringReset();
    Atb_Cnt = 2;
}

void tearDown() {
    VdcMemoryFree();
    StringReset();
    AssertLogClear();
}

void texts() {
    text_load::print();
    int start = Atb_Cnt;
    StringManager_4_();
    g_glyphs[2] = Atb_Cnt - start;
    start = Atb_Cnt;
    StringManager_2_();
    g_glyphs[0] = Atb_Cnt - start;
    start = Atb_Cnt;
    StringManager();
    g_glyphs[1] = Atb_Cnt - start;
    StringValueInawake();
    StringValueInawake_2_();
    StringValueInawake_4_();
    Atb_Cnt = 2;
    PriorityInit();
}

// The same records and list entries, written straight.
void baseline() {
    VdcAtb rec;
    rec.x = 100;
    rec.y = 100;
    rec.sizeY = 0x30;
    rec.code = 'A';
    int cursor = kNormalPrt - 1;
    rec.x = std::uint16_t(100 | kVdcCopy_4_);
    for (int i = 0; i < g_glyphs[2]; ++i) Normal_Prt_4_[cursor--] = std::uint16_t(VdcAtbAppend(rec));
    StringPrtCnt_4_ = std::uint16_t(cursor);
    cursor = kNormalPrt - 1;
    rec.x = std::uint16_t(100 | kVdcCopy_2_);
    for (int i = 0; i < g_glyphs[0]; ++i) Normal_Prt_2_[cursor--] = std::uint16_t(VdcAtbAppend(rec));
    StringPrtCnt_2_ = std::uint16_t(cursor);
    rec.x = std::uint16_t(100 | kVdcCopy_3_);
    for (int i = 0; i < g_glyphs[1]; ++i) {
        SetPriority(125, 0);
        VdcAtbAppend(rec);
    }
    Atb_Cnt = 2;
    PriorityInit();
}

int glyphs() {
    return g_glyphs[0] + g_glyphs[1] + g_glyphs[2];
}

template <void (*Body)()>
void runFrames(benchmark::State& state) {
    setUp();
    texts();  // counts the glyphs the baseline writes
    const long before = g_news.load();
    for (auto _ : state) {
        Body();
        benchmark::DoNotOptimize(VDCAtb_Addr[16 * 2]);
    }
    const long allocated = g_news.load() - before;
    state.counters["allocs"] = double(allocated);
    state.counters["glyphs"] = double(glyphs());
    if (allocated != 0) state.SkipWithError("a frame allocated");
    if (glyphs() < 290) state.SkipWithError("the load laid out too few glyphs");
    tearDown();
}

void BM_TextFrame(benchmark::State& state) {
    runFrames<texts>(state);
}
void BM_TextFrameBaseline(benchmark::State& state) {
    runFrames<baseline>(state);
}

double secondsOf(void (*body)(), int frames) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) body();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_TextFrameRatio(benchmark::State& state) {
    setUp();
    texts();
    double text = 0, base = 0;
    const long before = g_news.load();
    for (auto _ : state) {
        base += secondsOf(baseline, 1000);
        text += secondsOf(texts, 1000);
    }
    const long allocated = g_news.load() - before;
    state.counters["allocs"] = double(allocated);
    if (allocated != 0) state.SkipWithError("a frame allocated");
    if (glyphs() < 290) state.SkipWithError("the load laid out too few glyphs");
    TimeTarget(state, Target(state, "text/baseline", text / base, Bound::AtMost, 3), "the texts take more than 3 times the baseline");
    tearDown();
}

}  // namespace

BENCHMARK(BM_TextFrame);
BENCHMARK(BM_TextFrameBaseline);
BENCHMARK(BM_TextFrameRatio)->Unit(benchmark::kMillisecond);
