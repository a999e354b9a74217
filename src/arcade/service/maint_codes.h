#pragma once
// The codes of the maintenance screens. They open the developer menu and erase
// data, so they are access secrets and no working code stands in the source:
// each is a setting, read once at the maintenance screen's first use from
// the entries of kServiceSettingsFile in the writable folder, then of the
// environment variable kServiceSettingsEnv (whose entries win), in the form
// of the cipher key settings. Names maint3Code1 .. maint3Code6 (copy 3, in
// its code order) and maint4Code1 .. maint4Code5 (copy 4); a value is five
// decimal digits. A code without an entry matches no dial. A bad entry is
// logged by its place; no code is ever logged.
#include <cstdint>

inline constexpr char kServiceSettingsFile[] = "service.cfg";
inline constexpr char kServiceSettingsEnv[] = "QV_SERVICE_CODES";

inline constexpr int kMaintDigits = 5;
inline constexpr int kMaintCodes = 6;
inline constexpr int kMaintCodes_4_ = 5;
inline constexpr std::int8_t kMaintNoDigit = -1;  // a code that is not set

// The digits of each code, kMaintNoDigit throughout for one not set.
extern std::int8_t MaintCode[kMaintCodes][kMaintDigits];
extern std::int8_t MaintCode_4_[kMaintCodes_4_][kMaintDigits];

// Reads the settings unless they were read.
void MaintCodesLoad();
// Forgets them: every code unset, the next load reads again (tests).
void MaintCodesForget();
// The code (0-based) that the dial matches, -1 for none.
int MaintCodeMatch(const std::int8_t (*codes)[kMaintDigits], int count, const std::int16_t* dial);
