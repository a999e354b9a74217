/*
 * Checks friend and request tables that update known ids and grow when full, the split of a point
 * total into an insignia with its progress, and the placing of heroes by score. The table tests
 * call the insert functions, then read the global arrays, counts and limits directly. Those
 * globals outlive a test, so the fixture resets them before and after, which is why entries can be
 * expected from index 0.
 */
#include "app/rules/friend_tables.h"

#include <gtest/gtest.h>

#include "app/core/multi_hero.h"
#include "app/core/records.h"
#include "app/core/values.h"
#include "app/rules/points.h"
#include "support/fresh_platform.h"

namespace {

class FriendTablesTest : public ::testing::Test {
protected:
    void SetUp() override { resetFbTables(); }
    void TearDown() override { resetFbTables(); }
};

TEST_F(FriendTablesTest, AKnownFriendKeepsItsHigherValue) {
    // The result is 1 when the id is added or its value rises, otherwise 0, so both 40 and a
    // repeated 50 after 50 give 0.
    EXPECT_EQ(fbFriendOne(1001, 50), 1);
    EXPECT_EQ(fbFriendOne(1001, 40), 0);
    EXPECT_EQ(fbFriendOne(1001, 50), 0);
    EXPECT_EQ(fbFriend[0].value, 50);
    EXPECT_EQ(fbFriendOne(1001, 70), 1);
    EXPECT_EQ(fbFriend[0].value, 70);
    EXPECT_EQ(fbFriendCnt, 1);
}

TEST_F(FriendTablesTest, TablesGrowWhenFull) {
    EXPECT_EQ(fbFriendMax, 200);
    // The first 200 ids fill the table; the 201st forces it to grow, and the earlier entries must
    // survive that.
    for (int i = 0; i < 201; ++i) ASSERT_EQ(fbFriendOne(5000 + i, i), 1);
    EXPECT_EQ(fbFriendCnt, 201);
    EXPECT_EQ(fbFriendMax, 300);
    EXPECT_EQ(fbFriend[0].id, 5000);
    EXPECT_EQ(fbFriend[200].id, 5200) << "the 201st friend is kept";
    EXPECT_EQ(fbFriend[200].value, 200);

    EXPECT_EQ(fbRequestMax, 20);
    for (int i = 0; i < 21; ++i) fbRequestOne(i, 1);
    // Id 3 is already in the table, so only its value changes and the count stays at 21.
    fbRequestOne(3, 9);
    EXPECT_EQ(fbRequestCnt, 21);
    EXPECT_EQ(fbRequestMax, 40);
    EXPECT_EQ(fbRequest[3].value, 9);
}

TEST(PointsTest, InsigniaBands) {
    struct Case {
        std::int64_t p;
        int insignia;
        std::int64_t current, next;
    };
    // Bands of 15, 30, 90, ... 3000 points; all fourteen take 12,505.
    const Case cases[] = {
        {0, 0, 0, 15},      {14, 0, 14, 15},    {15, 1, 0, 30},  {44, 1, 29, 30},
        {45, 2, 0, 90},     {12'504, 13, 2'999, 3'000},          {12'505, 14, 1, 1},
        {1'000'000, 14, 1, 1},
    };
    // A total of 45 uses up the bands of 15 and 30, which leaves 0 of 90 in band 2. Past the last
    // band, progress and size both stay at 1.
    for (const Case& c : cases) {
        EXPECT_EQ(totalPointToInsignia(c.p), c.insignia) << c.p;
        EXPECT_EQ(totalPointToCurrent(c.p), c.current) << c.p;
        EXPECT_EQ(totalPointToNext(c.p), c.next) << c.p;
    }
}

class SortScoreTest : public testing_support::FreshPlatform {
protected:
    void SetUp() override {
        FreshPlatform::SetUp();
        InitUserInfo();
    }
    void TearDown() override {
        for (auto& h : multiHero) h.order = -1;
        FreshPlatform::TearDown();
    }
};

TEST_F(SortScoreTest, PlacesCountHigherScoresAndTiesWithALargerId) {
    const std::int32_t ids[4] = {0, 1, 2, -1};
    const std::int32_t scores[4] = {100, 300, 100, 900};
    for (int i = 0; i < 4; ++i) {
        multiHero[i].order = ids[i];
        // The 77 marks a field as unwritten, so the check on the absent entry can tell that
        // sortScore skipped it.
        multiHero[i].scoreRank = multiHero[i].scoreAbove = 77;
        setNMS(multiHero[i].scoreSlot, scores[i]);
    }
    sortScore();
    EXPECT_EQ(multiHero[1].scoreAbove, 0);
    EXPECT_EQ(multiHero[1].scoreRank, 0);
    EXPECT_EQ(multiHero[2].scoreAbove, 1);
    EXPECT_EQ(multiHero[2].scoreRank, 1);
    EXPECT_EQ(multiHero[0].scoreAbove, 1);
    EXPECT_EQ(multiHero[0].scoreRank, 2) << "the tie with the larger id counts as ahead";
    EXPECT_EQ(multiHero[3].scoreRank, 77) << "an absent entry is left alone and counts for no one";
}

}  // namespace
