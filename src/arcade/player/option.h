#pragma once
// Copy 3's option pods. So far the display flags the status changes set; the
// pod manager comes with the pods themselves.
#include "arcade/player/player.h"

// At game start: the four pod sprites none, their slots cleared.
void OptionStartupInit(PlayerRec* p);
// The pods' state for a new life (keep: the live shot counts stay). Least
// form for now: traced.
void SetOptionWork(PlayerRec* p, int keep);
// The pod sprites of player n. Least form for now: traced.
void DispOpInit(int n);
// The pods' volley (built with the shots).
void NewOptionShot(PlayerRec* p);

// The pods' animation counters back to their first frame.
void OpAnmCntClr(PlayerRec* p);

// Every pod of the ship shown (both pairs do the same).
void OpSetAllDispFlag(PlayerRec* p);
void OpObjAllDisp(PlayerRec* p);
// Every pod hidden.
void OpClrAllDispFlag(PlayerRec* p);
void OpObjAllUndisp(PlayerRec* p);
