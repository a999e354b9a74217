#pragma once
// Copy 4's player-side calls of its own game flow.
#include "arcade/player/manager.h"
#include "arcade/player/player.h"

// Frees a copy-4 ship's sprite objects and hit owner (DispJikiClean_4_ of
// its index); a record outside the four players is left alone.
void DispJikiClean_4_(PlayerRec* player);
