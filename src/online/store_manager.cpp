#include "online/store_manager.h"

#include "platform/base/log.h"

StoreManager* StoreManager::In() {
    static StoreManager* instance = new StoreManager();  // lives until the process ends
    return instance;
}

// Logged too, so that the order of the clears among other steps can be followed.

void StoreManager::clearCurrTopRanking() {
    In()->currTopRanking.clear();
    platform::log(platform::LogLevel::Debug, "StoreManager", "clearCurrTopRanking");
}

void StoreManager::clearCurrMyRanking() {
    In()->currMyRanking.clear();
    platform::log(platform::LogLevel::Debug, "StoreManager", "clearCurrMyRanking");
}
