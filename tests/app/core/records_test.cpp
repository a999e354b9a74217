/*
 * Checks what InitUserInfo leaves behind: the counters' slots, the start values of the plain
 * cells, and a clean state when it runs again. The record arrays mix two kinds of cell, since some
 * hold a slot number to be read with getNMS and others hold their value directly. A test must
 * therefore know which kind an index is before it compares anything.
 */
#include "app/core/records.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "app/core/multi_hero.h"
#include "app/core/price_table.h"
#include "app/core/values.h"
#include "arcade/player/player.h"
#include "support/fresh_platform.h"

namespace {

using RecordsTest = testing_support::FreshPlatform;

TEST_F(RecordsTest, StartUpMakesTheSlotsOfTheRecordsAndThePriceTable) {
    InitUserInfo();
    EXPECT_EQ(countNMS(), 278);

    std::vector<std::int32_t> slots;
    for (int i = 0; i <= 9; ++i) slots.push_back(userInfo[i]);
    slots.push_back(userInfo[11]);
    for (int i = 19; i <= 33; ++i) slots.push_back(gameInfo[i]);
    slots.push_back(gameInfo[35]);
    for (int i = 4; i <= 15; ++i) slots.push_back(recoInfo[i]);
    for (const auto& h : multiHero) slots.push_back(h.scoreSlot);
    for (const auto& p : Player) {
        for (auto s : {p.LivesSlot, p.BombsSlot, p.ScoreSlot, p.SubPowerSlot, p.PowerSlot, p.ShieldSlot})
            slots.push_back(s);
    }
    for (auto s : itemInfo) slots.push_back(s);
    slots.push_back(itemOpus);
    EXPECT_EQ(slots.size(), 113u);
    // A set drops duplicates, so its size falls below 113 as soon as two counters share a slot.
    std::set<std::int32_t> unique(slots.begin(), slots.end());
    EXPECT_EQ(unique.size(), slots.size()) << "every counter has a slot of its own";
    for (auto s : slots) {
        // Slot numbers begin at 1; a 0 here would be a cell that never got its slot.
        ASSERT_GT(s, 0);
        EXPECT_EQ(getNMS(s), 0);
    }
    // The records' slots come first, in the order of start-up, the price table last.
    EXPECT_EQ(userInfo[0], 1);
    EXPECT_EQ(itemOpus, 113);
    EXPECT_EQ(initTable[0], 114);
    // 165 entries from slot 114 on end at 114 + 165 - 1 = 278.
    EXPECT_EQ(initTable[kPriceEntries - 1], 278);
}

TEST_F(RecordsTest, StartValuesOfThePlainCells) {
    InitUserInfo();
    EXPECT_EQ(scoreInfo[0], -1);
    EXPECT_EQ(scoreInfo[1], -1);
    EXPECT_EQ(scoreInfo[2], 0);
    EXPECT_EQ(scoreInfo[3], 105);
    for (int i = 4; i < kScoreInfoCells; ++i) ASSERT_EQ(scoreInfo[i], 0) << i;
    // Cell 10 is a plain value between the slot numbers in cells 9 and 11.
    EXPECT_EQ(userInfo[10], 0);
    for (int i = 12; i < kUserInfoCells; ++i) ASSERT_EQ(userInfo[i], 0) << i;
    for (int i = 0; i < kStepInfoCells; ++i) ASSERT_EQ(stepInfo[i], 0);
    for (int i = 0; i < kLoginInfoBytes; ++i) ASSERT_EQ(loginInfo[i], 0);
    EXPECT_EQ(recoInfo[0], 0);
    EXPECT_EQ(gameInfo[40], 0);
    EXPECT_EQ(strokeCount, 201);
    EXPECT_EQ(0, std::memcmp(strokeData, g_aStrokeData, sizeof(StrokeRow) * kStrokeRows));
}

TEST_F(RecordsTest, ASecondStartUpBeginsAFreshStore) {
    InitUserInfo();
    setNMS(itemInfo[1], 500);
    scoreInfo[5] = 42;
    InitUserInfo();
    // Still 278 and not 556: the store is emptied before the slots are made again. Twice the
    // number would not even fit its 500 places.
    EXPECT_EQ(countNMS(), 278);
    EXPECT_EQ(getNMS(itemInfo[1]), 0);
    EXPECT_EQ(scoreInfo[5], 0);
}

}  // namespace
