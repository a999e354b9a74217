#pragma once
// Background layers of copies 3 and 4. Only the frame's steps so far.

// Once per frame, after the merge: advance the layers of the copy whose map
// is played. There are no layers yet: nothing to do.
void BgManager();
void BgManager_4_();
// Once per frame, after the records are reset: swap the tile pages.
void BgFlip();
void BgFlip_4_();
