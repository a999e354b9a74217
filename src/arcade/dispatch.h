#pragma once
// Calls of the engine that pick the copy's routine: by MapVer, by each
// player's Copy, or over all three copies.
#include <cstdint>

struct ItemWork;
struct PlayerRec;

// True while copy 3's stage-6 warp applies: it has not ended, copy 3's stage
// runs and the current map's number modulo 8 is 6.
bool GetStg6Warp();

// Stage set-up and next map: every player's retry timer idles; each player in
// the game is started again by its copy (`flag` as the copies' start flag)
// and loses 50 frames of invincibility.
void SetPlayerInit(int flag);
// A charge shot is released: every ship under control has its charge display
// reset, and those whose shot switches say so fire a charge shot of player
// 1's level with it.
void NewSpecialShot();
// Marks every live enemy bullet for removal.
void ClearFire();
// Takes every enemy actor of the three copies down to no health.
void ClearEnemy();
// Ends every enemy actor of the three copies through its death, except those
// with an actor data record whose first hit parameter spares them.
void DismissEnemy();

// NewItemChange's result when the dropped item was taken back and nothing
// replaces it.
inline ItemWork* const kItemChangeNothing = reinterpret_cast<ItemWork*>(std::intptr_t{-1});
// The stage's item exchange, asked by the item spawners: for a power item
// (type 1) or a bomb (type 2) the stage may name a replacement. Null keeps the
// item in `slot`; otherwise the slot is given back and the result is the
// replacement spawned by `copy` at (x, y), or kItemChangeNothing.
ItemWork* NewItemChange(int type, int slot, int copy, int x, int y, std::int16_t* xptr, std::int16_t* yptr);
// A ship is shot down: its copy's explosion, then the ship is down under
// control. Nothing for a ship that does not fly or is down already. Every
// call is traced under the player's number ("PlayerDead(0)" .. "PlayerDead(3)")
// and logged with the index, whether or not the ship was flying.
void PlayerDead(PlayerRec* player);
