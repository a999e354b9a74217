#pragma once
// The player side's resets and restarts that the game flow calls. Least forms
// for now: the ships are not built yet, so there is nothing to clear. Each
// call goes into the frame trace (arcade/game/frame_trace.h).
#include <cstdint>

#include "arcade/player/jiki.h"    // DispJikiAnmUnSet
#include "arcade/player/jiki_2.h"  // DispJikiClean_2_
#include "arcade/player/player.h"

// Per player: frames to wait before the next run-in; -1 idle.
extern std::int16_t RetryTimer[kPlayers];
// Ships that have left the screen this frame; the player managers count them.
extern std::int16_t PlayerExit;

// Clear the copy's view of the four player records at game set-up.
void PlayerStartupInit_2_();
void PlayerStartupInit();
void PlayerStartupInit_4_();
// (Re)start player `player` (0..3) of copy 2 in the stage: with `given`, at
// (x, y); with `full`, its sprites and collision owner too.
void PlayerStartInit_2_(int player, int given, int x, int y, int full);
// (Re)start player `player` (0..3) of copy 3 in the stage.
void PlayerStartInit(int player, int flag);

// Back to the start values (tests).
void PlayerResetClear();
