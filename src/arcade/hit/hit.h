#pragma once
// Collisions between the ships, shots, bullets, items and enemies of all
// three copies. Only the frame's step so far.

// Once per frame, after every object has moved and before the text and the
// merge. Nothing is tested yet.
void HitManager();
