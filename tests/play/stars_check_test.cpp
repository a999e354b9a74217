/*
 * Checks how a stage's missions are judged and which progress number is shown for them. A mission
 * is a type byte and a 32-bit value in the step data; ConfirmStarSwitch compares that value with
 * what the type measures, such as starVal counters, score, health or partners. starValue gives the
 * measured number for display, and starDisplay says which types are shown at all. The met helper
 * sets up mission 0 and judges it, leaving its counters in place for a following starValue call.
 */
#include "play/stars_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/core/records.h"
#include "app/core/values.h"
#include "arcade/assert_log.h"
#include "arcade/game_state.h"
#include "arcade/player/player.h"
#include "play/bridge.h"
#include "save/step_data.h"
#include "support/arcade_engine.h"

namespace {

class StarsTest : public testing_support::ArcadeEngineTest {
  protected:
    void SetUp() override {
        ArcadeEngineTest::SetUp();
        // The score a type 1 mission is judged on; ScoreAndHealth sets it.
        gameInfo[22] = newNMS();
    }
    // Mission 0 of the stage: type t, value v; is it met with these counters?
    static bool met(int t, std::int32_t v, std::vector<std::pair<int, std::int32_t>> words) {
        // Counters are cleared first, so words that a case doesn't list count as 0.
        StarValClear();
        for (auto [w, x] : words) starVal[w] = x;
        setStep8(step_at::kStar, t);
        setStep32(step_at::kStarVal, v);
        return ConfirmStarSwitch(0);
    }
};

TEST_F(StarsTest, EachTypeByItsCounters) {
    struct Row {
        int type;
        std::int32_t v;
        std::vector<std::pair<int, std::int32_t>> words;
        bool met;
    };
    // Most types are met when their counter reaches v. Types 3, 51 and 52 want a counter still at
    // 0. Type 12 is a rate, 100 * word 2 / word 1, so 1 of 2 gives 50; type 22 divides by a sum,
    // 100 * 3 / (3 + 1) = 75. A rate with nothing to divide by fails even for v 0 or below.
    const Row rows[] = {
        {3, 0, {}, true},
        {3, 0, {{0, 1}}, false},
        {11, 5, {{2, 5}}, true},
        {11, 6, {{2, 5}}, false},
        {13, 2, {{5, 2}}, true},
        {12, 50, {{2, 1}, {1, 2}}, true},
        {12, 51, {{2, 1}, {1, 2}}, false},
        {12, 0, {{2, 1}}, false},  // no divisor
        {14, 100, {{5, 4}, {4, 4}}, true},
        {14, 0, {}, false},
        {21, 3, {{9, 3}}, true},
        {23, 3, {{11, 2}}, false},
        {25, 1, {{13, 1}}, true},
        {27, 1, {{15, 1}}, true},
        {22, 75, {{9, 3}, {10, 1}}, true},
        {22, 76, {{9, 3}, {10, 1}}, false},
        {22, 0, {{10, 5}}, false},  // no count in the first word
        {22, -100, {}, false},
        {24, 100, {{11, 2}}, true},
        {26, 50, {{13, 1}, {14, 1}}, true},
        {28, 51, {{15, 1}, {16, 1}}, false},
        {29, 4, {{19, 4}}, true},
        {30, 2, {{18, 2}}, false},  // strictly more
        {30, 2, {{18, 3}}, true},
        {41, 1, {{20, 1}}, true},
        {44, 2, {{23, 2}}, true},
        {47, 1, {{26, 0}}, false},
        {51, 0, {}, true},
        {51, 0, {{20, 1}}, false},
        {52, 0, {{21, 1}}, false},
        {61, 3, {{7, 3}}, true},
        {62, 3, {{8, 2}}, false},
        {98, 0, {{27, 1}}, true},
        {98, 0, {}, false},
        {0, 999, {}, true},  // an unknown type is met
        {77, 999, {}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        EXPECT_EQ(met(row.type, row.v, row.words), row.met) << "v " << row.v;
    }
}

TEST_F(StarsTest, RatesDoNotOverflow) {
    // 100 times this counter is far beyond 32 bits, so the product needs a wider type.
    EXPECT_TRUE(met(12, 100, {{2, 0x7FFFFFFF}, {1, 0x7FFFFFFF}}));
    EXPECT_EQ(starValue(12), 100);
    // Here the sum of both counters overflows 32 bits as well, before any division.
    EXPECT_TRUE(met(22, 50, {{9, 0x7FFFFFFF}, {10, 0x7FFFFFFF}}));
    EXPECT_EQ(starValue(22), 50);
}

TEST_F(StarsTest, ScoreAndHealth) {
    setNMS(gameInfo[22], 5000);
    EXPECT_TRUE(met(1, 5000, {}));
    EXPECT_FALSE(met(1, 5001, {}));
    Player1->Hp = 30;
    Player1->HpBase = 40;
    // 100 * 30 / 40 is 75, the highest value that is still met.
    EXPECT_TRUE(met(2, 75, {}));
    EXPECT_FALSE(met(2, 76, {}));
    // A base of 0 reads as 0 percent and is still compared, so v 0 is met, unlike the rates
    // without a divisor.
    Player1->HpBase = 0;
    EXPECT_TRUE(met(2, 0, {}));
    EXPECT_EQ(starValue(2), 0);
    // An indestructible ship reads 100, not an overflowed product.
    Player1->Hp = Player1->HpBase = 0x7FFFFFFF;
    EXPECT_TRUE(met(2, 100, {}));
    EXPECT_EQ(starValue(2), 100);
    // 80 of 40 would be 200 percent, and the negative health below would fall under 0; the result
    // is kept within 0 to 100.
    Player1->Hp = 80;
    Player1->HpBase = 40;
    EXPECT_EQ(starValue(2), 100) << "limited to 100";
    Player1->Hp = -5;
    EXPECT_EQ(starValue(2), 0);
}

TEST_F(StarsTest, PartnersStillPresent) {
    // Players 2 to 4 are looked at and two of them are partners. With playerCount 3 the last one
    // drops out, though its flag is still set.
    playerCount = 4;
    Player[1].IsPartner = 1;
    Player[2].IsPartner = 0;
    Player[3].IsPartner = 1;
    EXPECT_TRUE(met(99, 2, {}));
    EXPECT_FALSE(met(99, 3, {}));
    EXPECT_EQ(starValue(99), 2);
    playerCount = 3;
    EXPECT_EQ(starValue(99), 1) << "only players 2 to playerCount";
    Player[0].IsPartner = 1;
    EXPECT_EQ(starValue(99), 1) << "player 1 is no partner";
}

TEST_F(StarsTest, MissionsAreReadByNumber) {
    // Types lie one byte apart and values four, so mission 2 is at +2 and +8.
    setStep8(step_at::kStar + 2, 29);
    setStep32(step_at::kStarVal + 8, 3);
    starVal[19] = 3;
    EXPECT_TRUE(ConfirmStarSwitch(2));
    starVal[19] = 2;
    EXPECT_FALSE(ConfirmStarSwitch(2));
    // Numbers outside 0 to 2 are judged not met, and each of the two calls logs one assertion.
    EXPECT_FALSE(ConfirmStarSwitch(3));
    EXPECT_FALSE(ConfirmStarSwitch(-1));
    EXPECT_EQ(AssertLogCount(), 2);
}

TEST_F(StarsTest, ValuesTheHudShows) {
    struct Row {
        int type;
        std::vector<std::pair<int, std::int32_t>> words;
        std::int32_t value;
    };
    // Type 30 shows its counter less one, 5 as 4, which fits its strict comparison: the shown
    // number reaches v just when the counter exceeds it. A rate without a divisor shows 0, as does
    // type 4, which has no value of its own.
    const Row rows[] = {
        {3, {{0, 4}}, 4},        {11, {{2, 6}}, 6},       {12, {{2, 1}, {1, 4}}, 25}, {12, {{2, 1}}, 0},
        {13, {{5, 7}}, 7},       {14, {{5, 3}, {4, 6}}, 50}, {21, {{9, 2}}, 2},       {22, {{9, 1}, {10, 3}}, 25},
        {22, {{10, 3}}, 0},      {27, {{15, 8}}, 8},      {28, {{15, 1}, {16, 1}}, 50}, {29, {{19, 9}}, 9},
        {30, {{18, 5}}, 4},      {30, {{18, 1}}, 0},      {41, {{20, 2}}, 2},         {51, {{20, 3}}, 3},
        {42, {{21, 4}}, 4},      {52, {{21, 5}}, 5},      {43, {{22, 1}}, 1},         {47, {{26, 6}}, 6},
        {61, {{7, 2}}, 2},       {62, {{8, 3}}, 3},       {98, {{27, 1}}, 1},         {4, {{0, 1}}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        StarValClear();
        for (auto [w, x] : row.words) starVal[w] = x;
        EXPECT_EQ(starValue(row.type), row.value);
    }
}

TEST_F(StarsTest, ScoreValueFromTheStageEndOnceCleared) {
    // The two slots hold different scores, so the result tells which one was read before and after
    // StageClear is set.
    setNMS(scoreSlot, 120);
    setNMS(stageScoreSlot, 300);
    EXPECT_EQ(starValue(1), 120);
    StageClear = 1;
    EXPECT_EQ(starValue(1), 300);
}

TEST_F(StarsTest, DisplayedTypes) {
    std::vector<int> shown;
    // The scan runs past both ends of the known types, so gaps and out-of-range numbers are
    // checked too. Types 0 and 77, which count as met, must not be shown.
    for (int t = -1; t <= 120; ++t) {
        if (starDisplay(t)) shown.push_back(t);
    }
    const std::vector<int> expected = {1,  2,  3,  11, 12, 13, 14, 21, 22, 23, 24, 25, 26, 27, 28, 29,
                                       30, 41, 42, 43, 44, 45, 46, 47, 51, 52, 61, 62, 98, 99};
    EXPECT_EQ(shown, expected);
}

}  // namespace
