#include "online/store_manager.h"

StoreManager* StoreManager::In() {
    static StoreManager* instance = new StoreManager();  // lives until the process ends
    return instance;
}

void StoreManager::clearCurrTopRanking() { In()->currTopRanking.clear(); }

void StoreManager::clearCurrMyRanking() { In()->currMyRanking.clear(); }
