#pragma once
// The operator settings of the three copies as the service mode edits them:
// the record's defaults, ranges and texts, the "Game Setting" screen, the
// yes/no question the service screens share, and the record's reset, check
// and write. The record itself is EEPROM_Setting and twins (settings.h).
//
// Copy 4 repairs an invalid record (a value out of range or a wrong
// checksum) when the screen is entered; copy 2 edits the defaults in place of
// an out-of-range record; copy 3 checks nothing, and a value it cannot show
// is shown as no text.
#include <cstdint>

#include "arcade/settings.h"

// The eleven default words, the last their checksum.
extern const std::int16_t DefaultMatrix[kSettingUsed];
extern const std::int16_t DefaultMatrix_2_[kSettingUsed];
extern const std::int16_t DefaultMatrix_4_[kSettingUsed];
// The highest value of each of the ten settings.
extern const std::uint8_t MenuStatusMax[kSettingValues];
extern const std::uint8_t MenuStatusMax_2_[kSettingValues];
extern const std::uint8_t MenuStatusMax_4_[kSettingValues];
// The value texts of all settings in one list, and where each setting's begin.
inline constexpr int kSettingTexts = 31;
inline constexpr int kSettingTexts_2_ = 30;
extern const char* const SettingString[kSettingTexts];
extern const char* const SettingString_2_[kSettingTexts_2_];
extern const char* const SettingString_4_[kSettingTexts];
extern const std::uint8_t SettingStringNo[kSettingValues];
extern const std::uint8_t SettingStringNo_2_[kSettingValues];
extern const std::uint8_t SettingStringNo_4_[kSettingValues];
// The y of the page's twelve rows: the ten settings, "Factory Setting", "Exit".
inline constexpr int kSettingRows = 12;
inline constexpr int kSettingRowDefault = 10;
inline constexpr int kSettingRowExit = 11;
inline constexpr int kSettingRowNone = 12;  // a page with nothing highlighted
extern const std::int16_t MenuStirngPosi[kSettingRows];
extern const std::int16_t MenuStirngPosi_2_[kSettingRows];
extern const std::int16_t MenuStirngPosi_4_[kSettingRows];

// The screens.
void GameSetting();
void GameSetting_2_();
void GameSetting_4_();
// The page for a working record with a row (0..11) highlighted; row 12
// highlights nothing and prints no help line.
void GameSettingPrint(const std::int16_t* record, int row);
void GameSettingPrint_2_(const std::int16_t* record, int row);
void GameSettingPrint_4_(const std::int16_t* record, int row);
// A question under the page; start 0 preselects Yes, 1 No. 0 for Yes, 1 for
// No. Copy 2's starts on Yes.
inline constexpr int kAnswerYes = 0;
inline constexpr int kAnswerNo = 1;
int YesNoCheck(const char* text, const std::int16_t* record, int start);
int YesNoCheck_4_(const char* text, const std::int16_t* record, int start);
int YesNoCheck_2_(const char* text, const std::int16_t* record);

// The stored record takes the defaults.
void InitGameSetting();
void InitGameSetting_4_();
// Copy 3 has no settings write. Copy 4's sets the checksum and writes.
void WriteGameSetting();
void WriteGameSetting_4_();
// 1 when copy 4's stored record is valid; otherwise the defaults replace it,
// are written, and the answer is 0.
int E2_GameSettingCheck_4_();

// Bits 6 and 7 of system register 238 turn the picture: set for Screen 1.
void ScreenFlip(std::int16_t screen);
