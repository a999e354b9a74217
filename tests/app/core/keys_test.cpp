/*
 * Checks how the start-up steps fill the global key words and the IV text, and how a settings file
 * and an environment variable replace them. One ordered table of steps feeds the helpers: a
 * snapshot copies the words in table order, and the tests compare snapshots or patch single places
 * in one. The keys are process-wide and the settings are read once per reset, so the fixture
 * resets around a test, and settings must be in place before the first build that follows a reset.
 */
#include "app/core/keys.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/core/crc32.h"
#include "app/core/key_settings.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "support/fresh_platform.h"

namespace {

struct Step {
    const char* name;
    void (*run)();
    std::vector<std::uint32_t*> words;
};

// The sixteen steps in start-up order, with the words each one writes.
const std::vector<Step>& steps() {
    // The order here also fixes each word's place in a snapshot and so the checksum test's result:
    // moving an entry changes the checksum though no key changed.
    static const std::vector<Step> s = {
        {"netwKey1", netwKey1, {&g_netwKey1, &g_multiKey1}}, {"netwKey2", netwKey2, {&g_netwKey2, &g_multiKey2}},
        {"netwKey3", netwKey3, {&g_netwKey3, &g_multiKey3}}, {"netwKey4", netwKey4, {&g_netwKey4, &g_multiKey4}},
        {"zip2Key1", zip2Key1, {&g_zip2Key1}},               {"zip2Key2", zip2Key2, {&g_zip2Key2}},
        {"zip2Key3", zip2Key3, {&g_zip2Key3}},               {"zip2Key4", zip2Key4, {&g_zip2Key4}},
        {"zip3Key1", zip3Key1, {&g_zip3Key1}},               {"zip3Key2", zip3Key2, {&g_zip3Key2}},
        {"zip3Key3", zip3Key3, {&g_zip3Key3}},               {"zip3Key4", zip3Key4, {&g_zip3Key4}},
        {"saveKey1", saveKey1, {&g_saveKey1}},               {"saveKey2", saveKey2, {&g_saveKey2}},
        {"saveKey3", saveKey3, {&g_saveKey3}},               {"saveKey4", saveKey4, {&g_saveKey4}},
    };
    return s;
}

struct Snapshot {
    // Four steps write two words and twelve write one: 4 * 2 + 12 = 20. snapshot() indexes without
    // a bounds check, so a word added to steps() needs a larger array.
    std::array<std::uint32_t, 20> words{};
    std::string iv;
    bool operator==(const Snapshot&) const = default;
};

// The place of a key word in a snapshot.
std::size_t indexOf(const std::uint32_t* word) {
    // Counts words, not steps: g_netwKey2 is at 2, g_multiKey2 at 3 and g_saveKey1 at 16.
    std::size_t i = 0;
    for (const auto& step : steps()) {
        for (auto* w : step.words) {
            if (w == word) return i;
            ++i;
        }
    }
    ADD_FAILURE() << "not a key word";
    return 0;
}

Snapshot snapshot() {
    Snapshot s;
    int i = 0;
    for (const auto& step : steps()) {
        for (auto* w : step.words) s.words[std::size_t(i++)] = *w;
    }
    s.iv = g_zip2IV;
    return s;
}

class KeysTest : public testing_support::FreshPlatform {
protected:
    void SetUp() override {
        FreshPlatform::SetUp();
        // A variable set in the calling shell would otherwise replace keys in tests that expect
        // the built-in ones.
        unsetenv(kKeySettingsEnv);
        resetKeys();
    }
    void TearDown() override {
        unsetenv(kKeySettingsEnv);
        resetKeys();
        FreshPlatform::TearDown();
    }
    void writeSettings(const std::string& text) {
        ASSERT_TRUE(platform::Files::writeFile(writable() / kKeySettingsFile, text.data(), text.size()));
    }
    static Snapshot defaults() {
        // Call this before writing settings, or they end up in the result. The closing reset lets
        // the test's own build read the settings afresh.
        resetKeys();
        buildAllKeys();
        Snapshot s = snapshot();
        resetKeys();
        return s;
    }
};

TEST_F(KeysTest, EveryWordIsZeroUntilItsStepRuns) {
    const auto& all = steps();
    EXPECT_EQ(std::strlen(g_zip2IV), 0u);
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Starts at i, so the words of the step about to run are checked too. A step that filled a
        // later step's word early would fail here.
        for (std::size_t later = i; later < all.size(); ++later) {
            for (auto* w : all[later].words) ASSERT_EQ(*w, 0u) << all[later].name << " before " << all[i].name;
        }
        all[i].run();
        for (auto* w : all[i].words) EXPECT_NE(*w, 0u) << all[i].name;
    }
    EXPECT_EQ(std::strlen(g_zip2IV), std::size_t(kKeyIVTextLength));
    // On C strings EXPECT_EQ compares addresses, so this asks for one shared buffer, not just
    // equal text.
    EXPECT_EQ(g_zip2IV, g_zip3IV) << "both asset sets share the IV text";
}

