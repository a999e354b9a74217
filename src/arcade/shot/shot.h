#pragma once
// The players' shots, shared by the three copies. Only the frame's step so far.

// Once per frame, after the items. There are no shots yet: nothing to do.
void ShotManager();

// --- Bound sprites -------------------------------------------------------------
// Writes a bound actor's animation object into the player-shot layer (copy 2
// with its picture class 0..2, copy 4 with its layer class 256, 272 or 288).
// The layer does not exist yet: each call goes into the frame trace.
#include <cstdint>
void ShotAttributeSet_2_(std::int16_t object, int pictureClass);
void ShotAttributeSet(std::int16_t object);
void ShotAttributeSet_4_(std::int16_t object, int layerClass);
