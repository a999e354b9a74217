#pragma once
// Bombs, charge and melee attacks of the ships of the three copies. A bomb
// is paid, booked and counted, and an attack hides or guards the ship, only
// once its actor runs: nothing else would end it.
#include <cstdint>

#include "arcade/player/player.h"

struct ActvTask;

// Starts a copy-3 ship's action script (bomb, charge attack) as an actor of
// the kind at the ship's integer position, mirrored with the ship and marked
// as the player's; its local registers 0..3 hold PlayerNo, LifeNo, Ship and
// ShipAnti (a charge attack adds ChargeLevel in register 4). The actor, or
// null when none could start.
ActvTask* PlayerActionAwake(PlayerRec* p, int kind, const std::uint8_t* script);
// Puts a started actor at (x, y): its position and its main script's
// (null passes through).
ActvTask* PlaceActorAt(ActvTask* a, std::int16_t x, std::int16_t y);
// Puts a started action actor at the ship's integer position and marks it
// as the player's (null passes through).
ActvTask* PlayerActionPlace(PlayerRec* p, ActvTask* a);

// The player whose copy-2 bomb ran last.
extern std::int16_t BombPlayerNo_2_;

// Copy 3's steps of the player manager while the game is not paused, in
// this order: the end of an action script acknowledged, the fire key's
// charge, the bomb, the rapid fire, the burning charge shot.
void JikiSeqEnd(PlayerRec* p);
void JikiChargeKey(PlayerRec* p);
void JikiBomb(PlayerRec* p);
void JikiRapidFire(PlayerRec* p);
void JikiChargeBurn(PlayerRec* p);
// Fire held in the normal status: the gather toward a charge.
void JikiCharging(PlayerRec* p);
// Released status: fires the charge shot once the ship may.
void JikiChargeRelease(PlayerRec* p);
// Turns held `bits` into a press every other frame.
void JikiRapidShot(PlayerRec* p, int bits);
// Ends a burning charge shot (forced: also a ship that may not end it by
// itself, with player 1's start level).
void JikiChargeCancel(PlayerRec* player, int forced);
// Marks the charge cancelled and moves a burning shot to its end.
void SetChargeCancel(PlayerRec* p);

// Copy 2's steps: the fire key's charge and release, the bomb, rapid fire.
void JikiChargeKey_2_(PlayerRec* p);
void JikiBomb_2_(PlayerRec* p);
void JikiRapidShot_2_(PlayerRec* p, int bits);

// Copy 4's steps: the script end and the melee counters, the bomb, the
// melee, the fire key's charge and release.
void JikiSeqEnd_4_(PlayerRec* p);
void JikiBomb_4_(PlayerRec* p);
void JikiTame_4_(PlayerRec* p);
void JikiChargeKey_4_(PlayerRec* p);
// 1 when a melee attack started, else 0 (and nothing changed).
int UsedTame_4_(PlayerRec* p);
// Starts a copy-4 action script as a bound actor at the ship of player n,
// registers 0 and 1 PlayerNo and LifeNo; the actor or null.
ActvTask* SeqAwakeSet_4_(int n, const std::uint8_t* script);
// The ship flags of a running charge attack and of a running bomb.
void SpecialTimeStatusChange_4_(PlayerRec* p);
void BomTimeStatusChange_4_(PlayerRec* p);

// Fires the ship's charge attack at its ChargeLevel (NewSpecialShot calls
// them; copy 2's is with its shots).
void UsedChargeShot(PlayerRec* player);
void UsedChargeShot_4_(PlayerRec* player);

// The charge steps' own state back to its start (tests).
void ChargeStateClear();
