#include "app/rules/stage_score.h"

#include <algorithm>
#include <string>

#include "app/core/game_manager.h"
#include "app/core/host.h"
#include "app/core/records.h"
#include "app/rules/achievements.h"
#include "app/rules/missions.h"
#include "app/text/text_utils.h"
#include "platform/base/log.h"
#include "save/option_info.h"
#include "save/save_manager.h"
#include "save/step_data.h"

namespace {

// Entries of userInfo.
constexpr int kDifficult = 17;  // hard mode on

// Achievement counters.
constexpr int kNormalFirstClears = 1;
constexpr int kStarsWon = 2;
constexpr int kStagesPlayed = 3;
constexpr int kStarSum3 = 13;
constexpr int kStarSum9 = 14;
constexpr int kHardFirstClears = 16;

std::uint32_t word(int stage) { return static_cast<std::uint32_t>(scoreInfo[kScoreWordBase + stage]); }

// The stage number of the stage being played, from its definition.
int stageNumber() { return stepData[0] | (stepData[1] << 8); }

bool isMilestone(int count) { return count == 5 || count == 15 || count == 30 || count == 45; }

// Stage numbers whose first clear in any mode is an event of its own.
bool isFirstClearEvent(int n) {
    if (n < 16) return true;
    if (n >= 17 && n <= 29) return n % 2 == 1;
    return n == 30 || n == 31 || n == 35 || n == 39 || n == 43 || n == 45;
}

void setUserInfo(int first, int last) {
    for (int e = first; e <= last; ++e) userInfo[e] = 1;
}

// The tutorial arrows and options that the second to fifth first clears in
// normal mode open.
void openTutorialSteps(int clears) {
    SaveManager* save = SaveManager::In();
    switch (clears) {
    case 2:
        setUserInfo(43, 46);
        userInfo[50] = 1;
        save->saveDataStruct();
        optionInfo.freePartner = 1;
        save->saveOptionInfo(1);
        break;
    case 3:
        setUserInfo(47, 49);
        save->saveDataStruct();
        break;
    case 4:
        setUserInfo(55, 56);
        save->saveDataStruct();
        break;
    case 5:
        optionInfo.joinStroke = 1;
        save->saveOptionInfo(1);
        setUserInfo(51, 54);
        save->saveDataStruct();
        break;
    default:
        break;
    }
}

void countClear(std::int32_t oldN, std::int32_t oldH) {
    GameManager* gm = GameManager::In();
    const std::string clear = strFormat("%dClear", stageNumber());
    if (userInfo[kDifficult] != 0) {
        if (oldH == 0) {
            const int count = ++achievements[kHardFirstClears];
            hAchievement(kHardFirstClears);
            if (isMilestone(count)) gm->firstTimeExperience(strFormat("HStage%dclear", count));
        }
        gm->adbrixRetention("Hstage", clear);
    } else {
        if (oldN == 0) {
            const int count = ++achievements[kNormalFirstClears];
            hAchievement(kNormalFirstClears);
            if (isMilestone(count)) gm->firstTimeExperience(strFormat("NStage%dclear", count));
            openTutorialSteps(count);
        }
        gm->adbrixRetention("Nstage", clear);
    }
    if (oldN == 0 && oldH == 0 && isFirstClearEvent(stageNumber())) {
        gm->firstTimeExperience(strFormat("Stage%dclear", stageNumber()));
    }
    gm->adbrixRetention(strFormat("Stage%dClear", stageNumber()));
}

}  // namespace

int fScoreSubmit(int stage, int score, int stars, int extra) {
    // A stage index below 0 would reach the entries before the score words (the
    // Infinite Duel's), one past the record (a damaged "max_stage") outside it.
    if (stage < 0 || stage >= scoreInfoCells() - kScoreWordBase) {
        platform::log(platform::LogLevel::Warn, "fScoreSubmit", "stage index %d is not a stage", stage);
        return 0;
    }
    if (stage >= scoreInfo[kScoreMaxStage]) return 0;
    std::int32_t oldN = 0, oldH = 0, oldS = 0;
    if (stage <= scoreInfo[kScoreLimStage]) {
        const std::uint32_t w = word(stage);
        oldN = static_cast<std::int32_t>((w >> 28) & 3);
        oldH = static_cast<std::int32_t>((w >> 28) & 12);
        oldS = static_cast<std::int32_t>(w & kBestScoreMax);
    }
    const std::int32_t newN = stars > 0 ? (stars & 3) : 0;
    const std::int32_t newH = stars > 0 ? (stars & 12) : 0;
    // The word keeps 24 bits of score: a higher one is held at the most it
    // can keep, so that it is not stored cut and every later play does not
    // count as a better one.
    const std::int32_t best = std::clamp(score, 0, kBestScoreMax);

    bool reached = false;
    if (stars > 0 && stage > scoreInfo[kScoreLimStage]) {
        scoreInfo[kScoreLimStage] = stage;
        GameManager::In()->adbrixCohort(1, stage + 1);
        reached = true;
    }

    const std::int32_t keptN = std::max(newN, oldN), keptH = std::max(newH, oldH);
    int result = 0;
    if (reached || (newN > 0 && oldN == 0) || (newH > 0 && oldH == 0)) {
        result = -1;
    } else if (keptN > oldN || keptH > oldH || best > oldS) {
        // Judged on the stars kept, so a better score with fewer stars still counts.
        result = 1;
    }
    if (result != 0) {
        const std::uint32_t w = (static_cast<std::uint32_t>(keptN | keptH) << 28) |
                                (static_cast<std::uint32_t>(extra & 15) << 24) |
                                static_cast<std::uint32_t>(std::max(oldS, best));
        scoreInfo[kScoreWordBase + stage] = static_cast<std::int32_t>(w);
    }
    achievements[kStarsWon] += (keptN - oldN) + (keptH - oldH) / 4;

    if (stars > 0) countClear(oldN, oldH);

    ++achievements[kStagesPlayed];
    hAchievement(kStagesPlayed);
    achievements[kStarSum3] += missionCounter(3);
    achievements[kStarSum9] += missionCounter(9);
    SaveManager::In()->saveAchievementsInfo(1);
    return result;
}

const char* fScoreString(std::int32_t word) {
    const auto w = static_cast<std::uint32_t>(word);
    return intToHex(static_cast<std::int32_t>((w << 8) | (w >> 28) | ((w >> 20) & 0xF0)));
}
