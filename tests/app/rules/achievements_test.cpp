/*
 * Checks the achievement table that initAchievement builds: the counter and goal of its rows,
 * their locked state, and where their ids come from. Ids are taken by position from a JSON asset,
 * with built-in ids for rows it does not supply. The asset is read once and remembered, so a test
 * must register it before the first build, and resetAchievements is needed before another one can
 * take effect.
 */
#include "app/rules/achievements.h"

#include <gtest/gtest.h>

#include <string>

#include "app/core/records.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "support/fresh_platform.h"

namespace {

// The table and the remembered ids outlive a test, so they are reset both before and after it.
class AchievementsTest : public testing_support::FreshPlatform {
protected:
    void SetUp() override {
        FreshPlatform::SetUp();
        resetAchievements();
    }
    void TearDown() override {
        resetAchievements();
        FreshPlatform::TearDown();
    }
    // Registers the JSON text as the id asset. It has no effect on a table that is already built.
    static void setting(const std::string& json) {
        platform::Files::instance().registerAsset(kAchievementIdsAsset, platform::Bytes(json.begin(), json.end()));
    }
    // Gives quoted ids joined by commas, without brackets: ids(0, 2) yields
    // "CgkIproduct1000000","CgkIproduct1000001".
    static std::string ids(int from, int count) {
        std::string list;
        for (int row = from; row < from + count; ++row) {
            if (!list.empty()) list += ",";
            list += "\"CgkIproduct" + std::to_string(1000000 + row) + "\"";
        }
        return list;
    }
    // Adding the row to 1000000 keeps seven digits, so the id has 11 + 7 = 18 characters, the same
    // length as a built-in one.
    static std::string productId(int row) { return "CgkIproduct" + std::to_string(1000000 + row); }
};

TEST_F(AchievementsTest, TableRowsMeasureTheirCounterAgainstTheirGoal) {
    initAchievement();
    ASSERT_NE(achiInfo, nullptr);
    // Neighbouring rows share a counter and differ in their goal: rows 0 to 3 all watch counter 1,
    // for 5, 15, 30 and 45. The order matters because the rows are compared by index.
    const struct {
        int counter;
        std::int32_t goal;
    } rows[kAchiRows] = {
        {1, 5},     {1, 15},    {1, 30},    {1, 45},    {16, 5},   {16, 15},  {16, 30},  {16, 45},   {3, 100},
        {3, 500},   {3, 1000},  {3, 3000},  {3, 5000},  {3, 10000}, {17, 1},  {17, 50},  {17, 100},  {17, 200},
        {17, 300},  {17, 400},  {17, 500},  {17, 1000}, {17, 2000}, {8, 1},   {9, 1},    {15, 1},
    };
    for (int row = 0; row < kAchiRows; ++row) {
        EXPECT_EQ(achiInfo[row].counter, rows[row].counter) << row;
        EXPECT_EQ(achiInfo[row].goal, rows[row].goal) << row;
        EXPECT_EQ(achiInfo[row].unlocked, 0) << row;
        EXPECT_EQ(achiInfo[row].id, defaultAchievementId(row)) << row;
    }
    EXPECT_EQ(defaultAchievementId(7).size(), 18u);
}

TEST_F(AchievementsTest, StartUpBuildsTheTableAndARebuildLocksEveryRow) {
    InitUserInfo();
    ASSERT_NE(achiInfo, nullptr);
    achiInfo[3].unlocked = 1;
    achiInfo[25].unlocked = 1;
    initAchievement();
    for (int row = 0; row < kAchiRows; ++row) EXPECT_EQ(achiInfo[row].unlocked, 0) << row;
}

TEST_F(AchievementsTest, ProductIdsComeFromTheSettingReadOnce) {
    setting("{\"ids\": [" + ids(0, kAchiRows) + "]}");
    initAchievement();
    for (int row = 0; row < kAchiRows; ++row) EXPECT_EQ(achiInfo[row].id, productId(row)) << row;

    // If the asset were read again, row 0 would now carry the number 1000100.
    setting("{\"ids\": [" + ids(100, kAchiRows) + "]}");
    initAchievement();
    EXPECT_EQ(achiInfo[0].id, productId(0)) << "the setting is read once";
}

TEST_F(AchievementsTest, ABadSettingKeepsTheBuiltInIds) {
    const struct {
        const char* name;
        std::string json;
        int fromSetting;  // rows 0..fromSetting-1 take the setting's ids
    } cases[] = {
        {"not JSON", "{\"ids\": [", 0},
        {"not an object", "[" + ids(0, kAchiRows) + "]", 0},
        {"no list", "{\"ids\": \"CgkIproduct1000000\"}", 0},
        {"short list", "{\"ids\": [" + ids(0, 10) + "]}", 10},
        {"long list", "{\"ids\": [" + ids(0, kAchiRows + 3) + "]}", kAchiRows},
    };
    for (const auto& c : cases) {
        // Forgets the ids of the case before; otherwise the new setting would not be read at all.
        resetAchievements();
        // Makes the log check at the end of the round depend on this case's messages alone.
        platform::clearLog();
        setting(c.json);
        initAchievement();
        ASSERT_NE(achiInfo, nullptr) << c.name;
        for (int row = 0; row < kAchiRows; ++row) {
            // The short list shows that a usable prefix is kept: rows 0 to 9 take its ids and row
            // 10 onwards stays built in.
            EXPECT_EQ(achiInfo[row].id, row < c.fromSetting ? productId(row) : defaultAchievementId(row))
                << c.name << " " << row;
        }
        // The long list is reported as well, although its ids fill the whole table.
        EXPECT_TRUE(platform::logContains(kAchievementIdsAsset)) << c.name;
    }
}

TEST_F(AchievementsTest, AnIdThatIsNotATextKeepsItsRowsBuiltInId) {
    // Unusable elements still take up their position, so the fourth id goes to row 3 and does not
    // move up to row 1.
    setting("{\"ids\": [\"CgkIproduct1000000\", 7, null, \"CgkIproduct1000003\"]}");
    initAchievement();
    EXPECT_EQ(achiInfo[0].id, productId(0));
    EXPECT_EQ(achiInfo[1].id, defaultAchievementId(1));
    EXPECT_EQ(achiInfo[2].id, defaultAchievementId(2));
    EXPECT_EQ(achiInfo[3].id, productId(3));
}

}  // namespace
