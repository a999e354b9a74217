#pragma once
// Resets of each copy's effect-sprite pool (copies 2 and 4 also point at
// their picture tables; their SubAnmEnd twins are in subanm_copies.h).

void SubAnmInit_2_();
// Every effect free, the stack in order, the band counters 0; points at the
// effect picture table.
void SubAnmInit();
void SubAnmInit_4_();
// As SubAnmInit, and stops the running debris tasks.
void SubAnmEnd();
