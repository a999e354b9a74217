#include "online/store_manager.h"

#include <algorithm>
#include <utility>

#include "online/host.h"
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
    auto it = std::find_if(list.begin(), list.end(), [&](const eng::RefPtr<AppFriend>& f) { return f->id == id; });
    if (it == list.end()) {
        list.push_back(profileFriend(id, name, url, score, owner));
        if (!owner) ++In()->friendCount;
        return;
    }
    AppFriend& f = **it;
    f.name = name;
    f.url = url;
    f.score = score;
    f.owner = owner;
}

void StoreManager::putAppScoresForOwner() {
    // The stage scores are copied by the online services; until then the call is only logged.
    platform::log(platform::LogLevel::Debug, "StoreManager", "putAppScoresForOwner");
}

void StoreManager::putAppScores(std::int64_t friendId, const std::string& value) {
    // Logged until the friends' score records are read; the text itself is not logged.
    platform::log(platform::LogLevel::Debug, "StoreManager", "putAppScores %lld %zu", (long long)friendId,
                  value.size());
}

void StoreManager::renewFriends() {
    platform::log(platform::LogLevel::Debug, "StoreManager", "renewFriends");
    In()->friends.clear();  // drops the list's reference to each
    In()->friendCount = 0;
}

bool StoreManager::loadFriendProfile(AppFriend* f) {
    // The picture read belongs to the online services; until then the call is only logged.
    platform::log(platform::LogLevel::Debug, "StoreManager", "loadFriendProfile %lld", f ? f->id : 0LL);
    return false;
}

void StoreManager::analyzeScores(AppFriend* f, std::string text) {
    if (!f) return;
    f->words.clear();
    for (std::uint32_t w : stageWordsOfText(text)) f->words.push_back(w);
}

std::string StoreManager::combineScores(AppFriend* f) {
    std::string text;
    if (!f) return text;
    for (std::size_t i = 0; i < f->words.size(); ++i) {
        if (i > 0) text += ',';
        text += stageWordText(std::int32_t(f->words[i]));
    }
    return text;
}
