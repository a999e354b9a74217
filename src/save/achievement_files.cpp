// The achievement counters ("achievements.bin") and which mission rows'
// rewards were taken ("stroke.bin"). Whether a row runs or has its reward
// ready is worked out again from the counters (hStrokeCalc), so only the
// taken rows are stored, by their (group, step).
#include <json/json.h>

#include <algorithm>
#include <utility>

#include "app/core/records.h"
#include "app/rules/achievements.h"
#include "save/json_read.h"
#include "save/save_manager.h"
#include "save/section_file.h"
#include "save/section_objects.h"

namespace {

// strokePairs stores rows at this state or above, and a loaded pair sets its row to exactly this
// state.
constexpr std::int8_t kStrokeTaken = 9;

}  // namespace

Json::Value achievementCounters() {
    Json::Value list(Json::arrayValue);
    for (std::int32_t c : achievements) list.append(c);
    return list;
}

// Elements past kAchievementCounters are ignored. An element that is no integer, or one the list
// is too short for, leaves its counter as it was, so callers zero the counters first to keep old
// progress from showing through.
void takeAchievementCounters(const Json::Value& list) {
    for (Json::ArrayIndex i = 0; i < list.size() && i < Json::ArrayIndex(kAchievementCounters); ++i) {
        if (auto v = asInt32(jsonElement(list, i))) achievements[i] = *v;
    }
}

// Gives no pairs while strokeData is null. A row in state 9 with group 2 and step 5 becomes [2,5];
// a row in state 8 is left out.
Json::Value strokePairs() {
    Json::Value list(Json::arrayValue);
    for (int i = 0; strokeData && i < strokeCount; ++i) {
        if (strokeData[i].state < kStrokeTaken) continue;
        Json::Value pair(Json::arrayValue);
        pair.append(int(strokeData[i].group));
        pair.append(int(strokeData[i].step));
        list.append(std::move(pair));
    }
    return listOrNull(std::move(list));
}

// Only marks rows as taken and never clears one, so initStrokeInfo has to run before it. A pair
// that matches no row is dropped, and only the first matching row is marked.
void takeStrokePairs(const Json::Value& list) {
    if (!strokeData || !list.isArray()) return;
    for (const Json::Value& pair : list) {
        auto group = asInt32(jsonElement(pair, 0));
        auto step = asInt32(jsonElement(pair, 1));
        if (!group || !step) continue;
        // Rows keep group and step in a byte: compare the low eight bits.
        const auto g = std::uint8_t(*group), s = std::uint8_t(*step);
        for (int i = 0; i < strokeCount; ++i) {
            if (strokeData[i].group == g && strokeData[i].step == s) {
                strokeData[i].state = kStrokeTaken;
                break;
            }
        }
    }
}

void SaveManager::initAchievementsInfo() {
    traceStep("initAchievementsInfo");
    std::fill(std::begin(achievements), std::end(achievements), 0);
}

// The counters are zeroed before the read, so they stay at zero when the file gives no object or
// has no list.
void SaveManager::loadAchievementsInfo() {
    traceStep("loadAchievementsInfo");
    initAchievementsInfo();
    auto root = readSectionFile(*this, SaveFile::Achievements, SyncSection::Achieve);
    if (!root) return;
    if (const Json::Value* list = jsonArray(*root, "achievements")) takeAchievementCounters(*list);
}

// The two tallies move before the write and so also count a save that fails. Cloud applies pass 0
// for inc, which leaves achievementChanges alone.
bool SaveManager::saveAchievementsInfo(int inc) {
    traceStep("saveAchievementsInfo");
    ++achievementSaves;
    achievementChanges += inc;
    Json::Value root(Json::objectValue);
    root["achievements"] = achievementCounters();
    return writeSectionFile(*this, SaveFile::Achievements, SyncSection::Achieve, inc, root);
}

// Clears only the states, because group and step identify the rows that takeStrokePairs looks for
// afterwards.
void SaveManager::initStrokeInfo() {
    traceStep("initStrokeInfo");
    if (strokeData) {
        for (int i = 0; i < strokeCount; ++i) strokeData[i].state = 0;
    }
}

void SaveManager::loadStrokeInfo() {
    traceStep("loadStrokeInfo");
    initStrokeInfo();
    auto root = readSectionFile(*this, SaveFile::Stroke, SyncSection::Stroke);
    if (!root) return;
    if (const Json::Value* list = jsonArray(*root, "strokeList")) takeStrokePairs(*list);
}

bool SaveManager::saveStrokeInfo(int inc) {
    traceStep("saveStrokeInfo");
    Json::Value root(Json::objectValue);
    root["strokeList"] = strokePairs();
    return writeSectionFile(*this, SaveFile::Stroke, SyncSection::Stroke, inc, root);
}
