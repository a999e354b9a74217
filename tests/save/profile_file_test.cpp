// "data3.bin": the profile, the "fbreq" flag and the social friends' marks.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/core/records.h"
#include "app/core/values.h"
#include "app/rules/friend_tables.h"
#include "progress_fixture.h"
#include "support/save_faults.h"

namespace {

using Rows = std::vector<std::pair<std::int64_t, std::int32_t>>;

// Covers the load and save of the profile, which is spread over the userInfo cells, the store's
// fbreq flag and the friend tables. Files go through putProfile and a restart, while core hands a
// text straight to the parser without a file or cipher. The cells and tables are globals that
// outlive a restart, so a test has to overwrite them itself before it can credit a value to the
// file. Cells 0 to 9 and 11 are read and written through getNMS and setNMS, the later ones
// directly.
class ProfileFileTest : public testing_support::ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        // The friend tables are cleared on both sides of a test, so marks left by one cannot show
        // up in the next.
        resetFbTables();
    }
    void TearDown() override {
        resetFbTables();
        ProgressFixture::TearDown();
    }
    // Rows come in table order, not sorted by id, so the expected lists depend on the order of
    // insertion.
    static Rows rows() {
        Rows out;
        for (int i = 0; i < fbFriendCnt; ++i) out.emplace_back(fbFriend[i].id, fbFriend[i].value);
        return out;
    }
    // The range is half open: entries(57, 60) gives cells 57, 58 and 59.
    static std::vector<std::int32_t> entries(int from, int to) { return {userInfo + from, userInfo + to}; }
    void putProfile(const std::string& json) const { putFile("data3.bin", json, 1); }
    static bool core(const std::string& text, bool withFriends) {
        return store()->loadCoreStruct(text.c_str(), unsigned(text.size()), withFriends);
    }
};

TEST_F(ProfileFileTest, ANewPlayersFile) {
    // The 9 is a marker: a cell that still holds it after the restart was not touched by the
    // reset.
    for (int i = 12; i < kUserInfoCells; ++i) userInfo[i] = 9;
    SaveManager* s = restart();
    ASSERT_TRUE(s->saveDataStruct());
    // The value must be const. On a non-const Json::Value, looking up a missing key adds it, which
    // would upset the key count checked below.
    const Json::Value f = jsonOf("data3.bin", 1);
    for (const char* key : {"vungle_on", "review_on", "facebookAgree_on", "facebookShared_on"}) EXPECT_EQ(f[key], 1) << key;
    for (const char* key : {"review_first", "difficult", "agree_on", "game_result_luckyPack", "totalpt", "lastday",
                            "daily_videoday_cooltime", "infinite_lastday_utc"})
        EXPECT_EQ(f[key], 0) << key;
    EXPECT_EQ(f["fbreq"], false);
    EXPECT_TRUE(f["fbfriends"].isNull());
    ASSERT_EQ(f["tutorial"].size(), 20u);
    // Element 12 of the list is cell 23 + 12 = 35, the one tutorial entry whose reset value is 1.
    for (Json::ArrayIndex k = 0; k < 20; ++k) EXPECT_EQ(f["tutorial"][k], k == 12 ? 1 : 0) << k;
    EXPECT_EQ(f["tutorialArrow"], int32Array(std::vector<std::int32_t>(14, 0).data(), 14));
    // Not reset: the ad count and the three lucky-box values; entry 10 neither reset nor saved.
    for (const char* key : {"admob_cnt", "alo", "asr", "acp"}) EXPECT_EQ(f[key], 9) << key;
    EXPECT_EQ(f.size(), 27u);
    EXPECT_EQ(entries(57, 60), (std::vector<std::int32_t>{0, 0, 0}));
    EXPECT_EQ(userInfo[13], 0);
    EXPECT_EQ(userInfo[22], 0);
}

TEST_F(ProfileFileTest, FriendMarksArePairsOfIntegers) {
    struct Case {
        const char* list;
        Rows rows;
    };
    // The list is flat: id, mark, id, mark. A repeated id keeps its higher mark, whichever comes
    // first. A pair whose id is no integer is dropped, while a mark that is missing or no integer
    // counts as 0. 1e3 passes as the integer 1000, and the mark 4294967296 = 2^32 is cut to 0. A
    // value that is not a list adds nothing, yet the load still succeeds.
    const Case cases[] = {
        {"[7,5,7,3]", {{7, 5}}},
        {"[7,3,7,5]", {{7, 5}}},
        {R"(["x",5,8,2])", {{8, 2}}},
        {R"([8,"m",9])", {{8, 0}, {9, 0}}},
        {"[1e3,4,-9007199254740993,1]", {{1000, 4}, {-9007199254740993LL, 1}}},
        {"[5,4294967296]", {{5, 0}}},
        {"null", {}},
        {"{\"7\":5}", {}},
        {"[]", {}},
    };
    for (const Case& c : cases) {
        resetFbTables();
        EXPECT_TRUE(core(std::string(R"({"fbfriends":)") + c.list + "}", true)) << c.list;
        EXPECT_EQ(rows(), c.rows) << c.list;
    }
    resetFbTables();
    EXPECT_TRUE(core(R"({"fbfriends":[7,5]})", false));
    EXPECT_TRUE(rows().empty()) << "the friends' marks are read only when asked for";
}

