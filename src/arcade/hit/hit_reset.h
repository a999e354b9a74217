#pragma once
// Resets of the collision layer and the copies' hit tables. Least forms:
// nothing is tested yet.

void HitManagerInit_2_();
void HitManagerInit();
void HitManagerInit_4_();
