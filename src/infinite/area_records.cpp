// The area rankings of the campaign ("areas/score/<area>") and the friends'
// stage scores ("scores/<social id>") in the cloud database.
#include <cstdio>
#include <memory>

#include "app/core/records.h"
#include "app/rules/areas.h"
#include "app/rules/stage_score.h"
#include "infinite/ranking_fields.h"
#include "map/menu_map.h"
#include "map/menu_map_home.h"
#include "map/menu_map_main.h"
#include "online/fb_manager.h"
#include "online/firebase_manager.h"
#include "online/store_manager.h"
#include "platform/base/log.h"
#include "save/save_manager.h"
#include "save/step_data.h"
#include "ui/menu_layer.h"
#ifdef QV_OPERATOR_TOOLS
#include "app/core/random.h"
#endif

namespace {

constexpr int kFacebookScore = 141;
constexpr int kAreasScore = 142;
constexpr int kAreasScorePopup = 143;
constexpr int kWriteAreas = 1142;
constexpr int kWriteAreasPopup = 1143;
// Above it an area score is taken for a cheat's and logged.
constexpr std::int32_t kSuspectScore = 4'999'999;

// The path is built from the area, not the stage, so all stages of an area share one ranking.
std::string areaPath(int stageIndex) { return "areas/score/" + std::to_string(hAreaInStage(stageIndex)); }

void logSuspect(const std::string& member, const AreaScore& e) {
    constexpr auto kInfo = platform::LogLevel::Info;
    platform::log(kInfo, "FirebaseManager", "---- 어뷰징 유저 의심 S ----");
    platform::log(kInfo, "FirebaseManager", "---- memberId = %s ----", member.c_str());
    platform::log(kInfo, "FirebaseManager", "---- name = %s ----", e.name.c_str());
    platform::log(kInfo, "FirebaseManager", "---- score = %d ----", e.score);
    platform::log(kInfo, "FirebaseManager", "---- 어뷰징 유저 의심 E ----");
}

// The world map's tabs, when the map runs, show the area anew.
template <class Tab>
void redrawTab(MenuMap* map, int tag, int area) {
    // A tab that is not there, or is of another class, gives null from the cast and is passed
    // over.
    if (auto* tab = dynamic_cast<Tab*>(map->getChildByTag(tag))) {
        tab->m_nArea = area;
        // rankCnt belongs to the class, not to the one tab, and is reset before updateRanking
        // runs.
        Tab::rankCnt = 0;
        tab->updateRanking();
    }
}

}  // namespace

void FirebaseManager::writeAreasScore(int stageIndex, int score, const char* name, const char* country,
                                      bool withPopup) {
    platform::log(platform::LogLevel::Debug, "FirebaseManager", "writeAreasScore %d %d %s %s %d", stageIndex, score,
                  name ? name : "", country ? country : "", withPopup ? 1 : 0);
    // Signed out and signed in without an id both end as an empty uid, so the one check below
    // covers them.
    const std::string uid = isSignedIn() ? userId() : std::string();
    // An empty id would name the whole area: nothing is sent.
    if (uid.empty()) {
        // No request goes out here and so no answer will follow, which is why networkOff is called
        // on the spot.
        MenuLayer::networkOff();
        return;
    }
    Json::Value v(Json::objectValue);
    v["sc"] = score;
    v["na"] = name ? name : "";
    v["cc"] = country ? country : "";
    // The entry lies under the player's own id, so a second write to the same area goes to the
    // same place instead of adding a row. withPopup just chooses the request tag.
    setValue(areaPath(stageIndex) + "/" + uid, Json::FastWriter().write(v), withPopup ? kWriteAreasPopup : kWriteAreas);
}

void FirebaseManager::readAreasScore(int stageIndex, bool withPopup) {
    platform::log(platform::LogLevel::Debug, "FirebaseManager", "readAreasScore %d %d", stageIndex, withPopup ? 1 : 0);
    if (!isSignedIn()) return;
    readScore(areaPath(stageIndex), withPopup ? kAreasScorePopup : kAreasScore, hAreaInStage(stageIndex));
}

