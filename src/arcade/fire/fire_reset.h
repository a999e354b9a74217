#pragma once
// Resets of the shared enemy-bullet pool and each copy's bullet rank limits.
// Least forms: there are no bullets yet.

void FireManagerInit_2_();
void FireManagerInit();
void FireManagerInit_4_();
