#include "arcade/service/maint_codes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "app/core/random.h"
#include "arcade/boot_state.h"
#include "arcade/bookkeeping_4.h"
#include "arcade/service/game_setting.h"
#include "arcade/service/screens.h"
#include "arcade/settings.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "service_fixture.h"

using namespace service_test;

namespace {

struct Copy {
    int copy;
    void (*setUp)();
    void (*screen)();
};
const Copy kM3{3, TestLoopInit, Maintenance};
const Copy kM4{4, TestLoopInit_4_, Maintenance_4_};

// The screens' codes come from the service settings file of the fixture's
// writable folder.
class MaintenanceTest : public ServiceTest {
  protected:
    void SetUp() override {
        ServiceTest::SetUp();
        BookkeepingReset_4_();
        unsetenv(kServiceSettingsEnv);
    }
    void TearDown() override {
        BookkeepingReset_4_();
        unsetenv(kServiceSettingsEnv);
        ServiceTest::TearDown();
    }
    void Codes(const std::string& text) {
        ASSERT_TRUE(platform::Files::writeFile(writable() / kServiceSettingsFile, text.data(), text.size()));
        MaintCodesForget();
    }
    void Enter(const Copy& c) { ServiceTest::Enter(c.setUp); }
    // Taps that dial a code from 00000 (Up n times on each place, Right
    // between the places), then Button1.
    static std::vector<Keys> Dial(const std::string& code) {
        std::vector<Keys> t;
        for (std::size_t i = 0; i < code.size(); ++i) {
            for (int n = 0; n < code[i] - '0'; ++n) t.push_back({kUp, 0});
            if (i + 1 < code.size()) t.push_back({kRight, 0});
        }
        t.push_back({kB1, 0});
        return t;
    }
    // The digits shown at y 200 and the place marker's digit.
    static std::string Digits(const Screen& s, int copy) {
        std::string out;
        for (int i = 0; i < kMaintDigits; ++i) {
            const auto t = At(s, 87 + 10 * i, 200);
            out += t && t->copy == copy ? t->text : "?";
        }
        return out;
    }
    static int Place(const Screen& s) {
        const auto t = Find(s, "_");
        return t ? (t->x - 87) / 10 : -1;
    }
};

TEST_F(MaintenanceTest, TheDialWrapsAndStartLeavesWithNothingChanged) {
    for (const Copy& c : {kM3, kM4}) {
        SCOPED_TRACE(c.copy);
        std::fill(EEPROM_Setting, EEPROM_Setting + kSettingUsed, std::int16_t(1));
        const std::int16_t mode = MenuMode, mode4 = MenuMode_4_;
        Enter(c);
        // Down on 0, Up on 9, Right on every place back to the first, Left to
        // the last, Down there; then Start.
        Taps(P1({kDown, kUp, kUp, kRight, kRight, kRight, kRight, kRight, kLeft, kDown, kStart}));
        EXPECT_TRUE(Run(c.screen));
        EXPECT_EQ(Digits(ScreenAt(2), c.copy), "90000");
        EXPECT_EQ(Digits(ScreenAt(4), c.copy), "00000");
        EXPECT_EQ(Digits(ScreenAt(6), c.copy), "10000");
        // The marker is printed before the frame's keys: a move shows a frame later.
        EXPECT_EQ(Place(ScreenAt(8)), 0);
        EXPECT_EQ(Place(ScreenAt(9)), 1);
        EXPECT_EQ(Place(ScreenAt(17)), 0);  // Right on the last place
        EXPECT_EQ(Place(ScreenAt(19)), 4);  // Left on the first
        EXPECT_EQ(Digits(ScreenAt(20), c.copy), "10009");
        EXPECT_EQ(Find(ScreenAt(2), "_")->y, 196);
        EXPECT_TRUE(Find(ScreenAt(2), c.copy == 3 ? "- Maintenance Code - " : "- Maintenance_4_ Code - "));
        EXPECT_EQ(Find(ScreenAt(2), "Place = Left or Right")->colour, 0x20);
        // Copy 4 tests Start before the frame, copy 3 after it.
        EXPECT_EQ(frames, 21 + (c.copy == 3 ? 1 : 0));
        EXPECT_EQ(EEPROM_Setting[kSettingScreen], 1);
        EXPECT_EQ(MenuMode, mode);
        EXPECT_EQ(MenuMode_4_, mode4);
    }
}

TEST_F(MaintenanceTest, AWrongCodeShowsTheErrorThenMovesThePlaceAtRandom) {
    struct Case {
        const char* name;
        const Copy& c;
        const char* codes;
        const char* kept;  // the digits after the error
    };
    const Case cases[] = {{"copy 3", kM3, "maint3Code1 = 55555\n", "00000"},
                          {"copy 4", kM4, "maint4Code1 = 55555\n", "20000"},
                          {"copy 3 with no codes set", kM3, "", "00000"},
                          {"copy 4 with no codes set", kM4, "", "20000"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Codes(k.codes);
        Seed(4321);
        Random(5);
        const int expected = int(Random(5));
        Seed(4321);
        Enter(k.c);
        Taps(Dial("2"));  // 20000
        cap = 200;
        EXPECT_FALSE(Run(k.c.screen));
        const int decided = 5;
        const auto error = Find(ScreenAt(decided + 2), k.c.copy == 3 ? "Code Error" : "Err Code!!");
        ASSERT_TRUE(error);
        EXPECT_EQ(error->y, 120);
        EXPECT_EQ(error->palette, 8);
        EXPECT_TRUE(Find(ScreenAt(decided + 121), error->text));
        EXPECT_FALSE(Find(ScreenAt(decided + 122), error->text));
        EXPECT_EQ(Digits(ScreenAt(decided + 122), k.c.copy), k.kept);
        EXPECT_EQ(Place(ScreenAt(decided + 122)), expected);
    }
}

TEST_F(MaintenanceTest, CopyThreesEraseResetsOnlyTheSettingsOnItsSecondFrame) {
    Codes("# the operator's codes\nmaint3Code2 = 10000; maint3Code6 = 20000\n");
    std::fill(EEPROM_Setting, EEPROM_Setting + kSettingUsed, std::int16_t(1));
    std::fill(EEPROM_Setting_4_, EEPROM_Setting_4_ + kSettingUsed, std::int16_t(1));
    Enter(kM3);
    // Button1 on the action's second frame is refused.
    input = [](int f) -> Keys { return f == 1 ? Keys{kUp, 0} : f == 3 || f == 5 ? Keys{kB1, 0} : Keys{}; };
    std::int16_t screenAt[8] = {};
    onFrame = [&](int f) {
        if (f < 8) screenAt[f] = EEPROM_Setting[kSettingScreen];
    };
    EXPECT_TRUE(Run(Maintenance));
    const int decided = 3;
    EXPECT_EQ(screenAt[decided + 2], 1);  // after the action's first frame
    EXPECT_EQ(screenAt[decided + 3], 0);  // after its second
    EXPECT_TRUE(std::equal(DefaultMatrix, DefaultMatrix + kSettingUsed, EEPROM_Setting));
    EXPECT_EQ(Find(ScreenAt(decided + 2), "All data erased.")->y, 120);
    EXPECT_EQ(frames, decided + 150 + 1);  // to its end: the refused Button1 did not end it
    EXPECT_EQ(EEPROM_Setting_4_[kSettingScreen], 1);
    EXPECT_EQ(MenuMode, kMenuOperator);

    // The developer code: MenuMode 256 and back after one frame.
    Enter(kM3);
    Taps(Dial("2"));
    EXPECT_TRUE(Run(Maintenance));
    EXPECT_EQ(MenuMode, kMenuDeveloper);
    EXPECT_EQ(frames, 5 + 2);  // decided in frame 5
}

TEST_F(MaintenanceTest, CopyFoursFlagIsWrittenOnTheThirdFrameWhateverButton1DoesFirst) {
    Codes("maint4Code4 = 00001\n");
    Enter(kM4);
    // Right four times, Up, 1P's Button1 (frame 10); 2P's Button1 on the
    // action's first frame (11), 1P's on its seventh (17).
    input = [](int f) -> Keys {
        if (f <= 7 && f % 2 == 1) return {kRight, 0};
        if (f == 9) return {kUp, 0};
        if (f == 10 || f == 17) return {kB1, 0};
        if (f == 11) return {0, kB1};
        return {};
    };
    std::uint16_t flagAt[20] = {};
    onFrame = [&](int f) {
        if (f < 20) flagAt[f] = HiddenCharFlg_4_;
    };
    EEP = 0;
    EXPECT_TRUE(Run(Maintenance_4_));
    EXPECT_EQ(flagAt[13], 0);  // after the action's second frame
    EXPECT_EQ(flagAt[14], 2);  // after its third
    EXPECT_EQ(DayCounter_4_, 30);
    EXPECT_EQ(HiddenCharFlg_4_, 2);
    EXPECT_EQ(IncDayCounter_4_, 1);
    EXPECT_EQ(EEP, kEepWriteStrobe);
    EXPECT_TRUE(Find(ScreenAt(12), "Sit an AINE Flag2"));
    EXPECT_EQ(frames, 18);  // ended by the Button1 of frame 17
    IncDayCounter_4_ = 0;
}

TEST_F(MaintenanceTest, CodesComeOnlyFromWellFormedSettingsAndAreNeverLogged) {
    Codes("maint3Code1 = 12345\nmaint3Code7 = 11111\nmaint4Code2 = 1234\nmaint4Code3 = 9876x\nbad line\n");
    setenv(kServiceSettingsEnv, "maint3Code1 = 54321;maint4Code5=00007", 1);
    MaintCodesLoad();
    const std::int16_t dial[2][kMaintDigits] = {{5, 4, 3, 2, 1}, {0, 0, 0, 0, 7}};
    EXPECT_EQ(MaintCodeMatch(MaintCode, kMaintCodes, dial[0]), 0);  // the variable's entry won
    EXPECT_EQ(MaintCodeMatch(MaintCode_4_, kMaintCodes_4_, dial[1]), 4);
    const std::int16_t zeros[kMaintDigits] = {};
    EXPECT_EQ(MaintCodeMatch(MaintCode, kMaintCodes, zeros), -1);
    EXPECT_EQ(MaintCodeMatch(MaintCode_4_, kMaintCodes_4_, zeros), -1);
    for (int c = 0; c < kMaintCodes_4_ - 1; ++c) EXPECT_EQ(MaintCode_4_[c][0], kMaintNoDigit) << c;
    EXPECT_TRUE(platform::logContains("service.cfg entry 2"));
    EXPECT_TRUE(platform::logContains("service.cfg entry 3"));
    EXPECT_TRUE(platform::logContains("service.cfg entry 5"));
    for (const char* secret : {"12345", "54321", "11111", "1234", "9876", "00007"})
        EXPECT_FALSE(platform::logContains(secret)) << secret;
}

}  // namespace
