#pragma once
// Copy 4's player-side calls of its own game flow. The ship clean-up is a
// least form for now: the call goes into the frame trace.
#include "arcade/player/manager.h"
#include "arcade/player/player.h"

// Frees a copy-4 ship's sprite objects and hit owner.
void DispJikiClean_4_(PlayerRec* player);
