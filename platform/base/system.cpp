/*
 * Answers clock, time zone and random readings through one table of replaceable functions, whose
 * defaults ask the OS. Each public reading copies the function it needs under g_mutex and calls
 * the copy after the lock is released, so a source may itself take a reading. Replacing, resetting
 * and pinning write the same table under the same mutex. A pin changes one entry and leaves the
 * others as they were.
 */
#include "platform/base/system.h"

#include <atomic>
#include <chrono>
#include <ctime>
#include <mutex>
#include <random>

namespace platform::sys {
namespace {

std::mutex g_mutex;
Sources g_sources = defaultSources();

std::int64_t defaultUtcMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t defaultUptimeMillis() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    // Both parts are cut to whole milliseconds: 2 s and 345,678,901 ns give 2345.
    return std::int64_t(ts.tv_sec) * 1000 + ts.tv_nsec / 1'000'000;
}

std::int64_t defaultMonotonicMicros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

std::int32_t defaultLocalOffset(std::int64_t utcSecond) {
    std::time_t t = std::time_t(utcSecond);
    std::tm local{};
    localtime_r(&t, &local);
    return std::int32_t(local.tm_gmtoff);
}

void defaultOsRandom(void* out, std::size_t size) {
    static std::mutex m;
    static std::random_device device;
    // The device is shared by all callers, so they take turns on a lock of their own, apart from
    // g_mutex. Each byte costs one draw, of which the low eight bits are kept.
    std::lock_guard lock(m);
    auto* p = static_cast<unsigned char*>(out);
    for (std::size_t i = 0; i < size; ++i) p[i] = static_cast<unsigned char>(device());
}

// A copy of the one source a reading needs, so that it runs outside the lock
// and a replacement meanwhile cannot pull it away; copying all of them made
// every clock reading several times dearer (the currency bar reads it each frame).
template <class F>
F current(F Sources::*source) {
    std::lock_guard lock(g_mutex);
    return g_sources.*source;
}

}  // namespace

Sources defaultSources() {
    return Sources{defaultUtcMillis, defaultUptimeMillis, defaultMonotonicMicros, defaultLocalOffset,
                   defaultOsRandom};
}

// Fills the gaps before storing, so the table holds no empty function and current's result can be
// called unchecked. An empty member goes back to the OS default, which also ends a pin on it.
void setSources(Sources s) {
    Sources d = defaultSources();
    if (!s.utcMillis) s.utcMillis = d.utcMillis;
    if (!s.uptimeMillis) s.uptimeMillis = d.uptimeMillis;
    if (!s.monotonicMicros) s.monotonicMicros = d.monotonicMicros;
    if (!s.localOffsetSeconds) s.localOffsetSeconds = d.localOffsetSeconds;
    if (!s.osRandom) s.osRandom = d.osRandom;
    std::lock_guard lock(g_mutex);
    g_sources = std::move(s);
}

void resetSources() {
    std::lock_guard lock(g_mutex);
    g_sources = defaultSources();
}

std::int64_t utcMillis() { return current(&Sources::utcMillis)(); }
std::int64_t utcSeconds() {
    std::int64_t ms = utcMillis();
    // Rounds down on both sides of 1970: -1 ms gives -1 and -1001 ms gives -2, where plain
    // division would cut towards zero.
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}
std::int64_t uptimeMillis() { return current(&Sources::uptimeMillis)(); }
std::int64_t monotonicMicros() { return current(&Sources::monotonicMicros)(); }
std::int32_t localOffsetSeconds(std::int64_t utcSecond) { return current(&Sources::localOffsetSeconds)(utcSecond); }
void osRandom(void* out, std::size_t size) { current(&Sources::osRandom)(out, size); }
std::uint32_t osRandom32() {
    std::uint32_t v = 0;
    osRandom(&v, sizeof v);
    return v;
}

namespace {
// Pinned values live in atomics so that a pinned clock may be read from any thread.
std::atomic<std::int64_t> g_pinnedUtc{0};
std::atomic<std::int64_t> g_pinnedUptime{0};
std::atomic<std::int32_t> g_pinnedOffset{0};
}  // namespace

void pinUtcMillis(std::int64_t ms) {
    // The value goes in before the source that reads it, so no reader of the new source sees an
    // older value.
    g_pinnedUtc.store(ms);
    std::lock_guard lock(g_mutex);
    g_sources.utcMillis = [] { return g_pinnedUtc.load(); };
}

void pinUptimeMillis(std::int64_t ms) {
    g_pinnedUptime.store(ms);
    std::lock_guard lock(g_mutex);
    g_sources.uptimeMillis = [] { return g_pinnedUptime.load(); };
}

void pinLocalOffset(std::int32_t seconds) {
    g_pinnedOffset.store(seconds);
    std::lock_guard lock(g_mutex);
    g_sources.localOffsetSeconds = [](std::int64_t) { return g_pinnedOffset.load(); };
}

}  // namespace platform::sys
