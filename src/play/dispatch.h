#pragma once
// Calls of the engine that pick the running copy's routine.
#include <cstdint>

// True while copy 3's stage-6 warp applies: it has not ended, copy 3's stage
// runs and the current map's number modulo 8 is 6.
bool GetStg6Warp();

struct PlayerRec;
// Shoots the ship down through its own copy. Least form for now: the call is
// traced under the player's number ("PlayerDead(0)" .. "PlayerDead(3)").
void PlayerDead(PlayerRec* player);
