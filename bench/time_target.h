#pragma once
// A benchmark's time target. Times are judged on a full run on a quiet
// machine (scripts/bench.sh, or by hand), never by the short run in CI, whose
// times mean nothing: a missed target is written into the case's label, and
// only a fault (an allocation, outputs that disagree, a stopped scenario)
// stops a case with an error.
#include <benchmark/benchmark.h>

#include <string>

// scripts/bench.sh looks for this text.
inline constexpr const char* kTargetMissed = "target missed: ";

inline void TimeTarget(benchmark::State& state, bool met, const char* missed) {
    if (!met) state.SetLabel(std::string(kTargetMissed) + missed);
}
