#pragma once
// Insignia bands of the player's points, and the ranking of the multiplayer scores.
#include <cstdint>

inline constexpr int kInsigniaBands = 14;

// Entries 1 to 14 are the sizes of the consecutive points bands of insignia 1 to 14.
extern const std::int32_t pointInsignia[16];

// How many bands p fills completely (0 to 14).
int totalPointToInsignia(std::int64_t p);
// The points within the current band, and the size of that band; 1 and 1 beyond the last band.
std::int64_t totalPointToCurrent(std::int64_t p);
std::int64_t totalPointToNext(std::int64_t p);
int todayPointToRuby(std::int64_t p);
std::int64_t todayPointToCurrent(std::int64_t p);
std::int64_t todayPointToNext(std::int64_t p);

// For each present multiplayer entry: the number of present entries with a
// higher score, and its place (0 first), where an equal score with a larger
// id word also counts as ahead.
void sortScore();
