// The stage definitions: packaged assets "step/step%05d.bin", each one JSON
// object enciphered under the save key and the fixed IV, read into stepData
// and its pattern list; and the stage editor's dump of the same format.
//
// The assets are outside input: every value is type-tested before use, array
// lengths are capped at the record's room, and a bad asset leaves a valid
// record of defaults.
#include <json/json.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/cipher/uses.h"
#include "app/core/keys.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "save/json_read.h"
#include "save/save_manager.h"
#include "save/step_data.h"

namespace {

using namespace step_at;

constexpr char kTag[] = "SaveManager";

// I16 and U16 store the same two bytes and differ just in how fetch widens them: bytes FF FF read
// back as -1 or as 65535.
enum class Width { I8, I16, U16, I32 };

// A key and where it lands; element i of an array of such fields lands at
// at + i * the width's size.
struct Field {
    const char* key;
    int at;
    Width width;
};

int size(Width w) { return w == Width::I8 ? 1 : w == Width::I32 ? 4 : 2; }

// The setters keep the low bits of v without a range check: 300 in an I8 field is stored as 44,
// and 40000 in an I16 field reads back as -25536.
void store(const Field& f, int i, std::int32_t v) {
    const int at = f.at + i * size(f.width);
    switch (f.width) {
        case Width::I8: setStep8(at, v); break;
        case Width::I16:
        case Width::U16: setStep16(at, v); break;
        case Width::I32: setStep32(at, v); break;
    }
}

std::int32_t fetch(const Field& f, int i) {
    const int at = f.at + i * size(f.width);
    switch (f.width) {
        case Width::I8: return stepI8(at);
        case Width::I16: return stepI16(at);
        case Width::U16: return stepU16(at);
        case Width::I32: return stepI32(at);
    }
    return 0;
}

// Single values, used with index 0. Loading and dumping share these tables, so a row added here is
// both read and written.
constexpr Field kTop[] = {
    {"stage", kStage, Width::U16},           {"game", kGame, Width::I8},
    {"part_use", kPartUse, Width::I8},       {"part_cnt", kPartCnt, Width::I8},
    {"item_use", kItemUse, Width::I32},      {"item_pzako", kItemPzako, Width::I8},
    {"item_pheavy", kItemPzako + 1, Width::I8}, {"item_bomb", kItemPzako + 2, Width::I8},
    {"reward_item", kRewardItem, Width::I8}, {"first_item", kRewardItem + 1, Width::I8},
    {"star_item", kRewardItem + 2, Width::I8}, {"reward_count", kRewardCount, Width::I16},
    {"first_count", kRewardCount + 2, Width::I16}, {"star_count", kRewardCount + 4, Width::I16},
    {"extra_text", kExtraText, Width::I16},  {"regold", kRegold, Width::I16},
};
constexpr Field kMap[] = {
    {"round", kMapRound, Width::I8},
    {"map_now", kMapNow, Width::I8},
    {"map_kind", kMapKind, Width::I8},
    {"map_frame", kMapFrame, Width::U16},
};
constexpr Field kHeroFields[] = {
    {"plane", kHero, Width::I8},           {"attack", kHero + 1, Width::I8},     {"option", kHero + 2, Width::I8},
    {"bomb", kHero + 3, Width::I8},        {"special", kHero + 4, Width::I8},    {"speed", kHeroSpeed, Width::I16},
    {"power", kHeroPower, Width::I16},     {"hpplus", kHeroHp, Width::I8},       {"spec_x", kHeroSpecX, Width::I16},
    {"shot", kHeroShot, Width::I8},
};
// The record groups partners by member, not by partner: three planes, then three attacks, and so
// on. The int8 rows are therefore 3 apart, and partner 2's bomb is at 57 + 9 + 2 = 68.
constexpr Field kPartFields[] = {
    {"plane", kPart, Width::I8},           {"attack", kPart + 3, Width::I8},     {"option", kPart + 6, Width::I8},
    {"bomb", kPart + 9, Width::I8},        {"special", kPart + 12, Width::I8},   {"speed", kPartSpeed, Width::I16},
    {"power", kPartPower, Width::I16},     {"hpplus", kPartHp, Width::I8},       {"spec_x", kPartSpecX, Width::I16},
    {"shot", kPartShot, Width::I8},
};
// Grouped like the partners, but four to a member; a fifth entry's ai_kind would land on 101, the
// first ai_order.
constexpr Field kAiFields[] = {
    {"ai_kind", kAi, Width::I8},       {"ai_order", kAi + 4, Width::I8},   {"ai_speed", kAi + 8, Width::I8},
    {"ai_dist", kAi + 12, Width::I8},  {"ai_locate", kAi + 16, Width::I8},
};
constexpr Field kChestFields[] = {
    {"chest", kChest, Width::I8},
    {"x", kChestX, Width::I16},
    {"y", kChestY, Width::I16},
    {"frm", kChestFrm, Width::I16},
};

// The integer lists: two of each, of count values.
struct DiffList {
    const char* key;  // with %d
    int at;
    Width width;
    int count;
};
constexpr DiffList kDiffLists[] = {
    {"diff_speed_%d", kDiffSpeed, Width::I16, 3},
    {"diff_full_%d", kDiffFull, Width::I8, 7},
    {"diff_shot_%d", kDiffShot, Width::I8, 7},
};

// Goals some stages ship with that are corrected on load.
struct GoalFix {
    int stage;
    std::int32_t from;
    std::int32_t to;
};
// A fix needs both the stage and the exact old goal to match, so an asset that already carries the
// new goal is left alone.
constexpr GoalFix kGoalFixes[] = {{102, 130000, 90000}, {100, 20, 8}, {95, 224, 50}};

std::string numbered(const char* format, int n) {
    char key[32];
    std::snprintf(key, sizeof key, format, n);
    return key;
}

template <std::size_t N>
void readFields(const Json::Value& obj, const Field (&fields)[N], int i) {
    for (const Field& f : fields) {
        if (auto v = jsonInt32(obj, f.key)) store(f, i, *v);
    }
}

// Entries 0.. of an array of objects, at most max of them.
template <std::size_t N>
void readList(const Json::Value& root, const char* key, const Field (&fields)[N], int max) {
    const Json::Value* list = jsonArray(root, key);
    if (!list) return;
    // The cap is applied while the size is still unsigned, before the cast to int, so a huge list
    // can't become a negative count.
    const int n = int(std::min<Json::ArrayIndex>(list->size(), Json::ArrayIndex(max)));
    for (int i = 0; i < n; ++i) readFields((*list)[Json::ArrayIndex(i)], fields, i);
}

template <std::size_t N>
Json::Value writeFields(const Field (&fields)[N], int i) {
    Json::Value obj(Json::objectValue);
    for (const Field& f : fields) obj[f.key] = fetch(f, i);
    return obj;
}

// Relies on setDefaults having emptied the list: an early return leaves the length word at 0.
void readPatterns(const Json::Value& root) {
    const Json::Value* list = jsonArray(root, "pattern_list");
    if (!list) return;  // null, absent or not a list: no patterns
    // The length is a 16-bit word: a longer list keeps its first 65,535.
    const int n = int(std::min<Json::ArrayIndex>(list->size(), Json::ArrayIndex(kStepMaxPatterns)));
    std::span<StepPattern> entries = stepDataNewPatterns(n);
    for (int i = 0; i < n; ++i) {
        const Json::Value& e = (*list)[Json::ArrayIndex(i)];
        StepPattern& p = entries[std::size_t(i)];
        // Values are narrowed to the member's type, so an order of 200 is kept as -56. A missing
        // key leaves the 0 the new entry came with.
        if (auto v = jsonInt32(e, "order")) p.order = std::int8_t(*v);
        if (auto v = jsonInt32(e, "frame")) p.frame = std::int16_t(*v);
        if (auto v = jsonInt32(e, "kind")) p.kind = std::int8_t(*v);
        if (auto v = jsonInt32(e, "v")) p.v = std::int16_t(*v);
        if (auto v = jsonInt32(e, "h")) p.h = std::int16_t(*v);
    }
}

void applyDefinition(const Json::Value& root) {
    // The scalars come first because the goal fixes below look up the stage in the record, where
    // this call puts it.
    readFields(root, kTop, 0);
    readList(root, "map_list", kMap, kStepMaps);
    if (const Json::Value* hero = jsonObject(root, "hero_list")) readFields(*hero, kHeroFields, 0);
    readList(root, "part_list", kPartFields, kStepPartners);
    readList(root, "ai_list", kAiFields, kStepAiEntries);
    for (int d = 0; d < 2; ++d) {
        for (const DiffList& l : kDiffLists) {
            const Json::Value* list = jsonArray(root, numbered(l.key, d).c_str());
            if (!list) continue;
            // List d starts d whole lists further on: the second diff_speed begins at 118 + 1 * 3
            // * 2 = 124, the second diff_full at 130 + 7 = 137.
            const Field f{l.key, l.at + d * l.count * size(l.width), l.width};
            const int n = int(std::min<Json::ArrayIndex>(list->size(), Json::ArrayIndex(l.count)));
            for (int i = 0; i < n; ++i) {
                // An element that gives no integer is passed over without shifting the rest:
                // element i still lands in slot i.
                if (auto v = asInt32(jsonElement(*list, Json::ArrayIndex(i)))) store(f, i, *v);
            }
        }
    }
    readPatterns(root);
    for (int k = 0; k < 3; ++k) {
        if (auto v = jsonInt32(root, numbered("star%d", k).c_str())) setStep8(kStar + k, *v);
        if (auto v = jsonInt32(root, numbered("star%d_val", k).c_str())) setStep32(kStarVal + 4 * k, *v);
        // Runs once this goal is in the record, and tests the stage the asset names, not the
        // number it was loaded under. With stage 102 and star1_val 130000, goal 1 becomes 90000.
        for (const GoalFix& fix : kGoalFixes) {
            if (stepU16(kStage) == fix.stage && stepI32(kStarVal + 4 * k) == fix.from) {
                setStep32(kStarVal + 4 * k, fix.to);
            }
        }
    }
    readList(root, "chest_list", kChestFields, kStepChests);
}

// Clearing has to come first, since it zeroes the whole record and would wipe the -1 marks. Those
// marks let a map slot or plane the asset doesn't give be told from one set to 0.
void setDefaults() {
    stepDataClear();
    for (int i = 0; i < kStepMaps; ++i) setStep8(kMapNow + i, -1);
    setStep8(kHero, -1);
    for (int i = 0; i < kStepPartners; ++i) setStep8(kPart + i, -1);
}

void warnDefinition(int number, const char* reason) {
    platform::log(platform::LogLevel::Warn, kTag, "stage definition %05d %s: the stage runs with the defaults", number,
                  reason);
}

}  // namespace

