#pragma once
// Charge attacks of the ships. Least form for now: the call is traced.
#include "arcade/player/player.h"

// Ends a copy-3 ship's charge.
void JikiChargeCancel(PlayerRec* player, int flag);
