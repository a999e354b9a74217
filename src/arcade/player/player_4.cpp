#include "arcade/player/player_4.h"

#include "arcade/game/frame_trace.h"

void PlayerStartInit_4_(int, int, int, int, int) {
    FrameTrace("PlayerStartInit_4_");
}

void DispJikiClean_4_(PlayerRec*) {
    FrameTrace("DispJikiClean_4_");
}
