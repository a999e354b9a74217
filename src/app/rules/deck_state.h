#pragma once
// The hangar's selected deck job, set by the planes tab and the hangar popups
// before a job screen opens.

inline int g_nDeckType = 0;  // 1 development, 2 upgrade, 3 dismantle
inline int g_nSelSlot = 0;   // 0..2
