#pragma once
// The one-time passes that turn the tables the engine reads as plain integers
// into the machine's byte order, in place, right after each copy's images are
// deciphered. Scripts and most directories stay big-endian.
//
// A pass runs once per image: a second call on the same image is refused and
// reported (it would swap the tables back). Every count and record the pass
// meets is checked against the end of its image first; on a fault the pass
// reports it and stops, leaving what it has not reached untouched.

void ByteOrder_2_();  // animation parts and maps of copy 2; settings word 1 = 2
void JikiOrder_2_();  // copy 2's ship records and constant table
void ByteOrder();     // copy 3 (after DataOrder); settings word 1 = 2
void JikiOrder();     // copy 3's ship records, constants and system graphics
void ByteOrder_4_();  // everything of copy 4

// Forget which images the passes have run on (tests).
void ByteOrderReset();
