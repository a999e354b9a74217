#include "support/stage_run_pickup.h"

#include <algorithm>
#include <cmath>

#include "arcade/item/item.h"
#include "arcade/item/new_item.h"
#include "arcade/player/player.h"
#include "play/video/czemgrp.h"
#include "save/option_info.h"
#include "support/stage_run.h"

namespace testing_support {

namespace {

constexpr int kPowerUp = 1;
// Window points the finger moves at most in a frame.
constexpr float kStep = 12.0f;
// Arcade pixels the scene moves the touch target for a window point, at the
// default sensitivity of each axis (the field's width over the window's, its
// drag height over the window's).
constexpr double kSensitivity[5] = {1.1, 1.3, 1.5, 1.7, 1.9};

const ItemWork* standingPowerUp() {
    for (int i = 0; i < ItemBlankPtr; ++i) {
        const ItemWork& it = ItemBuf[ItemBlank[i]];
        if (it.Kind == kPowerUp) return &it;
    }
    return nullptr;
}

}  // namespace

bool DragToPowerUp(StageRun& run, int waitLimit, int dragLimit) {
    if (run.stepUntil([] { return standingPowerUp() != nullptr; }, waitLimit) < 0) return false;
    const eng::Size win = CZEMGrp::szWindow;
    const double s = kSensitivity[std::clamp<int>(optionInfo.sensitivity, 0, 4)];
    const double perX = 224.0 * s / win.width;
    const double perY = 480.0 * s / win.height;
    // Low in the window: the scene keeps the target above a line that rises
    // with the finger.
    eng::Vec2 finger(win.width / 2, CZEMGrp::ptPlayMargin.y + 8.0f);
    StageRun::touchDown(finger);
    run.step();
    bool taken = false;
    for (int f = 0; f < dragLimit && !taken; ++f) {
        const ItemWork* it = standingPowerUp();
        if (!it) {
            taken = true;
            break;
        }
        const PlayerRec& p = StageRun::player();
        const double dx = ((it->PosX >> 16) - (p.PartRef[0] >> 16)) / perX;
        const double dy = ((it->PosY >> 16) - (p.PartRef[1] >> 16)) / perY;
        finger.x += float(std::clamp(dx, -double(kStep), double(kStep)));
        finger.y += float(std::clamp(dy, -double(kStep), double(kStep)));
        finger.x = std::clamp(finger.x, 1.0f, win.width - 1.0f);
        finger.y = std::clamp(finger.y, 1.0f, win.height - 1.0f);
        StageRun::touchMove(finger);
        run.step();
    }
    StageRun::touchUp(finger);
    run.step();
    return taken;
}

}  // namespace testing_support
