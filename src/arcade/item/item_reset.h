#pragma once
// The shared item pool's reset and the items' colour cycle. Least forms:
// there are no items yet.

// Resets the shared item pool and its counters.
void ItemManagerInit();
// Starts the item colour cycle.
void SetItemColorCicle();
