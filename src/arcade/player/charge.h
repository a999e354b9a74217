#pragma once
// Bombs, charge and melee attacks of the ships. Least forms for now: each
// step is traced and changes nothing.
#include "arcade/player/player.h"

// Ends a copy-3 ship's charge.
void JikiChargeCancel(PlayerRec* player, int flag);

// The player manager's steps while the game is not paused, in this order:
// the end of an action script acknowledged, the fire key's charge, the
// bomb, the rapid fire (copy 4: the melee attack).
void JikiSeqEnd(PlayerRec* p);
void JikiChargeKey(PlayerRec* p);
void JikiBomb(PlayerRec* p);
void JikiRapidShot(PlayerRec* p, int bits);
void JikiChargeKey_2_(PlayerRec* p);
void JikiBomb_2_(PlayerRec* p);
void JikiRapidShot_2_(PlayerRec* p, int bits);
void JikiSeqEnd_4_(PlayerRec* p);
void JikiChargeKey_4_(PlayerRec* p);
void JikiBomb_4_(PlayerRec* p);
// 1 when a melee attack started, else 0.
int UsedTame_4_(PlayerRec* p);
// Fires the ship's charge shot at its ChargeLevel: copy 3, copy 4, copy 2.
void UsedChargeShot(PlayerRec* player);
void UsedChargeShot_4_(PlayerRec* player);
void NewChargeShot_2_(PlayerRec* player);
