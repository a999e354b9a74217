#pragma once
// The texts of the meta-game. Each language has its own tables of messages,
// table texts, titles, country names and message-box texts; the five pointers
// below point at the tables of the player's language once InitTextData has
// run, and a reader takes text n as entry n. The multi-language tables hold
// one row per text and one column per language (0 English ... 15 Turkish).
//
// The texts themselves are data kept in one file per language beside this
// header (en.h, kr.h, ...).
#include <array>
#include <cstddef>

inline constexpr int kLanguages = 16;
inline constexpr int kHindi = 14;  // has only its column of the multi-language tables

inline constexpr int kMessageTexts = 286;
inline constexpr int kTableTexts = 455;
inline constexpr int kTitleTexts = 66;
inline constexpr int kCountryNames = 156;
inline constexpr int kPopupTexts = 44;

inline constexpr int kPopupBoxRows = 26;  // message box texts 100..125
inline constexpr int kPopupAttendRows = 2;
inline constexpr int kPopupLackRows = 9;  // the toasts
inline constexpr int kPopupLoginRows = 5;
inline constexpr int kSharingRows = 3;
inline constexpr int kFacebookRows = 11;

// The current language's tables; null until the first InitTextData.
extern const char* const* MessageText;
extern const char* const* TableText;
extern const char* const* TitleText;
extern const char* const* CountryName;
extern const char* const* PopupText;

template <int Rows>
using MultiLanguageTable = std::array<const char*, static_cast<std::size_t>(Rows) * kLanguages>;

extern const MultiLanguageTable<kPopupBoxRows> popupBoxMsg;
extern const MultiLanguageTable<kPopupAttendRows> popupAttendMsg;
extern const MultiLanguageTable<kPopupLackRows> popupLackMsg;
extern const MultiLanguageTable<kPopupLoginRows> popupLoginMsg;
extern const MultiLanguageTable<kSharingRows> sharingMsg;
extern const MultiLanguageTable<kFacebookRows> facebookMsg;

// Row `row` of a multi-language table in the column of `language`. A language
// outside 0..15 is held to the nearest column, so a stray language byte never
// reads outside the row; a row outside the table gives "".
const char* multiText(const char* const* table, int rows, int row, int language);

template <std::size_t N>
const char* multiText(const std::array<const char*, N>& table, int row, int language) {
    return multiText(table.data(), static_cast<int>(N / kLanguages), row, language);
}

// Points the five tables and the language folder code at the language of
// the options' "country" byte. A language without tables of its own (Hindi,
// or a byte outside 0..15) keeps the tables already chosen, and gives English
// when none were chosen yet.
void InitTextData();

// The folder of the language's pictures that InitTextData chose ("en", "kr",
// "jp", "zh_cn" or "zh_tw"); empty until the first InitTextData. The game
// manager hands it to the path helpers.
const char* textFolderCode();

// Back to the start state: tables and folder code unset.
void resetTextData();
