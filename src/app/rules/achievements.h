#pragma once
// The platform achievements: each row unlocks one achievement of the game
// service once an `achievements` counter reaches the row's goal.
#include <cstdint>
#include <string>

inline constexpr int kAchiRows = 26;

// The player's achievement counters, filled by the save code.
inline constexpr int kAchievementCounters = 24;
extern std::int32_t achievements[kAchievementCounters];

struct AchiInfo {
    std::uint8_t counter;   // which of the `achievements` counters it measures
    std::uint8_t unlocked;  // set when the platform reports the unlock; 0 at start
    std::int32_t goal;
    const char* id;         // the game service's achievement id
};

// The table; null until initAchievement.
extern AchiInfo* achiInfo;

// Frees a previous table and builds it anew, every row locked.
void initAchievement();

// The achievement ids are a per-product setting: the packaged asset
// kAchievementIdsAsset, a JSON object {"ids": [26 texts]} in row order, read
// once, on the first initAchievement. A missing file, or a missing or bad
// entry, keeps the built-in id of that row.
inline constexpr const char* kAchievementIdsAsset = "settings/achievements.json";
std::string defaultAchievementId(int row);

// Forgets the table and the ids read, so the next initAchievement reads the
// setting again.
void resetAchievements();
