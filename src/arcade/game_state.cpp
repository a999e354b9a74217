/*
 * Gives the engine's shared flow, stage and shadow words their storage, as plain globals that one
 * part assigns and others read directly. They start at zero, and GameStateClear stores the same
 * zeros again one by one. A word added here therefore needs its own store there as well, or a test
 * would inherit what the previous one left in it.
 */
#include "arcade/game_state.h"

// Unsigned, so past 4294967295 the count wraps to 0 without undefined behaviour.
std::uint32_t SystemTimer = 0;
std::int32_t RealDrawing = 0;

std::int16_t ShadowSize_2_ = 0;
std::int16_t ShadowLengthV_2_ = 0;
std::int16_t ShadowLengthH_2_ = 0;
std::int16_t ShadowSize = 0;
std::int16_t ShadowLengthV = 0;
std::int16_t ShadowLengthH = 0;
std::int16_t ShadowSize_4_ = 0;
std::int16_t ShadowLengthV_4_ = 0;
std::int16_t ShadowLengthH_4_ = 0;

std::int16_t SystemMode = 0;
std::uint32_t CheckTimer = 0;
std::int16_t DebugOk = 0;
std::int16_t LightColorFlg = 0;
std::int32_t NowGameMode_2_ = 0;
std::int32_t NowGameMode = 0;
std::uint32_t GameTimer = 0;
std::int16_t RankCalcTimer = 0;
std::int16_t RankCalcTimer_4_ = 0;
std::int8_t NowStage = 0;
std::int8_t Round = 0;
std::int32_t difficultyStage = 0;
std::int32_t difficultyStart = 0;
std::int16_t difficultyMode = 0;
std::int16_t NowDemo = 0;
std::int32_t StageClearTime = 0;
std::int16_t StageEnd = 0;
std::int16_t StageClear = 0;
std::int16_t BattleEnd = 0;
std::int16_t GameExit = 0;
std::int16_t GameBreak = 0;
std::int16_t GameOver = 0;
std::int32_t NowStageCrear = 0;
std::int16_t Stg6WarpEnd = 0;
std::int32_t enemyBossSkip = 0;
std::int32_t enemyZakoSkip = 0;
std::int16_t Players = 0;
std::int16_t Param = 0;
std::int16_t Modosi_4_ = 0;
std::int16_t PushButtonPosition_4_ = 0;

void GameStateClear() {
    SystemTimer = 0;
    RealDrawing = 0;
    ShadowSize_2_ = ShadowLengthV_2_ = ShadowLengthH_2_ = 0;
    ShadowSize = ShadowLengthV = ShadowLengthH = 0;
    ShadowSize_4_ = ShadowLengthV_4_ = ShadowLengthH_4_ = 0;
    SystemMode = 0;
    CheckTimer = 0;
    DebugOk = LightColorFlg = 0;
    // Zero is none of the kMode values (1, 2, 5, 8, 9), so after a clear copy 2's mode word names
    // no mode until one is assigned.
    NowGameMode_2_ = NowGameMode = 0;
    GameTimer = 0;
    RankCalcTimer = RankCalcTimer_4_ = 0;
    NowStage = Round = 0;
    difficultyStage = 0;
    difficultyStart = 0;
    difficultyMode = 0;
    NowDemo = 0;
    StageClearTime = 0;
    StageEnd = StageClear = BattleEnd = GameExit = GameBreak = GameOver = 0;
    NowStageCrear = 0;
    Stg6WarpEnd = 0;
    enemyBossSkip = enemyZakoSkip = 0;
    Players = Param = Modosi_4_ = PushButtonPosition_4_ = 0;
}
