/*
 * Checks the mission texts and message ids, the requests to unlock achievements, the states of
 * stroke rows, and the layout of the tutorial table. The mission fixture swaps the global text
 * table for one whose entries name their own number, so an expected string shows both the text
 * chosen and the value put in. The other tests write counters and rows into global tables, call
 * one function and compare what was sent or stored.
 */
#include "app/rules/missions.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/rules/tutorial_data.h"
#include "app/rules_fixture.h"
#include "app/texts/texts.h"

namespace {

class MissionsTest : public testing_support::RulesFixture {
protected:
    void SetUp() override {
        RulesFixture::SetUp();
        // The global pointer is put back in TearDown; otherwise it would point into this fixture
        // after its destruction.
        saved_ = TableText;
        // Entry n reads "<n>:%d", so a result shows which text it used and with what.
        for (int n = 0; n < kTableTexts; ++n) {
            // The table holds only pointers into these strings, so the strings are kept as a
            // member that lives as long as the table.
            formats_[std::size_t(n)] = std::to_string(n) + ":%d";
            table_[std::size_t(n)] = formats_[std::size_t(n)].c_str();
        }
        TableText = table_.data();
    }
    void TearDown() override {
        TableText = saved_;
        RulesFixture::TearDown();
    }
    std::array<std::string, kTableTexts> formats_;
    std::array<const char*, kTableTexts> table_{};
    const char* const* saved_ = nullptr;
};

TEST_F(MissionsTest, TextsOfKnownAndUnknownKinds) {
    EXPECT_STREQ(fMissionText(1, 5000), "33:5000");
    EXPECT_STREQ(fMissionText(28, 40), "217:40");
    EXPECT_STREQ(fMissionComment(99, 2), "75:2");
    EXPECT_STREQ(fMissionDetail(11, 30), "337:30");
    // Two numbers are passed, and the kind decides which one is printed: kind 2 uses the second,
    // 30, and kind 11 the first, 10.
    EXPECT_STREQ(fMissionFail(2, 10, 30), "363:30");
    EXPECT_STREQ(fMissionFail(11, 10, 30), "365:10");
    // The short text comes back unformatted, so its placeholder is still there.
    EXPECT_STREQ(fMissionShort(98), "407:%d");
    EXPECT_EQ(fGetMissionClearId(98), 1);
    EXPECT_EQ(fGetMissionFailId(99), 2);
    EXPECT_EQ(fGetMissionFailId(51), 2);

    // Kinds without an entry have fixed fallbacks: the goal text becomes the plain number with
    // thousands separators, the other texts a single space, and the ids 255.
    for (int kind : {5, -1, 100, 24}) {
        EXPECT_STREQ(fMissionText(kind, 1234), "1,234") << kind;
        EXPECT_STREQ(fMissionComment(kind, 1), " ") << kind;
        EXPECT_STREQ(fMissionDetail(kind, 1), " ") << kind;
        EXPECT_STREQ(fMissionFail(kind, 1, 2), " ") << kind;
        EXPECT_STREQ(fMissionShort(kind), " ") << kind;
        EXPECT_EQ(fGetMissionClearId(kind), 255) << kind;
        EXPECT_EQ(fGetMissionFailId(kind), 255) << kind;
    }

    table_[33] = "";  // a goal text that formats to nothing
    EXPECT_STREQ(fMissionText(1, 1234567), "1,234,567");
    TableText = nullptr;  // texts not chosen yet
    EXPECT_STREQ(fMissionText(1, 7), "7");
    EXPECT_STREQ(fMissionComment(1, 7), " ");
}

TEST_F(MissionsTest, AchievementsAreAskedForUntilTheServiceUnlocksThem) {
    // Counter 3 has goals 100, 500, ... in rows 8 to 13.
    achievements[3] = 500;
    // A count of 500 reaches the goals of rows 8 and 9, so each call asks for both. Asking does
    // not mark a row as done; only the unlocked flag stops the requests, which lets a lost request
    // be repeated.
    hAchievement(3);
    hAchievement(3);
    EXPECT_EQ(sent("JniGameServicesUnlockAchievement"),
              (std::vector<std::string>{achiInfo[8].id, achiInfo[9].id, achiInfo[8].id, achiInfo[9].id}));

    java().clearCalls();
    achiInfo[8].unlocked = 1;  // the service reported the first
    hAchievement(3);
    EXPECT_EQ(sent("JniGameServicesUnlockAchievement"), std::vector<std::string>{achiInfo[9].id});

    java().clearCalls();
    achievements[2] = 1'000'000;  // no row measures counter 2
    for (int counter : {2, -1, 24, 99}) hAchievement(counter);
    achiInfo[10].id = "";  // an empty id is never sent
    achievements[3] = 1000;
    achiInfo[9].unlocked = 1;
    hAchievement(3);
    EXPECT_TRUE(sent("JniGameServicesUnlockAchievement").empty());
}

TEST_F(MissionsTest, StrokeStatesFollowTheGroupsInOrder) {
    auto row = [](int group, int state, int counter, int goal) {
        StrokeRow r{};
        r.group = static_cast<std::uint8_t>(group);
        r.state = static_cast<std::int8_t>(state);
        r.counter = static_cast<std::int8_t>(counter);
        r.goal = goal;
        r.mark = 1;
        return r;
    };
    const StrokeRow rows[] = {
        row(1, 9, 5, 1),   row(1, 2, 5, 10), row(1, 1, 5, 20),  // first taken: second ready, third hidden
        row(2, 9, 6, 1),   row(2, 9, 6, 2),                     // all taken
        row(3, 0, 7, 50),  row(3, 2, 7, 60),                    // first runs, second hidden
        row(4, 5, 40, 0),                                       // a counter outside the counters
        row(6, 0, 5, 1),                                        // a skipped group number ends the walk
    };
    // Counter 5 stands exactly at the goal of 10, which is enough for ready. Counter 7 is one
    // short of 50, so that row is still running.
    achievements[5] = 10;
    achievements[7] = 49;
    const int saved = strokeCount;
    std::copy(std::begin(rows), std::end(rows), strokeData);
    strokeCount = static_cast<int>(std::size(rows));
    hStrokeCalc();
    // States and marks are copied out while strokeCount still covers the test rows, and the count
    // is restored before the checks.
    std::vector<int> states, marks;
    for (int i = 0; i < strokeCount; ++i) {
        states.push_back(strokeData[i].state);
        marks.push_back(strokeData[i].mark);
    }
    strokeCount = saved;
    // Within a group, taken rows keep 9, the first other row becomes 2 when ready or 1 while
    // running, and later rows become 0. The row with the bad counter runs but is never ready, even
    // with goal 0. The last row would be ready at 10 of 1 but stays 0, as the walk stops at the
    // missing group 5.
    EXPECT_EQ(states, (std::vector<int>{9, 2, 0, 9, 9, 1, 0, 1, 0}));
    // Marks are cleared on every row, including the one the group walk does not reach.
    EXPECT_EQ(marks, std::vector<int>(std::size(rows), 0));
}

TEST(TutorialDataTest, RowsByChapterAndStep) {
    const TutorialRow* r = getTutorialData(3, 13);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->param, 570);
    EXPECT_EQ(r->kind, 1);
    ASSERT_NE(getTutorialData(3, 1), nullptr);
    EXPECT_EQ(getTutorialData(3, 1)->param, 60);
    EXPECT_EQ(getTutorialData(3, 22), nullptr);
    EXPECT_EQ(getTutorialData(20, 1), nullptr);
    EXPECT_EQ(getTutorialData(-1, 0), nullptr);  // the end row is no row

