#pragma once
// Calls of the engine that pick the running copy's routine.
#include <cstdint>

struct PlayerRec;

// True while copy 3's stage-6 warp applies: it has not ended, copy 3's stage
// runs and the current map's number modulo 8 is 6.
bool GetStg6Warp();

// Shoots the ship down through its own copy when it is alive. So far only
// recorded (the index of the record in Player), until the copies' explosions exist.
void PlayerDead(PlayerRec* player);
