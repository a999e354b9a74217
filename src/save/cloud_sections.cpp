// The nine save sections as cloud objects and back. A combine turns a section
// into the object the cloud keeps; an apply takes such an object into the
// section through the same readers as the section's file, so a cloud copy is
// bound by what a file may hold. The compare step and the pulls decide which
// side of each section is newer from the change counters.
#include <json/json.h>

#include <string>
#include <utility>

#include "app/rules/mail.h"
#include "online/firebase_manager.h"
#include "platform/base/log.h"
#include "save/json_read.h"
#include "save/mail_object.h"
#include "save/save_manager.h"
#include "save/section_file.h"
#include "save/section_objects.h"
#include "save/skill_array.h"
#include "save/sync_manager.h"

namespace {

constexpr char kTag[] = "SyncManager";
// The upload of the pushed sections that the compare starts.
constexpr int kPushRequest = 1131;

SaveManager& store() { return *SaveManager::In(); }

// The short keys differ from those in the operator file. analyzeOperateCore reads them back
// through kOperatorCloudKeys, so a key renamed here must be renamed there too.
Json::Value operatorObject(const OperatorInfo& c) {
    Json::Value o(Json::objectValue);
    o["id"] = c.id;
    o["lv"] = c.level;
    o["us"] = c.use;
    o["lock"] = c.lock;
    o["as"] = skillArray(c.askill);
    o["ms"] = skillArray(c.mskill);
    return o;
}

// Each element of the array under key that is an object.
template <class F>
void eachObject(const Json::Value& object, const char* key, F&& f) {
    // A missing list means no calls at all, so the apply methods go on to their defaults and their
    // save.
    const Json::Value* list = jsonArray(object, key);
    if (!list) return;
    for (const Json::Value& element : *list)
        if (element.isObject()) f(element);
}

// What the pull of each section resets and applies, by SyncSection.
struct Pull {
    // Must leave the section empty or at its defaults, because several applies append to lists
    // instead of replacing them.
    void (SaveManager::*reset)();
    bool (SyncManager::*apply)(const Json::Value&);
};
// Indexed by the numeric value of SyncSection, so the rows must stand in the order of that enum; a
// shifted row would reset one section and fill another. A new section needs its row here, or its
// member pointers are null when pull calls through them.
constexpr Pull kPulls[kSyncSections] = {
    {&SaveManager::initScoreInfo, &SyncManager::analyzeScoreCore},
    {&SaveManager::initStrokeInfo, &SyncManager::analyzeStrokeCore},
    {&SaveManager::initAchievementsInfo, &SyncManager::analyzeAchieveCore},
    {&SaveManager::initOperatorInfo, &SyncManager::analyzeOperateCore},
    {&SaveManager::initPlaneInfo, &SyncManager::analyzePlaneCore},
    {&SaveManager::initItemInfo, &SyncManager::analyzeItemCore},
    {&SaveManager::initMailInfo, &SyncManager::analyzeMailCore},
    {&SaveManager::initOptionInfo, &SyncManager::analyzeOptionCore},
    {&SaveManager::initDataStruct, &SyncManager::analyzeStructCore},
};

}  // namespace

// ---- Combine ----

void SyncManager::combine(SyncSection s, Json::Value& out, Json::Value object) {
    // The table names two keys for each section, one for the object and one for its change
    // counter, and both go into out together so that a later compare can judge this copy. Clearing
    // the push bit takes the section off the list of those waiting for upload.
    const SyncSectionInfo& info = syncSection(s);
    out[info.cloudKey] = std::move(object);
    out[info.cloudCounterKey] = local(s);
    pushMask &= ~info.bit;
}

// The scores travel as one text made by saveScoreString, which analyzeScoreCore hands to
// loadScoreString. The profile fields share the same object.
void SyncManager::combineScore(Json::Value& out) {
    Json::Value o(Json::objectValue);
    o["scores"] = store().saveScoreString();
    putScoreProfile(o);
    combine(SyncSection::Score, out, std::move(o));
}

void SyncManager::combineStroke(Json::Value& out) {
    Json::Value o(Json::objectValue);
    o["strokes"] = strokePairs();
    combine(SyncSection::Stroke, out, std::move(o));
}

void SyncManager::combineAchieve(Json::Value& out) {
    Json::Value o(Json::objectValue);
    o["achieves"] = achievementCounters();
    combine(SyncSection::Achieve, out, std::move(o));
}