TEST_F(KeysTest, TheLogoScenesFiveStepsAgainChangeNothing) {
    buildAllKeys();
    Snapshot before = snapshot();
    for (auto step : {netwKey3, zip2Key2, zip2Key4, zip3Key2, zip3Key4}) step();
    EXPECT_EQ(snapshot(), before);
    buildAllKeys();
    EXPECT_EQ(snapshot(), before);
}

TEST_F(KeysTest, TheBuiltInKeysStayAsTheAssetsAndSavesWereMadeWith) {
    // A checksum rather than the values: a changed default key would make every
    // packaged asset, saved file and peer unreadable.
    buildAllKeys();
    Snapshot s = snapshot();
    // Covers the raw bytes of the words, 80 in all, then the IV text without its terminator.
    std::uint32_t crc = crc32Of(s.words.data(), sizeof s.words);
    crc = crc32Update(crc, s.iv.data(), s.iv.size());
    EXPECT_EQ(crc, 0xEB3D5BA9u);
}

TEST_F(KeysTest, SettingsReplaceKeysAndTheEnvironmentWinsOverTheFile) {
    Snapshot builtIn = defaults();
    // The entries mix the accepted spellings: a # comment line, leading blanks, hexadecimal and
    // decimal numbers, spaces around the equals sign or none, and a CRLF line end.
    writeSettings(
        "# keys of the test\n"
        "saveKey1 = 0x11111111\n"
        "  multiKey2=42\r\n"
        "zipIV = 00112233445566778899aabbccddeeff\n");
    // Entries in the variable are split by semicolons. saveKey1 stands in both sources, which
    // shows the precedence; netwKey4 stands only here.
    setenv(kKeySettingsEnv, "saveKey1=0x22222222; netwKey4 = 7", 1);
    buildAllKeys();
    EXPECT_EQ(g_saveKey1, 0x22222222u);
    EXPECT_EQ(g_multiKey2, 42u);
    EXPECT_EQ(g_netwKey4, 7u);
    EXPECT_STREQ(g_zip2IV, "00112233445566778899aabbccddeeff");

    Snapshot expected = builtIn;
    expected.words[indexOf(&g_saveKey1)] = 0x22222222u;
    expected.words[indexOf(&g_multiKey2)] = 42u;
    expected.words[indexOf(&g_netwKey4)] = 7u;
    expected.iv = "00112233445566778899aabbccddeeff";
    EXPECT_EQ(snapshot(), expected) << "every other word keeps its built-in value";
}

TEST_F(KeysTest, SettingsAreReadOnceAtStart) {
    buildAllKeys();
    Snapshot first = snapshot();
    writeSettings("saveKey4 = 0x44444444\n");
    setenv(kKeySettingsEnv, "zip2Key1 = 1", 1);
    // Still uses the settings read by the first build; the new file and variable count only after
    // resetKeys().
    buildAllKeys();
    EXPECT_EQ(snapshot(), first);
    resetKeys();
    buildAllKeys();
    EXPECT_EQ(g_saveKey4, 0x44444444u);
    EXPECT_EQ(g_zip2Key1, 1u);
}

