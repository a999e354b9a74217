// One engine step of three partners that follow player 1 and dodge
// (MoveAiFollower) among 384 live enemy bullets, of which 40 fall within
// reach of each partner; the other bullets are spread over the upper field.
// After each step the partners are put back where they were, so every step
// sees the same scene.
//
// Baseline, in the same program: for each partner one plain pass over the
// 384 bullets computing only the window test and the squared distance. The
// partners' step must take at most 6 times the baseline's time
// (BM_PartnersAgainstPlainPass checks it) and must allocate nothing: every
// operator new of the program is counted.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "app/core/random.h"
#include "arcade/assert_log.h"
#include "arcade/fire/fire.h"
#include "arcade/fire/fire_reset.h"
#include "arcade/player/player.h"
#include "play/partner.h"
#include "save/step_data.h"

#include "counting_new.h"
#include "time_target.h"

namespace {

constexpr std::int32_t kPx = 65536;
constexpr int kPartners = 3;
constexpr int kNear = 40;  // bullets within reach of each partner
constexpr int kShipX[kPartners + 1] = {112, 60, 112, 164};
constexpr int kShipY = 100;

struct Scene {
    PlayerRec saved[kPlayers];

    Scene() {
        Uncounted setUp;
        PlayerRecordsClear();
        stepDataClear();
        PartnerReset();
        FireManagerInit();
        RandomClear();
        AssertLogClear();
        for (int i = 0; i <= kPartners; ++i) {
            Player[i].PosX = kShipX[i] * kPx;
            Player[i].PosY = (i == 0 ? 60 : kShipY) * kPx;
            Player[i].JikiState = kJikiFlying;
        }
        for (int i = 1; i <= kPartners; ++i) {
            setStep8(step_at::kAi + i, 5);  // follow and dodge
            setStep8(step_at::kAi + 12 + i, 2);
            setStep8(step_at::kAi + 16 + i, i);
            InitPartInfo(i);
        }
        Seed(7);
        for (int n = 0; n < kFireSlots; ++n) {
            FireWork& b = FireBuf[FireAwake()];
            b = FireWork{};
            b.sizeClass = -1;
            b.vx = kPx / 3;
            b.vy = -2 * kPx;
            b.angle = 124;
            if (n < kPartners * kNear) {
                // Falling onto partner n / kNear from just above it.
                const int i = 1 + n / kNear, k = n % kNear;
                b.x = (kShipX[i] + k % 9 - 4) * kPx;
                b.y = (kShipY + 2 + 4 * (k / 9)) * kPx;
            } else {
                b.x = std::int32_t(Random(224)) * kPx;
                b.y = (200 + std::int32_t(Random(120))) * kPx;
            }
        }
        for (int i = 0; i < kPlayers; ++i) saved[i] = Player[i];
    }

    void partnersStep() {
        for (int i = 1; i <= kPartners; ++i) MoveAiFollower(i);
        for (int i = 1; i <= kPartners; ++i) {
            Player[i].PosX = saved[i].PosX;
            Player[i].PosY = saved[i].PosY;
            Player[i].PartVel[0] = saved[i].PartVel[0];
            Player[i].PartVel[1] = saved[i].PartVel[1];
            PartDodge[i] = 0;
        }
    }

    // Per partner, the window test and squared distance of every bullet.
    void plainPass() {
        std::int64_t near = 0;
        for (int i = 1; i <= kPartners; ++i) {
            const std::int32_t sx = Player[i].PosX >> 16, sy = Player[i].PosY >> 16;
            for (int n = 0; n < FireBlankPtr; ++n) {
                const FireWork& b = FireInUse(n);
                const std::int32_t bx = b.x >> 16, by = b.y >> 16;
                if (bx < kFireMinX || bx > kFireMaxX || by < kFireMinY || by > kFireMaxY) continue;
                const std::int64_t dx = bx - sx, dy = by - sy;
                near += dx * dx + dy * dy <= 967;
            }
        }
        benchmark::DoNotOptimize(near);
    }
};

void BM_Partners(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) scene.partnersStep();
}

void BM_PlainPass(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) scene.plainPass();
}

// Both over the same scene, timed side by side; target: at most 6.
void BM_PartnersAgainstPlainPass(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Scene scene;
    for (int i = 1; i <= kPartners; ++i) {
        if (MoveAiStep1(&Player[i]) != 1) state.SkipWithError("a partner has nothing to dodge");
    }
    Clock::duration partners{}, plain{};
    const long before = g_news.load();
    for (auto _ : state) {
        constexpr int kSteps = 256;
        const auto t0 = Clock::now();
        for (int i = 0; i < kSteps; ++i) scene.partnersStep();
        const auto t1 = Clock::now();
        for (int i = 0; i < kSteps; ++i) scene.plainPass();
        const auto t2 = Clock::now();
        partners += t1 - t0;
        plain += t2 - t1;
    }
    const long allocated = g_news.load() - before;
    const double ratio = double(partners.count()) / double(plain.count());
    state.counters["allocs"] = double(allocated);
    if (allocated != 0) state.SkipWithError("a step allocated");
    if (AssertLogCount() != 0) state.SkipWithError("the step reported a fault");
    TimeTarget(state, Target(state, "ratio", ratio, Bound::AtMost, 6.0), "the partners' step takes more than 6 plain passes");
}

}  // namespace

BENCHMARK(BM_Partners);
BENCHMARK(BM_PlainPass);
BENCHMARK(BM_PartnersAgainstPlainPass);
