#pragma once
// Bombs, charge and melee attacks of the ships. Built: copy 3's script-end
// acknowledgement and bomb, copy 4's and copy 2's bombs (a bomb is paid, booked and counted only once its
// actor runs). The other steps are least forms for now: traced, changing
// nothing.
#include <cstdint>

#include "arcade/player/player.h"

struct ActvTask;

// Starts a copy-3 ship's action script (bomb, charge attack) as an actor of
// the kind at the ship's integer position, mirrored with the ship and marked
// as the player's. The actor, or null when none could start.
ActvTask* PlayerActionAwake(PlayerRec* p, int kind, const std::uint8_t* script);
// Puts a started action actor at the ship and marks it as the player's
// (null passes through).
ActvTask* PlayerActionPlace(PlayerRec* p, ActvTask* a);

// The player whose copy-2 bomb ran last.
extern std::int16_t BombPlayerNo_2_;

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
// Copy 2's charge attack (with its shots, shot_2.cpp): the started actor, or
// null when none could start.
ActvTask* NewChargeShot_2_(PlayerRec* player);
