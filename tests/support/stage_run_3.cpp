#include "support/stage_run_3.h"

#include <cstdint>

#include "app/values.h"
#include "arcade/actv.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/fire/fire.h"
#include "arcade/item/item.h"
#include "arcade/player/player.h"
#include "arcade/shot/shot.h"
#include "arcade/subanm/subanm.h"
#include "play/czemgrp.h"
#include "support/stage_run.h"

namespace testing_support {

namespace {

constexpr int kPickUpLimit = 300;

int whole(std::int32_t v) {
    return std::int16_t(std::uint32_t(v) >> 16);
}

}  // namespace

int LiveMainShots3() {
    return MainShotBlankPtr;
}

bool PoolsEmpty3() {
    return MainShotBlankPtr == 0 && ExShotBlankPtr == 0 && FireBlankPtr == 0 && ItemBlankPtr == 0 &&
           SubBlankPtr == 0 && AnmObjCnt == 0 && ActvCnt == 0;
}

ItemWork* StandingPowerUp3() {
    for (int i = 0; i < ItemBlankPtr; ++i) {
        ItemWork& it = ItemBuf[ItemBlank[i]];
        if (it.Kind == kItemKindPower && !it.Taken) return &it;
    }
    return nullptr;
}

eng::Vec2 WindowPoint(int x, int y) {
    return eng::Vec2(CZEMGrp::fGameInvScaleX * (CZEMGrp::ptPlayMargin.x + CZEMGrp::fPlayScaleX * float(x)),
                     CZEMGrp::fGameInvScaleY * (CZEMGrp::ptPlayMargin.y + CZEMGrp::fPlayScaleY * float(y)));
}

bool PickUpPowerUp3(StageRun& run) {
    ItemWork* item = StandingPowerUp3();
    if (!item) return false;
    const PlayerRec& p = StageRun::player();
    const std::int32_t power = getNMS(p.PowerSlot);
    StageRun::touchDown(WindowPoint(StageRun::posX(), StageRun::posY()));
    const int f = run.stepUntil(
        [&] {
            if (getNMS(p.PowerSlot) != power) return true;
            StageRun::touchMove(WindowPoint(whole(item->PosX), whole(item->PosY)));
            return false;
        },
        kPickUpLimit);
    StageRun::touchUp(WindowPoint(StageRun::posX(), StageRun::posY()));
    return f > 0;
}

}  // namespace testing_support
