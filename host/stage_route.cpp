#include "host/stage_route.h"

#include <cstddef>
#include <cstdint>

#include "app/operators.h"
#include "app/planes.h"
#include "platform/engine/director.h"
#include "save/save_manager.h"
#include "save/step_data.h"
#include "ui/menu_load.h"

namespace {

constexpr int kPlayScene = 2;

void enterPlay() { eng::Director::getInstance()->replaceScene(MenuLoad::scene(kPlayScene)); }

}  // namespace

void routeIntoPlay(int copy) {
    stepDataClear();
    stepData[step_at::kGame] = std::uint8_t(copy);
    enterPlay();
}

bool usePlaneOfCode(int code) {
    if (!fPlaneInfoToData(code)) return false;
    const auto& list = SaveManager::In()->planeList;
    int at = -1;
    for (std::size_t i = 0; i < list.size() && at < 0; ++i)
        if (list[i] && list[i]->id == code) at = int(i);
    if (at < 0) at = fPlaneAddInfo(code);
    if (at < 0) return false;
    fPlaneMakeToUse(at, kUseCockpit);
    return fPlaneFindForUse(kUseCockpit) == at;
}

bool routeIntoStage(int stage, int planeCode) {
    if (planeCode >= 0 && !usePlaneOfCode(planeCode)) return false;
    SaveManager::In()->loadRealStep(stage);
    enterPlay();
    return true;
}
