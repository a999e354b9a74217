#pragma once
// Copy 3's sub shots of ships 1..6 (called with the player index): 1 for a
// volley, 0 when refused or the pool ran out.

int Jk0NewSubShot(int player);
int Jk1NewSubShot(int player);
int Jk2NewSubShot(int player);
int Jk3NewSubShot(int player);
int Jk4NewSubShot(int player);
int Jk5NewSubShot(int player);

struct ShotWork;
// Frame routine of ship 6's shots: 0 keep, 1 free.
int Jk5SubShotFunc(ShotWork* s);

#include <cstdint>
// Ship 1's special shot at (x, y) pixels from its record; null when the pool
// is full or the record lies outside the images.
ShotWork* CreateJk0SpShot(int player, std::int16_t x, std::int16_t y, const std::uint8_t* rec);
int Jk0SpShotFunc(ShotWork* s);

// The data record a copy-3 extra shot keeps in its work area (the special
// shots and ship 1's missiles; the collision pass reads its explosion and
// hit subtype there), or null for a kind that keeps none.
const std::uint8_t* ShotRecordOf(const ShotWork* s);
