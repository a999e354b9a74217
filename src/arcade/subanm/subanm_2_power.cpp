#include "arcade/game/frame_trace.h"
#include "arcade/subanm/subanm_copies.h"

SubAnmWork* NewPower_2_(int, std::int16_t, std::int16_t) {
    FrameTrace("NewPower_2_");
    return nullptr;
}
