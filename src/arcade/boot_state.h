#pragma once
// Engine-wide values that each copy's boot sets; read by the parameter tables,
// the key managers, copy 4's bookkeeping and the colour layer.
#include <cstdint>

// Selects one of copy 2's two parameter sets: 2 while copy 2 boots, 1 after.
extern std::int32_t National;
// Copy 4's frame counter of its own frame drivers; 0 at boot.
extern std::int32_t LifeTimer_4_;
// Copy 4's day-counted-once flag; 0 at boot.
extern std::uint16_t IncDayCounter_4_;
// The copy whose stage is played (2, 3 or 4); set from byte 2 of the stage
// record when the engine starts.
extern std::int32_t MapVer;
