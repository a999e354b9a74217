/*
 * Turns stage progress and the players' power into three limits per copy: an allowed fire angle,
 * an allowed squared fire length and an enemy rank. Each RankCalc builds weighted sums;
 * FireLengthClass turns one into a row of the length table, and rankOf or a clamp gives the rank.
 * The results stay in globals until the next calculation or RankReset. Copy 4 also weighs survival
 * time and a second ship.
 */
#include "arcade/player/rank.h"

#include <algorithm>
#include <iterator>

#include "app/core/values.h"
#include "arcade/game/frame_trace.h"
#include "arcade/game_state.h"
#include "arcade/player/player.h"

// The lengths are the squares of 150 down to 30; the Ex lengths those of 48
// down to 30 in steps of 2.
const std::uint16_t EnemyFireLength_2_[kFireLengthClasses][2] = {
    {30, 22500}, {40, 16900}, {48, 12100}, {52, 8100}, {58, 6400},
    {62, 4900},  {65, 3600},  {68, 2500},  {72, 1600}, {79, 900},
};
const std::uint16_t EnemyFireLength[kFireLengthClasses][3] = {
    {30, 22500, 2304}, {40, 16900, 2116}, {48, 12100, 1936}, {52, 8100, 1764}, {58, 6400, 1600},
    {62, 4900, 1444},  {65, 3600, 1296},  {68, 2500, 1156},  {72, 1600, 1024}, {79, 900, 900},
};
const std::int16_t EnemyRankCalc_2_[3] = {17, 27, 41};
const std::int16_t EnemyRankCalc[3] = {17, 33, 42};
const std::int32_t LifeTimeLevel_J_4_[8] = {1800, 3600, 5400, 7200, 10800, 14400, 18000, 21600};

std::int16_t FireAllowAngle_2_ = 0;
std::int16_t FireAllowAngleEx_2_ = 0;
std::int32_t FireAllowLength_2_ = 0;
std::int32_t FireAllowLengthEx_2_ = 0;
std::int16_t EnemyRank_2_ = 0;
std::int16_t FireAllowAngle = 0;
std::int32_t FireAllowLength = 0;
std::int32_t FireAllowLengthEx = 0;
std::int16_t EnemyRank = 0;
std::int16_t FireAllowAngle_4_ = 0;
std::int32_t FireAllowLength_4_ = 0;
std::int32_t FireAllowLengthEx_4_ = 0;
std::int16_t EnemyRank_4_ = 0;
std::int16_t Param_4_[3] = {};

namespace {

// Tests only bit 0x08, so a ship in its run-in or run-out (0x20) counts as not alive here.
bool alive(const PlayerRec& p) {
    return (p.PlayFlags & kPlayBody) != 0;
}

std::int32_t mainPower(const PlayerRec& p) {
    return fastNMS(p.PowerSlot);
}

// Main + sub power of a living player, else 0.
std::int32_t power(const PlayerRec& p) {
    return alive(p) ? mainPower(p) + fastNMS(p.SubPowerSlot) : 0;
}

// Counts the thresholds reached, giving 0..3; they must ascend, as the loop stops at the first one
// missed. With copy 3's {17, 33, 42} a value of 33 gives 2.
std::int16_t rankOf(int value, const std::int16_t (&thresholds)[3]) {
    std::int16_t rank = 0;
    while (rank < 3 && value >= thresholds[rank]) ++rank;
    return rank;
}

// a and b: the difficulty in steps of 12 and of 3 stages.
int stepsA() {
    return difficultyStage / 12;
}
int stepsB() {
    return difficultyStage / 3;
}

}  // namespace

// Copy 3's first column serves every copy, so the length tables must keep the same thresholds and
// row order. Scores below 30, negative ones included, give row 0; 35 gives row 1.
int FireLengthClass(int score) {
    // The last row's threshold is never tested: every score from 72 on is
    // the closest class.
    int c = 0;
    while (c < kFireLengthClasses - 1 && score >= EnemyFireLength[c][0]) ++c;
    return c;
}

// One plus the number of levels reached, so 1..9: a LifeTime of 4000 passes 1800 and 3600 and
// gives 3. Only player 1's time counts.
int LifeTimeClass_4_() {
    if (!alive(*Player1)) return 1;
    int t = 1;
    for (std::int32_t level : LifeTimeLevel_J_4_) t += Player1->LifeTime >= level;
    return t;
}