void SyncManager::combineOperate(Json::Value& out) {
    Json::Value list(Json::arrayValue);
    for (const auto& card : store().operatorList) list.append(operatorObject(*card));
    Json::Value o(Json::objectValue);
    o["operates"] = listOrNull(std::move(list));
    combine(SyncSection::Operate, out, std::move(o));
}

// planeObject is also what the plane file uses, so both copies carry the same keys. The slot flags
// lie beside the list, not inside it.
void SyncManager::combinePlane(Json::Value& out) {
    Json::Value list(Json::arrayValue);
    for (const auto& plane : store().planeList) list.append(planeObject(*plane));
    Json::Value o(Json::objectValue);
    o["planes"] = listOrNull(std::move(list));
    putSlotFlags(o, store().slotOpen);
    combine(SyncSection::Plane, out, std::move(o));
}

// Three separate parts share this object: the counters and two text lists. analyzeItemCore reads
// each under the same key, and a missing part does not stop the others.
void SyncManager::combineItem(Json::Value& out) {
    Json::Value o(Json::objectValue);
    o["items"] = itemCounters();
    o["wmailList"] = textList(store().broadcastMailList);
    o["wcouponList"] = textList(store().couponList);
    combine(SyncSection::Item, out, std::move(o));
}

void SyncManager::combineMail(Json::Value& out) {
    Json::Value list(Json::arrayValue);
    for (const auto& mail : mailInfo) list.append(mailObject(*mail));
    Json::Value o(Json::objectValue);
    o["mails"] = listOrNull(std::move(list));
    combine(SyncSection::Mail, out, std::move(o));
}

// The false has to match the one analyzeOptionCore passes to takeOptionKeys, as both sides must
// agree on the set of keys.
void SyncManager::combineOption(Json::Value& out) {
    Json::Value o(Json::objectValue);
    putOptionKeys(o, false);
    combine(SyncSection::Option, out, std::move(o));
}

void SyncManager::combineStruct(Json::Value& out) {
    Json::Value o(Json::objectValue);
    store().saveCoreStruct(o, false);
    combine(SyncSection::Struct, out, std::move(o));
}

// ---- Apply ----

bool SyncManager::analyzeScoreCore(const Json::Value& object) {
    // boundScoreStages runs after the scores are loaded and before the save, so the file receives
    // the bounded values. The save passes 0 because taking over a cloud copy is not a change made
    // by the player.
    takeScoreProfile(object);
    if (auto text = jsonText(object, "scores")) store().loadScoreString(*text);
    boundScoreStages();
    return store().saveScoreInfo(0);
}

bool SyncManager::analyzeStrokeCore(const Json::Value& object) {
    if (const Json::Value* list = jsonArray(object, "strokes")) takeStrokePairs(*list);
    return store().saveStrokeInfo(0);
}

bool SyncManager::analyzeAchieveCore(const Json::Value& object) {
    if (const Json::Value* list = jsonArray(object, "achieves")) takeAchievementCounters(*list);
    return store().saveAchievementsInfo(0);
}

// Appends to operatorList, so the list must have been reset. newOperatorInfo comes after the loop:
// if no card was readable it supplies the starter, and the save then writes a list that is not
// empty.
bool SyncManager::analyzeOperateCore(const Json::Value& object) {
    SaveManager& s = store();
    eachObject(object, "operates", [&](const Json::Value& o) {
        if (auto card = readOperatorObject(o, kOperatorCloudKeys, "cloud operators")) s.operatorList.push_back(std::move(card));
    });
    s.newOperatorInfo();
    return s.saveOperatorInfo(0);
}

// Works like the operators: planes are appended to a reset list, and newPlaneInfo fills an empty
// one before the save. Slot flags missing from the object keep the defaults that initPlaneInfo
// set.
bool SyncManager::analyzePlaneCore(const Json::Value& object) {
    SaveManager& s = store();
    takeSlotFlags(object, s.slotOpen);
    eachObject(object, "planes", [&](const Json::Value& o) {
        auto plane = readPlaneObject(o, "cloud planes");
        if (!plane) return;
        // The cloud copy keeps the index it was given on the device.
        plane->index = jsonInt32(o, "index").value_or(0);
        s.planeList.push_back(std::move(plane));
    });
    s.newPlaneInfo();
    return s.savePlaneInfo(0);
}

