// The tutorial keeper's side of the in-play scene's calls (play/host.h).
#include "play/host.h"

#include "map/tutorial_data.h"

int tutorialChapter() {
    return PopupTutorialDataManager::In()->chapter;
}

const TutorialRow* tutorialRow(int chapter, int step) {
    return PopupTutorialDataManager::In()->getTutorialData(chapter, step);
}

void checkTutorialStep(int chapter, int step) {
    PopupTutorialDataManager::In()->getTutorialDataComapre(chapter, step);
}
