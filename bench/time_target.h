#pragma once
// A benchmark's time target. Times are judged on a full run on a quiet
// machine (scripts/bench.sh, or by hand), never by the short run in CI, whose
// times mean nothing: a missed target is written into the case's label, and
// only a fault (an allocation, outputs that disagree, a stopped scenario)
// stops a case with an error.
//
// A case states each of its figures with Target: the figure goes into the
// counter `name` and its bound into `name_max` (at most) or `name_min` (at
// least). scripts/bench.sh reads those pairs from every case into its table.
#include <benchmark/benchmark.h>

#include <string>

// scripts/bench.sh looks for this text.
inline constexpr const char* kTargetMissed = "target missed: ";

inline void TimeTarget(benchmark::State& state, bool met, const char* missed) {
    if (!met) state.SetLabel(std::string(kTargetMissed) + missed);
}

enum class Bound { AtMost, AtLeast };

// Records the figure and its bound; true when the bound holds.
inline bool Target(benchmark::State& state, const std::string& name, double figure, Bound bound,
                   double limit) {
    state.counters[name] = figure;
    state.counters[name + (bound == Bound::AtMost ? "_max" : "_min")] = limit;
    return bound == Bound::AtMost ? figure <= limit : figure >= limit;
}
