#pragma once
// Copy 4's player-side calls of its own game flow. Least forms for now: the
// ships are not built yet; each call goes into the frame trace.
#include "arcade/player/player.h"

// (Re)start player `player` (0..3) of copy 4 in the stage: with `given`, at
// (x, y); with `full`, its sprites and collision owner too.
void PlayerStartInit_4_(int player, int given, int x, int y, int full);
// Frees a copy-4 ship's sprite objects and hit owner.
void DispJikiClean_4_(PlayerRec* player);
