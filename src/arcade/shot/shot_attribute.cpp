#include "arcade/game/frame_trace.h"
#include "arcade/shot/shot.h"

void ShotAttributeSet(std::int16_t) { FrameTrace("ShotAttributeSet"); }
