#include "arcade/player/player_reset.h"

#include "arcade/game/frame_trace.h"

std::int16_t RetryTimer[kPlayers] = {-1, -1, -1, -1};
std::int16_t PlayerExit = 0;

void PlayerStartupInit_2_() {
    FrameTrace("PlayerStartupInit_2_");
}
void PlayerStartupInit() {
    FrameTrace("PlayerStartupInit");
}
void PlayerStartupInit_4_() {
    FrameTrace("PlayerStartupInit_4_");
}
void PlayerStartInit_2_(int, int, int, int, int) {
    FrameTrace("PlayerStartInit_2_");
}
void PlayerStartInit(int, int) {
    FrameTrace("PlayerStartInit");
}

void PlayerResetClear() {
    for (auto& t : RetryTimer) t = -1;
    PlayerExit = 0;
}
