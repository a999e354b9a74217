#pragma once
// What the stage adds to the arcade's own flow, run after every engine frame
// of copy 2's game step: the boss fast-forward's countdown, a map's time
// limit, the stage's timed enemy patterns and its treasure chests.
#include <cstdint>

#include "save/step_data.h"

// The arcade address of the script a kind-0 pattern starts (copy 4's), and
// the start position of an entry whose v or h is 0.
inline constexpr std::uint32_t kPatternScript_4_ = 0x0D26E4;
inline constexpr std::int16_t kPatternStartX = 105;
inline constexpr std::int16_t kPatternStartY = 188;
// The skip word of a map that runs against its time limit.
inline constexpr std::uint16_t kMapTimed = 3;

// The stage's own rules, once per engine frame after GameTimer has advanced.
void ConfirmFrame();
// Starts the entry's enemy pattern (kind 0; other kinds start nothing).
void PatternEnemy(const StepPattern& entry);
// Drops the chests due at this GameTimer that the player has not taken in an
// earlier play; each due chest is then cleared from the stage record.
void PatternChest();
// The time limit in seconds of map number `map` for the copy MapVer names;
// -1 for a copy without limits.
int MapTimeLimit(int mapVer, int map);
