#include "map/tutorial_data.h"

#include "platform/base/log.h"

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

void PopupTutorialDataManager::getTutorialDataComapre(int chapter, int step) {
    platform::log(platform::LogLevel::Debug, "PopupTutorialDataManager", "getTutorialDataComapre %d %d", chapter, step);
}
