#include "arcade/player/stage_sched_4.h"

#include "arcade/game/frame_trace.h"

void StageSchedAwake_4_() {
    FrameTrace("StageSchedAwake_4_");
}
