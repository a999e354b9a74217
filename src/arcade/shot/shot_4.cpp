#include "arcade/game/frame_trace.h"
#include "arcade/shot/shot_4.h"
#include "arcade/shot/shot_pool.h"

ShotWork ExShotBuf_4_[kExShots_4_];
std::uint16_t ExShotBlank_4_[kExShots_4_];
std::uint16_t ExShotBlankPtr_4_ = 0;

void ExShotInawake_4_(int index) {
    ShotPoolFree(ExShotBlank_4_, ExShotBlankPtr_4_, index);
}
void ShowShot_4_(const MainShotWork*, int) {
    FrameTrace("ShowShot_4_");
}
