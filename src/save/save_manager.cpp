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

void SaveManager::saveDataStruct() { platform::log(platform::LogLevel::Debug, "SaveManager", "saveDataStruct"); }

void SaveManager::saveAchievementsInfo(int inc) {
    platform::log(platform::LogLevel::Debug, "SaveManager", "saveAchievementsInfo(%d)", inc);
}

void SaveManager::loadFriendsInfo() { platform::log(platform::LogLevel::Debug, "SaveManager", "loadFriendsInfo"); }

void SaveManager::saveFriendsInfo() { platform::log(platform::LogLevel::Debug, "SaveManager", "saveFriendsInfo"); }