// Example: stage 14 with power 3 gives a = 1, b = 4, so the angle is 9 + 12 + 3 + 9 = 33, the rank
// value 20 (rank 1) and the length score 35 (16900).
void RankCalc_2_() {
    FrameTrace("RankCalc_2_");
    const int a = stepsA(), b = stepsB();
    const int p = power(*Player1);
    FireAllowAngle_2_ = std::int16_t(9 * a + 3 * b + p + 9);
    EnemyRank_2_ = rankOf(6 * a + 2 * b + 2 * p, EnemyRankCalc_2_);
    FireAllowLength_2_ = EnemyFireLength_2_[FireLengthClass(7 * a + 4 * b + 2 * p + 6)][1];
}

// The same angle and length sums as RankCalc_2_, with offsets added to each input and the results
// clamped first. Outside SystemMode 1 the Ex values keep what they held.
void ExRankCalc_2_(std::int16_t da, std::int16_t db, std::int16_t, std::int16_t dp) {
    if (SystemMode != 1) return;
    const int a = std::clamp(stepsA() + da, 0, 3);
    const int b = std::clamp(stepsB() + db, 0, 15);
    const int q = std::clamp(power(*Player1) + dp, 0, 7);
    FireAllowAngleEx_2_ = std::int16_t(9 * a + 3 * b + q + 9);
    FireAllowLengthEx_2_ = EnemyFireLength_2_[FireLengthClass(7 * a + 4 * b + 2 * q + 6)][1];
}

void RankCalc() {
    FrameTrace("RankCalc");
    // Example: stage 20 with main power 4 gives s = 5 and w = 12, so angle 26, length score 31
    // (row 1) and rank value 20 (rank 1). A living ship without power still has w = 4, against 2
    // for none.
    const int s = difficultyStage / 4;
    // Only the main power counts in copy 3.
    const int w = alive(*Player1) ? 2 * mainPower(*Player1) + 4 : 2;
    FireAllowAngle = std::int16_t(2 * s + w + 4);
    const int c = FireLengthClass(3 * s + w + 4);
    FireAllowLength = EnemyFireLength[c][1];
    FireAllowLengthEx = EnemyFireLength[c][2];
    EnemyRank = rankOf(2 * s + w - 2, EnemyRankCalc);
}

void RankCalc_4_() {
    FrameTrace("RankCalc_4_");
    const int t = LifeTimeClass_4_();
    const bool first = alive(*Player1);
    // Each living ship counts its power plus one, and two ships are averaged, rounding down:
    // powers 4 and 1 give (5 + 2) / 2 = 3. Player 2 alone is not halved.
    int d = first ? power(*Player1) + 1 : 0;
    if (alive(*Player2)) {
        d = power(*Player2) + d + 1;
        if (first) d /= 2;
    }
    Param_4_[kParamStage] = NowStage;
    Param_4_[kParamLife] = std::int16_t(t);
    Param_4_[kParamPower] = std::int16_t(d);

    int score = 0;
    switch (difficultyMode) {
        case 2:
            score = t + 4 * NowStage;
            FireAllowAngle_4_ = std::int16_t(3 * NowStage + 2 * t);
            break;
        case 0:
            score = 3 * NowStage;
            FireAllowAngle_4_ = std::int16_t(3 * NowStage);
            break;
        default:
            // Only this case uses difficultyStage and the power d; the other two go by NowStage.
            // Early stages can make the score negative, which FireLengthClass takes as row 0.
            score = t + 4 * difficultyStage + 2 * d - 49;
            FireAllowAngle_4_ = std::int16_t(3 * difficultyStage + 2 * t + d - 33);
            break;
    }
    const int c = FireLengthClass(score);
    FireAllowLength_4_ = EnemyFireLength_4_[c][1];
    FireAllowLengthEx_4_ = EnemyFireLength_4_[c][2];
    // From mode 4 on, the rank is 0 below stage 21, 1 for stages 21..27 and 2 from 28.
    EnemyRank_4_ = difficultyMode < 4 ? 0 : std::int16_t(std::clamp((difficultyStage - 14) / 7, 0, 2));
}

void RankReset() {
    FireAllowAngle_2_ = FireAllowAngleEx_2_ = EnemyRank_2_ = 0;
    FireAllowLength_2_ = FireAllowLengthEx_2_ = 0;
    FireAllowAngle = EnemyRank = 0;
    FireAllowLength = FireAllowLengthEx = 0;
    FireAllowAngle_4_ = EnemyRank_4_ = 0;
    FireAllowLength_4_ = FireAllowLengthEx_4_ = 0;
    std::fill(std::begin(Param_4_), std::end(Param_4_), 0);
}
