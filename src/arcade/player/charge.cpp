#include "arcade/player/charge.h"

#include "arcade/game/frame_trace.h"

void JikiChargeCancel(PlayerRec*, int) {
    FrameTrace("JikiChargeCancel");
}
void UsedChargeShot(PlayerRec*) {
    FrameTrace("UsedChargeShot");
}
void UsedChargeShot_4_(PlayerRec*) {
    FrameTrace("UsedChargeShot_4_");
}
void NewChargeShot_2_(PlayerRec*) {
    FrameTrace("NewChargeShot_2_");
}
