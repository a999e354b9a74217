#include "arcade/player/rank.h"

#include "arcade/game/frame_trace.h"

void RankCalc_2_() {
    FrameTrace("RankCalc_2_");
}
void RankCalc() {
    FrameTrace("RankCalc");
}
void RankCalc_4_() {
    FrameTrace("RankCalc_4_");
}
