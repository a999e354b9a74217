#pragma once
// The hangar's selected deck job, set by the planes tab and the hangar popups
// before a job screen opens.

inline int g_nDeckType = 0;  // 1 development, 2 upgrade, 3 dismantle
inline int g_nSelSlot = 0;   // 0..2
inline int g_nSelPlane = -1;    // owned-list position of the plane the job works on, -1 none
inline int g_nOperatorNo = -1;  // the operator chosen to assist the job, -1 none
