#pragma once
// The mission counters of the play: 28 signed 32-bit words, counted up by the
// engine. Words the script actors count: 1 enemies set up, 3 enemies that
// ended without being destroyed by damage, 4 large enemies set up, 6 large
// enemies that ended without being destroyed.
#include <cstdint>

inline constexpr int kStarValWords = 28;
inline constexpr int kStarEnemies = 1;
inline constexpr int kStarEnemiesEscaped = 3;
inline constexpr int kStarLargeEnemies = 4;
inline constexpr int kStarLargeEscaped = 6;

extern std::int32_t starVal[kStarValWords];

// Every counter back to 0.
void StarValClear();

// Other words: 17 the chain, 20 bombs used, 21 charge shots, 22 charge shots
// of level 2 or more, 23 of level 3.
inline constexpr int kStarChain = 17;
inline constexpr int kStarBombs = 20;
inline constexpr int kStarCharges = 21;
inline constexpr int kStarCharges2 = 22;
inline constexpr int kStarCharges3 = 23;

// The stage's three missions (0..2).
inline constexpr int kStarMissions = 3;

// True when mission n of the stage (its type and value in the stage record)
// is met now; false for n outside 0..2 (reported).
bool ConfirmStarSwitch(int n);
// The current value of a mission type, as the HUD shows it.
std::int32_t starValue(int type);
// True for the mission types whose value the HUD shows.
bool starDisplay(int type);
