#pragma once
// Resets of the script engine.

// Clear the copy's 16 enemy group counters (stage start).
void SeqInit_2_();
void SeqInit();
void SeqInit_4_();

// Every global of the script engine back to its start (tests): the shared
// work, sync pointers, groups, counters and search lists, and every
// instruction table entry back to the do-nothing handler.
void SeqStateClear();
