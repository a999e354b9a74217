#pragma once
// Copy 4's player-side calls of its own game flow. Least forms for now: the
// ships are not built yet; each call goes into the frame trace.
#include "arcade/player/player.h"

// (Re)start player `player` (0..3) of copy 4 in the stage: with `given`, at
// (x, y); with `full`, its sprites and collision owner too.
void PlayerStartInit_4_(int player, int given, int x, int y, int full);
// Frees a copy-4 ship's sprite objects and hit owner.
void DispJikiClean_4_(PlayerRec* player);
// Copy 4's stage step: NowStage and difficultyStage advance by one; after
// stage 6 or 13 a new round starts (Round = the new stage / 7). 3 at a round
// end or past stage 20, else 1: the next mode of copy 4's machine.
int NextStage_4_();
