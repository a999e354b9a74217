/*
 * Three lookups that return a null player whatever number is passed.
 */
#include "arcade/player/player.h"

PlayerRec* LongLifePlayer_2_(int) { return nullptr; }
PlayerRec* LongLifePlayer(int) { return nullptr; }
PlayerRec* LongLifePlayer_4_(int) { return nullptr; }
