#pragma once
// The current play's mission counters, kept by the in-play host and cleared
// at every stage's start.
#include <cstdint>

inline constexpr int kStarValWords = 28;

extern std::int32_t starVal[kStarValWords];
