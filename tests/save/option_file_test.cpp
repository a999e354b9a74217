// "option.bin": the options record in plain text.
#include <gtest/gtest.h>

#include <string>

#include "progress_fixture.h"
#include "save/option_info.h"
#include "save/sync_manager.h"
#include "support/save_faults.h"

namespace {

// Moves the options record between "option.bin" and the optionInfo global in both directions. Most
// tests either write JSON and restart the store to see what the load makes of it, or set the
// globals, save, and look at the text. The section's own count, key "coc", sits in SyncManager
// rather than in optionInfo. The file is in storage mode 0, so no IV is involved and texts compare
// directly.
class OptionFileTest : public testing_support::ProgressFixture {
protected:
    void putOptions(const std::string& json) const { putFile("option.bin", json, 0); }
};

TEST_F(OptionFileTest, ControlSettingsOutOfRangeLoadAs1) {
    struct Case {
        const char* file;
        int sensitivity, button, doubleTap, twoTap;
    };
    // An out-of-range number becomes 1 even where the reset value is 0: "doubleTap" 4 gives 1,
    // while a missing "doubleTap" gives 0. The cut to a signed byte comes before the range check,
    // so "twoTap" 259 turns into 259 - 256 = 3 and is accepted. The string "2" does not count as a
    // number.
    const Case cases[] = {
        {R"({"button":7,"sensitivity":-1,"doubleTap":3})", 1, 1, 3, 0},
        {R"({"sensitivity":2,"button":3,"doubleTap":4,"twoTap":-128})", 2, 3, 1, 1},
        {R"({"sensitivity":3,"button":0,"twoTap":259})", 1, 0, 0, 3},
        {R"({"sensitivity":"2","button":1.0})", 1, 1, 0, 0},
    };
    for (const Case& c : cases) {
        putOptions(c.file);
        restart();
        EXPECT_EQ(optionInfo.sensitivity, c.sensitivity) << c.file;
        EXPECT_EQ(optionInfo.button, c.button) << c.file;
        EXPECT_EQ(optionInfo.doubleTap, c.doubleTap) << c.file;
        EXPECT_EQ(optionInfo.twoTap, c.twoTap) << c.file;
    }
}

TEST_F(OptionFileTest, ValuesAreCutToTheirFieldsAndWrittenBackSo) {
    // Numbers wrap to the field's width: 300 - 256 = 44 in a byte, and 4294967297 = 2^32 + 1
    // leaves 1 in 32 bits. The mail value is -(2^53 + 1), which a double cannot hold, so it comes
    // back exact only if it is read as a 64-bit integer.
    putOptions(R"({"soundVolume":300,"count_app":4294967297,"mail_last":-9007199254740993,"coc":40,"music":0})");
    SaveManager* s = restart();
    EXPECT_EQ(optionInfo.soundVolume, 44);
    EXPECT_EQ(optionInfo.countApp, 1);
    EXPECT_EQ(optionInfo.mailLast, -9007199254740993LL);
    EXPECT_EQ(optionInfo.music, 0);
    EXPECT_EQ(optionInfo.country, -1) << "no country: the language stays unset";
    EXPECT_EQ(SyncManager::In()->local(SyncSection::Option), 40);
    // The argument steps the section's count: 40 from the file becomes 41 in the saved text.
    ASSERT_TRUE(s->saveOptionInfo(1));
    const Json::Value f = jsonOf("option.bin", 0);
    EXPECT_EQ(f["soundVolume"], 44);
    EXPECT_EQ(f["country"], -1);
    EXPECT_EQ(f["count_app"], 1);
    EXPECT_EQ(f["mail_last"].asInt64(), -9007199254740993LL);
    EXPECT_EQ(f["coc"], 41);
}

TEST_F(OptionFileTest, ANewPlayersFileAndTheFieldsTheResetKeeps) {
    SaveManager* s = restart();
    optionInfo.mailLast = 77;
    storeVersionCode(512);
    optionInfo.buyStarter = 3;
    optionInfo.country = 4;
    // With no file on disk this load amounts to the reset, so "buy_starter" returns to 0 and
    // "country" to -1, while "mail_last" keeps its 77.
    s->loadOptionInfo();
    ASSERT_TRUE(s->saveOptionInfo(1));
    EXPECT_EQ(textOf("option.bin", 0),
              R"({"button":1,"buy_luckyPack":0,"buy_luckyPack2":0,"buy_starter":0,"coc":1,"count_app":0,)"
              R"("country":-1,"create_auth":0,"daily_check_flag":0,"doubleTap":0,"first_reward":0,"free_partner":0,)"
              R"("join_stroke":0,"like_facebook":0,"login_app":0,"mail_last":77,"mail_new":0,"music":1,)"
              R"("musicVolume":100,"push":1,"quality":0,"ranking":0,"sensitivity":1,"sound":1,"soundVolume":100,)"
              R"("twoTap":0})"
              "\n");
    EXPECT_EQ(loadVersionCode(), 512) << "the version code is neither reset nor saved";
}

TEST_F(OptionFileTest, EveryFieldComesBackFromItsKey) {
    SaveManager* s = restart();
    // Each byte field a value of its own; the wide ones at their limits.
    std::int8_t value = -60;
    // The nineteen values run from -60 to 66 in steps of 7, all within a signed byte. Being
    // distinct, they make a field loaded from another's key change the second saved text.
    for (std::int8_t* f : {&optionInfo.sound, &optionInfo.music, &optionInfo.quality, &optionInfo.push,
                           &optionInfo.soundVolume, &optionInfo.musicVolume, &optionInfo.ranking, &optionInfo.country,
                           &optionInfo.mailNew, &optionInfo.createAuth, &optionInfo.loginApp, &optionInfo.dailyCheckFlag,
                           &optionInfo.joinStroke, &optionInfo.freePartner, &optionInfo.likeFacebook,
                           &optionInfo.buyStarter, &optionInfo.buyLuckyPack, &optionInfo.buyLuckyPack2,
                           &optionInfo.firstReward})
        *f = value, value = std::int8_t(value + 7);
    // These lie inside the accepted ranges; otherwise the load would turn them into 1 and the two
    // texts would differ.
    optionInfo.sensitivity = 2, optionInfo.button = 3, optionInfo.doubleTap = 2, optionInfo.twoTap = 1;
    optionInfo.mailLast = INT64_MIN;
    optionInfo.countApp = INT32_MAX;
    ASSERT_TRUE(s->saveOptionInfo(0));
    const std::string saved = textOf("option.bin", 0);
    restart();
    EXPECT_EQ(optionInfo.mailLast, INT64_MIN);
    EXPECT_EQ(optionInfo.firstReward, value - 7);
    // A step of 0 leaves "coc" alone, which the comparison of the two texts needs.
    ASSERT_TRUE(SaveManager::In()->saveOptionInfo(0));
    EXPECT_EQ(textOf("option.bin", 0), saved);
}

TEST_F(OptionFileTest, TheSaveSurvivesFaults) {
    restart();
    ASSERT_TRUE(store()->saveOptionInfo(2));  // an older file
    // The first function changes the record and saves it, the second restarts and reports what was
    // loaded. The new file reads "0 3 9"; the older one has music 1 and country -1, so the two can
    // be told apart.
    EXPECT_TRUE(testing_support::saveSurvivesFaults({
        [] {
            optionInfo.music = 0;
            optionInfo.country = 3;
            SyncManager::In()->local(SyncSection::Option) = 9;
            return SaveManager::In()->saveOptionInfo(0);
        },
        [] {
            platform::clearLog();
            restart();
            return std::to_string(optionInfo.music) + " " + std::to_string(optionInfo.country) + " " +
                   std::to_string(SyncManager::In()->local(SyncSection::Option));
        },
        {},
    }));
}

}  // namespace
