#include "play/bridge.h"

#include "arcade/game/frame_trace.h"
#include "arcade/game_state.h"
#include "online/multi_mode.h"
#include "play/czemgrp.h"

std::int32_t playerCount = 0;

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
void GameRelay() {
    FrameTrace("GameRelay");
}
void GameEndlessResult() {
    FrameTrace("GameEndlessResult");
}
void GameReward() {}
void RewardBonus() {}

void BridgeReset() {
    StageBanksReset();
    playerCount = 0;
}

void GameAwake() { FrameTrace("GameAwake"); }

void GameClose() {
    if (g_pGrp) FrameTrace("GameClose");
}
