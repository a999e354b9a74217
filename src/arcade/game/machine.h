#pragma once
// Copy 2's game-mode machine, the only one that runs: once per engine step it
// runs one state function, which runs at most one frame driver per arcade
// frame (the boss fast-forward runs many undrawn ones) and returns the mode
// the step ends in. It drives copies 3 and 4 through their stage hooks
// (stage_setup.h) and the meta-game through the host's bridge calls.
//
// Modes: (none) -> 5 game set-up -> 8 start screen -> 1 stage set-up -> 9 play
// -> 1 (next map or endless stage) -> 9 ... -> 9 idle after GameEnd. Within
// play the states run 2, 1, 2_2 (repeated), then 3, 4, 5 after a clear or 4, 5
// after a loss, then 6.
#include <cstdint>

// A state function of a game-mode machine; returns the mode the step ends in.
using GameStateFn = int (*)();

// The state function the next step runs; null before the first step and
// after an exit.
extern GameStateFn GameFunc_2_;
// 0 still playing, 1 cleared, 2 lost.
extern std::int16_t PlayResult_2_;
inline constexpr std::int16_t kPlayCleared = 1;
inline constexpr std::int16_t kPlayLost = 2;
// Steps of the waiting states; during the fly-out, the ships that fly out.
extern std::int32_t StateTimer_2_;
// Frames to the next rank calculation: 1 after a stage set-up, then 100.
extern std::int16_t RankCalcTimer_2_;

// Boss arrival times in frames of SystemTimer, by copy (row 0 copy 2) and
// graphics bank; entries 8..15 of a row repeat 0..7.
inline constexpr int kMapBossBanks = 16;
extern const std::int16_t g_anMapBoss[3 * kMapBossBanks];

// Frames of play after which the stage ends (4 minutes).
inline constexpr std::uint32_t kStageTimeLimit = 14400;
// Pause levels above this stop GameTimer.
inline constexpr std::uint16_t kGameTimerPause = 34;
// Boss fast-forward frames at most per step.
inline constexpr int kBossSkipFrames = 450;

// One step: 1 while play goes on, 0 after the exit.
int GameLoop_2_();

// The states.
int G_GameInit_2_();
int G_Select_2_();
int G_Select_1_2_();
int G_Game_1_2_();  // lead-in
int G_Game_2_2_();  // play
int G_Game_3_2_();  // fly-out
int G_Game_4_2_();  // fade-out
int G_Game_5_2_();  // what next
int G_Game_6_2_();  // idle until the scene leaves

// Also run by copy 4's own machine after its frames: the homing shots' target
// lists roll over; while BattleEnd is set, players 1 and 2 in play get the
// battle-end lock bits and a copy-3 ship's charge ends.
void TargetListsRoll();
inline constexpr std::uint16_t kJikiBattleEndLocks = 0x106;
void BattleEndLocks();
// Players 1 and 2 at a stage's end: a ship that flies (either of flags 0x28,
// not shot down); the time limit puts those in play back in flight and ends
// their special actions; true while a bomb or charge attack still runs (each
// charge is asked to end).
struct PlayerRec;
bool ShipFlies(const PlayerRec& p);
void TimeUpShips();
bool ShipActionsRunning();

// The demo flag and the stage-clear time to 0.
void GameStageInit_2_();
// Nothing calls these: GameInit_2_ and the first state by hand, and the
// state of NowGameMode_2_ from a table that also takes the exit.
void GameLoopInit_2_();
void GameFuncNew_2_();

// The machine's own state back to its start (tests).
void MachineReset();
