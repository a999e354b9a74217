#pragma once
// The shared enemy-bullet pool. Only what the frame and the merged sprite list
// call so far.
#include <cstdint>

// Appends to the merged sprite list, from entry `position` on, the records of
// copy 4's sorted bullets (chain by chain in the order of its bullet classes)
// and returns the next free entry. Writes no entry at or past the list's end.
// There are no bullets yet: nothing is appended.
std::uint16_t FirePriSet_4_(std::uint16_t position);

// Once per frame, after the players' shots and before the collisions: moves
// the bullets of all copies. There are no bullets yet: nothing to do.
void FireManager();
