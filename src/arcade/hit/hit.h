#pragma once
// Collisions between the ships, shots, bullets, items and enemies of all
// three copies. Only the frame's step so far.
#include <cstdint>

// Once per frame, after every object has moved and before the text and the
// merge. Nothing is tested yet.
void HitManager();

// Collision owners.
// Releases owner `index` (indices of 128 and above are ignored). Least form
// for now: there are no owners yet; the call is traced.
void HitInawake(int index);
// Registers a ship's collision owner from its hit-area descriptor `table`,
// with the attribute `atb` and the work (the player record) whose position
// words xptr and yptr follow. The owner index, -1 none. Least form for now:
// traced, no owner.
int JikiHitAwake(const std::uint8_t* table, const std::uint8_t* atb, void* work, std::int32_t* xptr,
                 std::int32_t* yptr);
