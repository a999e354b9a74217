#pragma once
// The items, shared by the three copies. Only the frame's step so far.

// Once per frame, after copy 3's effect sprites. There are no items yet.
void ItemManager();
