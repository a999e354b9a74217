#pragma once
// The difficulty rank of each copy: how far enemy bullets are thinned. An
// enemy fires only while its aim lies within the allowed angle and the nearest
// player is at least the allowed squared distance away; the enemy rank 0..3
// picks bullet speeds, heights and hit points. Copy 2 recalculates every 101
// frames and on a script's request, copies 3 and 4 when a ship is built.
#include <cstdint>

// Distance classes 0..9: a class's threshold, its squared distance and (copies
// 3 and 4) the squared distance of the Ex test.
inline constexpr int kFireLengthClasses = 10;
extern const std::uint16_t EnemyFireLength_2_[kFireLengthClasses][2];
extern const std::uint16_t EnemyFireLength[kFireLengthClasses][3];
// Copy 4's rows are copy 3's.
inline constexpr const auto& EnemyFireLength_4_ = EnemyFireLength;
// Rank thresholds: rank 0 below the first, 1 below the second, 2 below the
// third, else 3.
extern const std::int16_t EnemyRankCalc_2_[3];
extern const std::int16_t EnemyRankCalc[3];
// Copy 4's survival classes: frames player 1 has lived.
extern const std::int32_t LifeTimeLevel_J_4_[8];

// Copy 2.
extern std::int16_t FireAllowAngle_2_;
extern std::int16_t FireAllowAngleEx_2_;
extern std::int32_t FireAllowLength_2_;
extern std::int32_t FireAllowLengthEx_2_;
extern std::int16_t EnemyRank_2_;
// Copy 3.
extern std::int16_t FireAllowAngle;
extern std::int32_t FireAllowLength;
extern std::int32_t FireAllowLengthEx;
extern std::int16_t EnemyRank;
// Copy 4, and the rank parameters its scripts read.
extern std::int16_t FireAllowAngle_4_;
extern std::int32_t FireAllowLength_4_;
extern std::int32_t FireAllowLengthEx_4_;
extern std::int16_t EnemyRank_4_;
inline constexpr int kParamStage = 0;  // NowStage
inline constexpr int kParamLife = 1;   // player 1's survival class 1..9
inline constexpr int kParamPower = 2;  // the living players' average power + 1
extern std::int16_t Param_4_[3];

// The distance class 0..9 of a score.
int FireLengthClass(int score);
// Copy 4's survival class 1..9 of player 1 (1 when it is not alive).
int LifeTimeClass_4_();

void RankCalc_2_();
// A copy-2 script's shift of the Ex test: difficulty steps da and db and power
// dp on top of the current ones; x is passed by the script and unused. Only
// while the game runs (SystemMode 1); the enemy rank stays.
void ExRankCalc_2_(std::int16_t da, std::int16_t db, std::int16_t x, std::int16_t dp);
void RankCalc();
void RankCalc_4_();

// Every value above back to 0 (tests).
void RankReset();
