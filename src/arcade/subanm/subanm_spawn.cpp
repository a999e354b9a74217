#include "arcade/subanm/subanm_spawn.h"

#include "arcade/game/frame_trace.h"

void NewHitMarkPosi(std::int16_t, std::int16_t) {
    FrameTrace("NewHitMarkPosi");
}
void NewHitMarkPosi_2_(std::int16_t, std::int16_t) {
    FrameTrace("NewHitMarkPosi_2_");
}
void NewHitMarkPosi_4_(std::int16_t, std::int16_t) {
    FrameTrace("NewHitMarkPosi_4_");
}
void NewDamage_2_(PlayerRec*) {
    FrameTrace("NewDamage_2_");
}
void NewKiraKira_4_(std::int16_t, std::int16_t, std::int32_t) {
    FrameTrace("NewKiraKira_4_");
}
