#pragma once
// Ships lost in this frame, per copy: the player managers count them, the
// scripts read them.
#include <cstdint>

extern std::int16_t DeadPlayer_2_;
extern std::int16_t DeadPlayer;
extern std::int16_t DeadPlayer_4_;
