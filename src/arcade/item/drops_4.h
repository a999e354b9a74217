#pragma once
// Copy 4's drops when an enemy attack actor meets a player-side attack:
// a rose or a candy at the point. Recorded in the frame trace until copy 4's
// item kinds are built.
#include <cstdint>

void NewRose_4_(std::int16_t x, std::int16_t y);
void NewCandy_4_(std::int16_t x, std::int16_t y);
