// The operator file "operator.bin" and the plane file "plane.bin" with the
// deck slots' open flags. Loaded values later index the balance tables and
// name deck-slot timers, so a record of an unknown id is dropped, and a skill,
// level or use mark outside what the tables and slots know is brought back
// into range.
#include <json/json.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "app/rules/operators.h"
#include "app/rules/planes.h"
#include "platform/base/log.h"
#include "save/json_read.h"
#include "save/save_manager.h"
#include "save/section_file.h"
#include "save/section_objects.h"
#include "save/skill_array.h"

namespace {

constexpr char kTag[] = "SaveManager";
constexpr int kStarterLevel = 9;
// Level 1 stands on a skill's first row, so level 9 is eight rows further.
constexpr int kStarterSkillSteps = kStarterLevel - 1;  // ten rows per skill, one per level
// Planes have no such minimum: their level may go down to 0.
constexpr int kOperatorLevelMin = 1;
constexpr int kLevelMax = 10;
// The order is the layout of the flag array: key number k owns the kDeckSlots flags starting at k
// * kDeckSlots. Reordering the names would hand one kind's open slots to another.
constexpr std::array<const char*, 3> kSlotKeys = {"devSlot", "remodelSlot", "decomSlot"};

bool deckMark(int mark) { return mark >= kUseDeckFirst && mark <= kUseDeckLast; }

// The mark is tested as a full int and narrowed only afterwards, so a large number such as 256
// cannot wrap round into a valid mark. Whatever is not listed becomes kUseNone.
std::int8_t operatorMark(int mark) {
    return deckMark(mark) || mark == kUseNone || mark == kUseCockpit || mark == kUseAddedLast ? std::int8_t(mark)
                                                                                                : std::int8_t(kUseNone);
}
// Like operatorMark, but kUseAddedLast is not valid for a plane and becomes kUseNone.
std::int8_t planeMark(int mark) {
    return deckMark(mark) || mark == kUseNone || mark == kUseCockpit ? std::int8_t(mark) : std::int8_t(kUseNone);
}

// A skill moved n rows on, when the table has that row.
void raise(std::int16_t& skill, int n, int rows) {
    // A negative entry is left alone. With 25 rows, skill 10 raised by 8 becomes 18, while skill
    // 20 would reach 28 and stays 20.
    if (skill >= 0 && skill + n < rows) skill = std::int16_t(skill + n);
}

}  // namespace

// Serves both the file and the cloud, whose key names differ and come in through keys; only "id"
// and "lock" are the same in both. A missing id is looked up as 0. Returns null for an unknown
// card, and the callers leave it out.
std::unique_ptr<OperatorInfo> readOperatorObject(const Json::Value& o, const OperatorKeys& keys, const char* source) {
    const int id = jsonInt32(o, "id").value_or(0);
    const OperatorData* data = fOperatorInfoToData(id);
    if (!data) {
        platform::log(platform::LogLevel::Warn, kTag, "%s: card %d is unknown, not loaded", source, id);
        return nullptr;
    }
    auto card = std::make_unique<OperatorInfo>();
    card->id = data->id;
    // The row is the distance from the table's start, so the lookup must return a pointer into
    // operatorData itself. It is kept in a byte, which limits the table to 256 rows.
    card->row = std::uint8_t(data - operatorData.data());
    // A card without a level has the lowest.
    card->level = std::int8_t(std::clamp(jsonInt32(o, keys.level).value_or(0), kOperatorLevelMin, kLevelMax));
    // Without the key the card keeps the mark a new OperatorInfo has.
    if (auto v = jsonInt32(o, keys.use)) card->use = operatorMark(*v);
    if (auto v = jsonInt32(o, "lock")) card->lock = std::int8_t(*v);
    // The row count of each skill table is passed along as the bound, because the loaded skills
    // are later used as indexes into those tables.
    readSkillArray(jsonMember(o, keys.attack), card->askill, kSkillAttackRows);
    readSkillArray(jsonMember(o, keys.make), card->mskill, kSkillMakeRows);
    return card;
}

