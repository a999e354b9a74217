/*
 * Checks how the difficulty, the stage and the players' power and survival become the enemies'
 * fire angle, fire length and rank in copies 2, 3 and 4. A test sets the globals and fills players
 * through Set, runs that copy's calculation, then reads the result globals. In the tables L is the
 * score that FireLengthClass turns into a row of a length table, so a change to the class borders
 * affects the length checks of each copy.
 */
#include "arcade/player/rank.h"

#include <gtest/gtest.h>

#include "app/core/values.h"
#include "arcade/game_state.h"
#include "arcade/player/player.h"
#include "support/player_data.h"

namespace {

using testing_support::PlayerDataTest;

class RankTest : public PlayerDataTest {
  protected:
    void SetUp() override {
        PlayerDataTest::SetUp();
        // The results are globals, so they are reset both before and after a test. The order
        // mirrors the base class: after its setup, and before its teardown.
        RankReset();
    }
    void TearDown() override {
        RankReset();
        PlayerDataTest::TearDown();
    }
    // Player n in play with these powers; `alive` sets the body bit.
    static void Set(int n, bool alive, int main, int sub, std::int32_t life = 0) {
        PlayerRec& p = Player[n];
        // A player who is not alive is still in the game, so the powers and life time stay filled
        // in and the calculation itself has to ignore them.
        p.PlayFlags = alive ? kPlayPlaying : kPlayInGame;
        p.PowerSlot = valNMS(main);
        p.SubPowerSlot = valNMS(sub);
        p.LifeTime = life;
    }
};

TEST_F(RankTest, ScoresFallIntoTheirDistanceClasses) {
    // Pairs such as 29 and 30, or 71 and 72, fix the borders, where the lower number belongs to
    // the lower class. Scores far outside the range fall into the end classes 0 and 9.
    const struct {
        int score, cls;
    } cases[] = {{-50, 0}, {6, 0}, {29, 0}, {30, 1}, {39, 1}, {40, 2}, {47, 2}, {48, 3}, {51, 3}, {52, 4},
                 {58, 5}, {62, 6}, {65, 7}, {67, 7}, {68, 8}, {71, 8}, {72, 9}, {79, 9}, {500, 9}};
    for (const auto& c : cases) EXPECT_EQ(FireLengthClass(c.score), c.cls) << c.score;
    EXPECT_EQ(EnemyFireLength[8][1], 1600);
    EXPECT_EQ(EnemyFireLength[9][1], 900);
    EXPECT_EQ(EnemyFireLength_4_[2][2], 1936);
    // Copy 2 has a table of its own, but its first two columns must match copy 3's row by row.
    for (int c = 0; c < kFireLengthClasses; ++c) {
        EXPECT_EQ(EnemyFireLength_2_[c][0], EnemyFireLength[c][0]);
        EXPECT_EQ(EnemyFireLength_2_[c][1], EnemyFireLength[c][1]);
    }
}

TEST_F(RankTest, Copy2FollowsTheDifficultyAndPlayerOnesPower) {
    // Here a is the difficulty over 12, b the difficulty over 3 and q main plus sub power. The
    // checked rows fit L = 6 + 7a + 4b + 2q and angle = 9 + 9a + 3b + q. For difficulty 12 with q
    // 5 that is L 39 and angle 35, and L 39 is class 1, length 16900.
    const struct {
        int difficulty;
        bool alive;
        int main, sub;
        int angle, rank, length;
    } cases[] = {
        {0, false, 5, 2, 9, 0, 22500},   // L 6; the power of a dead player does not count
        {0, true, 3, 2, 14, 0, 22500},   // r 10, L 16
        {12, true, 3, 2, 35, 1, 16900},  // a 1, b 4: r 24, L 39
        {24, true, 0, 0, 51, 2, 6400},   // a 2, b 8: r 28, L 52
        {36, true, 4, 3, 79, 3, 900},    // a 3, b 12: r 56, L 89
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.difficulty);
        difficultyStage = c.difficulty;
        Set(0, c.alive, c.main, c.sub);
        RankCalc_2_();
        EXPECT_EQ(FireAllowAngle_2_, c.angle);
        EXPECT_EQ(EnemyRank_2_, c.rank);
        EXPECT_EQ(FireAllowLength_2_, c.length);
    }
}

