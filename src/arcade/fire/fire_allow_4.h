#pragma once
// The bullet pool's use count that copy 4's game flow reads, and its bullet
// rank limits (kept with the difficulty rank).
#include <cstdint>

#include "arcade/player/rank.h"

// Slots of the shared bullet pool in use: 0 when no enemy bullet is alive.
extern std::int16_t FireBlankPtr;

// Back to the start values (tests).
void FireAllowClear_4_();
