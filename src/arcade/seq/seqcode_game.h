#pragma once
// What the game instructions of copy 3 keep of their own.
#include <cstdint>

// The sprite priority of objects drawn under the bomb (BombPrtChangeCode
// sets it, BombPrtSetCode gives it to the actor's sprite).
extern std::int16_t UnderBombAnmPrt;
