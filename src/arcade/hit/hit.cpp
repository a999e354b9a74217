#include "arcade/hit/hit.h"

#include "arcade/game/frame_trace.h"

void HitManager() {}

void HitInawake(int) {
    FrameTrace("HitInawake");
}

int JikiHitAwake(const std::uint8_t*, const std::uint8_t*, void*, std::int32_t*, std::int32_t*) {
    FrameTrace("JikiHitAwake");
    return -1;
}
