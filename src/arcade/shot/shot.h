#pragma once
// The players' shots, shared by the three copies. Only the frame's step so far.

// Once per frame, after the items. There are no shots yet: nothing to do.
void ShotManager();