bool SyncManager::analyzeItemCore(const Json::Value& object) {
    SaveManager& s = store();
    if (const Json::Value* list = jsonArray(object, "items")) takeItemCounters(*list);
    appendTexts(jsonArray(object, "wmailList"), s.broadcastMailList);
    appendTexts(jsonArray(object, "wcouponList"), s.couponList);
    takeShownAmounts();
    return s.saveItemInfo(0);
}

// mailInfo is appended to, so without the reset before it the old mails would stay and be saved
// again beside the cloud's.
bool SyncManager::analyzeMailCore(const Json::Value& object) {
    eachObject(object, "mails", [](const Json::Value& o) { mailInfo.push_back(newMailFromObject(o)); });
    return store().saveMailInfo(0);
}

bool SyncManager::analyzeOptionCore(const Json::Value& object) {
    takeOptionKeys(object, false);
    return store().saveOptionInfo(0);
}

// saveDataStruct takes no change amount, unlike the saves of the other sections.
bool SyncManager::analyzeStructCore(const Json::Value& object) {
    takeProfileObject(object, false);
    return store().saveDataStruct();
}

// ---- Compare and pull ----

void SyncManager::analyzeCoc(const std::string& text) {
    // Empty text means the cloud holds no counters yet, so they are written there. The comparison
    // below still runs in this case, with remoteCounters as they stand.
    if (text.empty()) {
        FirebaseManager::In()->writeSyncCoc();
    } else if (auto root = parseJson(text.data(), text.size()); root && root->isObject()) {
        // A section whose name is missing from the object, or whose value is no integer, keeps the
        // remote counter it had.
        for (int i = 0; i < kSyncSections; ++i)
            if (auto v = jsonInt32(*root, kSyncSectionTable[std::size_t(i)].name)) remoteCounters[std::size_t(i)] = *v;
    } else {
        platform::log(platform::LogLevel::Warn, kTag, "cloud counters unreadable; compared as they were");
    }
    for (int i = 0; i < kSyncSections; ++i) {
        const auto s = SyncSection(i);
        const std::uint32_t bit = syncSection(s).bit;
        // The cloud never gets the mailbox or the options from this compare.
        const bool pushable = s != SyncSection::Mail && s != SyncSection::Option;
        // The higher counter wins. Local 5 against remote 3 sets the push bit, local 3 against
        // remote 5 sets the pull bit, and equal counters set neither. Bits are only added here, so
        // those set earlier stay.
        if (pushable && remote(s) < local(s)) pushMask |= bit;
        // Mail and options are not excluded here: a higher cloud counter still pulls them.
        if (local(s) < remote(s)) pullMask |= bit;
    }
    // Pulls go first. With even one section to pull, no upload starts here and the push bits stay
    // set in pushMask.
    if (pullMask == 0 && pushMask != 0) FirebaseManager::In()->writeSyncUsers(kPushRequest);
}

void SyncManager::pull(SyncSection s, const std::string& text) {
    const SyncSectionInfo& info = syncSection(s);
    // Parsed before the reset: a bad answer must not leave a new player's
    // section in memory for the next local save to write over the file.
    auto root = parseJson(text.data(), text.size());
    // The return leaves the pull bit and the local counter untouched, so the section still counts
    // as waiting to be pulled.
    if (!root || !root->isObject()) {
        platform::log(platform::LogLevel::Warn, kTag, "cloud %s section unreadable; nothing changed", info.name);
        return;
    }
    // Reset comes before apply, since the applies append to lists and keep old values where a key
    // is missing. The apply also saves the section to its file.
    const Pull& p = kPulls[std::size_t(s)];
    (store().*p.reset)();
    (this->*p.apply)(*root);
    // Worked out while the section's own bit is still set. With pullMask 0b101, pulling bit 0b100
    // leaves 0b001, so it is not the last; pulling 0b001 next leaves 0 and is.
    const bool last = (pullMask & ~info.bit) == 0;
    // Taking over the remote counter makes the two sides equal, so the next compare neither pushes
    // nor pulls this section unless one of them changes again.
    local(s) = remote(s);
    pullMask &= ~info.bit;
    // Called after the counter and the mask are updated, so the code it reaches sees the pull as
    // finished.
    if (last) FirebaseManager::In()->resultReadSyncUsers();
}

