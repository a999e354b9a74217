#pragma once
// Resets of the script engine. Least forms: there are no group counters yet.

// Clear the copy's 16 enemy group counters.
void SeqInit_2_();
void SeqInit();
void SeqInit_4_();
