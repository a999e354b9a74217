#pragma once
// The bullet pool's use count that copy 4's game flow reads (fire_pool.h),
// and its bullet rank limits (kept with the difficulty rank).
#include <cstdint>

#include "arcade/fire/fire_pool.h"
#include "arcade/player/rank.h"

// Back to the start values (tests).
void FireAllowClear_4_();
