#pragma once
// The current play's mission counters: 28 signed 32-bit words, cleared at
// every stage's start and counted up by the engine. Words the script actors
// count: 1 enemies set up, 3 enemies that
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
