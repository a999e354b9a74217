#pragma once
// Background layers of copy 2. Only the frame's step so far.

// Once per frame, before the merge (copy 2 has no page swap). There are no
// layers yet: nothing to do.
void BgManager_2_();
