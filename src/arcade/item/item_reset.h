#pragma once
// The shared item pool's reset and the items' colour cycle.

// Drops every item at once (the stack back to 0..255 in order), builds the
// records the stage's item exchange drops, clears the frame counter and the
// column counters, and starts PowerItemNum at 999 for a stage whose item
// byte says power items are never dropped, else at 0.
void ItemManagerInit();
// Starts the item colour cycle of copy 3: palette 1, colour 14, a step every
// 8 frames through the list of system-graphics entry 77.
void SetItemColorCicle();
// The pool, its counters, PowerItemNum and the spawn logs at their start
// (tests).
void ItemStateClear();
