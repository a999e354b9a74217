#include "arcade/player/player.h"

PlayerRec Player[kPlayers];
PlayerRec* Player1 = &Player[0];
