// "option.bin" (storage mode 0, the one plain section file): optionInfo.
#include <json/json.h>

#include <cstdint>

#include "save/json_read.h"
#include "save/option_info.h"
#include "save/save_manager.h"
#include "save/section_objects.h"
#include "save/sync_manager.h"

namespace {

// Ties a JSON key to a one-byte field through a member pointer. Reset, read and write all walk the
// same table, so a new byte option needs a single row there to be covered by all three.
struct ByteKey {
    const char* key;
    std::int8_t OptionInfo::*field;
};

constexpr ByteKey kByteKeys[] = {
    {"sound", &OptionInfo::sound},
    {"music", &OptionInfo::music},
    {"sensitivity", &OptionInfo::sensitivity},
    {"quality", &OptionInfo::quality},
    {"push", &OptionInfo::push},
    {"button", &OptionInfo::button},
    {"doubleTap", &OptionInfo::doubleTap},
    {"twoTap", &OptionInfo::twoTap},
    {"soundVolume", &OptionInfo::soundVolume},
    {"musicVolume", &OptionInfo::musicVolume},
    {"ranking", &OptionInfo::ranking},
    {"country", &OptionInfo::country},
    {"mail_new", &OptionInfo::mailNew},
    {"create_auth", &OptionInfo::createAuth},
    {"login_app", &OptionInfo::loginApp},
    {"daily_check_flag", &OptionInfo::dailyCheckFlag},
    {"join_stroke", &OptionInfo::joinStroke},
    {"free_partner", &OptionInfo::freePartner},
    {"like_facebook", &OptionInfo::likeFacebook},
    {"buy_starter", &OptionInfo::buyStarter},
    {"buy_luckyPack", &OptionInfo::buyLuckyPack},
    {"buy_luckyPack2", &OptionInfo::buyLuckyPack2},
    {"first_reward", &OptionInfo::firstReward},
};

// A control setting outside its range (as an unsigned byte, so a negative
// value counts as large) goes back to 1.
void limit(std::int8_t& field, unsigned bound) {
    // With a bound of 3, 2 stays, while 3 and -1 (255 as a byte) both become 1.
    if (std::uint8_t(field) >= bound) field = 1;
}

// Used by both writer and reader, so with the flag false "create_auth" is neither put out nor
// overwritten by what comes in.
bool skipped(const ByteKey& k, bool withCreateAuth) { return !withCreateAuth && k.field == &OptionInfo::createAuth; }

}  // namespace

void putOptionKeys(Json::Value& root, bool withCreateAuth) {
    for (const ByteKey& k : kByteKeys)
        if (!skipped(k, withCreateAuth)) root[k.key] = std::int32_t(optionInfo.*k.field);
    root["mail_last"] = Json::Int64(optionInfo.mailLast);
    root["count_app"] = optionInfo.countApp;
}

// A key that is missing or not an integer leaves its field as it was; loadOptionInfo resets first,
// so there it means the default.
void takeOptionKeys(const Json::Value& root, bool withCreateAuth) {
    // Each integer is cut to its field's width.
    for (const ByteKey& k : kByteKeys) {
        if (skipped(k, withCreateAuth)) continue;
        // Going through unsigned types keeps the low 8 bits: 200 becomes -56.
        if (auto v = jsonInt64(root, k.key)) optionInfo.*k.field = std::int8_t(std::uint8_t(std::uint64_t(*v)));
    }
    if (auto v = jsonInt64(root, "mail_last")) optionInfo.mailLast = *v;
    if (auto v = jsonInt64(root, "count_app")) optionInfo.countApp = std::int32_t(std::uint32_t(std::uint64_t(*v)));
    // The limits see the value after the cut: a "button" of 258 has become 2 and stays, while 260
    // has become 4 and goes back to 1. They run even when the key was absent.
    limit(optionInfo.sensitivity, 3);
    limit(optionInfo.button, 4);
    limit(optionInfo.doubleTap, 4);
    limit(optionInfo.twoTap, 4);
}

void SaveManager::initOptionInfo() {
    traceStep("initOptionInfo");
    // Field by field: the version code may be written by a Java thread meanwhile.
    const OptionInfo fresh{};
    for (const ByteKey& k : kByteKeys) optionInfo.*k.field = fresh.*k.field;
    optionInfo.countApp = fresh.countApp;
}

// When the file gives no object, the defaults stand and the sync counter is left untouched.
void SaveManager::loadOptionInfo() {
    traceStep("loadOptionInfo");
    initOptionInfo();
    auto root = readJsonFile(path(SaveFile::Option), 0);
    if (!root) return;
    takeOptionKeys(*root, true);
    SyncManager::In()->takeCounter(SyncSection::Option, *root);
}

// Both counters move before the path is tested, so they also count saves that write nothing. An
// inc of 0 is a save without a change. The section's counter goes into the same object as the
// options, where loadOptionInfo picks it up again.
bool SaveManager::saveOptionInfo(int inc) {
    traceStep("saveOptionInfo");
    ++optionSaves;
    optionChanges += inc;
    if (path(SaveFile::Option).empty()) return false;
    Json::Value root(Json::objectValue);
    SyncManager::In()->countSave(SyncSection::Option, inc, root);
    putOptionKeys(root, true);
    return writeJsonFile(path(SaveFile::Option), root, 0);
}