// Refills the shared record in place and frees the old pattern list, so a span taken from
// stepPatterns earlier must not be used afterwards. The number is noted in realStepLoads even when
// the load fails.
void SaveManager::loadRealStep(int number) {
    traceStep("loadRealStep");
    realStepLoads.push_back(number);
    // Done before the steps that can fail, so that an early return leaves the defaults and not the
    // previous stage.
    setDefaults();

    // Assets are read-only: no lock.
    const std::string name = numbered("step/step%05d.bin", number);
    std::optional<platform::Bytes> bytes = platform::Files::instance().readAsset(name);
    if (!bytes || bytes->empty()) return warnDefinition(number, "is missing");
    if (bytes->size() > std::size_t(INT_MAX)) return warnDefinition(number, "is too large");
    char iv[kDeviceIVBytes + 1] = {};
    ivKey(iv);
    CipherText text = decrypt(bytes->data(), iv, int(bytes->size()));
    if (!text) return warnDefinition(number, "cannot be deciphered");
    // The text ends at the first zero byte; whatever follows it in the buffer isn't parsed.
    const std::size_t n = std::strlen(text.get());
    // The length test comes first so that both characters exist. An empty object "{}" is turned
    // away, and so is one with a space after the brace.
    if (n < 2 || text[0] != '{' || text[1] != '"') return warnDefinition(number, "is not a JSON object with members");
    std::optional<Json::Value> root = parseJson(text.get(), n);
    if (!root) return warnDefinition(number, "does not parse");
    applyDefinition(*root);
}

