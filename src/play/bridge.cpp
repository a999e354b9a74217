#include "play/bridge.h"

#include "arcade/game/frame_trace.h"
#include "arcade/game_state.h"
#include "online/multi_mode.h"

void DummyUpdate() {}

void GameStart() {
    FrameTrace("GameStart");
    multiMode = 0;
}

void MultiStart() {
    FrameTrace("MultiStart");
}
void GameEnd() {
    FrameTrace("GameEnd");
}
void GameReward() {}
void RewardBonus() {}
void BridgeReset() {
    StageBanksReset();
}
