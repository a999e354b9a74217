#pragma once
// The player managers of the three copies: the ship builders, placing a ship
// at its start and after a loss or a continue, and the per-frame step that
// carries each player of the copy through the run-in, play, the loss of a
// ship, the continue wait and the end of the game. Ship select belongs to
// the copies' own game flows and is not run here.
#include <cstdint>

#include "arcade/player/player.h"
#include "arcade/player/player_manager.h"

// Game start: the four records cleared for the copy.
void PlayerStartupInit_2_();
void PlayerStartupInit();
void PlayerStartupInit_4_();

// Ship builders (ship 1..6); 0. A ship outside 1..6, or a ship list missing
// from the image, keeps the record the player had (reported; copy 4
// silently for the number).
int PlayerStartSet_2_(int n, int ship);
int PlayerStartSet(int n, int ship);
int PlayerStartSet_4_(int n, int ship);
// The same for the ship the player already has (after a continue).
void PlayerReturnSet_2_(int n);
void PlayerReturnSet(int n);
void PlayerReturnSet_4_(int n);

// Start point, run-in record and history of player n (all copies).
void SetPlayerInitPos(PlayerRec* p, int n);

// Place player n, when in the game, at its start (copies 2 and 4 with
// `given`: at (x, y), playing); with `full` also its sprites and collision
// owner.
void PlayerStartInit(int n, int full);
void PlayerStartInit_2_(int n, int given, int x, int y, int full);
void PlayerStartInit_4_(int n, int given, int x, int y, int full);
// Place player n again after a loss or a continue.
void PlayerReturnInit(int n);
void PlayerReturnInit_2_(int n);
void PlayerReturnInit_4_(int n);

// The collision owner of player n unless it has one (copies 2 and 3: only
// player 1 in multiplayer play).
void PlayerHitSet_2_(int n);
void PlayerHitSet(int n);
void PlayerHitSet_4_(int n);

// Shots of players 1 and 2 allowed again / stopped (JikiFlags 0x07).
void ShotEnable_2_();
void ShotEnable();
void ShotEnable_4_();
// With `cancel`: copy 2 ends the first running charge, copy 4 puts player 1
// back to normal status.
void ShotDisable_2_(int cancel);
void ShotDisable_4_(int cancel);

// Copy 4: player n's power and sub power from an attack level.
void PlayerAttackSet_4_(int n, int power);

// The continue prompt's cursor and count of the copies' own flows.
extern std::int16_t YesNoCount;
extern std::int16_t YesNoPosi;
// The invincible-player switch; 0 in play. Copy 2 loses no ship while set.
extern std::int16_t NoHit;
// The sound of each ship's return after a continue: copy 3's, and copy 4's
// (negative: silent).
extern const std::int16_t SelEffTbl[6];
extern std::int16_t PlSelectEffectNo_4_[6];

// The globals above back to their start values (tests).
void PlayerManagerClear();
