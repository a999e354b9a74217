#include "save/save_manager.h"

#include "platform/base/log.h"

SaveManager* SaveManager::In() {
    static SaveManager* instance = new SaveManager();  // lives until the process ends
    return instance;
}

void SaveManager::savePriceInfo() {
    // The price file is written by the save code; until then the call is only logged.
    platform::log(platform::LogLevel::Debug, "SaveManager", "savePriceInfo");
}

void SaveManager::saveItemInfo(int inc) {
    // The items file is written by the save code; until then the writes are counted.
    itemChangeCount += inc;
    ++itemFileWrites;
    platform::log(platform::LogLevel::Debug, "SaveManager", "saveItemInfo %d", inc);
}

void SaveManager::saveOperatorInfo(int inc) {
    ++operatorSaves;
    operatorChanges += inc;
    platform::log(platform::LogLevel::Debug, "SaveManager", "saveOperatorInfo(%d)", inc);
}

void SaveManager::savePlaneInfo(int inc) {
    ++planeSaves;
    planeChanges += inc;
    platform::log(platform::LogLevel::Debug, "SaveManager", "savePlaneInfo(%d)", inc);
}

void SaveManager::saveScoreInfo(int inc) {
    ++scoreSaves;
    scoreChanges += inc;
    platform::log(platform::LogLevel::Debug, "SaveManager", "saveScoreInfo(%d)", inc);
}

void SaveManager::saveAchievementsInfo(int inc) {
    ++achievementSaves;
    achievementChanges += inc;
    platform::log(platform::LogLevel::Debug, "SaveManager", "saveAchievementsInfo(%d)", inc);
}

void SaveManager::saveDataStruct() {
    ++dataStructSaves;
    platform::log(platform::LogLevel::Debug, "SaveManager", "saveDataStruct");
}

void SaveManager::saveOptionInfo(int inc) {
    ++optionSaves;
    optionChanges += inc;
    platform::log(platform::LogLevel::Debug, "SaveManager", "saveOptionInfo(%d)", inc);
}

void SaveManager::loadRealStep(int n) {
    realStepLoads.push_back(n);
    platform::log(platform::LogLevel::Debug, "SaveManager", "loadRealStep(%d)", n);
}

void SaveManager::loadFriendsInfo() { platform::log(platform::LogLevel::Debug, "SaveManager", "loadFriendsInfo"); }

void SaveManager::saveFriendsInfo() { platform::log(platform::LogLevel::Debug, "SaveManager", "saveFriendsInfo"); }
