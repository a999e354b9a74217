#pragma once
// Collisions between the ships, shots, bullets, items and enemies of all
// three copies. Only the frame's step so far.
#include <cstdint>

// Once per frame, after every object has moved and before the text and the
// merge. Nothing is tested yet.
void HitManager();

// --- Hit owners --------------------------------------------------------------
// Releases an actor's or a ship's hit owner in the collision layer (indices
// of 128 and above are ignored). Least forms for now: there are no owners
// yet; copy 3's call is traced.
#include <cstdint>
void HitInawake_2_(std::int16_t owner);
void HitInawake(std::int16_t owner);
void HitInawake_4_(std::int16_t owner);
// Registers a ship's collision owner from its hit-area descriptor `table`,
// with the attribute `atb` and the work (the player record) whose position
// words xptr and yptr follow. The owner index, -1 none. Least form for now:
// traced, no owner.
int JikiHitAwake(const std::uint8_t* table, const std::uint8_t* atb, void* work, std::int32_t* xptr,
                 std::int32_t* yptr);
