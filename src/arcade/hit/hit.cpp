/*
 * Answers the collision calls without registering, testing or releasing owners; two of them are
 * traced.
 */
#include "arcade/hit/hit.h"

#include "arcade/game/frame_trace.h"

void HitManager() {}

void HitInawake_2_(std::int16_t) {}

void HitInawake(std::int16_t) {
    FrameTrace("HitInawake");
}

void HitInawake_4_(std::int16_t) {}

int JikiHitAwake(const std::uint8_t*, const std::uint8_t*, void*, std::int32_t*, std::int32_t*) {
    FrameTrace("JikiHitAwake");
    // The same result as a refused registration.
    return -1;
}
