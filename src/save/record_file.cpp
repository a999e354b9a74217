// "data4.bin" (storage mode 1, no change counter): the play records in
// recoInfo and the two mail numbers of gameInfo. Nothing in the game changes
// them; the file carries them from run to run.
#include <json/json.h>

#include <cstdio>
#include <string>

#include "app/core/records.h"
#include "app/core/values.h"
#include "save/json_read.h"
#include "save/save_manager.h"

namespace {

constexpr int kModes = 6;
constexpr int kModeScore = 4;  // slots of "mode%02d_score"
constexpr int kModeStage = 10; // slots of "mode%02d_stage"

struct Key {
    const char* key;
    std::int32_t*& record;
    int at;
};

// Plain entries, in the order the reader takes them.
const Key kKeys[] = {
    {"cur_part", recoInfo, 0},    {"cur_hero", recoInfo, 1},     {"total_stage", recoInfo, 16},
    {"sum_stage", recoInfo, 17},  {"sum_relay", recoInfo, 18},   {"sum_partner", recoInfo, 19},
    {"sum_booster", recoInfo, 20}, {"sum_reward", recoInfo, 21}, {"red_baron", recoInfo, 22},
    {"tutorial", recoInfo, 35},   {"mail_no", gameInfo, 41},     {"mail_new", gameInfo, 42},
};

std::string modeKey(int mode, const char* what) {
    char key[24];
    std::snprintf(key, sizeof key, "mode%02d_%s", mode, what);
    return key;
}

}  // namespace

void SaveManager::initDataRecord() {
    traceStep("initDataRecord");
    if (!recoInfo || !gameInfo) return;
    recoInfo[0] = -1;  // "cur_part"
    recoInfo[1] = 0;   // "cur_hero"
    for (int m = 0; m < kModes; ++m) {
        setNMS(recoInfo[kModeScore + m], 0);
        setNMS(recoInfo[kModeStage + m], -1);
    }
    recoInfo[35] = 0;  // "tutorial"
    gameInfo[41] = 0;  // "mail_no"
    gameInfo[42] = 0;  // "mail_new"
}

bool SaveManager::saveDataRecord() {
    traceStep("saveDataRecord");
    if (path(SaveFile::Record).empty() || !recoInfo || !gameInfo) return false;
    Json::Value root(Json::objectValue);
    saveCoreRecord(root);
    return writeJsonFile(path(SaveFile::Record), root, 1);
}

bool SaveManager::loadDataRecord(bool) {
    traceStep("loadDataRecord");
    initDataRecord();
    return applyFile(SaveFile::Record, 1, [&](const char* t, unsigned len) { return loadCoreRecord(t, len); });
}

bool SaveManager::loadCoreRecord(const char* text, unsigned len) {
    traceStep("loadCoreRecord");
    std::optional<Json::Value> root = parseJson(text, len);
    if (!root) return false;
    if (!recoInfo || !gameInfo) return true;
    // The old form of the per-mode keys first, so that today's keys override it.
    if (const Json::Value* list = jsonArray(*root, "mode_list")) {
        for (int m = 0; m < kModes; ++m) {
            const Json::Value* e = jsonElement(*list, Json::ArrayIndex(m));
            if (!e) break;
            if (auto v = jsonInt32(*e, "score")) setNMS(recoInfo[kModeScore + m], *v);
            if (auto v = jsonInt32(*e, "stage")) setNMS(recoInfo[kModeStage + m], *v);
        }
    }
    for (int m = 0; m < kModes; ++m) {
        if (auto v = jsonInt32(*root, modeKey(m, "score").c_str())) setNMS(recoInfo[kModeScore + m], *v);
        if (auto v = jsonInt32(*root, modeKey(m, "stage").c_str())) setNMS(recoInfo[kModeStage + m], *v);
    }
    for (const Key& k : kKeys) {
        if (auto v = jsonInt32(*root, k.key)) k.record[k.at] = *v;
    }
    return true;
}

void SaveManager::saveCoreRecord(Json::Value& object) {
    traceStep("saveCoreRecord");
    if (!recoInfo || !gameInfo) return;
    for (const Key& k : kKeys) object[k.key] = k.record[k.at];
    for (int m = 0; m < kModes; ++m) {
        object[modeKey(m, "score")] = getNMS(recoInfo[kModeScore + m]);
        object[modeKey(m, "stage")] = getNMS(recoInfo[kModeStage + m]);
    }
}