TEST_F(RankTest, ScriptShiftOfCopy2sExTestIsClampedAndLeavesTheRank) {
    // The shifted test runs only while SystemMode is nonzero; the end of this test sets it to 0
    // and expects the two results to stay untouched.
    SystemMode = 1;
    difficultyStage = 12;
    Set(0, true, 3, 2);
    RankCalc_2_();
    ASSERT_EQ(EnemyRank_2_, 1);
    // Each shift is added to its own term and then clamped: a to 0 to 3, b to 0 to 15 and q to 0
    // to 7. With da 100, a stops at 3 and L is 6 + 21 + 16 + 10 = 53.
    const struct {
        std::int16_t da, db, dp;
        int angle, length;
    } cases[] = {
        {0, 0, 0, 35, 16900},          // a 1, b 4, q 5: L 39
        {100, 0, 0, 53, 6400},         // a 3: L 53
        {-100, -100, -100, 9, 22500},  // a 0, b 0, q 0: L 6
        {0, 100, 100, 70, 900},        // b 15, q 7: L 87
        {-1, 2, -3, 29, 16900},        // a 0, b 6, q 2: L 34
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.da << " " << c.db << " " << c.dp);
        ExRankCalc_2_(c.da, c.db, 1234, c.dp);
        EXPECT_EQ(FireAllowAngleEx_2_, c.angle);
        EXPECT_EQ(FireAllowLengthEx_2_, c.length);
        EXPECT_EQ(EnemyRank_2_, 1);
        EXPECT_EQ(FireAllowAngle_2_, 35) << "the normal test stays";
    }

    SystemMode = 0;
    // 77 is a marker that none of the cases above produces, so any write by the call would show.
    FireAllowAngleEx_2_ = 77;
    FireAllowLengthEx_2_ = 77;
    ExRankCalc_2_(0, 0, 0, 0);
    EXPECT_EQ(FireAllowAngleEx_2_, 77);
    EXPECT_EQ(FireAllowLengthEx_2_, 77);
}

TEST_F(RankTest, Copy3CountsOnlyTheMainPower) {
    // Here s is the difficulty over 4 and w is 4 plus twice the main power, or 2 for a dead
    // player. The rows fit L = 4 + w + 3s, angle = 4 + w + 2s and a rank value 6 below the angle.
    // Difficulty 60 with power 2 gives s 15 and w 8, so L 57, angle 42 and rank value 36.
    const struct {
        int difficulty;
        bool alive;
        int main, sub;
        int angle, length, lengthEx, rank;
    } cases[] = {
        {0, true, 3, 0, 14, 22500, 2304, 0},   // w 10: L 14, rank value 8
        {0, true, 3, 7, 14, 22500, 2304, 0},   // the sub power does not count
        {40, true, 3, 0, 34, 12100, 1936, 1},  // s 10: L 44, rank value 28
        {0, false, 5, 0, 6, 22500, 2304, 0},   // w 2
        {60, true, 2, 0, 42, 6400, 1600, 2},   // s 15, w 8: L 57, rank value 36
        {80, true, 4, 0, 56, 900, 900, 3},     // s 20, w 12: L 76, rank value 50
        {-7, true, 0, 0, 6, 22500, 2304, 0},   // s rounds toward zero: -1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.difficulty << " " << c.main << " " << c.sub);
        difficultyStage = c.difficulty;
        Set(0, c.alive, c.main, c.sub);
        RankCalc();
        EXPECT_EQ(FireAllowAngle, c.angle);
        EXPECT_EQ(FireAllowLength, c.length);
        EXPECT_EQ(FireAllowLengthEx, c.lengthEx);
        EXPECT_EQ(EnemyRank, c.rank);
    }
}

