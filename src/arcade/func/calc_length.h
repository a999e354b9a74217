#pragma once
// The player query of the script functions and the aiming instructions:
// picks a player for the copy's current actor by a selector and measures the
// vector from the actor's position to that player's integer position.
//
// Selectors (the low 16 bits, signed): 0 player 1 first, then player 2; 1
// player 2 first, then player 1; 6 and 7 the nearer of the two on the field
// (player 1 on a tie); 8 the actor's target player; anything else the player
// the copy's LongLifePlayer names. Where no player can be chosen the vector
// goes to the fixed point (112, 80) and the answer is null. A player counts
// as on the field while bit 3 of its PlayFlags is set.
//
// dx and dy are 16-bit differences; length is dx * dx + dy * dy in 32 bits
// (no root). Copy 4 gives length 0 for the fixed point. The queries do not
// change the actor's target player; their callers decide that.
#include <cstdint>

struct PlayerRec;

struct PlayerVector {
    std::int32_t length = 0;
    std::int32_t dx = 0, dy = 0;
};

PlayerRec* CalcLength(int selector, PlayerVector& v);
// Copy 2's selectors: 0 the nearer of players 1 and 2 on the field (player 1
// on a tie), 1 the farther (player 2 on a tie), either of them alone when
// only one is on the field; 2 the player LongLifePlayer_2_ names; 3 as copy
// 3's 8; 4 player 1 first, 5 player 2 first, else as 2; anything else is
// reported ("Illegal Get Mode") and taken as 2. Length 0 for the fixed point.
PlayerRec* CalcLength_2_(int selector, PlayerVector& v);
PlayerRec* CalcLength_4_(int selector, PlayerVector& v);
// Copy 4: measures to the given player; to the fixed point (length 0) when
// the player is null, or when the selector is 0, 1, 6 or 7 and the player is
// off the field.
PlayerRec* CalcPLength_4_(PlayerRec* player, int selector, PlayerVector& v);
