#pragma once
// The arcade engine's invariant report. A check that fails is reported here
// and the engine goes on; it never stops the game. Reports are kept in a fixed
// ring (no allocation during play) for tests and the host to read.
#include <cstdint>

// Reports when condition is not 0 (the caller passes the failing condition).
void AssertLog(int condition, const char* location, const char* message, std::int64_t value);

struct AssertReport {
    char location[64];
    char message[96];
    std::int64_t value;
};

inline constexpr int kAssertRing = 64;

// Reports made since the last clear (may exceed the ring; the ring keeps the newest).
std::int64_t AssertLogCount();
// The newest report, or null when none.
const AssertReport* AssertLogLast();
// The report i places before the newest (0 = newest), or null.
const AssertReport* AssertLogAt(int back);
// True when a kept report's message contains the text.
bool AssertLogHas(const char* text);
void AssertLogClear();