TEST_F(ProfileFileTest, TheTutorialListsFillTheirEntriesOnly) {
    struct Case {
        const char* file;
        std::vector<std::int32_t> tutorial;  // entries 23..42 after the load
        std::int32_t arrow0;                 // entry 43
    };
    std::vector<std::int32_t> reset(20, 0);
    reset[12] = 1;
    std::vector<std::int32_t> fives(20, 5), partly = reset;
    for (int k = 0; k < 5; ++k) partly[std::size_t(k)] = 5;
    std::vector<std::int32_t> holes = reset;
    holes[0] = 2, holes[2] = 4;
    // Elements are placed by position. Those past the twentieth are dropped, so the 6s must not
    // reach cell 43, where the arrows begin. A short list leaves the remaining cells at their
    // reset values, and so does an element that is no integer.
    const Case cases[] = {
        {R"({"tutorial":[5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,6,6,6,6,6]})", fives, 0},
        {R"({"tutorial":[5,5,5,5,5]})", partly, 0},
        {R"({"tutorial":[2,null,4,"x"]})", holes, 0},
        {R"({"tutorial":7,"tutorialArrow":[3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3]})", reset, 3},
    };
    for (const Case& c : cases) {
        putProfile(c.file);
        restart();
        EXPECT_EQ(entries(23, 43), c.tutorial) << c.file;
        EXPECT_EQ(userInfo[43], c.arrow0) << c.file;
        // Cell 56 is the last arrow and 57 lies just past it, so an overlong arrow list must fill
        // the first and leave the second at 0.
        EXPECT_EQ(userInfo[56], c.arrow0) << c.file;
        EXPECT_EQ(userInfo[57], 0) << c.file;
    }
}

TEST_F(ProfileFileTest, KeysAreTakenWhenOfTheirTypeAndTheRestKeepsItsValue) {
    // Set before the restart: the file lacks both keys and the reset skips both cells, so the
    // values must come through unchanged.
    userInfo[14] = 33;  // "admob_cnt", not reset
    userInfo[61] = 44;  // "asr"
    putProfile(R"({"fbreq":1,"vungle_on":"0","review_on":2,"todaypt":12,"videoday_cooltime":1.5,"acp":-3})");
    SaveManager* s = restart();
    // The number 1 is not taken as a boolean. Likewise the string "0" leaves cell 12 at its reset
    // value 1, and 1.5 is not taken as an integer.
    EXPECT_FALSE(s->fbreq);
    EXPECT_EQ(userInfo[12], 1);
    EXPECT_EQ(userInfo[15], 2);
    EXPECT_EQ(getNMS(userInfo[1]), 12);
    EXPECT_EQ(getNMS(userInfo[8]), 0);
    EXPECT_EQ(userInfo[14], 33);
    EXPECT_EQ(userInfo[61], 44);
    EXPECT_EQ(userInfo[62], -3);

    putProfile(R"({"admob_cnt":7,"fbreq":true)");  // does not parse: the reset stays
    s = restart();
    EXPECT_FALSE(s->fbreq);
    EXPECT_EQ(userInfo[14], 33);
    // The 2 from the previous file is gone, which shows that the reset ran although the text gave
    // nothing.
    EXPECT_EQ(userInfo[15], 1);
    EXPECT_FALSE(s->loadDataStruct(true));
    putProfile(R"({"admob_cnt":7,"fbreq":true})");
    EXPECT_TRUE(s->loadDataStruct(true));
    EXPECT_TRUE(s->fbreq);
    EXPECT_EQ(userInfo[14], 7);
}

TEST_F(ProfileFileTest, ASaveWritesEveryKeyAndALoadGivesItBack) {
    SaveManager* s = restart();
    s->fbreq = true;
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11}) setNMS(userInfo[i], 1000 + i);
    for (int i = 12; i < kUserInfoCells; ++i) userInfo[i] = i;
    fbFriendOne(9007199254740993LL, 2);
    fbFriendOne(-4, 7);
    ASSERT_TRUE(s->saveDataStruct());
    EXPECT_EQ(compactJson(jsonOf("data3.bin", 1)["fbfriends"]), "[9007199254740993,2,-4,7]\n");
    EXPECT_EQ(s->dataStructSaves, 1);

    std::vector<std::int32_t> expected(userInfo + 12, userInfo + kUserInfoCells);
    // The vector starts at cell 12, hence the shift: cell 13 is element 1.
    for (int at : {13, 22, 57, 58, 59}) expected[std::size_t(at - 12)] = 0;  // reset and not saved
    // Overwriting the cells makes sure that what is compared below came from the file or the
    // reset, not from memory.
    for (int i = 12; i < kUserInfoCells; ++i) userInfo[i] = -1;
    resetFbTables();
    fbFriendOne(-4, 9);  // a mark already held stays when higher
    s = restart();
    EXPECT_TRUE(s->fbreq);
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11}) EXPECT_EQ(getNMS(userInfo[i]), 1000 + i) << i;
    EXPECT_EQ(entries(12, kUserInfoCells), expected);
    // Id -4 comes first because it was in the table before the load. Its 9 beats the 7 in the
    // file, and the other id is appended.
    EXPECT_EQ(rows(), (Rows{{-4, 9}, {9007199254740993LL, 2}}));
}

TEST_F(ProfileFileTest, TheSaveSurvivesFaults) {
    restart();
    ASSERT_TRUE(store()->saveDataStruct());  // an older file
    EXPECT_TRUE(testing_support::saveSurvivesFaults({
        [] {
            userInfo[17] = 1;
            setNMS(userInfo[0], 4321);
            return SaveManager::In()->saveDataStruct();
        },
        [] {
            platform::clearLog();
            restart();
            // One plain cell and one kept through setNMS are reported, so the new file reads "1
            // 4321".
            return std::to_string(userInfo[17]) + " " + std::to_string(getNMS(userInfo[0]));
        },
        {},
    }));
}

}  // namespace
