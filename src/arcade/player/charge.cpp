#include "arcade/player/charge.h"

#include "arcade/game/frame_trace.h"

void JikiChargeCancel(PlayerRec*, int) {
    FrameTrace("JikiChargeCancel");
}

void JikiChargeKey(PlayerRec*) {
    FrameTrace("JikiChargeKey");
}
void JikiRapidShot(PlayerRec*, int) {
    FrameTrace("JikiRapidShot");
}
void JikiChargeKey_2_(PlayerRec*) {
    FrameTrace("JikiChargeKey_2_");
}
void JikiRapidShot_2_(PlayerRec*, int) {
    FrameTrace("JikiRapidShot_2_");
}
void JikiSeqEnd_4_(PlayerRec*) {
    FrameTrace("JikiSeqEnd_4_");
}
void JikiChargeKey_4_(PlayerRec*) {
    FrameTrace("JikiChargeKey_4_");
}
int UsedTame_4_(PlayerRec*) {
    FrameTrace("UsedTame_4_");
    return 0;
}
void UsedChargeShot(PlayerRec*) {
    FrameTrace("UsedChargeShot");
}
void UsedChargeShot_4_(PlayerRec*) {
    FrameTrace("UsedChargeShot_4_");
}
