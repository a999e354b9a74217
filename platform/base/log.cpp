#include "platform/base/log.h"

#include <cstdio>
#include <cstring>
#include <mutex>

namespace platform {
namespace {

constexpr std::size_t kMaxLines = 4096;  // keeps a long run from growing without bound
constexpr std::size_t kTextBytes = 1024;
constexpr std::size_t kTagBytes = 64;

// The kept lines, a fixed ring of fixed-size lines: a line is formatted and
// kept without touching the heap, as a report that repeats every frame of the
// engine's thread must not allocate. Only the readers below build strings.
struct Kept {
    LogLevel level;
    char tag[kTagBytes];
    char text[kTextBytes];
};

std::mutex g_mutex;
Kept g_ring[kMaxLines];
std::size_t g_next = 0;   // where the next line goes
std::size_t g_count = 0;  // how many lines the ring holds

template <typename Visit>
void eachKept(Visit visit) {
    const std::size_t first = (g_next + kMaxLines - g_count) % kMaxLines;
    for (std::size_t i = 0; i < g_count; ++i) visit(g_ring[(first + i) % kMaxLines]);
}

// Lines at this level and above are echoed; above Error echoes nothing.
int g_echoFrom = int(LogLevel::Error) + 1;

const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "D";
        case LogLevel::Info: return "I";
        case LogLevel::Warn: return "W";
        case LogLevel::Error: return "E";
    }
    return "?";
}

}  // namespace

void vlog(LogLevel level, const char* tag, const char* fmt, va_list args) {
    std::lock_guard lock(g_mutex);
    Kept& line = g_ring[g_next];
    line.level = level;
    std::snprintf(line.tag, sizeof line.tag, "%s", tag ? tag : "");
    std::vsnprintf(line.text, sizeof line.text, fmt, args);
    g_next = (g_next + 1) % kMaxLines;
    if (g_count < kMaxLines) ++g_count;
    if (int(level) >= g_echoFrom) std::fprintf(stderr, "%s/%s: %s\n", levelName(level), line.tag, line.text);
}

void log(LogLevel level, const char* tag, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    vlog(level, tag, fmt, args);
    va_end(args);
}

std::vector<LogLine> logLines() {
    std::lock_guard lock(g_mutex);
    std::vector<LogLine> lines;
    lines.reserve(g_count);
    eachKept([&](const Kept& k) { lines.push_back({k.level, k.tag, k.text}); });
    return lines;
}

bool logContains(const std::string& text) {
    std::lock_guard lock(g_mutex);
    bool found = false;
    eachKept([&](const Kept& k) { found = found || std::strstr(k.text, text.c_str()) != nullptr; });
    return found;
}

void clearLog() {
    std::lock_guard lock(g_mutex);
    g_next = 0;
    g_count = 0;
}

void setLogEcho(bool on) {
    std::lock_guard lock(g_mutex);
    g_echoFrom = on ? int(LogLevel::Debug) : int(LogLevel::Error) + 1;
}

void setLogEchoFrom(LogLevel lowest) {
    std::lock_guard lock(g_mutex);
    g_echoFrom = int(lowest);
}

}  // namespace platform
