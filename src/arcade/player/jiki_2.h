#pragma once
// Copy 2's ship bodies: roll steering, key movement, run-in and run-out, the
// body, aura and mark sprites, their drawing and the charge-aura routines.
#include <cstdint>

#include "arcade/player/player.h"

void JikiDirect1_2_(int dir);  // player 1
void JikiDirect2_2_(PlayerRec* p, int dir);
// Key movement of player n; 1 when the position changed.
int MoveJiki_2_(int n);
bool JikiEncount_2_(int n);
void JikiNormalize_2_(int n);

// Body, aura and mark sprites of player n. Sprites made before are freed
// first (and reported), so a second call loses no object.
void DispJikiInit_2_(int n);
// Frees the sprites and the collision owner.
void DispJikiClean_2_(PlayerRec* p);
// Every copy-2 ship, once per frame.
void DispJiki_2_();

// The charge auras of planes 1..6 (ChargeFunc), called with the player index.
void Jiki0Charge_2_(int n);
void Jiki1Charge_2_(int n);
void Jiki2Charge_2_(int n);
void Jiki3Charge_2_(int n);
void Jiki4Charge_2_(int n);
void Jiki5Charge_2_(int n);
extern const ChargeFuncPtr JikiChargeTbl_2_[6];

// The animation phase back to its start (tests).
void Jiki2StateClear();
