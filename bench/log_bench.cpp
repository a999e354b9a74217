// The engine thread's fault reports: a formatted log line, and a read of a
// missing value slot, each taken every frame. Neither may allocate (every
// operator new of the program is counted): the log keeps its lines in a fixed
// ring, and each missing slot is reported once per operation.
#include <benchmark/benchmark.h>

#include "app/core/values.h"
#include "platform/base/log.h"

#include "counting_new.h"

namespace {

void BM_LogLine(benchmark::State& state) {
    platform::clearLog();
    int frame = 0;
    const long before = g_news.load();
    for (auto _ : state) {
        platform::log(platform::LogLevel::Error, "values", "%s: no value slot %d", "fastNMS", ++frame);
    }
    const long allocated = g_news.load() - before;
    state.counters["allocs"] = double(allocated);
    if (allocated != 0) state.SkipWithError("a line allocated");
    if (!platform::logContains("fastNMS: no value slot")) state.SkipWithError("the line was not kept");
    platform::clearLog();
}

// Every slot number in turn, each missing: the first read of each reports it.
void BM_MissingSlotRead(benchmark::State& state) {
    initNMS();
    platform::clearLog();
    std::int32_t n = 0;
    std::int64_t sum = 0;
    const long before = g_news.load();
    for (auto _ : state) {
        sum += fastNMS(n);
        n = n < kValueSlotCapacity + 1 ? n + 1 : -1;
    }
    const long allocated = g_news.load() - before;
    benchmark::DoNotOptimize(sum);
    state.counters["allocs"] = double(allocated);
    if (allocated != 0) state.SkipWithError("a read of a missing slot allocated");
    if (!platform::logContains("fastNMS: no value slot 0")) state.SkipWithError("the missing slot was not reported");
    exitNMS();
    platform::clearLog();
}

}  // namespace

BENCHMARK(BM_LogLine);
BENCHMARK(BM_MissingSlotRead);
