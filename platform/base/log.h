#pragma once
// Stand-in for the platform log: lines are kept for tests to read and, from
// the echo level up (the host), printed to standard error.
#include <cstdarg>
#include <string>
#include <vector>

namespace platform {

enum class LogLevel { Debug, Info, Warn, Error };

struct LogLine {
    LogLevel level;
    std::string tag;
    std::string text;
};

void log(LogLevel level, const char* tag, const char* fmt, ...) __attribute__((format(printf, 3, 4)));
void vlog(LogLevel level, const char* tag, const char* fmt, va_list args);

std::vector<LogLine> logLines();
// True when some kept line contains the text.
bool logContains(const std::string& text);
void clearLog();
// Echo of every level, or none.
void setLogEcho(bool on);
// Echo of the lines at `lowest` and above.
void setLogEchoFrom(LogLevel lowest);

}  // namespace platform
