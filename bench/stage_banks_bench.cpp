// Loading a stage bank (SetSprite3) of a 4 MiB image from the asset store,
// beside a plain whole read of the same asset, in the same run; target: the
// load at most 1.2 times the read, so the read buffer is taken over, never
// copied. The stage rules and the mission checks, run every frame, allocate
// nothing.
#include <benchmark/benchmark.h>

#include <time.h>

#include "arcade/game_state.h"
#include "counting_new.h"
#include "platform/base/files.h"
#include "play/stage_banks.h"
#include "arcade/game/stage_rules.h"
#include "play/stars_check.h"
#include "play/video/gfx_windows.h"
#include "save/step_data.h"

#include "time_target.h"

namespace {

constexpr std::size_t kImageBytes = 4u << 20;

void setUp() {
    static const bool done = [] {
        platform::Bytes image(kImageBytes);
        for (std::size_t i = 0; i < image.size(); ++i) image[i] = std::uint8_t(i * 31);
        platform::Files::instance().registerAsset(StageBankRow(3, 0)[0].name, std::move(image));
        return true;
    }();
    (void)done;
}

void plainRead() {
    auto bytes = platform::Files::instance().readAsset(StageBankRow(3, 0)[0].name);
    benchmark::DoNotOptimize(bytes->data());
}

void bankLoad() {
    SetSprite3(0);
    benchmark::DoNotOptimize(SprStage_3_.buffer);
    SetSprite3(-1);
}

// The thread's CPU time: the machine's other work does not tilt the ratio.
double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
}

double secondsOf(void (*body)(), int times) {
    const double start = cpuSeconds();
    for (int i = 0; i < times; ++i) body();
    return cpuSeconds() - start;
}

void BM_StageBankLoad(benchmark::State& state) {
    setUp();
    for (auto _ : state) bankLoad();
}

void BM_StageImagePlainRead(benchmark::State& state) {
    setUp();
    for (auto _ : state) plainRead();
}

void BM_StageBankRatio(benchmark::State& state) {
    setUp();
    double loaded = 0, read = 0;
    for (auto _ : state) {
        read += secondsOf(plainRead, 20);
        loaded += secondsOf(bankLoad, 20);
    }
    TimeTarget(state, Target(state, "load/read", loaded / read, Bound::AtMost, 1.2), "the bank load takes more than 1.2 times the plain read");
}

void BM_StageRulesFrame(benchmark::State& state) {
    stepDataClear();
    for (StepPattern& p : stepDataNewPatterns(64)) p = {0, 1, 30000, 0, 0};
    const long before = g_news.load();
    int met = 0;
    for (auto _ : state) {
        ++GameTimer;
        ConfirmFrame();
        for (int n = 0; n < kStarMissions; ++n) met += ConfirmStarSwitch(n);
        benchmark::DoNotOptimize(met);
    }
    const long allocated = g_news.load() - before;
    state.counters["allocs"] = double(allocated);
    if (allocated != 0) state.SkipWithError("the stage rules allocated");
}

}  // namespace

BENCHMARK(BM_StageBankLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StageImagePlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StageBankRatio)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StageRulesFrame);
