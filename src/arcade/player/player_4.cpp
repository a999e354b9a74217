/*
 * Finds a record's index by comparing its address with the four Player entries, then cleans by
 * index.
 */
#include "arcade/player/player_4.h"

#include "arcade/game/frame_trace.h"
#include "arcade/player/jiki_4.h"

void DispJikiClean_4_(PlayerRec* player) {
    FrameTrace("DispJikiClean_4_");
    for (int n = 0; n < kPlayers; ++n)
        if (player == &Player[n]) DispJikiClean_4_(n);
}
