#pragma once
// The multiplayer state the arcade engine reads and ends.
#include <atomic>
#include <cstdint>

extern std::int32_t multiMode;    // 1 in a multiplayer stage
extern std::int32_t multiAction;  // cleared by the engine when the stage time runs out
extern std::int32_t multiAlive;
// The multiplayer session's state as the Java side last reported it; 10
// and above end the game.
// Stored by the Java side's thread, read by the in-play watch each frame.
extern std::atomic<std::int32_t> multiStateNew;
// The own emote waiting for the next Active or Alive message; 0 none.
extern std::int32_t multiIcon;

// The room's stage draw: the protocol version (3 at room start, lowered to
// the lowest a peer announces), the shared seeds of versions 1 and 3 and of
// version 2 (INT32_MAX at room start), and the stage drawn (-1 none yet).
extern std::int32_t multiVersion;
extern std::int32_t multiSeed1;
extern std::int32_t multiSeed2;
extern std::int32_t multiStage;
