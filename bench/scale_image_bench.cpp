// The doubling of the arcade frame against a plain 2 x 2 copy written here
// (four 32-bit stores a pixel, no key, no smoothing), over a seeded frame of
// flat 6 x 5 blocks in three colours, one block in five filled with noise.
// The doubling should take at most 8x the plain copy's time, with no
// allocation in a frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include "bench/counting_new.h"
#include "bench/time_target.h"
#include "play/video/scale_image.h"

namespace {

struct Frames {
    std::vector<std::uint32_t> frame = std::vector<std::uint32_t>(std::size_t(kFrameWidth) * kFrameHeight);
    std::vector<std::uint32_t> out = std::vector<std::uint32_t>(kScaledBufferBytes / 4);

    Frames() {
        std::mt19937 rnd(20261231);
        const std::uint32_t colours[] = {0x00302010, 0x0080C0F0, 0x00F0F0F0};
        for (int by = 0; by < kFrameHeight; by += 5) {
            for (int bx = 0; bx < kFrameWidth; bx += 6) {
                const bool noise = rnd() % 5 == 0;
                const std::uint32_t flat = colours[rnd() % 3];
                for (int y = by; y < by + 5 && y < kFrameHeight; ++y)
                    for (int x = bx; x < bx + 6 && x < kFrameWidth; ++x)
                        frame[std::size_t(y) * kFrameWidth + std::size_t(x)] = noise ? rnd() & 0xFFFFFF : flat;
            }
        }
    }
};

void plainCopy(const std::uint32_t* frame, std::uint32_t* out) {
    for (int y = 0; y < kFrameHeight; ++y) {
        const std::uint32_t* row = frame + y * kFrameWidth;
        std::uint32_t* top = out + 2 * y * kScaledWidth;
        std::uint32_t* bottom = top + kScaledWidth;
        for (int x = 0; x < kFrameWidth; ++x) {
            const std::uint32_t p = row[x];
            top[2 * x] = p;
            top[2 * x + 1] = p;
            bottom[2 * x] = p;
            bottom[2 * x + 1] = p;
        }
    }
}

void BM_ScaleImage(benchmark::State& state) {
    Frames f;
    const long before = g_news.load();
    for (auto _ : state) {
        scaleImage(f.frame.data(), f.out.data());
        benchmark::DoNotOptimize(f.out.data());
        benchmark::ClobberMemory();
    }
    const long allocated = g_news.load() - before;
    state.counters["allocs"] = double(allocated);
    state.counters["frames"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    if (allocated != 0) state.SkipWithError("a frame allocated");
}

void BM_PlainDoubleCopy(benchmark::State& state) {
    Frames f;
    for (auto _ : state) {
        plainCopy(f.frame.data(), f.out.data());
        benchmark::DoNotOptimize(f.out.data());
        benchmark::ClobberMemory();
    }
    state.counters["frames"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

// Both over the same frame, timed side by side in short batches; the fastest
// batch of each counts, so that a batch the machine's other work cut into
// does not decide the ratio. Fails above 8.
void BM_ScaleImageAgainstPlainCopy(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Frames f;
    Clock::duration scaled = Clock::duration::max(), plain = Clock::duration::max();
    const long before = g_news.load();
    for (auto _ : state) {
        constexpr int kFrames = 16;
        const auto t0 = Clock::now();
        for (int i = 0; i < kFrames; ++i) {
            scaleImage(f.frame.data(), f.out.data());
            benchmark::ClobberMemory();
        }
        const auto t1 = Clock::now();
        for (int i = 0; i < kFrames; ++i) {
            plainCopy(f.frame.data(), f.out.data());
            benchmark::ClobberMemory();
        }
        const auto t2 = Clock::now();
        scaled = std::min(scaled, t1 - t0);
        plain = std::min(plain, t2 - t1);
    }
    const long allocated = g_news.load() - before;
    const double ratio = double(scaled.count()) / double(plain.count());
    state.counters["allocs"] = double(allocated);
    if (allocated != 0) state.SkipWithError("a frame allocated");
    TimeTarget(state, Target(state, "ratio", ratio, Bound::AtMost, 8), "the doubling takes more than 8x the plain copy");
}

}  // namespace

BENCHMARK(BM_ScaleImage);
BENCHMARK(BM_PlainDoubleCopy);
BENCHMARK(BM_ScaleImageAgainstPlainCopy);
