/*
 * Each creator here only writes its own name to the frame trace and returns null, so no shot
 * record is taken, and SubShotCountDec_4_ likewise leaves the player's live count as it was.
 */
#include "arcade/shot/shot_4_seq.h"

#include "arcade/game/frame_trace.h"

ShotWork* NewJk2SpShot_4_(int, const std::uint8_t*, std::int16_t, std::int16_t, int) {
    FrameTrace("NewJk2SpShot_4_");
    return nullptr;
}
ShotWork* NewJiki0SpShot2_4_(const std::uint8_t*, int, int, int, std::int16_t, std::int16_t) {
    FrameTrace("NewJiki0SpShot2_4_");
    return nullptr;
}
ShotWork* NewJiki3SpShot_4_(const std::uint8_t*, int, std::int16_t, std::int16_t) {
    FrameTrace("NewJiki3SpShot_4_");
    return nullptr;
}
ShotWork* NewSeqShot_4_(int, const std::uint8_t*, std::int16_t, std::int16_t) {
    FrameTrace("NewSeqShot_4_");
    return nullptr;
}
void SubShotCountDec_4_(int) { FrameTrace("SubShotCountDec_4_"); }
