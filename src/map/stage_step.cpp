/*
 * Adds the stage index to a base to pick the definition: index 4 loads 10005, or 20005 in hard
 * mode, stage 5 either way.
 */
#include "map/stage_step.h"

#include "app/core/records.h"
#include "save/save_manager.h"
#include "save/step_data.h"

namespace {
constexpr int kDifficult = 17;  // the profile's hard-mode entry
constexpr int kNormalBase = 10001, kHardBase = 20001;
}  // namespace

void loadStageStep(int stageIndex) {
    SaveManager::In()->loadRealStep(stageIndex + (userInfo[kDifficult] ? kHardBase : kNormalBase));
    if (stepU16(step_at::kStage) == 0) setStep16(step_at::kStage, stageIndex + 1);
}
