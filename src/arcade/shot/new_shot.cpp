#include "arcade/shot/new_shot.h"

#include "arcade/game/frame_trace.h"

void NewMainShot(PlayerRec*) {
    FrameTrace("NewMainShot");
}
void NewSubShot(PlayerRec*) {
    FrameTrace("NewSubShot");
}
void NewMainShot_2_(PlayerRec*) {
    FrameTrace("NewMainShot_2_");
}
void NewSubShot_2_(PlayerRec*) {
    FrameTrace("NewSubShot_2_");
}
void NewMainShot_4_(PlayerRec*) {
    FrameTrace("NewMainShot_4_");
}
int NewSubShot_4_(PlayerRec*) {
    FrameTrace("NewSubShot_4_");
    return 0;
}
