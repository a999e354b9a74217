#pragma once
// Resets of each copy's effect-sprite pool. Least forms: there are no pools yet.

void SubAnmInit_2_();
void SubAnmInit();
void SubAnmInit_4_();
