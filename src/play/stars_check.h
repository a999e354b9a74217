#pragma once
// The stage's mission checks over the play's counters (play/star_val.h).
#include <cstdint>

#include "arcade/star_val.h"

// The stage's three missions (0..2).
inline constexpr int kStarMissions = 3;

// True when mission n of the stage (its type and value in the stage record)
// is met now; false for n outside 0..2 (reported).
bool ConfirmStarSwitch(int n);
// The current value of a mission type, as the HUD shows it.
std::int32_t starValue(int type);
// True for the mission types whose value the HUD shows.
bool starDisplay(int type);
