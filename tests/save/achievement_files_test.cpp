// The achievement counters and the taken mission rewards.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "app/core/records.h"
#include "app/rules/achievements.h"
#include "section_fixture.h"
#include "support/save_faults.h"

namespace {

// Keeps the row numbering and two text snapshots for the tests of both files. Each snapshot ends
// with its section's local counter, so comparing two strings checks the table and the counter
// together.
class AchievementFilesTest : public testing_support::SectionFixture {
protected:
    void SetUp() override {
        SectionFixture::SetUp();
        // Groups of ten steps: row i is group i / 10 + 1, step i % 10 + 1.
        for (int i = 0; i < strokeCount; ++i) {
            strokeData[i].group = std::uint8_t(i / 10 + 1);
            strokeData[i].step = std::uint8_t(i % 10 + 1);
        }
    }
    // Inverse of the numbering in SetUp, for one-based arguments: row(7, 3) is 6 * 10 + 2 = 62,
    // and 62 gives back group 62 / 10 + 1 = 7 and step 62 % 10 + 1 = 3. Nothing checks the result
    // against strokeCount.
    static int row(int group, int step) { return (group - 1) * 10 + step - 1; }
    static std::string counters() {
        std::string all;
        for (auto c : achievements) all += std::to_string(c) + ",";
        return all + std::to_string(SyncManager::In()->local(SyncSection::Achieve));
    }
    static std::string states() {
        std::string all;
        for (int i = 0; i < strokeCount; ++i) all += char('0' + strokeData[i].state);
        return all + std::to_string(SyncManager::In()->local(SyncSection::Stroke));
    }
};

TEST_F(AchievementFilesTest, CountersAreTakenByIndexUpToTwentyFour) {
    std::string thirty = "{\"achievements\":[";
    for (int i = 0; i < 30; ++i) thirty += (i ? "," : "") + std::to_string(100 + i);
    startWith("achievements.bin", thirty + "],\"coc\":4}");
    for (int i = 0; i < kAchievementCounters; ++i) EXPECT_EQ(achievements[i], 100 + i);
    EXPECT_EQ(SyncManager::In()->local(SyncSection::Achieve), 4);

    // The text "3" and the fraction 4.5 leave 0 at their own index and do not shift the elements
    // after them. The list has ten elements, so the last fourteen of want are zero: nothing of the
    // 110 to 123 from the first load may remain.
    startWith("achievements.bin", R"({"achievements":[1,2,"3",4.5,5,6,7,8,9,10]})");
    const std::array<std::int32_t, 24> want = {1, 2, 0, 0, 5, 6, 7, 8, 9, 10};
    EXPECT_TRUE(std::equal(want.begin(), want.end(), achievements)) << counters();
}

TEST_F(AchievementFilesTest, CountersComeBackAsSaved) {
    SaveManager* s = restart();
    for (int i = 0; i < kAchievementCounters; ++i) achievements[i] = i * 1000 - 5;
    ASSERT_TRUE(s->saveAchievementsInfo(1));
    EXPECT_EQ(written("achievements.bin")["achievements"].size(), 24u);
    const std::string saved = counters();
    // With memory zeroed, the values compared below can only come from the file.
    std::fill(std::begin(achievements), std::end(achievements), 0);
    restart();
    EXPECT_EQ(counters(), saved);
}

TEST_F(AchievementFilesTest, TakenRewardsAreMarkedByGroupAndStep) {
    struct Case {
        const char* list;
        std::vector<int> taken;  // rows
    };
    // Row 99,1 would be index 980. 263 is 256 + 7 and 259 is 256 + 3, so both entries of the third
    // case name row 7,3. In the fourth case only [3,4,5] has two leading integers, and its third
    // element is ignored.
    const Case cases[] = {
        {"[[7,3]]", {row(7, 3)}},
        {"[[99,1]]", {}},                                    // no such row
        {"[[263,3],[7,259]]", {row(7, 3)}},                  // cut to eight bits
        {R"([[2],["2",1],[2,1.5],{"a":1},[3,4,5]])", {row(3, 4)}},
        {"[[5,1],[5,1],[1,1]]", {row(1, 1), row(5, 1)}},
    };
    for (const Case& c : cases) {
        startWith("stroke.bin", std::string("{\"strokeList\":") + c.list + "}");
        // Collected by index, so the expected rows must ascend: row(1, 1) = 0 comes before row(5,
        // 1) = 40 although the file lists it last.
        std::vector<int> taken;
        for (int i = 0; i < strokeCount; ++i)
            if (strokeData[i].state == 9) taken.push_back(i);
        EXPECT_EQ(taken, c.taken) << c.list;
    }
}

TEST_F(AchievementFilesTest, OnlyTakenRowsAreWritten) {
    SaveManager* s = restart();
    ASSERT_TRUE(s->saveStrokeInfo(1));
    EXPECT_TRUE(written("stroke.bin")["strokeList"].isNull()) << "no reward taken";

    strokeData[row(4, 2)].state = 9;
    strokeData[row(1, 5)].state = 9;
    strokeData[row(2, 1)].state = 1;
    strokeData[row(3, 1)].state = 2;
    ASSERT_TRUE(s->saveStrokeInfo(1));
    EXPECT_EQ(compactJson(written("stroke.bin")["strokeList"]), "[[1,5],[4,2]]\n") << "in row order";
    restart();
    EXPECT_EQ(strokeData[row(2, 1)].state, 0) << "running rows wait for the next count";
    EXPECT_EQ(strokeData[row(3, 1)].state, 0);
    EXPECT_EQ(strokeData[row(4, 2)].state, 9);
    // Both saves count, also the first one that had no reward to write.
    EXPECT_EQ(SyncManager::In()->local(SyncSection::Stroke), 2);
}

TEST_F(AchievementFilesTest, TheSavesSurviveFaults) {
    restart();
    ASSERT_TRUE(store()->saveAchievementsInfo(1));
    EXPECT_TRUE(testing_support::saveSurvivesFaults({
        [] {
            achievements[3] = 33;
            achievements[23] = 2'000'000'000;
            // Setting the counter before the save makes each run of this step end in the same
            // state, however often it is repeated.
            SyncManager::In()->local(SyncSection::Achieve) = 1;
            return SaveManager::In()->saveAchievementsInfo(1);
        },
        [] {
            start(kDevice);
            return counters();
        },
        {},
    }));

    restart();
    ASSERT_TRUE(store()->saveStrokeInfo(1));
    EXPECT_TRUE(testing_support::saveSurvivesFaults({
        [] {
            // Every seventh row spreads the marks over groups and steps: row 7 is 1,8 and row 14
            // is 2,5.
            for (int i = 0; i < strokeCount; i += 7) strokeData[i].state = 9;
            SyncManager::In()->local(SyncSection::Stroke) = 1;
            return SaveManager::In()->saveStrokeInfo(1);
        },
        [] {
            start(kDevice);
            return states();
        },
        {},
    }));
}

}  // namespace
