/*
 * Checks how the texts of a language are chosen and how their tables are built. A test stores a
 * language in optionInfo.country and calls InitTextData, which points five global tables at that
 * language and sets its picture folder; current() captures the outcome. The multi-language tables
 * work differently: they hold all languages side by side, at row * kLanguages + language, and are
 * read directly or through multiText. The last part builds small tables from a fixture to check
 * the order of fallbacks: own text, then English, then a placeholder.
 */
#include "app/texts/texts.h"

#include "app/core/game_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "app/texts/build.h"
#include "platform/base/log.h"
#include "save/option_info.h"
#include "support/fresh_platform.h"

namespace {

// The chosen tables and optionInfo are global, so they are reset both before and after a test.
// Neither an earlier test here nor a later one elsewhere then depends on the language picked.
class TextsTest : public testing_support::FreshPlatform {
protected:
    void SetUp() override {
        FreshPlatform::SetUp();
        resetTextData();
        optionInfo = OptionInfo{};
    }
    void TearDown() override {
        resetTextData();
        optionInfo = OptionInfo{};
        FreshPlatform::TearDown();
    }
    // Doesn't reset first, so a second call acts on top of the language already chosen. The tests
    // on keeping the previous tables rely on that.
    static void choose(int language) {
        optionInfo.country = static_cast<std::int8_t>(language);
        InitTextData();
    }
};

struct Snapshot {
    const char* const* message;
    const char* const* table;
    const char* const* title;
    const char* const* country;
    const char* const* popup;
    std::string folder;
    // The tables are compared by address and the folder by its text. Two snapshots are equal when
    // they point at the very same tables, not when the tables merely read alike.
    bool operator==(const Snapshot&) const = default;
};

// The sizes of the five per-language tables, in Snapshot's order.
constexpr int kSizes[] = {kMessageTexts, kTableTexts, kTitleTexts, kCountryNames, kPopupTexts};

// Each pair holds a table's first cell and its number of rows; the number of cells is rows *
// kLanguages.
const std::pair<const char* const*, int> kMultiTables[] = {
    {popupBoxMsg.data(), kPopupBoxRows},   {popupAttendMsg.data(), kPopupAttendRows},
    {popupLackMsg.data(), kPopupLackRows}, {popupLoginMsg.data(), kPopupLoginRows},
    {sharingMsg.data(), kSharingRows},     {facebookMsg.data(), kFacebookRows},
};

Snapshot current() { return {MessageText, TableText, TitleText, CountryName, PopupText, textFolderCode()}; }

// Resets before choosing, so a language without tables of its own falls back to English and not to
// whatever was chosen earlier. It resets afterwards too, leaving the globals unset. Callers go on
// reading through the returned pointers, so the tables themselves must outlive the reset.
Snapshot tablesOf(int language) {
    resetTextData();
    optionInfo.country = static_cast<std::int8_t>(language);
    InitTextData();
    Snapshot s = current();
    resetTextData();
    return s;
}

TEST_F(TextsTest, TablesAreUnsetUntilTheFirstChoice) {
    EXPECT_EQ(MessageText, nullptr);
    EXPECT_EQ(TableText, nullptr);
    EXPECT_EQ(TitleText, nullptr);
    EXPECT_EQ(CountryName, nullptr);
    EXPECT_EQ(PopupText, nullptr);
    EXPECT_STREQ(textFolderCode(), "");
}

TEST_F(TextsTest, EnglishShowsTheSystemsOwnTexts) {
    choose(0);
    struct Case {
        const char* const* table;
        int n;
        const char* text;
    };
    const Case cases[] = {
        {MessageText, 218, "# %d times"},
        {MessageText, 99, "Enhancement   Lv. %d   ▶   Lv. %d"},
        {MessageText, 107, "Grade B %s"},
        {MessageText, 110, "Grade SS %s"},
        {MessageText, 234,
         "Are you sure you want to change your ID %s\n registered for Infinite Duel to your \ncurrent Facebook ID %s?"},
        {TableText, 332, "This is the coupon reward."},
        {TableText, 302, "Mai shot ATK SPD increase"},
        {TitleText, 61, "Infinite Duel Country/Name Registration"},
        {PopupText, 6, "Data may become corrupt when the game ends during save/load or when the network is unstable."},
        {PopupText, 33, "We’re out of ads to show you at the moment."},
    };
    for (const auto& c : cases) EXPECT_STREQ(c.table[c.n], c.text) << c.n;

    const char* lack[kPopupLackRows] = {
        "Insufficient wings.\nPlease go to the store.",
        "Insufficient coins.\nPlease go to the store.",
        "Insufficient rubies.\nPlease go to the store.",
        "Login succeeded.",
        "Empty",
        "Please clear 5th mission in Normal mode.",
        "Please clear 5th mission in Pro mode.",
        "Share completed.",
        "Share failed.",
    };
    for (int row = 0; row < kPopupLackRows; ++row) {
        // Reads the same cell twice, once by its index and once through multiText, so the layout
        // and the accessor can't drift apart unnoticed.
        EXPECT_STREQ(popupLackMsg[row * kLanguages + 0], lack[row]) << row;
        EXPECT_STREQ(multiText(popupLackMsg, row, 0), lack[row]) << row;
    }
    EXPECT_STREQ(multiText(popupLoginMsg, 3, 0), "Invite friend");
    EXPECT_STREQ(popupBoxMsg[(105 - 100) * kLanguages + 0], "(%s)\nyour friend invited you to multiplay. Do you agree?");
}

// The Infinite Duel's message boxes: English texts byte for byte, which every
// language shows until it has its own.
TEST_F(TextsTest, TheInfiniteDuelMessagesAreWrittenForEveryLanguage) {
    const char* const duel[] = {
        "No network connection detected. Unable to participate in Infinite Duel.",
        "Not enough badges. \nParticipate in Infinite Duel and get badges as reward.",
        "Please login with the ID registered for Infinite Duel.",
        "Please check for\nnetwork connection.",
        "Cannot connect to network. Cannot be regist rank.",
    };
    for (int language = 0; language < kLanguages; ++language) {
        const Snapshot s = tablesOf(language);
        // The five messages take up places 35 to 39 of the popup table, in the order of the list
        // above.
        for (int i = 0; i < 5; ++i) EXPECT_STREQ(s.popup[35 + i], duel[i]) << "language " << language << " text " << 35 + i;
    }
}

TEST_F(TextsTest, TextsNotWrittenYetAreNamedPlaceholders) {
    choose(0);
    // A placeholder is the table's name and the entry's number. In the multi-language tables the
    // number is the row, without the language, so column 7 of row 10 still reads "facebookMsg 10".
    EXPECT_STREQ(MessageText[0], "MessageText 0");
    EXPECT_STREQ(TableText[kTableTexts - 1], "TableText 454");
    EXPECT_STREQ(PopupText[3], "PopupText 3");
    EXPECT_STREQ(multiText(popupBoxMsg, 0, 0), "popupBoxMsg 0");
    EXPECT_STREQ(multiText(facebookMsg, 10, 7), "facebookMsg 10");
}

// The country names are written in English, in the order of the country
// codes; a language without its own names shows the English ones.
TEST_F(TextsTest, CountryNamesFollowTheCodesAndFallBackToEnglish) {
    for (int language : {0, 1, 7, 15}) {
        SCOPED_TRACE(language);
        const Snapshot s = tablesOf(language);
        EXPECT_STREQ(s.country[0], "United Arab Emirates (UAE)");
        EXPECT_STREQ(s.country[77], "Lao People's Democratic Republic");
        EXPECT_STREQ(s.country[154], "Zimbabwe");
        EXPECT_STREQ(s.country[155], "Other countries");
    }
}

TEST_F(TextsTest, EveryLookupInEveryLanguageGivesAText) {
    for (int language = 0; language < kLanguages; ++language) {
        // Hindi gives the English tables here, because tablesOf() starts from a reset state.
        const Snapshot s = tablesOf(language);
        const char* const* tables[] = {s.message, s.table, s.title, s.country, s.popup};
        for (int t = 0; t < 5; ++t) {
            ASSERT_NE(tables[t], nullptr) << language;
            for (int n = 0; n < kSizes[t]; ++n) {
                // Has to be an ASSERT: strlen on the next line must not be reached with a null
                // pointer.
                ASSERT_NE(tables[t][n], nullptr) << language << " " << t << " " << n;
                EXPECT_GT(std::strlen(tables[t][n]), 0u) << language << " " << t << " " << n;
            }
        }
    }
    for (const auto& [table, rows] : kMultiTables) {
        for (int cell = 0; cell < rows * kLanguages; ++cell) {
            ASSERT_NE(table[cell], nullptr) << cell;
            EXPECT_GT(std::strlen(table[cell]), 0u) << cell;
        }
    }
}

TEST_F(TextsTest, EachLanguagePicksItsPictureFolder) {
    const struct {
        int language;
        const char* folder;
    } cases[] = {
        {0, "en"}, {1, "kr"}, {2, "zh_tw"}, {3, "jp"},    {4, "en"},  {5, "en"},  {6, "en"}, {7, "en"},
        {8, "en"}, {9, "zh_cn"}, {10, "en"}, {11, "en"}, {12, "en"}, {13, "en"}, {15, "en"},
    };
    for (const auto& c : cases) {
        choose(c.language);
        EXPECT_STREQ(textFolderCode(), c.folder) << c.language;
        // The folder is kept in two places, here and in GameManager, and both must change together
        // or pictures and texts would come from different languages.
        EXPECT_EQ(GameManager::In()->getLanguageFolderCode(), c.folder) << "the path helpers read it there";
    }
}

TEST_F(TextsTest, ChoosingHindiKeepsThePreviousTables) {
    choose(1);
    const Snapshot korean = current();
    ASSERT_EQ(korean.folder, "kr");

    choose(kHindi);
    // The folder is part of the snapshot, so it has to stay "kr" as well.
    EXPECT_EQ(current(), korean);
    // The multi-language tables have a Hindi column of their own.
    EXPECT_EQ(multiText(popupLackMsg, 2, kHindi), popupLackMsg[2 * kLanguages + kHindi]);
}

TEST_F(TextsTest, ALanguageByteWithoutTablesAtFirstStartGivesEnglish) {
    const Snapshot english = tablesOf(0);
    for (int language : {kHindi, 16, 99, 127, -1, -128}) {
        // Both resets belong inside the loop. Without the first, the tables of the previous round
        // would be kept and the fallback not tested; without the second, an old log line could
        // satisfy the check.
        resetTextData();
        platform::clearLog();
        choose(language);
        EXPECT_EQ(current(), english) << language;
        EXPECT_TRUE(platform::logContains("has no texts of its own")) << language;
    }
}

TEST_F(TextsTest, AnOutOfRangeByteLaterKeepsTheChosenLanguage) {
    choose(3);
    const Snapshot japanese = current();
    choose(40);
    EXPECT_EQ(current(), japanese);
    choose(-1);
    EXPECT_EQ(current(), japanese);
}

TEST_F(TextsTest, MultiLanguageColumnIsHeldInsideTheRow) {
    // Without the limit, language 16 in row 25 would land on 25 * 16 + 16, which is column 0 of
    // row 26, and -1 would read the last column of row 24.
    const struct {
        int language;
        int column;
    } cases[] = {{0, 0}, {kHindi, kHindi}, {15, 15}, {16, 15}, {127, 15}, {-1, 0}, {-128, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(multiText(popupBoxMsg, 25, c.language), popupBoxMsg[25 * kLanguages + c.column]) << c.language;
        EXPECT_EQ(multiText(popupLackMsg, 0, c.language), popupLackMsg[c.column]) << c.language;
    }
    // A row outside the table isn't moved to the nearest one as a column is; it gives an empty
    // text, not null.
    EXPECT_STREQ(multiText(popupLackMsg, kPopupLackRows, 0), "");
    EXPECT_STREQ(multiText(popupLackMsg, -1, 0), "");
}

// The conversions of a format (%d, %5.2f, %s, ...), sorted: a translation may
// reorder them but must keep the same ones, or a caller's arguments no longer
// match.
std::vector<std::string> conversions(const char* format) {
    std::vector<std::string> out;
    for (const char* p = format; *p != '\0'; ++p) {
        if (*p != '%') continue;
        // start stays on the percent sign while p moves on to the character behind it.
        const char* start = p++;
        // "%%" prints a percent sign and takes no argument, so it isn't recorded. The loop's own
        // step then passes the second sign, which keeps it from starting a conversion: "Top %d%% ~
        // %d%%" gives two %d.
        if (*p == '%') continue;
        while (*p != '\0' && std::strchr("-+ #0123456789.hlLqjzt", *p) != nullptr) ++p;
        // The format ended inside a conversion. The unfinished piece is dropped, and stopping here
        // keeps the loop from stepping past the end.
        if (*p == '\0') break;
        // Flags, width and precision are kept with the letter, so "%5.2f" and "%f" count as
        // different.
        out.emplace_back(start, p + 1);
    }
    std::sort(out.begin(), out.end());
    return out;
}

TEST_F(TextsTest, TranslationsKeepTheConversionsOfTheEnglishFormat) {
    EXPECT_EQ(conversions("Sell Grade %s Lv. %d %s?\n\n(Gained Gold: %d Gold)"),
              (std::vector<std::string>{"%d", "%d", "%s", "%s"}));
    EXPECT_EQ(conversions("Top %d%% ~ %d%%"), (std::vector<std::string>{"%d", "%d"}));

    const Snapshot english = tablesOf(0);
    for (int language = 1; language < kLanguages; ++language) {
        // From a reset state Hindi yields the English tables, so this would compare English with
        // itself.
        if (language == kHindi) continue;
        const Snapshot s = tablesOf(language);
        const char* const* theirs[] = {s.message, s.table, s.title, s.country, s.popup};
        const char* const* ours[] = {english.message, english.table, english.title, english.country, english.popup};
        for (int t = 0; t < 5; ++t) {
            for (int n = 0; n < kSizes[t]; ++n) {
                EXPECT_EQ(conversions(theirs[t][n]), conversions(ours[t][n])) << language << " " << t << " " << n;
            }
        }
    }
    for (const auto& [table, rows] : kMultiTables) {
        for (int row = 0; row < rows; ++row) {
            // Hindi isn't skipped here, because these tables have a column for it. Column 0,
            // English, is the reference for the whole row.
            for (int language = 1; language < kLanguages; ++language) {
                EXPECT_EQ(conversions(table[row * kLanguages + language]), conversions(table[row * kLanguages]))
                    << row << " " << language;
            }
        }
    }
}

// The assembly of a table from a language file, on a small fixture.
namespace fixture {
using namespace texts;
constexpr TextEntry kEnglish[] = {{kMessage, 1, "one"}, {kMessage, 2, "two"}, {kPopupLack, 0, "lack"}};
constexpr TextEntry kOther[] = {{kMessage, 2, "deux"}, {kPopupLack, 1, "manque"}, {kTitle, 0, "titre"}};
// An array can't have zero elements, so a language without texts holds this single marker entry.
constexpr TextEntry kNothing[] = {kNoText};
constexpr auto kPlaceholders = makePlaceholders<4>("Fixture");
constexpr auto kRowPlaceholders = makePlaceholders<2>("Rows");
// The layers are built from the bottom up: English over the placeholders, then the other language
// over that result. An entry replaces what lies below it, and a gap lets it show through.
constexpr auto kEnglishTable = overlay<4>(placeholderTexts(kPlaceholders), kEnglish, kMessage);
constexpr auto kOtherTable = overlay(kEnglishTable, kOther, kMessage);
// The position in this array is the language: 0 is English, 1 is the one with a few texts of its
// own, and the rest have none.
constexpr std::span<const TextEntry> kLanguages16[kLanguageCount] = {
    kEnglish, kOther, kNothing, kNothing, kNothing, kNothing, kNothing, kNothing,
    kNothing, kNothing, kNothing, kNothing, kNothing, kNothing, kNothing, kNothing,
};
constexpr auto kMulti = buildMulti(kRowPlaceholders, kLanguages16, kPopupLack);
// Number 1 appears twice among the messages, which is the clash. The kTable entry with the same
// number is none, since numbers have to be unique just within their kind.
constexpr TextEntry kTwice[] = {{kMessage, 1, "a"}, {kTable, 1, "b"}, {kMessage, 1, "c"}};
}  // namespace fixture

TEST(TextAssembly, OwnTextThenEnglishThenPlaceholder) {
    using namespace fixture;
    // kOther also has entries for number 0 and 1, but under kTitle and kPopupLack. The overlay was
    // asked for kMessage and passes them over, so the lower layers show.
    EXPECT_STREQ(kOtherTable[0], "Fixture 0");
    EXPECT_STREQ(kOtherTable[1], "one");
    EXPECT_STREQ(kOtherTable[2], "deux");
    EXPECT_STREQ(kOtherTable[3], "Fixture 3");
    EXPECT_STREQ(kEnglishTable[2], "two");

    EXPECT_STREQ(kMulti[0 * kLanguageCount + 0], "lack");
    // Language 1 has no text for row 0 and gets the English one. In row 1 English has none either,
    // so the columns checked below show the placeholder, except for language 1 with its "manque".
    EXPECT_STREQ(kMulti[0 * kLanguageCount + 1], "lack");
    EXPECT_STREQ(kMulti[1 * kLanguageCount + 1], "manque");
    EXPECT_STREQ(kMulti[1 * kLanguageCount + 0], "Rows 1");
    EXPECT_STREQ(kMulti[1 * kLanguageCount + 15], "Rows 1");

    // In a constant expression these throws stop the build.
    constexpr TextEntry kOutside[] = {{kMessage, 4, "five"}};
    // The number is in range this time, so the null text alone must cause the throw. In the entry
    // above it is the number: a table of 4 ends at 3.
    constexpr TextEntry kNoTextGiven[] = {{kMessage, 0, nullptr}};
    EXPECT_ANY_THROW(overlay(kEnglishTable, kOutside, kMessage));
    EXPECT_ANY_THROW(overlay(kEnglishTable, kNoTextGiven, kMessage));
    // The same entry does no harm when another kind is asked for: the range is checked just for
    // entries that are going to be used.
    EXPECT_NO_THROW(overlay(kEnglishTable, kOutside, kTitle));

    // Checked while compiling, so a failure here stops the build instead of failing a test.
    static_assert(uniqueNumbers(kEnglish) && uniqueNumbers(kOther));
    static_assert(!uniqueNumbers(kTwice));
    // The marker for no text passes, while kOther fails because it also holds message and title
    // entries, which belong to the per-language tables.
    static_assert(onlyMultiLanguage(kNothing) && !onlyMultiLanguage(kOther));
}

}  // namespace