TEST_F(KeysTest, BadEntriesKeepTheBuiltInValueAndNoKeyTextIsLogged) {
    Snapshot builtIn = defaults();
    // Kept without the 0x prefix, so a message that dropped the prefix would still be caught.
    const char* secrets[] = {"ZZZ123", "DEADBEEF", "12345678", "0a1b2c", "123456789", "CAFEF00D"};
    writeSettings(
        "saveKey1 = 0xZZZ123\n"
        "0xDEADBEEF\n"
        "netwKeyX = 0x12345678\n"
        "zipIV = 0a1b2c\n"
        "saveKey2 = 0x123456789\n"
        "saveKey3 = 0xCAFEF00D\n");
    buildAllKeys();
    EXPECT_EQ(g_saveKey3, 0xCAFEF00Du);
    Snapshot expected = builtIn;
    expected.words[indexOf(&g_saveKey3)] = 0xCAFEF00Du;
    EXPECT_EQ(snapshot(), expected);

    auto lines = platform::logLines();
    int warnings = 0;
    for (const auto& l : lines) warnings += l.level == platform::LogLevel::Warn;
    // One warning for each bad entry: not a number, no equals sign, an unknown name, an IV too
    // short, and nine hexadecimal digits, which exceed 32 bits. The sixth entry is valid and must
    // not warn.
    EXPECT_EQ(warnings, 5);
    // The entry without an equals sign has no name to report, so the log gives its position.
    EXPECT_TRUE(platform::logContains("keys.cfg entry 2"));
    EXPECT_TRUE(platform::logContains("saveKey1 is not a 32-bit number"));

    // Neither the texts of the entries nor any key word in use shows in the log.
    std::vector<std::string> forbidden(std::begin(secrets), std::end(secrets));
    forbidden.push_back(g_zip2IV);
    for (std::uint32_t w : snapshot().words) {
        char buf[3][16];
        std::snprintf(buf[0], sizeof buf[0], "%08X", w);
        std::snprintf(buf[1], sizeof buf[1], "%08x", w);
        std::snprintf(buf[2], sizeof buf[2], "%u", w);
        for (auto& b : buf) forbidden.emplace_back(b);
    }
    for (const auto& l : lines) {
        for (const auto& f : forbidden) EXPECT_EQ(l.text.find(f), std::string::npos) << l.text;
    }
}

TEST_F(KeysTest, TheFixedSaveIVIsASettingWhoseBuiltInValueStays) {
    auto iv = [] {
        char out[kSaveIVLength + 1];
        // The filler shows whether ivKey writes the terminator: a missing zero byte would leave a
        // 'z' there and the length check below would see 17 or more.
        std::memset(out, 'z', sizeof out);
        ivKey(out);
        return std::string(out, sizeof out);
    };
    const std::string builtIn = iv();
    EXPECT_EQ(std::strlen(builtIn.c_str()), std::size_t(kSaveIVLength)) << "16 characters and a zero byte";
    // Files of mode -1 and the stage definitions are enciphered under it.
    EXPECT_EQ(crc32Of(builtIn.data(), kSaveIVLength), 0x4A8F6231u);

    struct Case {
        const char* setting;
        std::string iv;
    };
    // iv() returns 17 characters including the zero byte, so the accepted case appends one; a
    // plain literal would compare as 16.
    const Case cases[] = {
        {"saveIV = 0123456789abcdef", std::string("0123456789abcdef") + '\0'},
        {"saveIV = 0123456789abcde", builtIn},     // too short
        {"saveIV = 0123456789abcdefg", builtIn},   // too long
        {"saveIV = 01234567 9abcdef", builtIn},    // a space
    };
    for (const Case& c : cases) {
        // Without the reset, the setting read for the previous case would stay in force.
        resetKeys();
        platform::clearLog();
        setenv(kKeySettingsEnv, c.setting, 1);
        EXPECT_EQ(iv(), c.iv) << c.setting;
        for (const auto& l : platform::logLines()) {
            EXPECT_EQ(l.text.find("0123456789abcde"), std::string::npos) << l.text;
            // The zero byte is cut off first, since log text would hardly contain it and the
            // search could then never match.
            EXPECT_EQ(l.text.find(builtIn.substr(0, 16)), std::string::npos) << l.text;
        }
    }
}

}  // namespace