void SyncManager::analyzeScore(const std::string& text) { pull(SyncSection::Score, text); }
void SyncManager::analyzeStroke(const std::string& text) { pull(SyncSection::Stroke, text); }
void SyncManager::analyzeAchieve(const std::string& text) { pull(SyncSection::Achieve, text); }
void SyncManager::analyzeOperate(const std::string& text) { pull(SyncSection::Operate, text); }
void SyncManager::analyzePlane(const std::string& text) { pull(SyncSection::Plane, text); }
void SyncManager::analyzeItem(const std::string& text) { pull(SyncSection::Item, text); }
void SyncManager::analyzeMail(const std::string& text) { pull(SyncSection::Mail, text); }
void SyncManager::analyzeOption(const std::string& text) { pull(SyncSection::Option, text); }
void SyncManager::analyzeStruct(const std::string& text) { pull(SyncSection::Struct, text); }

// ---- Account transfer ----

namespace {

// Lets the transfer code save sections in a loop. inc is dropped for Struct, whose save takes
// none, and a value outside the enum's sections gives false.
bool saveSection(SaveManager& save, SyncSection s, int inc) {
    switch (s) {
        case SyncSection::Score: return save.saveScoreInfo(inc);
        case SyncSection::Stroke: return save.saveStrokeInfo(inc);
        case SyncSection::Achieve: return save.saveAchievementsInfo(inc);
        case SyncSection::Operate: return save.saveOperatorInfo(inc);
        case SyncSection::Plane: return save.savePlaneInfo(inc);
        case SyncSection::Item: return save.saveItemInfo(inc);
        case SyncSection::Mail: return save.saveMailInfo(inc);
        case SyncSection::Option: return save.saveOptionInfo(inc);
        case SyncSection::Struct: return save.saveDataStruct();
        default: return false;
    }
}

}  // namespace

// Takes every section whatever the masks say, and as each combine clears its push bit, none of
// these sections is left waiting for upload afterwards. The order of the calls does not matter,
// because each section writes under its own keys.
void SyncManager::combineTransfer(Json::Value& out) {
    combineScore(out);
    combineStroke(out);
    combineAchieve(out);
    combineOperate(out);
    combineItem(out);
    combineMail(out);
    combineOption(out);
    combinePlane(out);
    combineStruct(out);
    Json::Value flag(Json::objectValue);
    flag["value"] = 1;
    out["flag"] = flag;
}

// Leaves this device as a new player's once its progress has been handed over: each section is
// reset and the empty state is written over its file.
void SyncManager::emptyAfterTransfer() {
    SaveManager& save = store();
    for (int i = 0; i < kSyncSections; ++i) {
        const auto s = SyncSection(i);
        const Pull& p = kPulls[std::size_t(i)];
        (save.*p.reset)();
        // The change amount is minus the local counter, so a section at 7 is saved with -7. Struct
        // gets 0 because its save ignores the amount.
        saveSection(save, s, s == SyncSection::Struct ? 0 : -local(s));
        // The starter card and plane are made after the save, so the files hold empty lists while
        // memory already has something to play with. The next load makes the same starters from
        // the empty lists.
        if (s == SyncSection::Operate) save.newOperatorInfo();
        if (s == SyncSection::Plane) save.newPlaneInfo();
    }
    // Stands after the loop because each save there still needs the local counter.
    clearAll();
}

void SyncManager::applyTransfer(const Json::Value& copy) {
    SaveManager& save = store();
    // Every section is reset before any is filled, so nothing of the device's former progress
    // remains beside the copy, even for sections the copy does not have.
    for (const Pull& p : kPulls) (save.*p.reset)();
    // The counters are taken before the sections, so they are in place when the saves below run.
    if (const Json::Value* coc = jsonObject(copy, "cocList")) analyzeCocCore(*coc);
    for (int i = 0; i < kSyncSections; ++i) {
        const auto s = SyncSection(i);
        // Uses the same apply methods as a pull, but leaves the pull mask and the counters alone.
        if (const Json::Value* object = jsonObject(copy, syncSection(s).cloudKey)) {
            const Pull& p = kPulls[std::size_t(i)];
            (this->*p.apply)(*object);
        } else {
            // A section absent from the copy is saved in its reset state, otherwise its file would
            // bring the old content back at the next load.
            saveSection(save, s, 0);
        }
    }
}
