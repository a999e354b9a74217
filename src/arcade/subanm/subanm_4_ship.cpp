// Copy 4's effects of the ships: ship 3's special smoke, the near-miss mark,
// the ship explosion picture, the damage picture, and the stage smoke and
// small ring the ship's end shares with the stages.
#include "app/core/random.h"
#include "arcade/game/frame_trace.h"
#include "arcade/math.h"
#include "arcade/subanm/subanm_copy.h"
#include "arcade/subanm/subanm_pool.h"
#include "arcade/subanm/subanm_spawn.h"

namespace {

// No smoke is started at this one pause level.
constexpr std::uint16_t kNoSmokePause = 35;

}  // namespace

SubAnmWork* Jiki3SpSmk_4_(std::int16_t x, std::int16_t y, int angle, std::int32_t speed, int side) {
    if (NowPause == kNoSmokePause) return nullptr;
    SubAnmWork* e = subanm::Mark(subanm::kCopy4, 306, 14, 2, x, y);
    if (!e) return nullptr;
    e->angle = std::uint16_t(angle & 0xFF);
    e->speed = std::int16_t(speed >> 12);
    e->vx = DMul(Sin(e->angle), speed);
    e->vy = DMul(Cos(e->angle), speed);
    if (side & 1) e->display = std::uint8_t(e->display | kSubAnmFlipY);
    return e;
}

SubAnmWork* NewNearlyHitMark_4_(std::int16_t x, std::int16_t y) {
    return subanm::Mark(subanm::kCopy4, 400, kNearlyHitFrames_4_, 2, x, y);
}

SubAnmWork* NewJikiExpl_4_(std::int16_t x, std::int16_t y, int n) {
    SubAnmWork* e = subanm::Mark(subanm::kCopy4, kJikiExplPicture_4_, kJikiExplFrames_4_, n > 0 ? n : 1, x, y);
    if (e) e->display = std::uint8_t(e->display | (Random(4) << 6));
    return e;
}

SubAnmWork* NewDamage_4_(PlayerRec* ship) {
    FrameTrace("NewDamage_4_");
    return subanm::Damage(subanm::kCopy4, ship);
}

SubAnmWork* NewStg0Smk_4_(std::int16_t x, std::int16_t y, int angle, int speed) {
    return subanm::Smoke(subanm::kCopy4, kStg0SmkPicture_4_, x, y, angle, speed);
}

void NewSmallRing_4_(std::int16_t x, std::int16_t y) {
    FrameTrace("NewSmallRing_4_");
    subanm::SmallRing(subanm::kCopy4, kSmallRingPicture_4_, x, y);
}
