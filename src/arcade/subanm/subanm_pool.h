#pragma once
// What copy 3's spawners and manager share inside the effect unit.
#include <cstdint>

#include "arcade/subanm/subanm.h"

// The effect picture table the pool points at (SubAnmInit).
extern const std::uint8_t* SubAnmPicTable;

// The next free effect with the common start values, or null when `limit`
// effects are in use. The caller sets it up; it is in use already.
SubAnmWork* SubAnmTake(int limit);
// A band-counted effect at x: null when the total or the band (at most
// `bandLimit`) is full, else taken and counted.
SubAnmWork* SubAnmTakeBanded(std::int16_t x, int bandLimit);
// The velocity of a speed (1/16 pixel) along an angle.
void SubAnmVelocity(SubAnmWork* e);
// Releases the effect at stack position pos (0 .. SubBlankPtr - 1): the last
// used index takes its place.
void SubAnmReleaseAt(int pos);
