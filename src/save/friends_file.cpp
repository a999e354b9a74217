// The friends file: the social friends with their names, picture addresses
// and stage scores, kept under the signed-in user's id so that the map can
// show them before the network answers. Plain text (mode 0).
#include <json/json.h>

#include <optional>
#include <string>

#include "online/fb_manager.h"
#include "online/store_manager.h"
#include "platform/base/log.h"
#include "platform/base/files.h"
#include "save/json_read.h"
#include "save/save_manager.h"
#include "save/section_file.h"

namespace {

// The user id comes from the social network through the Java side; only a
// plain decimal id may name a file, so that no id can reach outside the
// writable folder.
bool usableUserId(const std::string& id) {
    if (id.empty() || id.size() > 20) return false;
    for (char c : id)
        if (c < '0' || c > '9') return false;
    return true;
}

std::optional<std::string> friendsPath() {
    const std::string& id = FBManager::In()->userId();
    if (!usableUserId(id)) {
        platform::log(platform::LogLevel::Warn, "SaveManager", "friends file skipped: the user id is not a decimal id");
        return std::nullopt;
    }
    return platform::Files::instance().writablePath() + id + ".bin";
}

}  // namespace

bool SaveManager::saveFriendsInfo() {
    traceStep("saveFriendsInfo");
    if (!FBManager::In()->isSignedIn()) return true;
    const auto target = friendsPath();
    if (!target) return false;
    Json::Value list(Json::arrayValue);
    for (const auto& ref : StoreManager::In()->friends) {
        AppFriend& f = *ref;
        Json::Value one(Json::objectValue);
        one["id"] = Json::Int64(f.id);
        one["name"] = f.name;
        one["url"] = f.url;
        one["tag"] = f.tag;
        if (!f.owner) one["score"] = StoreManager::combineScores(&f);
        list.append(one);
    }
    Json::Value root(Json::objectValue);
    root["list"] = listOrNull(list);
    return writeJsonFile(*target, root, 0);
}

void SaveManager::loadFriendsInfo() {
    traceStep("loadFriendsInfo");
    if (!FBManager::In()->isSignedIn()) return;
    // Emptied first: a refused id must not leave the last account's friends listed.
    StoreManager::renewFriends();
    const auto target = friendsPath();
    if (!target) return;
    const auto root = readJsonFile(*target, 0);
    if (!root) return;
    const Json::Value* list = jsonArray(*root, "list");
    if (!list) return;
    auto& friends = StoreManager::In()->friends;
    for (const Json::Value& element : *list) {
        eng::RefPtr<AppFriend> f = newAppFriend();
        f->id = jsonInt64(element, "id").value_or(0);
        f->name = jsonText(element, "name").value_or("");
        f->url = jsonText(element, "url").value_or("");
        f->tag = jsonInt32(element, "tag").value_or(0);
        friends.push_back(f);
        StoreManager::loadFriendProfile(f.get());
        if (auto score = jsonText(element, "score")) StoreManager::analyzeScores(f.get(), *score);
    }
}
