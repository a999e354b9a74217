#pragma once
// Resets of each copy's effect-sprite pool. Copies 2 and 4: least forms.

void SubAnmInit_2_();
// Every effect free, the stack in order, the band counters 0; points at the
// effect picture table.
void SubAnmInit();
void SubAnmInit_4_();
// As SubAnmInit, and stops the running debris tasks.
void SubAnmEnd();
