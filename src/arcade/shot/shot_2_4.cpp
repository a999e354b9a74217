/*
 * Holds two shot pools and frees a record by passing its index, index list and count to
 * ShotPoolFree; ShowShot_4_ draws nothing and only leaves a frame trace.
 */
#include "arcade/game/frame_trace.h"
#include "arcade/shot/shot_2.h"
#include "arcade/shot/shot_4.h"
#include "arcade/shot/shot_pool.h"

ShotWork ShotBuf_2_[kShots_2_];
std::uint16_t ShotBlank_2_[kShots_2_];
std::uint16_t ShotBlankPtr_2_ = 0;
ShotWork ExShotBuf_4_[kExShots_4_];
std::uint16_t ExShotBlank_4_[kExShots_4_];
std::uint16_t ExShotBlankPtr_4_ = 0;

void ShotInawake_2_(int index) {
    ShotPoolFree(ShotBlank_2_, ShotBlankPtr_2_, index);
}
void ExShotInawake_4_(int index) {
    ShotPoolFree(ExShotBlank_4_, ExShotBlankPtr_4_, index);
}
void ShowShot_4_(const MainShotWork*, int) {
    FrameTrace("ShowShot_4_");
}
