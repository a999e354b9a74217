#pragma once
// The magnet pre-stage item's pull: the item manager moves every item toward
// player 1 while the item is active in this play. It runs inside the arcade
// frame, so it reads the value store without the lock and allocates nothing.
#include <cstdint>

struct ItemWork;

// A pulled item starts within this squared distance of player 1 (about 79 px)
// and speeds up by 1 px a frame from kMagnetStartSpeed to kMagnetTopSpeed.
inline constexpr std::int64_t kMagnetReachSquared = 6272;
inline constexpr std::int32_t kMagnetStartSpeed = 2;
inline constexpr std::int32_t kMagnetTopSpeed = 40;

// Moves an item toward player 1 while the magnet is active; the item manager
// calls it for every item every frame.
void fItemMagnet(ItemWork* item);
