#pragma once
// The test runs' ways into play once the title runs, shared by the host's
// options and the in-process stage runs: the stage record set up, then
// scene 2 through the loading scene, as the ready screen's start does, but
// without spending a wing.

// A zeroed stage record of the copy (2, 3 or 4).
void routeIntoPlay(int copy);

// Marks an owned plane of the code (10 x (copy - 2) + ship - 1) as the one
// in use, adding one when none is owned, since the stage start takes player
// 1's plane from there. False for a code no plane has.
bool usePlaneOfCode(int code);

// Stage definition number as the record; with a plane code of 0 or more that
// plane is marked as the one in use first. False, with nothing changed, for a
// code no plane has.
bool routeIntoStage(int stage, int planeCode);
