#pragma once
// Calls of the engine that pick the running copy's routine.
#include <cstdint>

struct PlayerRec;

// True while copy 3's stage-6 warp applies: it has not ended, copy 3's stage
// runs and the current map's number modulo 8 is 6.
bool GetStg6Warp();

// Shoots the ship down through its own copy when it is alive. So far only
// recorded, until the copies' explosions exist: traced under the player's
// number ("PlayerDead(0)" .. "PlayerDead(3)") and logged with the index.
void PlayerDead(PlayerRec* player);
