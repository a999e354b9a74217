#pragma once
// Resets of the collision layer and the copies' own hit tables.
// HitManagerInit empties the shared pools and lists and loads the bullet and
// item boxes from copy 3's system graphics; copy 4's loads its own boxes.
// Each also takes its copy's small ship explosion from the system graphics.

void HitManagerInit_2_();
void HitManagerInit();
void HitManagerInit_4_();
