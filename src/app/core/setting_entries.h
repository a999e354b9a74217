#pragma once
// Settings texts of the form "name = value": one entry a line or separated by
// ";", blanks around names and values trimmed, empty entries and lines that
// start with "#" skipped. Read from a file in the writable folder and from an
// environment variable, whose entries come last and so win. Warnings name
// the source and the entry's place, never its text: the entries may hold
// secrets.
#include <functional>
#include <string_view>

struct SettingEntry {
    std::string_view name, value;
    int number;  // the entry's place in its source, from 1
};
// Applies one entry; true when it took effect. It warns itself about a bad one.
using SettingApply = std::function<bool(const SettingEntry&, const char* source)>;

// How many entries took effect; an entry without "=" is warned about.
int ApplySettingEntries(std::string_view text, const char* source, const char* tag, const SettingApply& apply);

struct SettingSources {
    int fromFile = 0, fromEnv = 0;
};
// The file (in the writable folder) first, then the variable; a missing one has none.
SettingSources ApplySettingSources(const char* file, const char* env, const char* tag, const SettingApply& apply);

// "<source> entry <n>: <what>; ignored", under the log tag.
void WarnSettingEntry(const char* tag, const char* source, int entry, const char* what);
