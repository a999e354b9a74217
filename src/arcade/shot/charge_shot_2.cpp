/*
 * Only notes the call in the frame trace; no shot is made.
 */
#include "arcade/game/frame_trace.h"
#include "arcade/shot/shot_2.h"

void NewChargeShot_2_(PlayerRec*) {
    FrameTrace("NewChargeShot_2_");
}
