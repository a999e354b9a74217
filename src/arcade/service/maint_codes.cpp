/*
 * Keeps the maintenance codes as tables of digits, fills them from the service settings at the
 * first load and compares a dial with them. The settings reader hands entries to apply, which
 * finds the code's row by name and writes it only when the whole value is good. An unset code
 * holds -1 in each place, which no dial of digits 0 to 9 can equal.
 */
#include "arcade/service/maint_codes.h"

#include <cstring>
#include <string_view>

#include "app/core/setting_entries.h"
#include "platform/base/log.h"

#define NO_CODE {kMaintNoDigit, kMaintNoDigit, kMaintNoDigit, kMaintNoDigit, kMaintNoDigit}
std::int8_t MaintCode[kMaintCodes][kMaintDigits] = {NO_CODE, NO_CODE, NO_CODE, NO_CODE, NO_CODE, NO_CODE};
std::int8_t MaintCode_4_[kMaintCodes_4_][kMaintDigits] = {NO_CODE, NO_CODE, NO_CODE, NO_CODE, NO_CODE};
#undef NO_CODE

namespace {

constexpr const char* kTag = "service";
bool g_loaded = false;

void unset() {
    std::memset(MaintCode, kMaintNoDigit, sizeof MaintCode);
    std::memset(MaintCode_4_, kMaintNoDigit, sizeof MaintCode_4_);
}

// "maint<copy>Code<n>" with n from 1: the code's digits, null for another name.
std::int8_t* codeNamed(std::string_view name) {
    constexpr std::string_view k3 = "maint3Code", k4 = "maint4Code";
    const bool three = name.substr(0, k3.size()) == k3;
    const bool four = name.substr(0, k4.size()) == k4;
    // Both prefixes have ten characters, so one length test serves both. "maint3Code10" fails by
    // its length; "maint4Code6" gives n = 5, which copy 4's five codes do not reach.
    if ((!three && !four) || name.size() != k3.size() + 1) return nullptr;
    const int n = name.back() - '1';
    const int count = three ? kMaintCodes : kMaintCodes_4_;
    if (n < 0 || n >= count) return nullptr;
    return three ? MaintCode[n] : MaintCode_4_[n];
}

bool apply(const SettingEntry& e, const char* source) {
    std::int8_t* code = codeNamed(e.name);
    if (!code) {
        WarnSettingEntry(kTag, source, e.number, "not a service setting");
        return false;
    }
    bool digits = e.value.size() == std::size_t(kMaintDigits);
    for (char c : e.value) digits = digits && c >= '0' && c <= '9';
    // The whole value is checked before the first digit is written, so a refused entry leaves the
    // row as it was.
    if (!digits) {
        WarnSettingEntry(kTag, source, e.number, "a code is five decimal digits");
        return false;
    }
    for (int i = 0; i < kMaintDigits; ++i) code[i] = std::int8_t(e.value[std::size_t(i)] - '0');
    return true;
}

}  // namespace

void MaintCodesLoad() {
    if (g_loaded) return;
    unset();
    const SettingSources n = ApplySettingSources(kServiceSettingsFile, kServiceSettingsEnv, kTag, apply);
    if (n.fromFile + n.fromEnv == 0)
        platform::log(platform::LogLevel::Info, kTag, "no maintenance codes set: every code is refused");
    g_loaded = true;
}

void MaintCodesForget() {
    unset();
    g_loaded = false;
}

// When two codes have the same digits, the lower index wins.
int MaintCodeMatch(const std::int8_t (*codes)[kMaintDigits], int count, const std::int16_t* dial) {
    for (int c = 0; c < count; ++c) {
        bool same = true;
        for (int i = 0; i < kMaintDigits; ++i) same = same && codes[c][i] == dial[i];
        if (same) return c;
    }
    return -1;
}