// Leaves index unset on purpose of its two callers: the file loader uses the position in the list,
// the cloud apply the stored "index".
std::unique_ptr<PlaneInfo> readPlaneObject(const Json::Value& o, const char* source) {
    if (!o.isObject()) return nullptr;
    const int id = jsonInt32(o, "id").value_or(0);
    if (!fPlaneInfoToData(id)) {
        platform::log(platform::LogLevel::Warn, kTag, "%s: plane %d is unknown, not loaded", source, id);
        return nullptr;
    }
    auto plane = std::make_unique<PlaneInfo>();
    plane->id = std::int16_t(id);
    // Clamped before narrowing: 300 becomes 10, whereas a bare cast to a byte would give 44.
    // Without the key the default level stays.
    if (auto v = jsonInt32(o, "level")) plane->level = std::int8_t(std::clamp(*v, 0, kLevelMax));
    if (auto v = jsonInt32(o, "used")) plane->use = planeMark(*v);
    if (auto v = jsonInt32(o, "lock")) plane->lock = std::int8_t(*v);
    return plane;
}

Json::Value planeObject(const PlaneInfo& plane) {
    Json::Value o(Json::objectValue);
    o["id"] = plane.id;
    o["level"] = plane.level;
    o["used"] = plane.use;
    o["lock"] = plane.lock;
    o["index"] = plane.index;
    return o;
}

// Writes one array per kind. With three slots per kind, flag 4 is kind 1, slot 1, and lands in
// "remodelSlot" as its second element.
void putSlotFlags(Json::Value& root, const std::array<std::int8_t, kSlotOpenFlags>& flags) {
    for (std::size_t kind = 0; kind < kSlotKeys.size(); ++kind) {
        Json::Value& list = root[kSlotKeys[kind]] = Json::Value(Json::arrayValue);
        for (int s = 0; s < kDeckSlots; ++s) list.append(int(flags[kind * kDeckSlots + std::size_t(s)]));
    }
}

// The reverse of putSlotFlags. A missing list or element leaves its flag unchanged, so the
// defaults must be set before the call.
void takeSlotFlags(const Json::Value& root, std::array<std::int8_t, kSlotOpenFlags>& flags) {
    for (std::size_t kind = 0; kind < kSlotKeys.size(); ++kind) {
        const Json::Value* list = jsonArray(root, kSlotKeys[kind]);
        if (!list) continue;
        for (int s = 0; s < kDeckSlots; ++s) {
            if (auto v = asInt32(jsonElement(*list, Json::ArrayIndex(s))))
                flags[kind * kDeckSlots + std::size_t(s)] = std::int8_t(*v);
        }
    }
}

// ---- Operators ----

void SaveManager::initOperatorInfo() {
    traceStep("initOperatorInfo");
    // The filtered list points into the owned one: it goes with it.
    operatorFilterList.clear();
    operatorList.clear();
}

// Ends with newOperatorInfo whether or not a file was read, so an absent file and a file with no
// usable card both lead to the starter.
void SaveManager::loadOperatorInfo() {
    traceStep("loadOperatorInfo");
    initOperatorInfo();
    if (auto root = readSectionFile(*this, SaveFile::Operator, SyncSection::Operate)) {
        if (const Json::Value* list = jsonArray(*root, "operatorList")) {
            for (const Json::Value& o : *list) {
                if (auto card = readOperatorObject(o, kOperatorFileKeys, "operator file"))
                    operatorList.push_back(std::move(card));
            }
        }
    }
    newOperatorInfo();
}

void SaveManager::newOperatorInfo() {
    traceStep("newOperatorInfo");
    if (operatorList.empty()) {
        auto card = std::make_unique<OperatorInfo>(kOperatorStarterId);
        card->level = kStarterLevel;
        // The thousands of the id, at most 3, say how many skills are raised. For an id in the
        // 2000s g is 2: attack skills 1 and 2 and make skills 0 and 1 move up. Attack skill 0 is
        // not touched.
        const int g = std::min(kOperatorStarterId / 1000, 3);
        for (int k = 1; k <= g; ++k) raise(card->askill[std::size_t(k)], kStarterSkillSteps, kSkillAttackRows);
        for (int k = 0; k < g; ++k) raise(card->mskill[std::size_t(k)], kStarterSkillSteps, kSkillMakeRows);
        operatorList.push_back(std::move(card));
    }
    // Also needed for loaded lists, since operatorMark may have turned an unknown mark into none
    // and left no card in use.
    if (!hOperatorUse()) fOperatorMakeToUse(0, kUseCockpit);
}

