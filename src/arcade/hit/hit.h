#pragma once
// Collisions between the ships, shots, bullets, items and enemies of all
// three copies. Only the frame's step so far.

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
