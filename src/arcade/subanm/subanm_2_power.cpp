#include "arcade/game/frame_trace.h"
#include "arcade/subanm/subanm_copies.h"
#include "arcade/subanm/subanm_copy.h"

// The power mark floats like a bonus number: up the field on a power-up
// (mode 0), down on a power loss (mode 1). Copy 2 shares copy 3's layout of
// these picture entries, as it does the small ring's.
SubAnmWork* NewPower_2_(int mode, std::int16_t x, std::int16_t y) {
    FrameTrace("NewPower_2_");
    if (mode != 0 && mode != 1) return nullptr;
    SubAnmWork* e = subanm::TakeGeneral(subanm::kCopy2, x);
    if (!e) return nullptr;
    subanm::Start(subanm::kCopy2, e, mode == 0 ? kPowerPicture_2_ : kPowerPicture_2_ + 1, 2, 6, x, y);
    e->vy = mode == 0 ? 0x10000 : -0x10000;
    e->loop = kSubAnmLoopRepeat;
    e->life = 36;
    e->priority = 80;
    return e;
}
