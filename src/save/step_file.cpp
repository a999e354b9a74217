// The stage editor's working copy: its reset, the readers of a whole copy or
// one part of it, and the writer of "step.bin" (plain JSON, storage mode 0).
// The operator-skill fields take part only while the store's step-file flag
// is 0.
#include <json/json.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <memory>
#include <string>

#include "app/core/records.h"
#include "save/json_read.h"
#include "save/save_manager.h"
#include "save/step_file.h"

namespace {

using namespace step_info;

std::unique_ptr<StepInfoPattern[]> g_patterns;
// The number of entries really held. Entry 156 of stepInfo can change without the list, so
// stepInfoPatterns checks it against this count.
int g_patternCount = 0;

struct Key {
    const char* key;
    int at;
};

constexpr Key kScalars[] = {
    {"stage1", 0},          {"stage2", 1},         {"stage3", 2},           {"game", kGame},
    {"sel_hero", kSelHero}, {"ai_hero", 101},      {"item_pzako", 160},     {"item_pheavy", 161},
    {"item_bomb", 162},     {"item_rand_coin", 163}, {"item_rand_gems", 164}, {"item_heavy", 165},
    {"star2_0", 166},       {"star2_1", 167},      {"star2_2", 168},        {"star0_val", 169},
    {"star1_val", 170},     {"star2_val", 171},    {"base_speed", 172},     {"base_power", 173},
    {"base_hp", 174},       {"base_bonus", 175},   {"rect_top", 176},       {"rect_left", 177},
    {"rect_right", 178},    {"rect_bottom", 179},  {"rect_move", 180},      {"rect_speed", 181},
    {"rect_rate", 182},
};
// Arrays of objects: element i of a member lands at its entry + i.
constexpr Key kMapKeys[] = {{"map", 4}, {"round", 8}, {"map_kind", 12}, {"map_frame", 16}};
// Eight entries per member: four for hero list 0, then four for list 1. The speed of element 2 in
// list 1 is therefore entry 61 + 4 + 2 = 67.
constexpr Key kHeroKeys[] = {{"plane", 21}, {"attack", 29}, {"option", 37}, {"bomb", 45},   {"special", 53},
                             {"speed", 61}, {"power", 69},  {"hp", 77},     {"spec_x", 85}, {"shot", 93}};
constexpr Key kAiKeys[] = {{"ai_kind", 102}, {"ai_order", 106}, {"ai_speed", 110}, {"ai_dist", 114}, {"ai_locate", 118}};
constexpr Key kChestKeys[] = {{"chest", 222}, {"x", 230}, {"y", 238}, {"frm", 246}};
constexpr int kListElements = 4;
constexpr int kChestElements = 8;
constexpr int kHeroLists = 2;

struct IntList {
    const char* key;  // with %d
    int at;
    int count;
};
// The two lists of a key lie back to back: diff_shot_1 starts at 142 + 7 = 149 and ends at 155,
// just before the pattern length at 156.
constexpr IntList kDiffLists[] = {{"diff_speed_%d", 122, 3}, {"diff_full_%d", 128, 7}, {"diff_shot_%d", 142, 7}};

// Position m here stands for value m of StepInfoPattern. The null keeps the place of the unused
// fourth value, so that "v" stays at 4; reordering one side alone would mix up the values.
constexpr const char* kPatternKeys[] = {"order", "frame", "kind", nullptr, "v", "h", "repeat", "addfrm"};

std::string numbered(const char* format, int n) {
    char key[32];
    std::snprintf(key, sizeof key, format, n);
    return key;
}

// The mission kinds of the old "star%d" key in today's numbering.
std::int32_t translatedMission(std::int32_t kind) {
    // Kinds 31 and 41 both become 99, so the old kind can't be recovered from the new one. A kind
    // not listed, such as 3, becomes -1.
    switch (kind) {
        case 1: return 1;
        case 2: return 2;
        case 11: return 12;
        case 12: return 14;
        case 21: return 22;
        case 22: return 26;
        case 23: return 24;
        case 26: return 30;
        case 31:
        case 41: return 99;
        default: return -1;
    }
}

void readInts(const Json::Value& root, const char* key, int at, int count) {
    const Json::Value* list = jsonArray(root, key);
    if (!list) return;
    const int n = int(std::min<Json::ArrayIndex>(list->size(), Json::ArrayIndex(count)));
    for (int i = 0; i < n; ++i) {
        if (auto v = asInt32(jsonElement(*list, Json::ArrayIndex(i)))) stepInfo[at + i] = *v;
    }
}

// The offset picks the list within a member's group. A missing list, member or integer leaves its
// entry as it was, so reading merges into the working copy.
template <std::size_t N>
void readObjects(const Json::Value& root, const char* key, const Key (&keys)[N], int offset, int count) {
    const Json::Value* list = jsonArray(root, key);
    if (!list) return;
    const int n = int(std::min<Json::ArrayIndex>(list->size(), Json::ArrayIndex(count)));
    for (int i = 0; i < n; ++i) {
        const Json::Value& e = (*list)[Json::ArrayIndex(i)];
        for (const Key& k : keys) {
            if (auto v = jsonInt32(e, k.key)) stepInfo[k.at + offset + i] = *v;
        }
    }
}

// Writes all count slots, filled or not, so an element's position in the file is also its slot
// when read back.
template <std::size_t N>
Json::Value writeObjects(const Key (&keys)[N], int offset, int count) {
    Json::Value list(Json::arrayValue);
    for (int i = 0; i < count; ++i) {
        Json::Value e(Json::objectValue);
        for (const Key& k : keys) e[k.key] = stepInfo[k.at + offset + i];
        list.append(e);
    }
    return list;
}

void readHeroList(const Json::Value& root, int d) {
    readObjects(root, numbered("hero_list_%d", d).c_str(), kHeroKeys, 4 * d, kListElements);
}

void readDiffLists(const Json::Value& root) {
    for (int d = 0; d < 2; ++d) {
        for (const IntList& l : kDiffLists) readInts(root, numbered(l.key, d).c_str(), l.at + l.count * d, l.count);
    }
}

void readChests(const Json::Value& root) { readObjects(root, "chest_list", kChestKeys, 0, kChestElements); }

// An absent or null list empties the held one, matching writeAll, which writes null for no
// patterns. A value of another type leaves the held list in place.
void readPatterns(const Json::Value& root) {
    const Json::Value* list = jsonMember(root, "pattern_list");
    if (!list || list->isNull()) return stepInfoClearPatterns();
    if (!list->isArray()) return;  // of the wrong type: skipped
    const int n = int(std::min<Json::ArrayIndex>(list->size(), Json::ArrayIndex(INT32_MAX)));
    std::span<StepInfoPattern> entries = stepInfoNewPatterns(n);
    for (int i = 0; i < n; ++i) {
        const Json::Value& e = (*list)[Json::ArrayIndex(i)];
        std::int32_t* values = &entries[std::size_t(i)].order;
        for (std::size_t m = 0; m < std::size(kPatternKeys); ++m) {
            if (!kPatternKeys[m]) continue;
            if (auto v = jsonInt32(e, kPatternKeys[m])) values[m] = *v;
        }
    }
}

void readAll(const Json::Value& root, bool skills) {
    // The old keys first, so that today's keys override them.
    if (auto v = jsonInt32(root, "item_attack")) stepInfo[161] = *v;
    // An old star key is translated into the entry that today's key uses: star0 = 11 puts 12 in
    // entry 166, and a star2_0 in the same file then replaces it through kScalars.
    for (int k = 0; k < 3; ++k) {
        if (auto v = jsonInt32(root, numbered("star%d", k).c_str())) stepInfo[kStar2 + k] = translatedMission(*v);
    }
    for (const Key& k : kScalars) {
        if (auto v = jsonInt32(root, k.key)) stepInfo[k.at] = *v;
    }
    readObjects(root, "map_list", kMapKeys, 0, kListElements);
    for (int d = 0; d < kHeroLists; ++d) readHeroList(root, d);
    readObjects(root, "ai_list", kAiKeys, 0, kListElements);
    readDiffLists(root);
    readPatterns(root);
    // Without skills, entries 183 to 201 keep the values they had.
    if (skills) {
        if (auto v = jsonInt32(root, "askill_used")) stepInfo[kSkillUsed] = *v;
        readInts(root, "askill", kSkills, kSkillCount);
    }
    readInts(root, "aextend", kExtend, kExtendCount);
    readChests(root);
}

// Writes today's keys and not item_attack or the old star keys, so a copy read from an old file is
// saved in the new form.
Json::Value writeAll(bool skills) {
    Json::Value root(Json::objectValue);
    for (const Key& k : kScalars) root[k.key] = stepInfo[k.at];
    root["map_list"] = writeObjects(kMapKeys, 0, kListElements);
    for (int d = 0; d < kHeroLists; ++d) root[numbered("hero_list_%d", d)] = writeObjects(kHeroKeys, 4 * d, kListElements);
    root["ai_list"] = writeObjects(kAiKeys, 0, kListElements);
    auto ints = [](int at, int count) {
        Json::Value list(Json::arrayValue);
        for (int i = 0; i < count; ++i) list.append(stepInfo[at + i]);
        return list;
    };
    for (int d = 0; d < 2; ++d) {
        for (const IntList& l : kDiffLists) root[numbered(l.key, d)] = ints(l.at + l.count * d, l.count);
    }
    Json::Value& patterns = root["pattern_list"] = Json::Value(Json::nullValue);
    for (const StepInfoPattern& p : stepInfoPatterns()) {
        Json::Value e(Json::objectValue);
        const std::int32_t* values = &p.order;
        for (std::size_t m = 0; m < std::size(kPatternKeys); ++m) {
            if (kPatternKeys[m]) e[kPatternKeys[m]] = values[m];
        }
        patterns.append(e);
    }
    if (skills) {
        root["askill_used"] = stepInfo[kSkillUsed];
        root["askill"] = ints(kSkills, kSkillCount);
    }
    root["aextend"] = ints(kExtend, kExtendCount);
    root["chest_list"] = writeObjects(kChestKeys, 0, kChestElements);
    return root;
}

}  // namespace

