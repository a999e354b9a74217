/*
 * Fills one shared table of cipher words and two IV texts with built-in values, then lets the
 * settings file and the environment variable replace single entries. The first getter call does
 * this work; later calls read g_settings as it stands until forgetKeySettings clears it. Each
 * entry goes through applyEntry, which matches the name, checks the form of the value and writes
 * only when that check passes, so a refused entry leaves the earlier value in force.
 */
#include "app/core/key_settings.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "app/core/setting_entries.h"
#include "platform/base/log.h"

namespace {

// Count comes last in KeyWord, so this is the number of words before it, 20, and the size of every
// table below.
constexpr int kWords = int(KeyWord::Count);

// The built-in keys: the packaged assets, the players' saves and every peer use
// these unless a setting says otherwise.
constexpr std::array<std::uint32_t, kWords> kBuiltIn = {
    0xA840B170, 0x012A7CAC, 0x806FA5B9, 0x60058920,  // network
    0x4E3767B7, 0x49A243B5, 0x52E66E80, 0x2E9A7F87,  // multiplayer
    0xEA79DD80, 0x867F9EED, 0xF273CA81, 0x129616AF,  // asset set 2
    0x8C575B50, 0xBACFFCA0, 0x04FF6FB3, 0xD674488F,  // asset set 3
    0x3AE4EDE5, 0xD0BBD27C, 0x18AD49FA, 0xEB7775C7,  // saves
};
constexpr char kBuiltInIV[] = "1d8b100be0ff35a48898ec8beb97cd20";
// sizeof counts the closing zero, so 32 characters give 33 bytes, which is just what settings()
// copies into Settings::iv.
static_assert(sizeof kBuiltInIV == kKeyIVTextLength + 1);
// The players' files of modes -1 and the stage definitions are enciphered under it.
constexpr char kBuiltInSaveIV[] = "Rk4vQ8mZ2wLc7xNa";
static_assert(sizeof kBuiltInSaveIV == kSaveIVLength + 1);

// Must keep the order of KeyWord and kBuiltIn, because the index found here is used on words:
// "zip2Key1" is entry 8, as is KeyWord::Zip2Key1.
constexpr std::array<std::string_view, kWords> kNames = {
    "netwKey1", "netwKey2", "netwKey3", "netwKey4", "multiKey1", "multiKey2", "multiKey3",
    "multiKey4", "zip2Key1", "zip2Key2", "zip2Key3", "zip2Key4", "zip3Key1", "zip3Key2",
    "zip3Key3", "zip3Key4", "saveKey1", "saveKey2", "saveKey3", "saveKey4",
};
constexpr std::string_view kIVName = "zipIV";
constexpr std::string_view kSaveIVName = "saveIV";

struct Settings {
    bool loaded = false;
    std::array<std::uint32_t, kWords> words{};
    char iv[kKeyIVTextLength + 1] = {};
    char saveIV[kSaveIVLength + 1] = {};
} g_settings;

bool parseWord(std::string_view v, std::uint32_t& out) {
    int base = 10;
    // from_chars does not take a "0x" prefix, so it is removed here. A bare "0x" is too short for
    // this branch, is read as decimal, stops at the x and is refused.
    if (v.size() > 2 && v[0] == '0' && (v[1] == 'x' || v[1] == 'X')) {
        v.remove_prefix(2);
        base = 16;
        if (v.size() > 8) return false;
    }
    if (v.empty()) return false;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out, base);
    // The whole text must be used up: "12a" stops after the 2 and fails, and 4294967296 fails as
    // out of range.
    return ec == std::errc() && end == v.data() + v.size();
}

bool isSaveIVText(std::string_view v) {
    if (v.size() != std::size_t(kSaveIVLength)) return false;
    for (char c : v) {
        // Bytes above 0x7F are refused whether char is signed (they fall below the space) or
        // unsigned (they lie above "~").
        if (c <= ' ' || c > '~' || c == ';' || c == '#') return false;
    }
    return true;
}

bool isIVText(std::string_view v) {
    if (v.size() != std::size_t(kKeyIVTextLength)) return false;
    for (char c : v) {
        bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!hex) return false;
    }
    return true;
}

void warn(const char* source, int entry, const char* what) {
    WarnSettingEntry("keys", source, entry, what);
}

// Applies one entry; true when it took effect.
bool applyEntry(const SettingEntry& e, const char* source) {
    const std::string_view name = e.name, value = e.value;
    const int entry = e.number;
    if (name == kIVName) {
        if (!isIVText(value)) {
            warn(source, entry, "zipIV is not 32 hexadecimal characters");
            return false;
        }
        // Only the 32 characters are written; the closing zero stays from the built-in text copied
        // earlier.
        std::memcpy(g_settings.iv, value.data(), value.size());
        return true;
    }
    if (name == kSaveIVName) {
        if (!isSaveIVText(value)) {
            warn(source, entry, "saveIV is not 16 printable characters");
            return false;
        }
        std::memcpy(g_settings.saveIV, value.data(), value.size());
        return true;
    }
    int index = -1;
    for (int i = 0; i < kWords; ++i) {
        if (kNames[std::size_t(i)] == name) index = i;
    }
    if (index < 0) {
        warn(source, entry, "not a key setting");
        return false;
    }
    std::uint32_t word = 0;
    if (!parseWord(value, word)) {
        // The names are views of whole string literals, so data() is zero-terminated and fits %s.
        platform::log(platform::LogLevel::Warn, "keys", "%s entry %d: %s is not a 32-bit number; ignored", source,
                      entry, kNames[std::size_t(index)].data());
        return false;
    }
    g_settings.words[std::size_t(index)] = word;
    return true;
}

const Settings& settings() {
    if (g_settings.loaded) return g_settings;
    // The built-ins go in before the sources are applied, as applyEntry overwrites single fields
    // and leaves the rest.
    g_settings.words = kBuiltIn;
    std::memcpy(g_settings.iv, kBuiltInIV, sizeof kBuiltInIV);
    std::memcpy(g_settings.saveIV, kBuiltInSaveIV, sizeof kBuiltInSaveIV);
    const SettingSources n = ApplySettingSources(kKeySettingsFile, kKeySettingsEnv, "keys", applyEntry);
    if (n.fromFile + n.fromEnv > 0) {
        platform::log(platform::LogLevel::Info, "keys", "key settings in use: %d from %s, %d from %s", n.fromFile,
                      kKeySettingsFile, n.fromEnv, kKeySettingsEnv);
    }
    g_settings.loaded = true;
    return g_settings;
}

}  // namespace

std::uint32_t keySetting(KeyWord word) {
    int i = int(word);
    // A word outside the table reads as 0, the same value a key global has before its step runs.
    if (i < 0 || i >= kWords) return 0;
    return settings().words[std::size_t(i)];
}

// Writes 33 bytes, closing zero included, so out must have room for them.
void keySettingIV(char* out) { std::memcpy(out, settings().iv, sizeof g_settings.iv); }

void keySettingSaveIV(char* out) { std::memcpy(out, settings().saveIV, sizeof g_settings.saveIV); }

// Resetting loaded makes the next getter start over from the built-ins; words already copied out
// by the key steps stay as they are.
void forgetKeySettings() { g_settings = Settings{}; }
