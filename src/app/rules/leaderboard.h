#pragma once
// The game service's leaderboard of the total area score. Its id is a
// per-product setting: the packaged asset kLeaderboardAsset, a JSON object
// {"total": "<id>"}, read once on first use. A missing file or a bad entry
// keeps the built-in id.
#include <string>

#include "online/host.h"  // leaderboardTotal(), which the game service's calls ask for too

inline constexpr const char* kLeaderboardAsset = "settings/leaderboard.json";
inline constexpr const char* kDefaultLeaderboardTotal = "QV_LEADERBOARD_TOTAL";

// Forgets the id read, so the next use reads the setting again (tests).
void resetLeaderboard();
