#pragma once
// Copy 4's own game-mode machine: stage demo, play, endings and a tutorial,
// run by MainLoop_4_ through GameLoop_4_ (boot.h). The application never runs
// it: it plays copy 4's stages through copy 2's machine, which uses only
// GameInit_4_, G_StageInit_4_, G_Game_4_ and G_Exit_4_ (stage_setup.h).
//
// Like copy 2's machine, one step runs one state function, which returns the
// mode the step ends in. Modes: 1 stage set-up, 2 exit, 3 ending, 4 game
// set-up, 5 stage demo, 6 play, 7 play at triple speed, 8 tutorial; 9 leaves
// the machine.
//
// Play is not linked: G_Game_4_ returns 6, which keeps it the state, and
// nothing hands over to G_GameLoop1_4_. Copy 2's machine relies on G_Game_4_
// being that one set-up step, so it stays so; the play-loop states below work
// as they stand when called directly.
#include <cstdint>

#include "arcade/game/machine.h"  // GameStateFn

struct ActvTask;

inline constexpr std::int32_t kMode4StageInit = 1;
inline constexpr std::int32_t kMode4Exit = 2;
inline constexpr std::int32_t kMode4Ending = 3;
inline constexpr std::int32_t kMode4GameInit = 4;
inline constexpr std::int32_t kMode4StageDemo = 5;
inline constexpr std::int32_t kMode4Game = 6;
inline constexpr std::int32_t kMode4GameFast = 7;
inline constexpr std::int32_t kMode4Tuto = 8;
inline constexpr std::int32_t kMode4Leave = 9;

extern std::int32_t NowGameMode_4_;
// The state the next step runs; null before the first step and after leaving.
extern GameStateFn GameFunc_4_;

// The demo table: the address in word 2 of copy 4's sequence directory.
// Word 0 lists each stage's demo script list, word 4 the ending scripts by
// ship pair, word 5 the final script, words 8 and up the talk scripts.
extern const std::uint8_t* DemoTable_4_;
// How play ended.
extern std::int16_t PlayResult_4_;
inline constexpr std::int16_t kPlay4Playing = 0;
inline constexpr std::int16_t kPlay4Cleared = 1;
inline constexpr std::int16_t kPlay4Lost = 2;
inline constexpr std::int16_t kPlay4Retry = 3;
inline constexpr std::int16_t kPlay4Continue = 4;  // waiting for a continue
// Step counter of the waiting states; during the fly-out, the ships that fly out.
extern std::int32_t StateTimer_4_;
// The stage's demo script list, and the demo (or ending) actor started.
extern const std::uint8_t* StageDemoList_4_;
extern ActvTask* DemoActor_4_;

// Scripts chosen by the ships in play index a triangular table of the 21
// pairs of ships 1..6: row a starts at PairTable_4_[a - 1].
inline constexpr int kShips_4_ = 6;
extern const std::int16_t PairTable_4_[kShips_4_];
// The index of ships a and b (in either order), or of ship a alone when b
// is 0; -1, reported, for a ship outside 1..6.
int PairIndex_4_(int a, int b);

// Tutorial switches: the jewel switch holds the SystemTimer at which the
// tutorial's jewel pattern started (0: none); the jewel column.
extern std::int32_t tuto_sw_robot_4_;
extern std::int32_t tuto_sw_zako_4_;
extern std::int32_t tuto_sw_jewel_4_;
extern std::int32_t game_jewel_x_4_;

// Nothing calls these: mode 4, SystemTimer 0, GameInit_4_ and G_GameInit_4_
// as the next state; the state of NowGameMode_4_ (G_Game_4_ outside 1..8).
void GameLoopInit_4_();
void GameFuncNew_4_();

// The states of the table.
int G_GameInit_4_();
int G_StageDemo_4_();
int G_Ending_4_();
int G_Tuto_4_();
// The play loop: lead-in, fade-in, play, fly-out, fade-out, what next.
int G_GameLoop1_4_();
int G_GameLoop2_4_();
int G_GameLoop3_4_();
int G_GameLoop4_4_();
int G_GameLoop5_4_();
int G_GameLoop6_4_();

// The scripts the states start, read from the demo table; null, reported,
// when a table or an entry lies outside copy 4's images or a ship is not 1..6.
const std::uint8_t* StageDemoScript_4_();
const std::uint8_t* EndingScript_4_();
const std::uint8_t* FinalScript_4_();
const std::uint8_t* TalkScript_4_();

// Jump stretches (nothing calls them). Items fall in from y 340.
inline constexpr int kJumpItemY = 340;
// Music 41 and a full-screen layer from the first map list of copy 4's
// resource image, at priority 2, shown, shade 40.
void SelectJumpStage_4_();
// A gold item at x (0: a random column 7..216).
void AddJumpGold_4_(int x);
// A jewel at x: kind 7 the large jewel, any other the plain one.
void AddJumpJewel_4_(int kind, int x);
// The tutorial's jewel pattern at frame t of it: t 0 picks the column
// 67..156 and drops one; 14 drops three, 56 apart; 28 one; others nothing.
void AddJumpPatternTuto_4_(int t);

// The machine's own state back to its start (tests).
void Flow4Reset();
