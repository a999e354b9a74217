// Shared by the cloud-section fuzz targets: the nine sections' reset, apply
// and pull side by side, and what must hold after any cloud input: a crew to
// fly with (cards and planes, each list with one in use), every skill empty
// or a row of its table, and the stage indexes inside the stage words.
#pragma once

#include <string>

#include "app/rules/operators.h"
#include "app/rules/planes.h"
#include "save/score_info.h"
#include "save/sync_manager.h"
#include "save_harness.h"

namespace cloud_fuzz {

struct Section {
    void (SaveManager::*reset)();
    bool (SyncManager::*apply)(const Json::Value&);
    void (SyncManager::*pull)(const std::string&);
};

// By SyncSection.
inline constexpr Section kSections[kSyncSections] = {
    {&SaveManager::initScoreInfo, &SyncManager::analyzeScoreCore, &SyncManager::analyzeScore},
    {&SaveManager::initStrokeInfo, &SyncManager::analyzeStrokeCore, &SyncManager::analyzeStroke},
    {&SaveManager::initAchievementsInfo, &SyncManager::analyzeAchieveCore, &SyncManager::analyzeAchieve},
    {&SaveManager::initOperatorInfo, &SyncManager::analyzeOperateCore, &SyncManager::analyzeOperate},
    {&SaveManager::initPlaneInfo, &SyncManager::analyzePlaneCore, &SyncManager::analyzePlane},
    {&SaveManager::initItemInfo, &SyncManager::analyzeItemCore, &SyncManager::analyzeItem},
    {&SaveManager::initMailInfo, &SyncManager::analyzeMailCore, &SyncManager::analyzeMail},
    {&SaveManager::initOptionInfo, &SyncManager::analyzeOptionCore, &SyncManager::analyzeOption},
    {&SaveManager::initDataStruct, &SyncManager::analyzeStructCore, &SyncManager::analyzeStruct},
};

inline void checkPlayable(SaveManager* s) {
    using save_fuzz::check;
    using namespace score_info;
    for (const auto& c : s->operatorList) {
        check(fOperatorInfoToData(c->id) != nullptr);
        check(c->level >= 1 && c->level <= 10);
        for (auto k : c->askill) check(k >= -1 && k < kSkillAttackRows);
        for (auto k : c->mskill) check(k >= -1 && k < kSkillMakeRows);
    }
    for (const auto& p : s->planeList) {
        check(fPlaneInfoToData(p->id) != nullptr);
        check(p->level >= 0 && p->level <= 10);
    }
    check(!s->operatorList.empty() && !s->planeList.empty());
    check(hOperatorUse() && hPlaneUse());
    check(scoreInfo[kLimStage] >= -1 && scoreInfo[kLimStage] < scoreInfo[kMaxStage]);
    check(scoreInfo[kCurStage] >= 0 && scoreInfo[kCurStage] <= scoreInfo[kLimStage] + 1);
}

}  // namespace cloud_fuzz