// stepInfo must be set before the call, since writeAll indexes it without a test of its own.
Json::Value stepInfoObject(bool withSkills) { return writeAll(withSkills); }

std::span<const StepInfoPattern> stepInfoPatterns() {
    // With 4 entries held, a length of 10 gives 4 and a length of -1 gives 0. Without a working
    // copy the span is empty.
    const int count = stepInfo ? std::clamp(stepInfo[kPatterns], 0, g_patternCount) : 0;
    return {g_patterns.get(), std::size_t(count)};
}

void stepInfoClearPatterns() {
    g_patterns.reset();
    g_patternCount = 0;
    if (stepInfo) stepInfo[kPatterns] = 0;
}

// Frees the old list, so spans handed out earlier must not be used after this call. A negative
// count is taken as 0.
std::span<StepInfoPattern> stepInfoNewPatterns(int count) {
    count = std::max(count, 0);
    g_patterns.reset(count > 0 ? new StepInfoPattern[std::size_t(count)]() : nullptr);
    g_patternCount = count;
    if (stepInfo) stepInfo[kPatterns] = count;
    return {g_patterns.get(), std::size_t(count)};
}

// Resets the working copy in place. Entries 21 to 84 and 101 to 121, and the pattern list with its
// length, aren't written here and keep what they held.
void SaveManager::initDataStep() {
    traceStep("initDataStep");
    if (!stepInfo) return;
    const std::int32_t stages[] = {1, 1, 0};
    std::copy(std::begin(stages), std::end(stages), stepInfo);
    stepInfo[kGame] = 2;
    for (int i = 0; i < kListElements; ++i) {
        // The first map slot starts at 0, the other three at -1.
        stepInfo[4 + i] = i == 0 ? 0 : -1;
        stepInfo[8 + i] = 0;
        stepInfo[12 + i] = 14;
        stepInfo[16 + i] = 0;
    }
    stepInfo[kSelHero] = 0;
    std::fill(stepInfo + 85, stepInfo + 93, 100);  // "spec_x" of both hero lists
    std::fill(stepInfo + 93, stepInfo + 101, 15);  // "shot"
    std::fill(stepInfo + 122, stepInfo + 128, 800);
    std::fill(stepInfo + 128, stepInfo + 142, 4);
    std::fill(stepInfo + 142, stepInfo + 156, 2);
    const std::int32_t items[] = {1, 1, 1, 0, 0, -1};
    std::copy(std::begin(items), std::end(items), stepInfo + kItemPzako);
    std::fill(stepInfo + kStar2, stepInfo + kBase, 0);
    const std::int32_t bases[] = {22, 80, 70, 0};
    std::copy(std::begin(bases), std::end(bases), stepInfo + kBase);
    std::fill(stepInfo + 176, stepInfo + kSkillUsed, 0);
    // Uses the same flag as loadCoreStep, so the skill entries are reset just when a load may fill
    // them again.
    if (stepFileFlag == 0) std::fill(stepInfo + kSkillUsed, stepInfo + kSkills + kSkillCount, 0);
    std::fill(stepInfo + kExtend, stepInfo + kExtend + kExtendCount, 0);
    stepInfo[kExtend + 1] = 1;
    // Entries 212 to 221, the second half, start at 1; in the first half just entry 203 does.
    std::fill(stepInfo + kExtend + 10, stepInfo + kExtend + kExtendCount, 1);
    std::fill(stepInfo + 222, stepInfo + kStepInfoCells, 0);
}

