#pragma once
// The baseline of the pool benchmarks: as many sprite records as their full
// frame writes, each after one velocity update.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "arcade/math.h"
#include "arcade/sprite/vdcatb.h"
#include "arcade/vram.h"

inline void RecordBaseline(benchmark::State& state, int records) {
    VdcMemoryAlloc();
    std::int32_t vx = 0, vy = 0;
    for (auto _ : state) {
        Atb_Cnt = 2;
        for (int i = 0; i < records; ++i) {
            vx = DMul(Sin(i & 255), 100 * 4096);
            vy = DMul(Cos(i & 255), 100 * 4096);
            VdcAtb rec;
            rec.x = std::uint16_t(vx >> 16 & kVdcPosMask);
            rec.y = std::uint16_t(vy >> 16 & kVdcPosMask);
            rec.code = 1;
            VdcAtbAppend(rec);
        }
        benchmark::DoNotOptimize(Atb_Cnt);
    }
    state.counters["records"] = double(records);
    VdcMemoryFree();
}
