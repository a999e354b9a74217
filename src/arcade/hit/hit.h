#pragma once
// Collisions between the ships, shots, bullets, items and enemies of all
// three copies. Only the frame's step so far.

// Once per frame, after every object has moved and before the text and the
// merge. Nothing is tested yet.
void HitManager();

// Collision owners.
// Releases owner `index` (indices of 128 and above are ignored). Least form
// for now: there are no owners yet; the call is traced.
void HitInawake(int index);