bool SaveManager::saveOperatorInfo(int inc) {
    traceStep("saveOperatorInfo");
    ++operatorSaves;
    operatorChanges += inc;
    const std::string& target = path(SaveFile::Operator);
    // Returns before countSave, so without a target path the section's sync counter is not
    // touched.
    if (target.empty()) return false;
    // Written as text: the file is all integers, and a JSON tree of fifty
    // cards costs several times the write itself. The text is what the
    // compact JSON writer gives for the same object (keys in byte order).
    const std::int32_t coc = SyncManager::In()->countSave(SyncSection::Operate, inc);
    // A new field must be inserted at its sorted place among the keys, and readOperatorObject must
    // learn to read it.
    std::string text = "{\"coc\":" + std::to_string(coc) + ",\"operatorList\":";
    if (operatorList.empty()) text += "null";
    for (std::size_t i = 0; i < operatorList.size(); ++i) {
        const OperatorInfo& c = *operatorList[i];
        // The first card also opens the array and later ones bring a comma. An empty list got
        // "null" above instead, which is why the closing bracket below is conditional.
        text += i ? ",{\"askill\":" : "[{\"askill\":";
        appendSkillArray(text, c.askill);
        // to_string promotes the byte-sized fields to int, so they are written as digits and not
        // as characters.
        text += ",\"id\":" + std::to_string(c.id) + ",\"level\":" + std::to_string(c.level) +
                ",\"lock\":" + std::to_string(c.lock) + ",\"mskill\":";
        appendSkillArray(text, c.mskill);
        text += ",\"used\":" + std::to_string(c.use) + "}";
    }
    if (!operatorList.empty()) text += ']';
    text += "}\n";
    return saveFileData(target.c_str(), nullptr, text.c_str(), unsigned(text.size()), 1);
}

// ---- Planes ----

void SaveManager::initPlaneInfo() {
    traceStep("initPlaneInfo");
    planeFilterList.clear();
    planeList.clear();
    // Per job kind the first slot is open.
    slotOpen = {1, 0, 0, 1, 0, 0, 1, 0, 0};
}

void SaveManager::loadPlaneInfo() {
    traceStep("loadPlaneInfo");
    initPlaneInfo();
    if (auto root = readSectionFile(*this, SaveFile::Plane, SyncSection::Plane)) {
        // Applied over the defaults from initPlaneInfo, so a file without these lists still leaves
        // the first slot of each kind open.
        takeSlotFlags(*root, slotOpen);
        if (const Json::Value* list = jsonArray(*root, "planeList")) {
            for (const Json::Value& o : *list) {
                auto plane = readPlaneObject(o, "plane file");
                if (!plane) continue;
                // The position in the list wins over the stored index.
                plane->index = std::int32_t(planeList.size());
                planeList.push_back(std::move(plane));
            }
        }
    }
    newPlaneInfo();
}

// The starter plane is a default PlaneInfo put straight into the cockpit; unlike the starter card
// it is given no level here. The check at the end also covers loaded lists in which no plane is in
// use.
void SaveManager::newPlaneInfo() {
    traceStep("newPlaneInfo");
    if (planeList.empty()) {
        auto plane = std::make_unique<PlaneInfo>();
        plane->use = kUseCockpit;
        planeList.push_back(std::move(plane));
    }
    if (!hPlaneUse()) fPlaneMakeToUse(0, kUseCockpit);
}

// The slot flags share this file with the planes, so opening a slot is kept only by saving the
// planes.
bool SaveManager::savePlaneInfo(int inc) {
    traceStep("savePlaneInfo");
    ++planeSaves;
    planeChanges += inc;
    Json::Value root(Json::objectValue);
    putSlotFlags(root, slotOpen);
    Json::Value list(Json::arrayValue);
    for (const auto& plane : planeList) list.append(planeObject(*plane));
    root["planeList"] = listOrNull(std::move(list));
    return writeSectionFile(*this, SaveFile::Plane, SyncSection::Plane, inc, root);
}
