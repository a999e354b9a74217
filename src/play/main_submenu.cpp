/*
 * Sends the back key during play to the screen that should take it, and starts tutorial steps at
 * set stage frames. The end-of-stage and game-over flags are tested first, so the key does nothing
 * then, even with a popup open.
 */
#include "play/main_submenu.h"

#include "arcade/game_state.h"
#include "arcade/player/player.h"
#include "platform/base/log.h"
#include "play/host.h"
#include "play/main_inplay.h"
#include "play/main_layer.h"
#include "play/popup_pause.h"
#include "play/video/czemgrp.h"
#include "ui/popup_box.h"

bool MainSubmenu::init() {
    if (!MenuLayer::init(kTag, false)) return false;
    setScale(CZEMGrp::fMenuScaleY);
    return true;
}

void MainSubmenu::onBackPressed() {
    platform::log(platform::LogLevel::Debug, "MainSubmenu", "onBackPressed");
    if (GameExit || GameBreak || GameOver || StageEnd || StageClear) return;
    if (MainLayer::touchPause) {
        if (auto* pause = dynamic_cast<PopupPause*>(getPopup())) pause->onBackPressed();
        if (auto* box = dynamic_cast<PopupBox*>(getPopup())) box->onBackPressed();
        return;
    }
    if (SystemMode != 1 || NowGameMode_2_ != 9 || !(Player[0].PlayFlags & 0x08)) return;
    if (MenuLayer* layer = getLayer())
        if (auto* hud = dynamic_cast<MainInplay*>(layer->getChildByTag(MainInplay::kTag))) hud->onBackPressed();
}

void MainSubmenu::setTutorial(int frame) {
    // The frame is compared for equality, so a caller that skips frame 60 or 570 skips that step.
    if (frame == 60) checkTutorialStep(3, 1);
    else if (frame == 570) checkTutorialStep(3, 13);
}
