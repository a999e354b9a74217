#pragma once
// Flow and stage words of the engine that the boot, the frame drivers and the
// stage set-up write and the managers read. Only the ones in use so far.
#include <cstdint>

// Frames since the last reset; the frame drivers add 1 per frame (see
// arcade/game/drivers.h for the two that do not).
extern std::uint32_t SystemTimer;
// 1 when the last engine frame is to be shown: the host renders only then.
extern std::int32_t RealDrawing;

// Shadows under the animation objects' shadow parts, per copy: the zoom
// index of the shadow (0: no shadows) and its distance from the part along
// x (V) and y (H). The stage set-up clears them; the scripts set them.
extern std::int16_t ShadowSize_2_;
extern std::int16_t ShadowLengthV_2_;
extern std::int16_t ShadowLengthH_2_;
extern std::int16_t ShadowSize;
extern std::int16_t ShadowLengthV;
extern std::int16_t ShadowLengthH;
extern std::int16_t ShadowSize_4_;
extern std::int16_t ShadowLengthV_4_;
extern std::int16_t ShadowLengthH_4_;

// 1 while the game-mode machine runs; 0 when stopped (every boot leaves it 0,
// the in-play scene sets 1).
extern std::int16_t SystemMode;
// Game-loop calls since the boot.
extern std::uint32_t CheckTimer;
// Debug permission; 0 after the boot.
extern std::int16_t DebugOk;
// Copy 3's light-colour switch; 0 after the boot.
extern std::int16_t LightColorFlg;

// Copy 2's current game mode: 5 game set-up, 8 start screen, 1 stage set-up,
// 9 play, 2 exit. The in-play host reads it.
extern std::int32_t NowGameMode_2_;
inline constexpr std::int32_t kModeStageInit = 1;
inline constexpr std::int32_t kModeExit = 2;
inline constexpr std::int32_t kModeGameInit = 5;
inline constexpr std::int32_t kModeSelect = 8;
inline constexpr std::int32_t kModeGame = 9;
// Copy 3's own machine's mode; its game set-up sets 5.
extern std::int32_t NowGameMode;
// Frames of play in the stage: 2 after each stage set-up, +1 per played
// frame while the pause level is at most 34.
extern std::uint32_t GameTimer;
// Frames to the next rank calculation of copies 3 and 4 (copy 2's is the
// machine's own).
extern std::int16_t RankCalcTimer;
extern std::int16_t RankCalcTimer_4_;

// The stage being played: its number, round and difficulty stage.
extern std::int8_t NowStage;
extern std::int8_t Round;
extern std::int32_t difficultyStage;
// The difficulty stage a multiplayer stage starts from.
extern std::int32_t difficultyStart;
// How the difficulty rank of copy 4 is reckoned: 0 by the stage alone, 2 by
// the stage and the survival time, others by the difficulty stage, the
// survival time and the power (4 and above also raise the enemy rank).
extern std::int16_t difficultyMode;
// The demo flag and the stage-clear time; the game set-up clears them.
extern std::int16_t NowDemo;
extern std::int32_t StageClearTime;

// Flags of the stage's end.
extern std::int16_t StageEnd;
extern std::int16_t StageClear;
extern std::int16_t BattleEnd;
extern std::int16_t GameExit;
extern std::int16_t GameBreak;
extern std::int16_t GameOver;
extern std::int32_t NowStageCrear;  // 1 while the ships fly out of a cleared map
extern std::int16_t Stg6WarpEnd;
// Bits of screenFrame (play/now_frame.h): double-speed map; the host's
// catch-up step, not drawn.
inline constexpr unsigned kScreenDouble = 0x01;
inline constexpr unsigned kScreenNoDraw = 0x04;
// Frames of enemy skipping: the boss fast-forward's and the patterns'.
extern std::int32_t enemyBossSkip;
extern std::int32_t enemyZakoSkip;

// Copy 3's own machine: its debug switches (cleared when a game starts; the
// hit-region display lets Start end a test stage while DebugOk is set), its
// scratch count and its command history.
extern std::int32_t HitRegionDisp;
extern std::int16_t BombMany;
extern std::int16_t SokuTame;
extern std::int16_t DebugWrite;
extern std::int16_t DisposalBar;
// Copy 4's hit-region display switch.
extern std::int32_t HitRegionDisp_4_;
// The service mode's test play in copies 2 and 4: its play mode + 1 while it
// runs, 0 otherwise. Copy 2's machine ends the game after one stage with 1
// and, with 2, goes on to the next only while both players hold Start.
extern std::int16_t TestPlayFlg;
extern std::int16_t game_Tmp;
extern std::uint8_t CmdHst;
extern std::uint8_t CmdHstPos;

// Copy 3's and copy 4's game set-up values.
extern std::int16_t Players;
extern std::int16_t Param;
extern std::int16_t Modosi_4_;
extern std::int16_t PushButtonPosition_4_;


// Every word above back to its start value (tests).
void GameStateClear();
