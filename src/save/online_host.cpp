// The core's side of the online services' calls (online/host.h): the stage
// score string's words, the "login_app" option, the own multiplayer plane, and
// for the cloud database the per-device account, the clock, the selected
// stage and the per-user backup's counters.
#include "online/host.h"

#include "app/core/game_manager.h"
#include "app/core/multi_hero.h"
#include "app/core/records.h"
#include "app/rules/stage_score.h"
#include "save/option_info.h"
#include "save/save_manager.h"
#include "save/device_account.h"
#include "save/score_info.h"
#include "save/sync_manager.h"

std::vector<std::uint32_t> stageWordsOfText(std::string_view text) {
    std::vector<std::uint32_t> words = splitScoreWords(text);
    for (std::uint32_t& w : words) w = scoreWordOf(w);
    return words;
}

const char* stageWordText(std::int32_t word) { return fScoreString(word); }

void clearLoginApp() {
    if (optionInfo.loginApp != 1) return;
    optionInfo.loginApp = 0;
    SaveManager::In()->saveOptionInfo(1);
}

void setOwnMultiPlane(std::int32_t plane) { multiHero[0].plane = plane; }

void markDeviceAccountCreated() {
    optionInfo.createAuth = 1;
    SaveManager::In()->saveOptionInfo(1);
}

void setGameServerTime(std::int64_t serverMillis) { GameManager::In()->setServerTime(serverMillis); }

std::int64_t gameServerOffset() { return GameManager::In()->getServerClockOffset(); }

std::int32_t selectedStageIndex() { return scoreInfo ? scoreInfo[score_info::kCurStage] : 0; }

DeviceSignIn deviceSignIn(bool legacy) { return buildDeviceSignIn(legacy); }

void deviceAccountIsLegacy() { recordLegacyDeviceAccount(); }

void syncAnalyzeCoc(const std::string& text) { SyncManager::In()->analyzeCoc(text); }

void syncAnalyzeSection(int section, const std::string& text) {
    SyncManager* sync = SyncManager::In();
    switch (section) {
        case 0: sync->analyzeScore(text); break;
        case 1: sync->analyzeStroke(text); break;
        case 2: sync->analyzeAchieve(text); break;
        case 3: sync->analyzeOperate(text); break;
        case 4: sync->analyzeItem(text); break;
        case 5: sync->analyzeMail(text); break;
        case 6: sync->analyzeOption(text); break;
        case 7: sync->analyzePlane(text); break;
        case 8: sync->analyzeStruct(text); break;
        default: break;
    }
}

void syncClearPushMask() { SyncManager::In()->pushMask = 0; }

bool syncClaimFailureBox() {
    SyncManager* sync = SyncManager::In();
    if (sync->failureShown) return false;
    sync->failureShown = true;
    return true;
}
