#pragma once
// Resets of the players' shot pools. Least forms: there are no pools yet.

void ShotManagerInit_2_();
void ShotManagerInit();
void ShotManagerInit_4_();
