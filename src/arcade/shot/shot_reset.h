#pragma once
// Resets of the players' shot pools.

void ShotManagerInit_2_();
// Copy 3's tables and both pools of copy 3, and players 1 and 2's counters.
void ShotManagerInit();
void ShotManagerInit_4_();
