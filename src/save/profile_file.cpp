// "data3.bin" (storage mode 1, no change counter): the profile in userInfo,
// the store's "fbreq" flag and the social friends' marks.
#include <json/json.h>

#include <algorithm>
#include <cstdint>

#include "app/core/records.h"
#include "app/core/values.h"
#include "app/rules/friend_tables.h"
#include "save/json_read.h"
#include "save/save_manager.h"
#include "save/section_objects.h"

namespace {

// Pairs a JSON key with an index into userInfo. The table a row stands in decides how the entry is
// used: through getNMS and setNMS, or directly.
struct Key {
    const char* key;
    int at;
};

// Entries that hold the slot of their value.
constexpr Key kSlotKeys[] = {
    {"totalpt", 0},      {"todaypt", 1},        {"rewardpt", 2},          {"lastday", 3},
    {"lastday_clock", 4}, {"lastday_mail", 5},  {"lastday_step", 6},      {"videoday_step", 7},
    {"videoday_cooltime", 8}, {"daily_videoday_cooltime", 9}, {"infinite_lastday_utc", 11},
};
// Entries that hold their value.
constexpr Key kPlainKeys[] = {
    {"vungle_on", 12},   {"admob_cnt", 14},        {"review_on", 15},         {"review_first", 16},
    {"difficult", 17},   {"agree_on", 18},         {"facebookAgree_on", 19},  {"facebookShared_on", 20},
    {"game_result_luckyPack", 21}, {"alo", 60}, {"asr", 61}, {"acp", 62},
};
// The two blocks adjoin: 23 + 20 = 43 starts the arrows, and 43 + 14 = 57 is the first entry after
// them, which initDataStruct resets separately. Raising either count would run into the neighbour.
constexpr int kTutorial = 23;
constexpr int kTutorialCount = 20;
constexpr int kTutorialArrow = 43;
constexpr int kTutorialArrowCount = 14;

// The flat list id, mark, id, mark ... A pair whose id is not an integer is
// skipped; a mark that is not one, or is missing, counts 0.
void readFriends(const Json::Value& root) {
    const Json::Value* flat = jsonArray(root, "fbfriends");
    if (!flat) return;
    // [11, 1, "x", 5, 12] gives friend 11 the mark 1, skips the "x" pair and gives friend 12 the
    // mark 0.
    for (Json::ArrayIndex i = 0; i < flat->size(); i += 2) {
        auto id = asInt64(jsonElement(*flat, i));
        if (!id) continue;
        fbFriendOne(*id, asInt32(jsonElement(*flat, i + 1)).value_or(0));
    }
}

// Starts as null, and the first append turns it into an array, so an empty friends list is written
// as null. The layout is the one readFriends takes.
Json::Value friends() {
    Json::Value flat(Json::nullValue);
    for (int i = 0; i < fbFriendCnt; ++i) {
        flat.append(Json::Int64(fbFriend[i].id));
        flat.append(fbFriend[i].value);
    }
    return flat;
}

}  // namespace

void SaveManager::initDataStruct() {
    traceStep("initDataStruct");
    fbreq = false;
    if (!userInfo) return;
    // These entries hold slots, so the zero must go through setNMS; assigning to the entry itself
    // would lose the slot.
    for (const Key& k : kSlotKeys) setNMS(userInfo[k.at], 0);
    for (int at : {12, 15, 19, 20}) userInfo[at] = 1;  // "vungle_on", "review_on", "facebookAgree_on", "facebookShared_on"
    for (int at : {16, 17, 18, 21}) userInfo[at] = 0;  // "review_first", "difficult", "agree_on", "game_result_luckyPack"
    std::fill(userInfo + kTutorial, userInfo + kTutorial + kTutorialCount, 0);
    // Entry 35 lies inside the tutorial block (23 + 12), so this must follow the fill, which would
    // otherwise clear it.
    userInfo[35] = 1;
    std::fill(userInfo + kTutorialArrow, userInfo + kTutorialArrow + kTutorialArrowCount, 0);
    // Not in the file: the pending video kind, entry 22 and the currency bar's baseline.
    for (int at : {13, 22, 57, 58, 59}) userInfo[at] = 0;
}

bool SaveManager::saveDataStruct() {
    traceStep("saveDataStruct");
    ++dataStructSaves;
    if (path(SaveFile::Struct).empty() || !userInfo) return false;
    Json::Value root(Json::objectValue);
    saveCoreStruct(root, true);
    return writeJsonFile(path(SaveFile::Struct), root, 1);
}

// The reset comes first, so a key the file lacks keeps the reset's value. The reset doesn't touch
// the friends' marks.
bool SaveManager::loadDataStruct(bool withFriends) {
    traceStep("loadDataStruct");
    initDataStruct();
    return applyFile(SaveFile::Struct, 1, [&](const char* t, unsigned len) { return loadCoreStruct(t, len, withFriends); });
}

// Text that doesn't parse returns false before any value changes. True means only that it parsed:
// single keys may still have been left out.
bool SaveManager::loadCoreStruct(const char* text, unsigned len, bool withFriends) {
    traceStep("loadCoreStruct");
    std::optional<Json::Value> root = parseJson(text, len);
    if (!root) return false;
    takeProfileObject(*root, withFriends);
    return true;
}

// Lays the object over the current profile: a key that is missing or of the wrong type changes
// nothing. "fbreq" lives in SaveManager, not in userInfo, so it is taken even when userInfo is
// null.
void takeProfileObject(const Json::Value& root, bool withFriends) {
    if (auto v = jsonBool(root, "fbreq")) SaveManager::In()->fbreq = *v;
    if (!userInfo) return;
    for (const Key& k : kSlotKeys) {
        if (auto v = jsonInt32(root, k.key)) setNMS(userInfo[k.at], *v);
    }
    for (const Key& k : kPlainKeys) {
        if (auto v = jsonInt32(root, k.key)) userInfo[k.at] = *v;
    }
    if (withFriends) readFriends(root);
    readInt32s(root, "tutorial", userInfo + kTutorial, kTutorialCount);
    readInt32s(root, "tutorialArrow", userInfo + kTutorialArrow, kTutorialArrowCount);
}

// Writes the keys takeProfileObject reads, so a change to one needs the other. Without userInfo
// the object holds "fbreq" alone. With withFriends false the friends' key is absent, not empty.
void SaveManager::saveCoreStruct(Json::Value& object, bool withFriends) {
    traceStep("saveCoreStruct");
    object["fbreq"] = fbreq;
    if (!userInfo) return;
    for (const Key& k : kSlotKeys) object[k.key] = getNMS(userInfo[k.at]);
    for (const Key& k : kPlainKeys) object[k.key] = userInfo[k.at];
    if (withFriends) object["fbfriends"] = friends();
    object["tutorial"] = int32Array(userInfo + kTutorial, kTutorialCount);
    object["tutorialArrow"] = int32Array(userInfo + kTutorialArrow, kTutorialArrowCount);
}
