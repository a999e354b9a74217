#include "map/tutorial_data.h"

#include "app/core/records.h"
#include "map/popup_tutorial.h"
#include "platform/base/log.h"

namespace {
constexpr int kChapterFlags = 23;  // userInfo: entry 23 + n is chapter n's done flag
constexpr int kTutorialChapters = 19;
}  // namespace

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

void PopupTutorialDataManager::setTutorialData(int chapter, int step) {
    platform::log(platform::LogLevel::Debug, "PopupTutorialDataManager", "setTutorialData %d %d", chapter, step);
    if (chapter < 1 || chapter > kTutorialChapters || userInfo[kChapterFlags + chapter]) return;
    this->chapter = chapter;
    this->step = step;
    MenuLayer::addPopup(eng::createAutoreleased<PopupTutorial>(), PopupTutorial::kId);
}

int PopupTutorialDataManager::setData() {
    platform::log(platform::LogLevel::Debug, "PopupTutorialDataManager", "setData");
    return -1;
}
