#pragma once
// Resets of the shared enemy-bullet pool and each copy's bullet rank limits.
// Copy 3's empties the pool (the stack back to 0..383), clears the quota
// counters and its animation counters; every copy sets its allowed angle to 24
// and its allowed squared distances to 2250.

void FireManagerInit_2_();
void FireManagerInit();
void FireManagerInit_4_();
