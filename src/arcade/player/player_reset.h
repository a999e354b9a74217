#pragma once
// The player side's resets and restarts that the game flow calls: the retry
// timers here, the start-ups and placings in arcade/player/manager.h.
#include <cstdint>

#include "arcade/player/jiki.h"    // DispJikiAnmUnSet
#include "arcade/player/jiki_2.h"  // DispJikiClean_2_
#include "arcade/player/manager.h"  // PlayerStartupInit*, PlayerStartInit
#include "arcade/player/player.h"

// Per player: frames to wait before the next run-in; -1 idle.
extern std::int16_t RetryTimer[kPlayers];
// Ships that have left the screen this frame; the player managers count them.
extern std::int16_t PlayerExit;

// Back to the start values (tests).
void PlayerResetClear();
