#pragma once
// The developer menu's "Stage Select" of the three copies (StageSelect,
// StageSelect_2_, StageSelect_4_ in screens.h): ten rows choose the ships,
// round, stage, play mode and four ranks; Start runs one step of the copy's
// game loop as a test play and the screen comes back with its rows kept.
#include <cstdint>

inline constexpr int kStageSelectRows = 10;
enum StageSelectRow : int {
    kRow1P = 0,
    kRow2P,
    kRowRound,
    kRowStage,
    kRowPlayMode,
    kRowGameRank,
    kRowStageRank,
    kRowLifeTime,
    kRowShotRank,
    kRowExit,
};

// What Start wrote: 1P ship, 2P ship, round, stage; and game rank, stage
// rank, life time, shot rank. Nothing reads them yet.
extern std::int16_t TestPlayData_2_[4];
extern std::int16_t TestPlayData[4];
extern std::int16_t TestPlayData_4_[4];
extern std::int16_t TestPlayRankData_2_[4];
extern std::int16_t TestPlayRankData[4];
extern std::int16_t TestPlayRankData_4_[4];

// The rows' values of the copy's last visit (tests).
const std::int16_t* StageSelectRowValues(int copy);
// The records back to 0 (ServiceReset).
void StageSelectReset();
