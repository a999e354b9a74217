#pragma once
// Resets of the shared enemy-bullet pool and each copy's bullet rank limits.
// The pool is emptied by FireManagerInit; the rank limits are least forms.

void FireManagerInit_2_();
void FireManagerInit();
void FireManagerInit_4_();
