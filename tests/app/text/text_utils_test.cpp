/*
 * Checks the helpers that turn numbers into texts, cut and join texts, and parse short ones. Those
 * that return a C string write it into a shared ring of eight buffers of 512 bytes, which the
 * fixture resets before each test. A returned pointer is thus good for a short while, and long
 * results are cut to fit. The parsers and splitters return values of their own and are tested on
 * short, broken and overlong input.
 */
#include "app/text/text_utils.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace {

class TextUtilsTest : public ::testing::Test {
protected:
    void SetUp() override { resetTextRing(); }
};

TEST_F(TextUtilsTest, TheNinthResultOverwritesTheFirst) {
    const char* results[9];
    for (int i = 0; i < 9; ++i) results[i] = intToStr(i);
    for (int i = 1; i < 8; ++i) EXPECT_STREQ(results[i], std::to_string(i).c_str());
    // Compares the addresses: the ninth call got the first buffer again, so the first result now
    // reads "8". A caller that needs a text for longer than seven further calls must copy it.
    EXPECT_EQ(results[8], results[0]);
    EXPECT_STREQ(results[0], "8");
}

TEST_F(TextUtilsTest, CommaGroupsTheDigitsOnly) {
    struct Case {
        std::int64_t v;
        const char* text;
    };
    // The smallest 64-bit value is in the list because its positive counterpart doesn't fit the
    // type, so simply negating it would overflow.
    const Case cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {1234567, "1,234,567"},
        {-123, "-123"},
        {-1234, "-1,234"},
        {-999999, "-999,999"},
        {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const Case& c : cases) EXPECT_STREQ(intToComma(c.v), c.text) << c.v;
}

