#pragma once
// Charge attacks of the ships. Least forms for now: the calls are traced.
#include "arcade/player/player.h"

// Ends a copy-3 ship's charge.
void JikiChargeCancel(PlayerRec* player, int flag);
// Fires the ship's charge shot at its ChargeLevel: copy 3, copy 4, copy 2.
void UsedChargeShot(PlayerRec* player);
void UsedChargeShot_4_(PlayerRec* player);
void NewChargeShot_2_(PlayerRec* player);
