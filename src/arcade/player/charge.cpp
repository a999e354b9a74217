#include "arcade/player/charge.h"

#include "arcade/game/frame_trace.h"

void JikiChargeCancel(PlayerRec*, int) {
    FrameTrace("JikiChargeCancel");
}