void FirebaseManager::resultAreasPopup() {
    traceRecord("resultAreasPopup");
    // The stage record counts stages from 1 and the area lookup from 0: stage 1 is read as index
    // 0.
    readAreasScore(stepI16(0) - 1, true);
}

// Replaces the stored scores of one area by those of the answer. An empty or unreadable answer
// returns before the removal, so the old scores stay. A readable answer without entries still
// removes them, but redraws no tab.
void FirebaseManager::resultAreasScore(const std::string& value, std::int64_t area64) {
    traceRecord("resultAreasScore", value, area64);
    if (value.empty()) return;
    auto root = rankingAnswer(value);
    if (!root) return;
    const int area = int(area64);
    hAreaRemoveScores(area);
    const std::string& uid = userId();
    auto& list = StoreManager::In()->areaScores;
    bool added = false;
    for (const auto& member : root->getMemberNames()) {
        const Json::Value& entry = (*root)[member];
        if (!entry.isObject()) continue;
        auto e = std::make_unique<AreaScore>();
        // The test for an empty uid comes first, so that without an id no entry is marked as the
        // player's own.
        e->mine = !uid.empty() && member == uid;
        e->area = area;
        e->score = rankingScore(entry);
        e->name = rankingName(entry);
        rankingCountry(entry, e->country);
        // A suspect score is just logged; the entry still joins the list.
        if (e->score > kSuspectScore) logSuspect(member, *e);
        list.push_back(std::move(e));
        added = true;
    }
    hAreaScoresSort();
    if (!added) return;
    // The cast gives null when another screen is running; the new scores then wait in the store
    // without a redraw.
    if (auto* map = dynamic_cast<MenuMap*>(MenuLayer::getLayer())) {
        redrawTab<MenuMapHome>(map, MenuMap::kTagHome, area);
        redrawTab<MenuMapMain>(map, MenuMap::kTagMain, area);
    }
}

// Needs both sign-ins. The score is stored under the social id, because readFacebookScore looks a
// friend up by that id.
void FirebaseManager::writeFacebookScore() {
    traceRecord("writeFacebookScore");
    if (!isSignedIn()) return;
    FBManager* fb = FBManager::In();
    if (!fb->isSignedIn()) return;
    const std::string id = fb->userId();
    if (id.empty()) return;
    Json::Value v(Json::objectValue);
    v["score"] = SaveManager::In()->saveScoreString();
    setValue("scores/" + id, Json::FastWriter().write(v), 0);
    int tag = 0;
    const int last = scoreInfo[kScoreLimStage];
    // Adds up the top four bits of each stage's word: 0x30000005 and 0x10000002 give 3 + 1 = 4.
    // The unsigned cast keeps a set top bit from being read as a sign. The loop includes the last
    // stage but stops two cells before the end of scoreInfo, however large that stage number is.
    for (int stage = 0; stage <= last && kScoreWordBase + stage < scoreInfoCells() - 2; ++stage)
        tag += int(std::uint32_t(scoreInfo[kScoreWordBase + stage]) >> 28);
    fb->scoreTag(tag);
}

void FirebaseManager::readFacebookScore(long long friendId) {
    // The id names a player and stays out of the trace.
    traceRecord("readFacebookScore");
    if (!isSignedIn()) return;
    readValue("scores/" + std::to_string(friendId), kFacebookScore, friendId);
}

#ifdef QV_OPERATOR_TOOLS
void FirebaseManager::__writeAreasScoreTemp(int stageIndex) {
    const std::string path = areaPath(stageIndex);
    const std::string key = generateKey(path);
    // An empty key would leave the path at the area itself, so nothing is written.
    if (key.empty()) return;
    char name[16];
    // "U%04u" pads 7 to "U0007". Sixteen bytes hold even the largest 32-bit number: U, ten digits
    // and the end zero.
    std::snprintf(name, sizeof name, "U%04u", unsigned(Random(10000)));
    Json::Value v(Json::objectValue);
    v["sc"] = 91000 + int(Random(90000));
    v["na"] = name;
    v["cc"] = "kr";
    setValue(path + "/" + key, Json::FastWriter().write(v), 0);
}
#endif
