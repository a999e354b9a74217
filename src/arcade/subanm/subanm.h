#pragma once
// The effect sprites of each copy (sparks, debris, explosions). Only the
// frame's steps so far.

// Once per frame each. There are no effects yet: nothing to do.
void SubAnmManager_2_();
void SubAnmManager();
void SubAnmManager_4_();
