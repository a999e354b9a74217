#include "arcade/player/player.h"

PlayerRec Player[kPlayers];
