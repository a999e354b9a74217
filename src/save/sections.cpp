// The section operations whose files are read and written elsewhere: each
// loader resets what its section holds in this store, each save moves the
// section's change counter. Every call leaves a debug line with its name.
#include <json/json.h>

#include "app/records.h"
#include "save/json_read.h"
#include "save/save_manager.h"
#include "save/sync_manager.h"

void SaveManager::initAchievementsInfo() { traceStep("initAchievementsInfo"); }
void SaveManager::loadAchievementsInfo() {
    traceStep("loadAchievementsInfo");
    initAchievementsInfo();
}
void SaveManager::saveAchievementsInfo(int inc) {
    traceStep("saveAchievementsInfo");
    ++achievementSaves;
    achievementChanges += inc;
    SyncManager::In()->countSave(SyncSection::Achieve, inc);
}

void SaveManager::initStrokeInfo() {
    traceStep("initStrokeInfo");
    if (strokeData) {
        for (int i = 0; i < strokeCount; ++i) strokeData[i].state = 0;
    }
}
void SaveManager::loadStrokeInfo() {
    traceStep("loadStrokeInfo");
    initStrokeInfo();
}
void SaveManager::saveStrokeInfo(int inc) {
    traceStep("saveStrokeInfo");
    SyncManager::In()->countSave(SyncSection::Stroke, inc);
}

void SaveManager::initOperatorInfo() {
    traceStep("initOperatorInfo");
    operatorList.clear();
}
void SaveManager::loadOperatorInfo() {
    traceStep("loadOperatorInfo");
    initOperatorInfo();
    newOperatorInfo();
}
void SaveManager::newOperatorInfo() { traceStep("newOperatorInfo"); }

void SaveManager::initPlaneInfo() {
    traceStep("initPlaneInfo");
    planeList.clear();
    // Per job kind the first slot is open.
    slotOpen = {1, 0, 0, 1, 0, 0, 1, 0, 0};
}
void SaveManager::loadPlaneInfo() {
    traceStep("loadPlaneInfo");
    initPlaneInfo();
    newPlaneInfo();
}
void SaveManager::newPlaneInfo() { traceStep("newPlaneInfo"); }

void SaveManager::initItemInfo() {
    traceStep("initItemInfo");
    broadcastMailList.clear();
    couponList.clear();
}
void SaveManager::loadItemInfo() {
    traceStep("loadItemInfo");
    initItemInfo();
}
void SaveManager::loadItemCheck() { traceStep("loadItemCheck"); }

void SaveManager::initMailInfo() { traceStep("initMailInfo"); }
void SaveManager::loadMailInfo() {
    traceStep("loadMailInfo");
    initMailInfo();
}
void SaveManager::saveMailInfo(int inc) {
    traceStep("saveMailInfo");
    SyncManager::In()->countSave(SyncSection::Mail, inc);
}

void SaveManager::loadFriendsInfo() { traceStep("loadFriendsInfo"); }
void SaveManager::saveFriendsInfo() { traceStep("saveFriendsInfo"); }
