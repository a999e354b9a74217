#include "online/store_manager.h"

#include <algorithm>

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

void StoreManager::putAppFriend(long long id, std::string& name, std::string& url, int score, bool owner) {
    platform::log(platform::LogLevel::Debug, "StoreManager", "putAppFriend %lld %d %d", id, score,
                  owner ? 1 : 0);
    auto& list = In()->friends;
    auto it = std::find_if(list.begin(), list.end(), [&](const AppFriend& f) { return f.id == id; });
    if (it == list.end()) {
        list.push_back(AppFriend{id, name, url, score, owner});
        if (!owner) ++In()->friendCount;
        return;
    }
    it->name = name;
    it->url = url;
    it->score = score;
    it->owner = owner;
}

void StoreManager::putAppScoresForOwner() {
    // The stage scores are copied by the online services; until then the call is only logged.
    platform::log(platform::LogLevel::Debug, "StoreManager", "putAppScoresForOwner");
}

void StoreManager::renewFriends() {
    platform::log(platform::LogLevel::Debug, "StoreManager", "renewFriends");
    In()->friends.clear();
    In()->friendCount = 0;
}