// The text is parsed before anything is stored, so a failed parse leaves the working copy as it
// was.
bool SaveManager::loadCoreStep(const char* text, unsigned len) {
    traceStep("loadCoreStep");
    std::optional<Json::Value> root = parseJson(text, len);
    if (!root || !stepInfo) return false;
    readAll(*root, stepFileFlag == 0);
    if (stepInfo[kSelHero] > 2) stepInfo[kSelHero] = 2;
    return true;
}

// Takes one part out of the text: 0 is hero list 0 with ai_hero, 1 is hero list 1 with the AI
// list, 2 is the diff lists and 3 the chests. The other entries stay as they are, and a part
// outside 0 to 3 is refused before parsing.
bool SaveManager::loadCoreStep(const char* text, unsigned len, int part) {
    traceStep("loadCoreStep");
    if (part < 0 || part > 3 || !stepInfo) return false;
    std::optional<Json::Value> root = parseJson(text, len);
    if (!root) return false;
    switch (part) {
        case 0:
            readHeroList(*root, 0);
            if (auto v = jsonInt32(*root, "ai_hero")) stepInfo[101] = *v;
            break;
        case 1:
            readHeroList(*root, 1);
            readObjects(*root, "ai_list", kAiKeys, 0, kListElements);
            break;
        case 2: readDiffLists(*root); break;
        case 3: readChests(*root); break;
    }
    return true;
}

