#include "arcade/player/rank.h"

#include "arcade/game/frame_trace.h"

void RankCalc_2_() {
    FrameTrace("RankCalc_2_");
}