TEST_F(RankTest, Copy4SurvivalClassesFollowPlayerOnesLifeTime) {
    const struct {
        bool alive;
        std::int32_t life;
        int cls;
    } cases[] = {{true, 0, 1},     {true, 1799, 1},  {true, 1800, 2},   {true, 3600, 3},
                 {true, 10799, 5}, {true, 21599, 8}, {true, 21600, 9},  {true, 1000000, 9},
                 {false, 30000, 1}};
    for (const auto& c : cases) {
        Set(0, c.alive, 0, 0, c.life);
        EXPECT_EQ(LifeTimeClass_4_(), c.cls) << c.life << (c.alive ? "" : " (not alive)");
    }
}

TEST_F(RankTest, Copy4ByDifficultyStageSurvivalAndPower) {
    difficultyMode = 1;
    difficultyStage = 10;
    NowStage = 4;
    Set(0, true, 3, 2, 4000);
    RankCalc_4_();
    EXPECT_EQ(Param_4_[kParamStage], 4);
    EXPECT_EQ(Param_4_[kParamLife], 3);
    EXPECT_EQ(Param_4_[kParamPower], 6);
    EXPECT_EQ(FireAllowLength_4_, 22500) << "L 6";
    EXPECT_EQ(FireAllowLengthEx_4_, 2304);
    EXPECT_EQ(FireAllowAngle_4_, 9);
    EXPECT_EQ(EnemyRank_4_, 0);

    // The power average over the living players.
    const struct {
        // A living player counts main plus sub plus 1, so the two give 6 and 3. Their average is
        // cut to a whole number, 9 / 2 = 4, and the dead are left out of both sum and divisor;
        // with nobody alive the result is 0 rather than a division by zero.
        bool alive1, alive2;
        int d;
    } powers[] = {{true, false, 6}, {true, true, 4}, {false, true, 3}, {false, false, 0}};
    for (const auto& c : powers) {
        SCOPED_TRACE(testing::Message() << c.alive1 << c.alive2);
        Set(0, c.alive1, 3, 2, 4000);
        Set(1, c.alive2, 1, 1);
        RankCalc_4_();
        EXPECT_EQ(Param_4_[kParamPower], c.d);
        // Survival is taken from player 1 alone, so its class falls to 1 when player 1 is dead
        // even if player 2 is alive.
        const int t = c.alive1 ? 3 : 1;
        EXPECT_EQ(Param_4_[kParamLife], t);
        EXPECT_EQ(FireAllowAngle_4_, 30 + 2 * t + c.d - 33);
    }
}

TEST_F(RankTest, Copy4sOtherModes) {
    NowStage = 10;
    difficultyStage = 3;
    Set(0, true, 0, 0, 30000);  // class 9
    difficultyMode = 2;
    RankCalc_4_();
    EXPECT_EQ(FireAllowAngle_4_, 48);
    EXPECT_EQ(FireAllowLength_4_, 8100) << "L 49";
    EXPECT_EQ(FireAllowLengthEx_4_, 1764);
    // Only the mode changes between the two calculations, so the different results come from the
    // mode's own formula.
    difficultyMode = 0;
    RankCalc_4_();
    EXPECT_EQ(FireAllowAngle_4_, 30);
    EXPECT_EQ(FireAllowLength_4_, 16900) << "L 30";
    EXPECT_EQ(FireAllowLengthEx_4_, 2116);
    EXPECT_EQ(Param_4_[kParamLife], 9) << "the parameters are set in every mode";
}

TEST_F(RankTest, Copy4sEnemyRankRisesOnlyFromMode4AndStopsAt2) {
    // In mode 4 the rank is 1 from difficulty 21 and 2 from 28, with 20 and 27 as the last values
    // below each border. Mode 3 stays at 0 even at 35, and 200 shows the upper limit.
    const struct {
        int mode, difficulty, rank;
    } cases[] = {{4, 35, 2}, {3, 35, 0}, {4, 28, 2}, {4, 27, 1}, {4, 21, 1},
                 {4, 20, 0}, {4, 10, 0}, {5, 0, 0},  {9, 200, 2}};
    for (const auto& c : cases) {
        difficultyMode = std::int16_t(c.mode);
        difficultyStage = c.difficulty;
        RankCalc_4_();
        EXPECT_EQ(EnemyRank_4_, c.rank) << "mode " << c.mode << " difficulty " << c.difficulty;
    }
}

}  // namespace
