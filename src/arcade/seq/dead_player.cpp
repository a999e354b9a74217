/*
 * Defines a separate lost-ship counter for each copy, starting at zero.
 */
#include "arcade/seq/dead_player.h"

std::int16_t DeadPlayer_2_ = 0;
std::int16_t DeadPlayer = 0;
std::int16_t DeadPlayer_4_ = 0;
