#pragma once
// Calls of the engine that pick the running copy's routine.
#include <cstdint>

// True while copy 3's stage-6 warp applies: it has not ended, copy 3's stage
// runs and the current map's number modulo 8 is 6.
bool GetStg6Warp();
