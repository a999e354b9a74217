/*
 * Turns the social network's JSON answers into friend entries, cached profile values and refreshed
 * popups. Each step parses its text, then reads the tree through path and textAt, which give
 * nothing as soon as a level is absent or of the wrong type, so one broken field costs only that
 * field. Ids arrive as text and go through parseSocialId; a friend without a usable one is
 * dropped. The own profile is more lenient: its step stores the owner's entry whatever the answer
 * held.
 */
#include "app/entry/social_profiles.h"

#include <json/json.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "app/entry/running_screens.h"
#include "online/fb_manager.h"
#include "online/http_manager.h"
#include "online/json_object.h"
#include "online/store_manager.h"
#include "platform/base/log.h"
#include "save/save_manager.h"
#include "shop/popup_friends.h"

namespace {

constexpr const char* kTag = "SocialProfiles";

// The parsed object, or nothing (logged) when the text is not a JSON object.
std::optional<Json::Value> parseObject(std::string_view text, const char* what) {
    auto root = parseJsonObject(text);
    if (!root) platform::log(platform::LogLevel::Warn, kTag, "%s: not a JSON object, ignored", what);
    return root;
}

// The member of an object, or null when v is no object or lacks it.
const Json::Value* member(const Json::Value& v, const char* key) {
    // The test must come first: jsoncpp's find raises an error on a value that is neither an
    // object nor null, such as an array or a text.
    if (!v.isObject()) return nullptr;
    return v.find(key, key + std::char_traits<char>::length(key));
}

// Walks down one key per level. The result points into v's own tree, so it is valid only while the
// parsed root lives.
const Json::Value* path(const Json::Value& v, std::initializer_list<const char*> keys) {
    const Json::Value* at = &v;
    for (const char* key : keys) {
        at = member(*at, key);
        if (!at) return nullptr;
    }
    return at;
}

// The text at the path when it is a string.
std::optional<std::string> textAt(const Json::Value& v, std::initializer_list<const char*> keys) {
    const Json::Value* at = path(v, keys);
    if (!at || !at->isString()) return std::nullopt;
    return at->asString();
}

std::string pictureUrl(const Json::Value& v) {
    return textAt(v, {"picture", "data", "url"}).value_or("");
}

bool asciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

}  // namespace

std::optional<long long> parseSocialId(std::string_view text) {
    if (text.empty()) return std::nullopt;
    constexpr long long kMax = std::numeric_limits<long long>::max();
    long long id = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        int digit = c - '0';
        // Tests before multiplying, since signed overflow is undefined. With 922337203685477580
        // read so far, a 7 still fits and gives the largest value, while an 8 lowers the limit to
        // ...579 and the text is refused.
        if (id > (kMax - digit) / 10) return std::nullopt;
        id = id * 10 + digit;
    }
    return id;
}

std::optional<std::int32_t> localeCountry(std::string_view locale) {
    // The size test guards the reads of index 3 and 4. The separator at index 2 is not looked at.
    if (locale.size() < 5 || !asciiLetter(locale[3]) || !asciiLetter(locale[4])) return std::nullopt;
    // For "en_US" this is 'u' + 256 * 's' = 117 + 256 * 115 = 29557.
    return std::int32_t(lower(locale[3])) + 256 * std::int32_t(lower(locale[4]));
}

// An answer that is no JSON object leaves the cached name and country as they were; the owner's
// entry is then stored with an empty picture address. An own id that is not decimal becomes 0.
void fetchMeStep(std::string_view json) {
    FBManager* fb = FBManager::In();
    long long id = parseSocialId(fb->userId()).value_or(0);
    std::optional<std::string> name;
    std::string url;
    if (auto root = parseObject(json, "own profile")) {
        url = pictureUrl(*root);
        if (auto text = textAt(*root, {"name"})) {
            name = *text;
            fb->cachedName = *name;
        }
        if (auto locale = textAt(*root, {"locale"})) {
            if (auto country = localeCountry(*locale)) fb->cachedCountry = *country;
        }
    }
    // Without a name in the answer, the kept one or the Java side's.
    if (!name) name = fb->userName();
    StoreManager::putAppFriend(id, *name, url, 0, true);
    StoreManager::putAppScoresForOwner();
}

void fetchUserStep(std::string_view json) {
    auto root = parseObject(json, "friend profile");
    if (!root) return;
    std::optional<long long> id;
    if (auto text = textAt(*root, {"id"})) id = parseSocialId(*text);
    if (!id) {
        platform::log(platform::LogLevel::Warn, kTag, "friend profile without a decimal id, ignored");
        return;
    }
    std::string name = textAt(*root, {"name"}).value_or("");
    int country = 0;
    if (auto locale = textAt(*root, {"locale"})) country = localeCountry(*locale).value_or(0);
    if (auto url = textAt(*root, {"picture", "data", "url"})) HttpManager::httpAppInfo(*id, *url);
    // At most one popup is refreshed: the friends list on the map first, then a profile on the
    // map, then a profile as top popup.
    if (auto* friends = mapChildAs<PopupFriends>(MenuMap::kTagFriends)) {
        friends->changeFriendLocale(*id, name, country);
    } else if (auto* info = mapChildAs<PopupFriendInfo>(MenuMap::kTagFriendInfo)) {
        info->changeFriendLocale(*id, name, country);
    } else if (auto* top = runningMap() ? topPopupAs<PopupFriendInfo>() : nullptr) {
        // The home's friends list opens the profile over itself, not on the map.
        top->changeFriendLocale(*id, name, country);
    }
}

void friendsInfoStep(std::string_view json) {
    auto root = parseObject(json, "friends list");
    if (!root) return;
    const Json::Value* data = member(*root, "data");
    if (!data || !data->isArray()) {
        platform::log(platform::LogLevel::Warn, kTag, "friends list without a \"data\" list, ignored");
        return;
    }
    // Reset only once the list is known to be an array, so a malformed answer leaves the count
    // alone.
    StoreManager::In()->friendCount = 0;
    int read = 0;
    for (const Json::Value& element : *data) {
        std::optional<long long> id;
        if (auto text = textAt(element, {"id"})) id = parseSocialId(*text);
        if (!id) {
            platform::log(platform::LogLevel::Warn, kTag, "friend without a decimal id skipped");
            continue;
        }
        std::string name = textAt(element, {"name"}).value_or("");
        std::string url = pictureUrl(element);
        int score = 0;
        // Here "data" must be an object holding "score"; any other shape, or a number that does
        // not fit an int, leaves the score at 0.
        if (const Json::Value* s = path(element, {"scores", "data", "score"}); s && s->isInt())
            score = s->asInt();
        // A name found beside the score replaces the one of the friend element.
        if (auto user = textAt(element, {"scores", "data", "user", "name"})) name = *user;
        StoreManager::putAppFriend(*id, name, url, score, false);
        ++read;
    }
    // An empty list, or one with no usable id, does not write the friends file.
    if (read > 0) SaveManager::In()->saveFriendsInfo();
}
