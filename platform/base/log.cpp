#include "platform/base/log.h"

#include <cstdio>
#include <mutex>

namespace platform {
namespace {

constexpr std::size_t kMaxLines = 4096;  // keeps a long run from growing without bound

std::mutex g_mutex;
std::vector<LogLine> g_lines;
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
    char buffer[1024];
    std::vsnprintf(buffer, sizeof buffer, fmt, args);
    std::lock_guard lock(g_mutex);
    if (g_lines.size() >= kMaxLines) g_lines.erase(g_lines.begin(), g_lines.begin() + kMaxLines / 2);
    g_lines.push_back({level, tag ? tag : "", buffer});
    if (int(level) >= g_echoFrom) std::fprintf(stderr, "%s/%s: %s\n", levelName(level), tag ? tag : "", buffer);
}

void log(LogLevel level, const char* tag, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    vlog(level, tag, fmt, args);
    va_end(args);
}

std::vector<LogLine> logLines() {
    std::lock_guard lock(g_mutex);
    return g_lines;
}

bool logContains(const std::string& text) {
    std::lock_guard lock(g_mutex);
    for (const auto& line : g_lines) {
        if (line.text.find(text) != std::string::npos) return true;
    }
    return false;
}

void clearLog() {
    std::lock_guard lock(g_mutex);
    g_lines.clear();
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
