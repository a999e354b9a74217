#include "arcade/player/player_4.h"

#include "arcade/game/frame_trace.h"

void DispJikiClean_4_(PlayerRec*) {
    FrameTrace("DispJikiClean_4_");
}
