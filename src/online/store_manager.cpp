/*
 * Holds the friend records and ranking lists in one object for the whole process. putAppFriend
 * adds or refreshes a record, sees to its picture and, except for the owner, asks for its score;
 * putAppScores takes the answers, and friendCount tells when the last one is in and the list can
 * be saved. The friend pointers handed out are borrowed: the list keeps the records alive until
 * renewFriends drops them. Picture files are read and written under saveFilesMutex.
 */
#include "online/store_manager.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "online/firebase_manager.h"
#include "online/host.h"
#include "online/json_object.h"
#include "online/http_manager.h"
#include "platform/base/files.h"
#include "platform/base/log.h"

namespace {

constexpr const char* kTag = "StoreManager";

std::string picturePath(const AppFriend& f) {
    // The longest 64-bit number has 20 characters with its sign, so at most 29 bytes are needed,
    // the final zero included. Id 42 gives "pic/42.img" below the writable path.
    char name[40];
    std::snprintf(name, sizeof name, "pic/%lld.img", static_cast<long long>(f.id));
    return platform::Files::instance().writablePath() + name;
}

// The object's "score" member when the text is an object holding a string there.
std::optional<std::string> scoreMember(const std::string& text) {
    auto root = parseJsonObject(text);
    const Json::Value* score = root ? root->find("score", &"score"[5]) : nullptr;
    if (!score || !score->isString()) return std::nullopt;
    return score->asString();
}

}  // namespace

StoreManager* StoreManager::In() {
    static StoreManager* instance = new StoreManager();  // lives until the process ends
    return instance;
}

// Logged too, so that the order of the clears among other steps can be followed.

void StoreManager::clearCurrTopRanking() {
    In()->currTopRanking.clear();
    platform::log(platform::LogLevel::Debug, kTag, "clearCurrTopRanking");
}

void StoreManager::clearCurrMyRanking() {
    In()->currMyRanking.clear();
    platform::log(platform::LogLevel::Debug, kTag, "clearCurrMyRanking");
}

void StoreManager::clearPrevTopRanking() {
    In()->prevTopRanking.clear();
    platform::log(platform::LogLevel::Debug, kTag, "clearPrevTopRanking");
}

void StoreManager::clearPrevMyRanking() {
    In()->prevMyRanking.clear();
    platform::log(platform::LogLevel::Debug, kTag, "clearPrevMyRanking");
}

void StoreManager::clearHonorRanking() {
    In()->honorRanking.clear();
    platform::log(platform::LogLevel::Debug, kTag, "clearHonorRanking");
}

void StoreManager::putAppFriend(long long id, std::string& name, std::string& url, int tag, bool owner) {
    platform::log(platform::LogLevel::Debug, kTag, "putAppFriend %lld %d %d", id, tag, owner ? 1 : 0);
    StoreManager* store = In();
    AppFriend* f = getAppFriend(id);
    if (f) {
        // An empty name or address means unknown and does not overwrite a known one.
        if (!name.empty()) f->name = name;
        f->owner = owner;
        // With an unchanged address the cached file will do, and a download starts only if it
        // cannot be read. A new address makes the cached picture stale, so it is not tried.
        if (url == f->url) {
            if (!loadFriendProfile(f)) HttpManager::httpAppDownload(f);
        } else {
            if (!url.empty()) f->url = url;
            HttpManager::httpAppDownload(f);
        }
    } else {
        eng::RefPtr<AppFriend> added = newAppFriend();
        added->id = id;
        added->name = name;
        added->url = url;
        added->tag2 = tag;
        added->owner = owner;
        store->friends.push_back(added);
        // The pointer stays good after added goes, because the list holds its own reference.
        f = added.get();
        HttpManager::httpAppDownload(f);
    }
    if (!owner) {
        // Counted before the request goes out, so even an answer that comes at once finds itself
        // counted.
        ++store->friendCount;
        f->tag2 = tag;
        FirebaseManager::In()->readFacebookScore(id);
    }
}

