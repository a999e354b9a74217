#include "map/tutorial_data.h"

PopupTutorialDataManager* PopupTutorialDataManager::In() {
    static PopupTutorialDataManager instance;
    return &instance;
}

const TutorialRow* PopupTutorialDataManager::getTutorialData(int chapter, int step) const {
    if (!m_pTable) return ::getTutorialData(chapter, step);
    for (const TutorialRow* row = m_pTable; row->chapter >= 0; ++row) {
        if (row->chapter == chapter && row->step == step) return row;
    }
    return nullptr;
}