TEST_F(TextUtilsTest, TimesAndDates) {
    struct Case {
        std::int64_t s;
        bool flag;
        const char* time;
        const char* date;
    };
    // 90061 is 86400 + 3600 + 60 + 1. The time has no days and counts on to 25 hours. For the date
    // the flag adds the smaller units, and without it the largest one stands alone. For the time
    // the flag matters just for negative input.
    const Case cases[] = {
        {59, true, "00:59", "0시간 0분"},
        {59, false, "00:59", "0시간"},
        {3599, true, "59:59", "0시간 59분"},
        {3600, true, "1:00:00", "1시간 0분"},
        {3600, false, "1:00:00", "1시간"},
        {90061, true, "25:01:01", "1일 1시간 1분"},
        {90061, false, "25:01:01", "1일"},
        {-1, true, "00:00:00", "0시간 0분"},
        {-1, false, "f", "0시간"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(intToTime(c.s, c.flag), c.time) << c.s << " " << c.flag;
        EXPECT_STREQ(intToDate(c.s, c.flag), c.date) << c.s << " " << c.flag;
    }
}

TEST_F(TextUtilsTest, SplitUtf8CutsByDisplayWidth) {
    struct Case {
        const char* text;
        int n;
        const char* result;
    };
    // The limit works out as 3 * n, with 2 for an ASCII letter and 3 for a Korean one. "abc" is 6
    // wide and fits n = 2 exactly, so it gets no ellipsis. The ellipsis itself isn't counted: with
    // n = 0 it is all that is left.
    const Case cases[] = {
        {"abcdef", 2, "abc\xE2\x80\xA6"},
        {"abc", 2, "abc"},
        {"abcdefgh", 4, "abcdef\xE2\x80\xA6"},
        {"가나다", 2, "가나\xE2\x80\xA6"},  // three bytes and a width of 3 each
        {"가나", 2, "가나"},
        {"a가b", 2, "a가\xE2\x80\xA6"},     // 2 + 3 = 5, the b would make 7
        {"", 3, ""},
        {"abc", 0, "\xE2\x80\xA6"},
    };
    for (const Case& c : cases) EXPECT_STREQ(splitUTF8(c.text, c.n), c.result) << c.text << " " << c.n;
}

TEST_F(TextUtilsTest, ResultsLongerThanTheBufferAreCutAtACharacter) {
    std::string ascii(600, 'x');
    EXPECT_EQ(std::strlen(strFormat("%s", ascii.c_str())), 511u);
    EXPECT_EQ(std::strlen(strExt(ascii)), 511u);

    std::string korean;
    for (int i = 0; i < 200; ++i) korean += "가";  // 600 bytes
    const char* cut = strFormat("%s", korean.c_str());
    EXPECT_EQ(std::strlen(cut), 510u) << "the 171st character does not fit whole";
    EXPECT_EQ(std::string(cut), korean.substr(0, 510));

    // The text is 600 wide against a limit of 3000, so here the buffer does the cutting. Room for
    // the three-byte ellipsis is still kept, and the text before it ends on a whole character.
    const char* wide = splitUTF8(korean, 1000);
    std::string w(wide);
    ASSERT_LE(w.size(), 511u);
    EXPECT_EQ(w.substr(w.size() - 3), "\xE2\x80\xA6");
    EXPECT_EQ(w.substr(0, w.size() - 3), korean.substr(0, w.size() - 3));
    EXPECT_EQ((w.size() - 3) % 3, 0u);

    std::string kind(700, 'k');
    EXPECT_EQ(std::strlen(strKind(kind, 12)), 511u);
}

TEST_F(TextUtilsTest, StrKindReplacesTheLastDigits) {
    struct Case {
        const char* name;
        int n;
        const char* result;
    };
    // The digits are written over the end of the name, which doesn't grow: "x" has room for the 2
    // of 12 alone, and an empty name stays empty. With 105 the 5 is written and the 9 before it
    // stays.
    const Case cases[] = {{"frame0", 1, "frame1"}, {"btn00", 12, "btn12"}, {"btn00", 7, "btn07"},
                          {"x", 12, "2"},          {"", 5, ""},            {"ab99", 105, "ab95"}};
    for (const Case& c : cases) EXPECT_STREQ(strKind(c.name, c.n), c.result) << c.name << " " << c.n;
}

TEST_F(TextUtilsTest, SmallFormats) {
    EXPECT_STREQ(intToHex(255), "ff");
    EXPECT_STREQ(intToHex(-1), "ffffffff");
    EXPECT_STREQ(intToStr(-9'000'000'000), "-9000000000");
    EXPECT_STREQ(strExt("door"), "door.pkm");
    EXPECT_STREQ(strFormat("%s-%d", "a", 5), "a-5");
}

TEST_F(TextUtilsTest, PriceTextsAreScaled) {
    struct Case {
        const char* text;
        double x;
        const char* result;
    };
    // Signs, letters, spaces and old commas drop out, and a second point ends the number. Two
    // decimals appear when the text had a point. 0.29 * 100 is slightly below 29 in binary, so the
    // result must be rounded, not cut.
    const Case cases[] = {
        {"$1,200", 1, "1,200"},     {"1,200.50", 2, "2,401.00"}, {"₩ 5,500", 1, "5,500"},
        {"US$0.99", 1, "0.99"},     {"0.29", 100, "29.00"},      {"1.5x", 1, "1.50"},
        {"12 34", 1, "1,234"},      {"", 1, "0"},                {"€4.99 (tax)", 3, "14.97"},
        {"1.2.3", 1, "1.20"},       {"$19.99", 1, "19.99"},
    };
    for (const Case& c : cases) EXPECT_STREQ(strToPrime(c.text, c.x), c.result) << c.text << " x" << c.x;
}

TEST_F(TextUtilsTest, ParsersStopAtTheEndOfAShortText) {
    struct Hex {
        const char* text;
        int value;
    };
    for (Hex c : {Hex{"1f", 31}, Hex{"F", 15}, Hex{"", 0}, Hex{"zz", 0}, Hex{"7z", 7}, Hex{"ff00", 255}})
        EXPECT_EQ(strToHex2(c.text), c.value) << c.text;

    // The first three characters are skipped and the next four count as thousands down to ones. A
    // missing or non-digit place counts as 0: "abc1x3" gives 1000 + 0 + 30.
    for (Hex c : {Hex{"abc1234", 1234}, Hex{"abc12", 1200}, Hex{"ab", 0}, Hex{"abc1x3", 1030},
                  Hex{"KR-0042-x", 42}})
        EXPECT_EQ(codeToInt(c.text), c.value) << c.text;

    // A view that ends inside a longer buffer: nothing past its end is read.
    const char buffer[] = "ab1234";
    EXPECT_EQ(strToHex2(std::string_view(buffer, 1)), 10);
    // The view is "ab12", so one digit is left after the first three characters and it counts as
    // thousands.
    EXPECT_EQ(codeToInt(std::string_view(buffer, 4)), 2000);
}

TEST_F(TextUtilsTest, CommaListsStopAtTheFirstItemThatIsNoNumber) {
    struct Case {
        const char* text;
        std::vector<std::int32_t> values;
    };
    // An item has to be a number as a whole and fit 32 bits: "12abc" and 99999999999 both end the
    // list at once, while values read earlier are kept. A space before a number is accepted.
    const Case cases[] = {
        {"1,2,3", {1, 2, 3}},   {"4,x,5", {4}},         {"", {}},
        {"7,", {7}},            {"-3, 8", {-3, 8}},     {"99999999999,1", {}},
        {"2147483647,-2147483648", {2147483647, -2147483648}},
        {"12abc,3", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(splitComma(c.text), c.values) << c.text;
}

TEST_F(TextUtilsTest, SplitKeepsEmptyPiecesButNoneAtTheEnd) {
    using V = std::vector<std::string>;
    EXPECT_EQ(split("a|b||c", '|'), (V{"a", "b", "", "c"}));
    EXPECT_EQ(split("a|", '|'), (V{"a"}));
    EXPECT_EQ(split("|a", '|'), (V{"", "a"}));
    EXPECT_EQ(split("||", '|'), (V{"", ""}));
    EXPECT_EQ(split("", '|'), V{});
    EXPECT_EQ(split("abc", '|'), (V{"abc"}));
}

}  // namespace
