#pragma once
// Copy 4's own collision tables, which the running frame does not use (the
// shared layer of hit.h serves copy 4 in play): its owner records and area
// nodes over the free stacks HitPointaBlank_4_ and HitBlank_4_ and the six
// lists HitListTop_4_ (hit.h), which HitManagerInit_4_ resets; the clears and
// frees of owners, the box tests, an enemy bullet's reaction, an enemy's
// reaction to a main shot and the bomb valuation.
//
// The owners' data types of copy 4 are the shared layer's types: 0x300 a
// shield (kHitTypeShield), 0x400 an attacker (kHitTypeAttacker) with the
// sub-types 0x700 and 0x800 (sub-kinds 7 and 8), 0x600 a ship
// (kHitTypeShip).
#include <cstdint>

#include "arcade/hit/hit.h"

struct FireWork;
struct MainShotWork;

extern HitPointa HitPointaBuf_4_[kHitOwners];
extern HitArea HitBuf_4_[kHitAreas];

// Unlink the owner from the player (or enemy) list of each chain it has and
// return the chain's area nodes to the node stack; the chains are emptied.
void HitPlayerBufClear_4_(HitPointa* owner);
void HitEnemyBufClear_4_(HitPointa* owner);
// The enemy clear, then the owner freed (the last active owner takes its
// place in the stack). An owner that is not active is reported and nothing
// changes.
void HitEnemyInawake_4_(std::int16_t owner);

// 1 when the two boxes overlap; the slow test also stores the intersection
// in HitRegion.
int HitCheckQuick_4_(const HitBoxPair* pair);
int HitCheckSlow_4_(const HitBoxPair* pair);

// An enemy bullet touched by `other`: erased, turned into a rose or a candy,
// only marked, or (a ship in its bomb or invincibility) left in play.
void HitFire_4_(FireWork* bullet, const HitPointa* other);
// An enemy touched by a main shot: the shot's first hit starts a spark
// (NewHitMark_4_) and, when it started, sound 547.
void HitActM_S_Quick_4_(HitPointa* victim, MainShotWork* shot);
// The number of copy 4's enemy bullets (each marked and erased) and enemy
// attack owners the 8-byte area entry catches at (x, y); 0 without an entry.
int GetNiceBombValuation_4_(const std::uint8_t* area, int x, int y);
