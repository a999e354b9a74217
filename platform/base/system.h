#pragma once
// The device's clocks, time zone and random source. Every reading goes through
// a replaceable source so that tests pin them; the defaults ask the OS.
#include <cstddef>
#include <cstdint>
#include <functional>

namespace platform::sys {

struct Sources {
    std::function<std::int64_t()> utcMillis;        // wall clock, ms since 1970 UTC
    std::function<std::int64_t()> uptimeMillis;     // ms since boot (stops in deep sleep)
    std::function<std::int64_t()> monotonicMicros;  // never goes back
    // Offset of local time from UTC, in seconds, at the given UTC second.
    std::function<std::int32_t(std::int64_t utcSecond)> localOffsetSeconds;
    std::function<void(void* out, std::size_t size)> osRandom;
};

Sources defaultSources();
// Replaces the sources; a member left empty keeps the OS default.
void setSources(Sources sources);
void resetSources();

std::int64_t utcMillis();
std::int64_t utcSeconds();
std::int64_t uptimeMillis();
std::int64_t monotonicMicros();
std::int32_t localOffsetSeconds(std::int64_t utcSecond);
void osRandom(void* out, std::size_t size);
std::uint32_t osRandom32();

// Test helpers: a clock that reads a variable the test moves.
void pinUtcMillis(std::int64_t ms);
void pinUptimeMillis(std::int64_t ms);
void pinLocalOffset(std::int32_t seconds);

}  // namespace platform::sys
