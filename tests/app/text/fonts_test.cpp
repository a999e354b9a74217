/*
 * Checks the paths built for fonts, flags and language pictures, and the two font settings, bold
 * path and size. Some results depend on state set beforehand: the language folder held by
 * GameManager, the bold font's path and optionInfo.country. Flag codes are passed as the bytes of
 * their letters packed into a 32-bit integer.
 */
#include "app/text/fonts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "app/core_fixture.h"

namespace {

class FontsTest : public testing_support::CoreFixture {
protected:
    // The font path outlasts a test, so it is cleared here; otherwise the test that expects it
    // empty would depend on the order of the tests.
    void TearDown() override {
        setFontPath("");
        CoreFixture::TearDown();
    }
};

TEST_F(FontsTest, PathsOfFontsFlagsAndLanguagePictures) {
    EXPECT_STREQ(fontFile("number_big"), "fhd/number_big.txt");

    std::int32_t kr = 0;
    std::memcpy(&kr, "kr", 2);
    EXPECT_STREQ(strFlagPng(kr), "flag/f_kr.png");

    EXPECT_STREQ(strCountry("%s/option_txt_language%d.png", 2), "/option_txt_language2.png")
        << "no folder before the texts are set up";
    GameManager::In()->setLanguageFolderCode("zh_tw");
    EXPECT_STREQ(strCountry("%s/option_txt_language%d.png", 2), "zh_tw/option_txt_language2.png");
}

TEST_F(FontsTest, TheBoldFontIsEmptyUntilTheJavaSideHandsItOver) {
    EXPECT_EQ(fontBold(), "");
    setFontPath("/system/fonts/Bold.ttf");
    EXPECT_EQ(fontBold(), "/system/fonts/Bold.ttf");
}

TEST_F(FontsTest, FontSizeIsTheSameInEveryLanguage) {
    for (int language : {-1, 0, 1, 9, 15, 99}) {
        optionInfo.country = std::int8_t(language);
        // Starts at 0 so that the 1 checked below must have been written by the call.
        float factor = 0;
        EXPECT_FLOAT_EQ(calcFontSize(22.0f, &factor), 22.0f);
        EXPECT_FLOAT_EQ(factor, 1.0f);
    }
}

}  // namespace

TEST_F(FontsTest, ACountryCodeOtherThanLettersGivesTheUnknownFlag) {
    struct Case {
        const char* code;  // up to four bytes
        const char* path;
    };
    for (Case c : {Case{"kr", "flag/f_kr.png"}, Case{"USA", "flag/f_USA.png"}, Case{"zz", "flag/f_zz.png"},
                   Case{"", "flag/f_zz.png"}, Case{"../a", "flag/f_zz.png"}, Case{"k/", "flag/f_zz.png"},
                   Case{"k1", "flag/f_zz.png"}, Case{"\xc3\xa9", "flag/f_zz.png"}}) {
        std::int32_t code = 0;
        // Copies at most the four bytes a code holds and no terminator; shorter codes keep zero
        // bytes behind their letters.
        std::memcpy(&code, c.code, std::min<std::size_t>(std::strlen(c.code), 4));
        EXPECT_STREQ(strFlagPng(code), c.path) << c.code;
    }
    // Letters after a zero byte are not part of the code.
    std::int32_t gap = 0;
    // The length is given by hand because strlen would stop at the zero byte and lose the r.
    std::memcpy(&gap, "k\0r", 3);
    EXPECT_STREQ(strFlagPng(gap), "flag/f_zz.png");
    EXPECT_STREQ(strFlagPng(31354), "flag/f_zz.png");
}
