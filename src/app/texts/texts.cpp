/*
 * Builds the text tables while the program compiles and, at run time, only chooses among them.
 * Each language file is first checked for repeated numbers. The English tables are laid over
 * placeholders, and the other languages' tables over the English ones, so an entry without a
 * translation still has a text to show. InitTextData then points the five public pointers and the
 * folder code at one language's tables, with no text copied. The multi-language tables hold every
 * language side by side and need no such choice; multiText picks the column on each call.
 */
#include "app/texts/texts.h"

#include "app/core/game_manager.h"

#include <algorithm>
#include <span>

#include "app/texts/build.h"
#include "app/texts/de.h"
#include "app/texts/en.h"
#include "app/texts/es.h"
#include "app/texts/fr.h"
#include "app/texts/hi.h"
#include "app/texts/id.h"
#include "app/texts/it.h"
#include "app/texts/jp.h"
#include "app/texts/kr.h"
#include "app/texts/pt.h"
#include "app/texts/ru.h"
#include "app/texts/th.h"
#include "app/texts/tr.h"
#include "app/texts/vi.h"
#include "app/texts/zh_cn.h"
#include "app/texts/zh_tw.h"
#include "platform/base/log.h"
#include "save/option_info.h"

namespace {

using namespace texts;

// The two counts come from separate headers. buildMulti lays rows out with one and multiText steps
// through them with the other, so a difference would shift every row after the first.
static_assert(kLanguageCount == static_cast<std::size_t>(kLanguages));

// The language files in language order.
constexpr std::span<const TextEntry> kLanguageTexts[kLanguageCount] = {
    kTextsEn, kTextsKr, kTextsZh_TW, kTextsJp, kTextsFr, kTextsDe, kTextsEs, kTextsRu,
    kTextsPt, kTextsZh_CN, kTextsIt, kTextsTh, kTextsId, kTextsVi, kTextsHi, kTextsTr,
};

// overlay lets a later entry replace an earlier one with the same number, so without this check a
// repeated number would silently hide a text.
constexpr bool allNumbersUnique() {
    for (const auto& list : kLanguageTexts) {
        if (!uniqueNumbers(list)) return false;
    }
    return true;
}
static_assert(allNumbersUnique(), "a language file gives one table number twice");
// Hindi gets no tables from QV_LANGUAGE_TABLES, so a kMessage to kPopup entry in its file would be
// shown nowhere.
static_assert(onlyMultiLanguage(kTextsHi), "Hindi has only multi-language rows");

// These are named constants because the tables store pointers into their characters, which must
// live as long as the program. With no English text for number 7, MessageText[7] reads
// "MessageText 7".
constexpr auto kMessagePlaceholders = makePlaceholders<kMessageTexts>("MessageText");
constexpr auto kTablePlaceholders = makePlaceholders<kTableTexts>("TableText");
constexpr auto kTitlePlaceholders = makePlaceholders<kTitleTexts>("TitleText");
constexpr auto kCountryPlaceholders = makePlaceholders<kCountryNames>("CountryName");
constexpr auto kPopupPlaceholders = makePlaceholders<kPopupTexts>("PopupText");

constexpr auto kPopupBoxPlaceholders = makePlaceholders<kPopupBoxRows>("popupBoxMsg");
constexpr auto kPopupAttendPlaceholders = makePlaceholders<kPopupAttendRows>("popupAttendMsg");
constexpr auto kPopupLackPlaceholders = makePlaceholders<kPopupLackRows>("popupLackMsg");
constexpr auto kPopupLoginPlaceholders = makePlaceholders<kPopupLoginRows>("popupLoginMsg");
constexpr auto kSharingPlaceholders = makePlaceholders<kSharingRows>("sharingMsg");
constexpr auto kFacebookPlaceholders = makePlaceholders<kFacebookRows>("facebookMsg");

// English has to come first: the macro below uses these five arrays as the base for the other
// languages.
constexpr auto MessageTextEn = overlay<kMessageTexts>(placeholderTexts(kMessagePlaceholders), kTextsEn, kMessage);
constexpr auto TableTextEn = overlay<kTableTexts>(placeholderTexts(kTablePlaceholders), kTextsEn, kTable);
constexpr auto TitleTextEn = overlay<kTitleTexts>(placeholderTexts(kTitlePlaceholders), kTextsEn, kTitle);
constexpr auto CountryNameEn = overlay<kCountryNames>(placeholderTexts(kCountryPlaceholders), kTextsEn, kCountry);
constexpr auto PopupTextEn = overlay<kPopupTexts>(placeholderTexts(kPopupPlaceholders), kTextsEn, kPopup);

// The five tables of one language: its own texts laid over the English ones.
#define QV_LANGUAGE_TABLES(Suffix)                                                   \
    constexpr auto MessageText##Suffix = overlay(MessageTextEn, kTexts##Suffix, kMessage); \
    constexpr auto TableText##Suffix = overlay(TableTextEn, kTexts##Suffix, kTable);       \
    constexpr auto TitleText##Suffix = overlay(TitleTextEn, kTexts##Suffix, kTitle);       \
    constexpr auto CountryName##Suffix = overlay(CountryNameEn, kTexts##Suffix, kCountry); \
    constexpr auto PopupText##Suffix = overlay(PopupTextEn, kTexts##Suffix, kPopup);

// English is missing here because its tables are already built above, and Hindi because it has
// none.
QV_LANGUAGE_TABLES(Kr)
QV_LANGUAGE_TABLES(Zh_TW)
QV_LANGUAGE_TABLES(Jp)
QV_LANGUAGE_TABLES(Fr)
QV_LANGUAGE_TABLES(De)
QV_LANGUAGE_TABLES(Es)
QV_LANGUAGE_TABLES(Ru)
QV_LANGUAGE_TABLES(Pt)
QV_LANGUAGE_TABLES(Zh_CN)
QV_LANGUAGE_TABLES(It)
QV_LANGUAGE_TABLES(Th)
QV_LANGUAGE_TABLES(Id)
QV_LANGUAGE_TABLES(Vi)
QV_LANGUAGE_TABLES(Tr)
#undef QV_LANGUAGE_TABLES

struct LanguageTables {
    // Null marks a language without tables of its own; InitTextData tests this field alone for
    // that.
    const char* const* message;
    const char* const* table;
    const char* const* title;
    const char* const* country;
    const char* const* popup;
    const char* folder;  // folder of the language's pictures
};

#define QV_LANGUAGE(Suffix, folder)                                                             \
    LanguageTables {                                                                            \
        MessageText##Suffix.data(), TableText##Suffix.data(), TitleText##Suffix.data(),         \
            CountryName##Suffix.data(), PopupText##Suffix.data(), folder                        \
    }

// By language number; Hindi has no tables of its own. Only the four Asian
// languages with pictures of their own have a folder other than "en".
constexpr LanguageTables kTables[kLanguageCount] = {
    QV_LANGUAGE(En, "en"),    QV_LANGUAGE(Kr, "kr"), QV_LANGUAGE(Zh_TW, "zh_tw"), QV_LANGUAGE(Jp, "jp"),
    QV_LANGUAGE(Fr, "en"),    QV_LANGUAGE(De, "en"), QV_LANGUAGE(Es, "en"),       QV_LANGUAGE(Ru, "en"),
    QV_LANGUAGE(Pt, "en"),    QV_LANGUAGE(Zh_CN, "zh_cn"), QV_LANGUAGE(It, "en"), QV_LANGUAGE(Th, "en"),
    QV_LANGUAGE(Id, "en"),    QV_LANGUAGE(Vi, "en"), LanguageTables{},            QV_LANGUAGE(Tr, "en"),
};
#undef QV_LANGUAGE

// Points at a string literal throughout, so it is never null and nothing has to free it.
const char* g_folder = "";

}  // namespace

