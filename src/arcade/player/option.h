#pragma once
// Copy 3's option pods: up to four small craft of ships 1..5 that hold a
// formation around the ship (ships 1..3) or trail it along its path (ships 4
// and 5), show and hide with the charge gauge, and play the gather and
// spread animations through which a charge advances.
#include "arcade/player/player.h"

// At game start: the four pod sprites none, their slots cleared.
void OptionStartupInit(PlayerRec* p);
// The pods' state for a new life (keep: the live shot counts stay), the pod
// data of the ship and the number of pods into the sub-power value (0 for
// ship 6, a player not in the game or missing pod data).
void SetOptionWork(PlayerRec* p, int keep);
// The pod sprites of player n, placed in formation and shown.
void DispOpInit(int n);
// The pods' volley (built with the shots).
void NewOptionShot(PlayerRec* p);

// The pods' animation counters back to their first frame (the top of the
// gather or disappear animation when one runs).
void OpAnmCntClr(PlayerRec* p);
// Only outside the charge statuses: the display status and its previous
// value set; SetOptDispStatus keeps the old one as previous, shows the pods
// for 1, hides them for 0x1002 and restarts the animation.
void ClrOptDispStatus(PlayerRec* p, std::uint16_t status, std::uint16_t prev);
void SetOptDispStatus(PlayerRec* p, std::uint16_t status);

// Every pod of the ship shown (both pairs do the same).
void OpSetAllDispFlag(PlayerRec* p);
void OpObjAllDisp(PlayerRec* p);
// Every pod hidden.
void OpClrAllDispFlag(PlayerRec* p);
void OpObjAllUndisp(PlayerRec* p);

// The pods of every copy-3 ship, once per frame after the player managers.
void OptionManager();

// The animation counters back to their start (tests).
void OptionStateClear();
