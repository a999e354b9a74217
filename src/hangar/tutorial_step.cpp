/*
 * Schedules a check on a popup that opens the tutorial overlay if the tutorial then stands at the
 * given row.
 */
#include "hangar/tutorial_step.h"

#include "app/core/records.h"
#include "app/text/text_utils.h"
#include "map/popup_tutorial.h"
#include "map/tutorial_data.h"

namespace {
constexpr int kTutorialFlags = 23;
}  // namespace

void openTutorialAt(MenuLayer* popup, int chapter, int step) {
    if (!popup) return;
    popup->scheduleOnce(
        [chapter, step](float) {
            // The state is read when the callback runs, not when it is scheduled, so a step
            // finished in between opens nothing.
            PopupTutorialDataManager* tutorial = PopupTutorialDataManager::In();
            if (tutorial->chapter == chapter && tutorial->step == step && tutorial->getTutorialData(chapter, step) &&
                userInfo[kTutorialFlags + chapter] == 0)
                MenuLayer::addPopup(eng::createAutoreleased<PopupTutorial>(), PopupTutorial::kId);
        },
        0, strFormat("_tutorial_%d_%d_", chapter, step));
}
