#include "arcade/assert_log.h"

#include <cstdio>
#include <cstring>

namespace {

AssertReport g_ring[kAssertRing];
// 64 bits: a report may come every frame, and a 32-bit count would wrap
// within a long session and send the ring index negative.
std::int64_t g_count = 0;

void copyText(char* out, std::size_t size, const char* text) {
    std::snprintf(out, size, "%s", text ? text : "");
}

}  // namespace

void AssertLog(int condition, const char* location, const char* message, std::int64_t value) {
    if (!condition) return;
    AssertReport& r = g_ring[g_count % kAssertRing];
    copyText(r.location, sizeof r.location, location);
    copyText(r.message, sizeof r.message, message);
    r.value = value;
    ++g_count;
}

std::int64_t AssertLogCount() { return g_count; }

const AssertReport* AssertLogAt(int back) {
    if (back < 0 || back >= g_count || back >= kAssertRing) return nullptr;
    return &g_ring[(g_count - 1 - back) % kAssertRing];
}

const AssertReport* AssertLogLast() { return AssertLogAt(0); }

bool AssertLogHas(const char* text) {
    for (int i = 0; i < g_count && i < kAssertRing; ++i) {
        if (std::strstr(AssertLogAt(i)->message, text)) return true;
    }
    return false;
}

void AssertLogClear() { g_count = 0; }