// The reset has to come first: run after the file, it would wipe what was just read.
bool SaveManager::loadDataStepNotLocal() {
    traceStep("loadDataStepNotLocal");
    initDataStep();
    return applyFile(SaveFile::Step, 0, [this](const char* t, unsigned len) { return loadCoreStep(t, len); });
}

// The flag must be 0 before the call, because both initDataStep and loadCoreStep test it to take
// in the skill entries. It ends at 1 whatever it was before, so a later loadDataStepNotLocal
// leaves those entries alone.
bool SaveManager::loadDataStep() {
    traceStep("loadDataStep");
    stepFileFlag = 0;
    const bool applied = loadDataStepNotLocal();
    stepFileFlag = 1;
    return applied;
}

bool SaveManager::saveDataStepNotLocal() {
    traceStep("saveDataStepNotLocal");
    if (path(SaveFile::Step).empty() || !stepInfo) return false;
    return writeJsonFile(path(SaveFile::Step), stepInfoObject(stepFileFlag == 0), 0);
}

// With the flag at 0 the file gets askill_used and askill; saveDataStepNotLocal called while it is
// 1 leaves them out. The flag goes to 1 even when the write fails.
bool SaveManager::saveDataStep() {
    traceStep("saveDataStep");
    stepFileFlag = 0;
    const bool saved = saveDataStepNotLocal();
    stepFileFlag = 1;
    return saved;
}
