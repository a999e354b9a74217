#pragma once
// Copy 3's option pods. So far the display flags the status changes set; the
// pod manager comes with the pods themselves.
#include "arcade/player/player.h"

// Every pod of the ship shown (both pairs do the same).
void OpSetAllDispFlag(PlayerRec* p);
void OpObjAllDisp(PlayerRec* p);
// Every pod hidden.
void OpClrAllDispFlag(PlayerRec* p);
void OpObjAllUndisp(PlayerRec* p);
