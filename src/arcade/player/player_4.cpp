#include "arcade/player/player_4.h"

#include "arcade/game/frame_trace.h"
#include "arcade/game_state.h"

void PlayerStartInit_4_(int, int, int, int, int) {
    FrameTrace("PlayerStartInit_4_");
}

void DispJikiClean_4_(PlayerRec*) {
    FrameTrace("DispJikiClean_4_");
}

int NextStage_4_() {
    FrameTrace("NextStage_4_");
    const int finished = NowStage;
    ++NowStage;
    ++difficultyStage;
    if (finished == 6 || finished == 13) {
        Round = std::int8_t(NowStage / 7);
        return 3;
    }
    return NowStage > 20 ? 3 : 1;
}
