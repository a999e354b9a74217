#pragma once
// Resets of the script engine.

// Clear the copy's 16 enemy group counters (stage start).
void SeqInit_2_();
void SeqInit();
void SeqInit_4_();
