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

void NewSmallRing(std::int16_t, std::int16_t) {
    FrameTrace("NewSmallRing");
}
void NewSmallRing_4_(std::int16_t, std::int16_t) {
    FrameTrace("NewSmallRing_4_");
}
void NewManyPiece(const std::uint8_t*, std::int16_t, std::int16_t, int) {
    FrameTrace("NewManyPiece");
}
void NewManyPiece_4_(const std::uint8_t*, std::int16_t, std::int16_t, int) {
    FrameTrace("NewManyPiece_4_");
}
void JikiBaku_2_(std::int16_t, std::int16_t) {
    FrameTrace("JikiBaku_2_");
}