// Dumps the live record and may change it: a partner count of 0 or below becomes 1 in the record
// itself before anything is written, so part_cnt agrees with the partner list. Without a struct
// path or a dump folder the record is left alone.
bool SaveManager::saveRealStep(int number) {
    traceStep("saveRealStep");
    if (path(SaveFile::Struct).empty() || stepDumpFolder.empty()) return false;

    Json::Value root(Json::objectValue);
    // A count of 0 or below gives one partner; the lists never pass the
    // record's 3 partners and 4 AI entries.
    if (stepI8(kPartCnt) <= 0) setStep8(kPartCnt, 1);
    // One more AI entry than partners, each capped by its array: a count of 2 gives 2 partners and
    // 3 AI entries, a count of 5 gives 3 and 4, while part_cnt is still written as 5.
    const int partners = std::min<int>(stepI8(kPartCnt), kStepPartners);
    const int ais = std::min(stepI8(kPartCnt) + 1, kStepAiEntries);

    for (const Field& f : kTop) root[f.key] = fetch(f, 0);
    Json::Value& maps = root["map_list"] = Json::Value(Json::arrayValue);
    for (int i = 0; i < kStepMaps; ++i) maps.append(writeFields(kMap, i));
    root["hero_list"] = writeFields(kHeroFields, 0);
    Json::Value& parts = root["part_list"] = Json::Value(Json::arrayValue);
    for (int i = 0; i < partners; ++i) parts.append(writeFields(kPartFields, i));
    Json::Value& ai = root["ai_list"] = Json::Value(Json::arrayValue);
    for (int i = 0; i < ais; ++i) ai.append(writeFields(kAiFields, i));
    for (int d = 0; d < 2; ++d) {
        for (const DiffList& l : kDiffLists) {
            const Field f{l.key, l.at + d * l.count * size(l.width), l.width};
            Json::Value& list = root[numbered(l.key, d)] = Json::Value(Json::arrayValue);
            for (int i = 0; i < l.count; ++i) list.append(fetch(f, i));
        }
    }
    // Starts as null and becomes an array at the first append, so a stage without patterns is
    // written as null, which readPatterns takes as no list.
    Json::Value& patterns = root["pattern_list"] = Json::Value(Json::nullValue);
    for (const StepPattern& p : stepPatterns()) {
        Json::Value e(Json::objectValue);
        e["order"] = p.order;
        e["kind"] = p.kind;
        e["frame"] = p.frame;
        e["v"] = p.v;
        e["h"] = p.h;
        patterns.append(e);
    }
    for (int k = 0; k < 3; ++k) {
        root[numbered("star%d", k)] = stepI8(kStar + k);
        root[numbered("star%d_val", k)] = stepI32(kStarVal + 4 * k);
    }
    Json::Value& chests = root["chest_list"] = Json::Value(Json::nullValue);
    for (int j = 0; j < kStepChests; ++j) {
        // Empty slots are left out, so chests in slots 0 and 3 load again as slots 0 and 1.
        if (stepI8(kChest + j) != 0) chests.append(writeFields(kChestFields, j));
    }

    const std::string target = (std::filesystem::path(stepDumpFolder) / numbered("step%05d.bin", number)).string();
    return writeJsonFile(target, root, -1);
}
