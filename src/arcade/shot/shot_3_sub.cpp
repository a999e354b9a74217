#include "arcade/shot/shot_3_sub.h"

#include "arcade/game/frame_trace.h"

// The six kinds are not built yet: each volley is traced and refused.
int Jk0NewSubShot(int) {
    FrameTrace("Jk0NewSubShot");
    return 0;
}
int Jk1NewSubShot(int) {
    FrameTrace("Jk1NewSubShot");
    return 0;
}
int Jk2NewSubShot(int) {
    FrameTrace("Jk2NewSubShot");
    return 0;
}
int Jk3NewSubShot(int) {
    FrameTrace("Jk3NewSubShot");
    return 0;
}
int Jk4NewSubShot(int) {
    FrameTrace("Jk4NewSubShot");
    return 0;
}
int Jk5NewSubShot(int) {
    FrameTrace("Jk5NewSubShot");
    return 0;
}
