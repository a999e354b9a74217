#pragma once
// The merge: once per drawn frame, all copies' sorted sprite lists and copy
// 3's levels go, in one fixed order, into the merged list VDCPrt_Addr that the
// renderer draws (a later entry covers an earlier one of the same drawing
// priority). Entries 0 and 1 name the header records and are not drawn.
//
// The list holds 1024 entries: a frame that would list more keeps the first
// 1024 and reports the rest as dropped, so nothing is written into the tile
// memory behind it.

// The merge of all three copies; resets the lists' counters as it reads them.
void PriorityManager_2_();
// For frames that are not drawn: the same counter resets, the list and
// Prt_Cnt left as they are.
void PriorityManager_Skip_2_();
// Copy 3's and copy 4's merges of their own records, for their own frame
// drivers: they add the entries written, headers included, to Prt_Cnt.
void PriorityManager();
void PriorityManager_4_();
