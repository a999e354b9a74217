#pragma once
// Sprite text and numbers of the three copies. Only the frame's steps so far.

// Once per frame, before the merge: lay the frame's text objects out into
// sprite records. There is no text yet: nothing to do.
void StringManager_2_();
void StringManager();
void StringManager_4_();
// Once per frame, after the merge: release the frame's value texts.
void StringValueInawake_2_();
void StringValueInawake();
void StringValueInawake_4_();
