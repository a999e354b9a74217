#include "arcade/hit/hit.h"

#include "arcade/game/frame_trace.h"

void HitManager() {}

void HitInawake(int) {
    FrameTrace("HitInawake");
}
