#pragma once
// Copy 3's own game-mode machine, which only copy 3's master loop (MainLoop)
// and copy 3's service screens run; in the app copy 2's machine plays. Once
// per call it runs one state function, which runs at most one of copy 3's
// frame drivers and returns the mode the call ends in; a state that waits
// returns NowGameMode and stays, a state that goes on stores its successor in
// GameFunc and either waits a frame or runs it in the same call.
//
// Modes: (none) -> 5 game set-up -> 9 select -> 1 stage set-up -> 8 stage
// demo (after stage 0) -> 10 play -> 1 (next stage), 3 ending or 11 game over
// -> (none). Mode 2 leaves the game: GameLoop then returns 0.
#include <cstdint>

#include "arcade/game/machine.h"  // GameStateFn

struct ActvTask;
struct PlayerRec;

inline constexpr std::int32_t kMode3Ending = 3;
inline constexpr std::int32_t kMode3Demo = 8;
inline constexpr std::int32_t kMode3Select = 9;
inline constexpr std::int32_t kMode3Play = 10;
inline constexpr std::int32_t kMode3Over = 11;  // the next call sets a new game up

// Play ends after an hour of frames at 60 a second.
inline constexpr std::uint32_t kStageTimeLimit3 = 216000;

// The state the next call runs; null before the first call and after a game
// ended or was left.
extern GameStateFn GameFunc;
// Frames of the waiting state; in the final ending the player of the bonus.
extern std::int32_t GameStep;
// Ships that must fly off at a stage clear (0..2).
extern std::int16_t ExitWait;
// 0 playing, 1 cleared with a player in play, 2 game over, 4 Start pressed
// in debug play while choosing a ship (play goes on).
extern std::int16_t RoundOutcome;
inline constexpr std::int16_t kRoundCleared = 1;
inline constexpr std::int16_t kRoundOver = 2;
inline constexpr std::int16_t kRoundDebugChoose = 4;
// A player pressed Start during an ending.
extern std::uint8_t EndingSkip;
// Copy 3's system-graphics and demo-script directories, as the select screen
// and the endings took them.
extern const std::uint8_t* SysGraphDir;
extern const std::uint8_t* DemoDir;
// Script words of those directories that the machine starts.
inline constexpr int kSysGraphSelect = 71;
inline constexpr int kDemoRoundEnd = 3;
inline constexpr int kDemoFinal = 5;
// Players 0 and 1 while play runs.
extern PlayerRec* GamePlayer1;
extern PlayerRec* GamePlayer2;
// The actor of the running ending, null when none could start.
extern ActvTask* EndingActor;

// One call: 1 while the game goes on, 0 once it was left.
int GameLoop();
// GameInit and the set-up state, as the first call makes them.
void GameLoopInit();
// GameFunc for NowGameMode as the mode table gives it (mode 2: the exit).
void GameFuncNew();

// The states.
int G_GameInit();
int G_Select();
int G_Select_1();
int G_StageDemo();
int G_GameEntry();  // play starts: copy 3's stage start, then G_Game_1
int G_Game_1();     // wait for the fade, set play up
int G_Game_2();     // ten frames
int G_Game_3();     // play
int G_Game_4();     // the fly-out
int G_Game_5();     // to the last fade
int G_Game_6();     // what next
int G_Ending();
int G_Ending_1();
int G_Ending_2();
int G_Ending_3();
int G_Ending_4();
int G_Ending_5();
// The state of mode 2: nothing; the loop leaves the game.
int G_Leave();

// Player 0 or 1's Start in play: joins with a credit, continues, or in debug
// play ends the stage (outcome 4 while that player chooses a ship); the
// outcome, unchanged otherwise.
std::int16_t pl_start_check(int player, std::int16_t outcome);
// The time limit on its own; nothing calls it.
void pl_timelimit();

// The machine's state back to its start (tests).
void Machine3Reset();
