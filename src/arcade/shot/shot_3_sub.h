#pragma once
// Copy 3's sub shots of ships 1..6 (called with the player index): 1 for a
// volley, 0 when refused or the pool ran out (ship 2: 1 when every actor
// started). Ships 1 and 5 also have special shots their scripts start.
#include <cstdint>

struct ShotWork;

int Jk0NewSubShot(int player);
int Jk1NewSubShot(int player);
int Jk2NewSubShot(int player);
int Jk3NewSubShot(int player);
int Jk4NewSubShot(int player);
int Jk5NewSubShot(int player);

// Frame routines: 0 keep, 1 free.
int Jk0SubShotFunc(ShotWork* s);  // ship 1's homing missile
int Jk2SubShotFunc(ShotWork* s);  // ship 3's beam
int Jk3SubShotFunc(ShotWork* s);  // ship 4's missile
int Jk3ExplFunc(ShotWork* s);     // its burst
int Jk4SubShotFunc(ShotWork* s);  // ship 5's carrier
int Jk4BombletFunc(ShotWork* s);  // its bomblets
int Jk5SubShotFunc(ShotWork* s);  // ship 6's aimed shot

// A burst of ship 4 at (x, y) 16.16 for level index 0 or 1, not counted
// among the owner's live sub shots: 1 made, 0 the pool is full.
int RegExplSshot_Jk3(int player, std::int32_t x, std::int32_t y, int level);

// Special shots at (x, y) pixels from their records; null when the pool is
// full or the record lies outside the images.
ShotWork* CreateJk0SpShot(int player, std::int16_t x, std::int16_t y, const std::uint8_t* rec);
ShotWork* CreateJk4SpShot(int player, std::int16_t x, std::int16_t y, const std::uint8_t* rec);
int Jk0SpShotFunc(ShotWork* s);
int Jk4SpShotFunc(ShotWork* s);