void StoreManager::putAppScores(long long id, std::string text) {
    StoreManager* store = In();
    if (!text.empty()) {
        if (AppFriend* f = getAppFriend(id)) {
            if (auto score = scoreMember(text)) {
                analyzeScores(f, *score);
                // The tag given to putAppFriend waits in tag2 and takes effect only when an answer
                // brings a score text.
                f->tag = f->tag2;
            }
        }
    }
    // Every answer counts, also an empty one or one for an unknown friend; otherwise a single
    // failure would keep the list from being saved. With two requests the count goes 2, 1, 0 and
    // the second answer saves.
    if (--store->friendCount <= 0) {
        // An answer arriving after renewFriends would take the count to -1 and make the next round
        // end too early.
        store->friendCount = 0;
        saveFriendsList();
    }
}

void StoreManager::putAppScoresForOwner() {
    platform::log(platform::LogLevel::Debug, kTag, "putAppScoresForOwner");
    if (AppFriend* owner = getAppOwner()) owner->words = ownStageWords();
}

void StoreManager::renewFriends() {
    platform::log(platform::LogLevel::Debug, kTag, "renewFriends");
    StoreManager* store = In();
    for (auto& f : store->friends) {
        // A screen may still hold a record: it keeps the record, not its words or picture.
        f->words.clear();
        f->words.shrink_to_fit();
        f->picture.clear();
        f->picture.shrink_to_fit();
    }
    store->friends.clear();  // drops the list's reference to each
    store->friendCount = 0;
}

AppFriend* StoreManager::getAppFriend(long long id) {
    for (auto& f : In()->friends)
        if (f->id == id) return f.get();
    return nullptr;
}

AppFriend* StoreManager::getAppOwner() {
    for (auto& f : In()->friends)
        if (f->owner) return f.get();
    return nullptr;
}

bool StoreManager::loadFriendProfile(AppFriend* f) {
    if (!f) return false;
    std::optional<platform::Bytes> bytes;
    {
        // The lock covers only the file read and is released before the record changes.
        std::lock_guard<std::mutex> lock(saveFilesMutex());
        bytes = platform::Files::readFile(picturePath(*f));
    }
    // Without a cached file the record keeps the picture it has.
    if (!bytes) return false;
    f->picture = std::move(*bytes);
    return true;
}

bool StoreManager::saveFriendProfile(AppFriend* f) {
    if (!f) return false;
    const std::string path = picturePath(*f);
    // Held until the return, so no other holder of this lock comes between making the folder and
    // writing the file.
    std::lock_guard<std::mutex> lock(saveFilesMutex());
    platform::Files::makeDirs(std::filesystem::path(path).parent_path());
    const bool written = platform::Files::writeFile(path, f->picture).replaced();
    if (!written) platform::log(platform::LogLevel::Warn, kTag, "friend picture %lld not cached", static_cast<long long>(f->id));
    return written;
}

// Frees the memory of all pictures but one; a null keep frees them all. The cached files stay, so
// loadFriendProfile can bring a picture back.
void StoreManager::clearProfiles(AppFriend* keep) {
    for (auto& f : In()->friends) {
        if (f.get() == keep) continue;
        f->picture.clear();
        f->picture.shrink_to_fit();
    }
}

void StoreManager::analyzeScores(AppFriend* f, std::string text) {
    if (!f) return;
    if (text.empty()) {
        f->words.clear();
        f->words.shrink_to_fit();
        return;
    }
    std::vector<std::uint32_t> words = stageWordsOfText(text);
    // A text that yields no words leaves the earlier ones in place; only an empty text clears
    // them.
    if (!words.empty()) f->words = std::move(words);
}

// Writes the words separated by commas, with none at the end, so three words give two commas. A
// null friend or one without words gives an empty text.
std::string StoreManager::combineScores(AppFriend* f) {
    std::string text;
    if (!f) return text;
    for (std::size_t i = 0; i < f->words.size(); ++i) {
        if (i > 0) text += ',';
        text += stageWordText(std::int32_t(f->words[i]));
    }
    return text;
}

AppFriend* StoreManager::sideAppSingle(int) { return nullptr; }
