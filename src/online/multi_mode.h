#pragma once
// The multiplayer state the arcade engine reads and ends.
#include <cstdint>

extern std::int32_t multiMode;    // 1 in a multiplayer stage
extern std::int32_t multiAction;  // cleared by the engine when the stage time runs out
extern std::int32_t multiAlive;
// The multiplayer session's state as the Java side last reported it; 10
// and above end the game.
extern std::int32_t multiStateNew;