    // Chapters in table order with their row counts, steps contiguous, and
    // the hands (kind 2) in the order the overlay counts them.
    std::vector<std::pair<int, int>> chapters;
    std::vector<std::pair<int, int>> hands;
    int rows = 0;
    for (const TutorialRow* t = g_aTutorialData; t->chapter >= 0; ++t, ++rows) {
        // A pair is opened whenever the chapter changes, so a chapter split into two blocks would
        // appear twice and fail the comparison below.
        if (chapters.empty() || chapters.back().first != t->chapter) chapters.push_back({t->chapter, 0});
        // The count is raised before it is compared, so the first row of a chapter must have step
        // 1 and each later row one more.
        EXPECT_EQ(t->step, ++chapters.back().second) << int(t->chapter);
        if (t->kind == 2) hands.push_back({t->chapter, t->step});
        // Only rows of kind 3 may have a text; the others must hold -1.
        EXPECT_TRUE(t->kind == 3 || t->text == -1) << int(t->chapter) << "," << int(t->step);
    }
    EXPECT_EQ(rows, kTutorialRows);
    const std::vector<std::pair<int, int>> want = {{1, 2},  {2, 13}, {3, 21}, {4, 2},  {13, 3}, {5, 6},  {6, 9},
                                                   {7, 5},  {8, 4},  {14, 7}, {18, 5}, {9, 4},  {10, 16}, {15, 3},
                                                   {11, 22}, {19, 2}, {16, 2}, {17, 8}, {12, 13}};
    EXPECT_EQ(chapters, want);
    ASSERT_EQ(hands.size(), 36u);
    EXPECT_EQ(hands[2], std::make_pair(2, 13));
    EXPECT_EQ(hands[4], std::make_pair(13, 3));
    EXPECT_EQ(hands[31], std::make_pair(19, 2));
    EXPECT_EQ(hands[35], std::make_pair(12, 12));
}

}  // namespace
