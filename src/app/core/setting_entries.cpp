/*
 * Splits settings texts into name and value pairs, hands each to the caller's apply function and
 * counts those it accepts. The file's text is applied before the variable's, so an apply function
 * that overwrites ends with the variable's value. Names and values are views into the text being
 * parsed, so an apply function must copy what it keeps.
 */
#include "app/core/setting_entries.h"

#include <cstdlib>
#include <string>

#include "platform/base/files.h"
#include "platform/base/log.h"

namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

}  // namespace

void WarnSettingEntry(const char* tag, const char* source, int entry, const char* what) {
    platform::log(platform::LogLevel::Warn, tag, "%s entry %d: %s; ignored", source, entry, what);
}

int ApplySettingEntries(std::string_view text, const char* source, const char* tag, const SettingApply& apply) {
    int applied = 0, entry = 0;
    while (!text.empty()) {
        const std::size_t cut = text.find_first_of(";\n");
        const std::string_view item = trim(text.substr(0, cut));
        // With no separator left, cut + 1 would wrap to 0 and the same text would be parsed for
        // ever.
        text = cut == std::string_view::npos ? std::string_view() : text.substr(cut + 1);
        // Counting before the skips keeps true places: in "a=1;;b=2" the last entry is number 3.
        ++entry;
        if (item.empty() || item.front() == '#') continue;
        const std::size_t eq = item.find('=');
        if (eq == std::string_view::npos) {
            WarnSettingEntry(tag, source, entry, "not of the form name = value");
            continue;
        }
        // Only the first "=" splits, so "k=a=b" gives the value "a=b", and "k=" gives an empty
        // one.
        if (apply(SettingEntry{trim(item.substr(0, eq)), trim(item.substr(eq + 1)), entry}, source)) ++applied;
    }
    return applied;
}

SettingSources ApplySettingSources(const char* file, const char* env, const char* tag, const SettingApply& apply) {
    SettingSources n;
    auto& files = platform::Files::instance();
    if (auto text = platform::Files::readText(files.writablePath() + file))
        n.fromFile = ApplySettingEntries(*text, file, tag, apply);
    if (const char* e = std::getenv(env)) n.fromEnv = ApplySettingEntries(e, env, tag, apply);
    return n;
}
