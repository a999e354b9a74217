#include "play/bridge.h"

#include "arcade/game/frame_trace.h"
#include "arcade/game_state.h"
#include "online/multi_mode.h"
#include "play/czemgrp.h"

std::int32_t SpriteBank2 = -1;
std::int32_t SpriteBank3 = -1;
std::int32_t SpriteBank4 = -1;
std::int32_t playerCount = 0;

namespace {

// Banks 0..7 have graphics; any other leaves none loaded.
std::int32_t loadedBank(int bank) {
    return bank >= 0 && bank <= 7 ? bank : -1;
}

}  // namespace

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
void SetPlayerInit(int flag) {
    FrameTrace(flag ? "SetPlayerInit(1)" : "SetPlayerInit(0)");
}
void ClearFire() {
    FrameTrace("ClearFire");
}
void DismissEnemy() {
    FrameTrace("DismissEnemy");
}

void ConfirmFrame() {
    if (enemyBossSkip > 0) --enemyBossSkip;
}

void SetSprite2(int bank) {
    FrameTrace("SetSprite2");
    SpriteBank2 = loadedBank(bank);
}

void SetSprite3(int bank) {
    FrameTrace("SetSprite3");
    SpriteBank3 = loadedBank(bank);
}

void SetSprite4(int bank) {
    FrameTrace("SetSprite4");
    SpriteBank4 = loadedBank(bank);
}

void BridgeReset() {
    SpriteBank2 = SpriteBank3 = SpriteBank4 = -1;
    playerCount = 0;
}

void GameAwake() { FrameTrace("GameAwake"); }

void GameClose() {
    if (g_pGrp) FrameTrace("GameClose");
}
