#include "arcade/game/frame_trace.h"
#include "arcade/shot/shot.h"

void ShotAttributeSet(std::int16_t) { FrameTrace("ShotAttributeSet"); }
void ShotAttributeSet_4_(std::int16_t, int) { FrameTrace("ShotAttributeSet_4_"); }