// A null MessageText also tells InitTextData that no language was chosen yet, so the five pointers
// must be set and cleared together.
const char* const* MessageText = nullptr;
const char* const* TableText = nullptr;
const char* const* TitleText = nullptr;
const char* const* CountryName = nullptr;
const char* const* PopupText = nullptr;

// The extern declaration in the header makes this constant visible to other sources. Row 2 in
// language 3 lies at 2 * 16 + 3 = 35.
constexpr MultiLanguageTable<kPopupBoxRows> popupBoxMsg =
    buildMulti(kPopupBoxPlaceholders, kLanguageTexts, kPopupBox);
constexpr MultiLanguageTable<kPopupAttendRows> popupAttendMsg =
    buildMulti(kPopupAttendPlaceholders, kLanguageTexts, kPopupAttend);
constexpr MultiLanguageTable<kPopupLackRows> popupLackMsg =
    buildMulti(kPopupLackPlaceholders, kLanguageTexts, kPopupLack);
constexpr MultiLanguageTable<kPopupLoginRows> popupLoginMsg =
    buildMulti(kPopupLoginPlaceholders, kLanguageTexts, kPopupLogin);
constexpr MultiLanguageTable<kSharingRows> sharingMsg =
    buildMulti(kSharingPlaceholders, kLanguageTexts, kSharing);
constexpr MultiLanguageTable<kFacebookRows> facebookMsg =
    buildMulti(kFacebookPlaceholders, kLanguageTexts, kFacebook);

// With row 2, language 200 is held to column 15 and gives entry 47, while language -1 gives entry
// 32. The row is not clamped, since a neighbouring row would be an unrelated text.
const char* multiText(const char* const* table, int rows, int row, int language) {
    if (row < 0 || row >= rows) return "";
    return table[row * kLanguages + std::clamp(language, 0, kLanguages - 1)];
}

// Reads the options at the moment of the call, so they must hold the player's language beforehand,
// and a later change of language takes effect only after another call.
void InitTextData() {
    const int language = optionInfo.country;
    // The range tests stand before the lookup so that a stray number never indexes kTables.
    // Language 14 passes them and fails on its null message pointer.
    const bool ownTables = language >= 0 && language < kLanguages && kTables[language].message != nullptr;
    if (!ownTables) {
        // Keep what the player saw so far; with nothing shown yet, every
        // screen would read unset tables, so English stands in.
        if (MessageText != nullptr) return;
        platform::log(platform::LogLevel::Warn, "texts", "language %d has no texts of its own: English", language);
    }
    // Language 14 on a first call therefore takes entry 0, tables and folder alike.
    const LanguageTables& t = kTables[ownTables ? language : 0];
    MessageText = t.message;
    TableText = t.table;
    TitleText = t.title;
    CountryName = t.country;
    PopupText = t.popup;
    g_folder = t.folder;
    // The early return above skips this too, so the folder code stays in step with the tables that
    // were kept.
    GameManager::In()->setLanguageFolderCode(g_folder);
}

const char* textFolderCode() { return g_folder; }

// Afterwards a language without own tables falls back to English again, as on a first start. The
// game manager is not told of the emptied folder code.
void resetTextData() {
    MessageText = nullptr;
    TableText = nullptr;
    TitleText = nullptr;
    CountryName = nullptr;
    PopupText = nullptr;
    g_folder = "";
}
