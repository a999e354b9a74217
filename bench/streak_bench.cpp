// One frame of the world map's paths: the update of 104 shown streaks, one
// between each two of the 105 stage points. The baseline subtracts the
// frame's shift from as many floats, laid out as the same (u, v) pairs.
//
// The ratio case times both in the same run (target: the streaks at most 3
// times the baseline). Every operator new of the program is counted: a frame
// that allocates fails its benchmark.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "platform/engine/ref.h"
#include "ui/cr_streak.h"

#include "counting_new.h"
#include "time_target.h"

namespace {

constexpr int kStages = 105;
constexpr float kDt = 1.0f / 60;
constexpr double kTargetRatio = 3;

struct Paths {
    std::vector<eng::RefPtr<CRStreak>> streaks;
    std::vector<std::vector<CRStreak::Tex2F>> pairs;  // the baseline's floats
};

eng::Vec2 stagePoint(int j) { return eng::Vec2(320 + 200 * std::sin(float(j)), 260.0f * float(j)); }

Paths& paths() {
    static Paths p = [] {
        const Uncounted setUp;
        Paths made;
        eng::Texture2D* texture = eng::Texture2D::create("ihd/99_streak.png", 16, 16);
        for (int j = 0; j + 1 < kStages; ++j) {
            const eng::Vec2 a = stagePoint(j), b = stagePoint(j + 1);
            const eng::Vec2 control = (a + b) / 2 + eng::Vec2(60, 0);
            made.streaks.emplace_back(CRStreak::create(a, control, b, texture));
            made.pairs.push_back(made.streaks.back()->getTexCoords());
        }
        return made;
    }();
    return p;
}

void streakFrame() {
    for (const auto& s : paths().streaks) s->update(kDt);
}

void baselineFrame() {
    const float d = CRStreak::kFlowRate * kDt;
    for (auto& pairs : paths().pairs)
        for (CRStreak::Tex2F& t : pairs) t.v -= d;
    benchmark::ClobberMemory();
}

template <void (*Frame)()>
void runFrames(benchmark::State& state) {
    paths();
    const long before = g_news.load();
    for (auto _ : state) Frame();
    const long allocated = g_news.load() - before;
    state.counters["allocs"] = double(allocated);
    if (allocated != 0) state.SkipWithError("a frame allocated");
}

void BM_StreakFrame(benchmark::State& state) { runFrames<streakFrame>(state); }
void BM_StreakFrameBaseline(benchmark::State& state) { runFrames<baselineFrame>(state); }

double secondsOf(void (*body)(), int frames) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) body();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_StreakFrameRatio(benchmark::State& state) {
    paths();
    double streaks = 0, base = 0;
    const long before = g_news.load();
    for (auto _ : state) {
        base += secondsOf(baselineFrame, 1000);
        streaks += secondsOf(streakFrame, 1000);
    }
    const long allocated = g_news.load() - before;
    const double ratio = base > 0 ? streaks / base : 0;
    state.counters["allocs"] = double(allocated);
    if (allocated != 0) state.SkipWithError("a frame allocated");
    TimeTarget(state, Target(state, "streak/baseline", ratio, Bound::AtMost, kTargetRatio), "the streaks' frame is over 3 times the baseline");
}

}  // namespace

BENCHMARK(BM_StreakFrame);
BENCHMARK(BM_StreakFrameBaseline);
BENCHMARK(BM_StreakFrameRatio)->Unit(benchmark::kMillisecond);
