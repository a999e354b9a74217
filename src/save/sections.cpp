// The section operations whose files are read and written elsewhere: each
// loader resets what its section holds in this store, each save moves the
// section's change counter. Every call leaves a debug line with its name.
#include <json/json.h>

#include "app/records.h"
#include "save/json_read.h"
#include "save/save_manager.h"
#include "save/sync_manager.h"

void SaveManager::initDataStruct() {
    traceStep("initDataStruct");
    fbreq = false;
}
void SaveManager::saveDataStruct() {
    traceStep("saveDataStruct");
    ++dataStructSaves;
}
bool SaveManager::loadDataStruct(bool) {
    traceStep("loadDataStruct");
    initDataStruct();
    return false;
}
bool SaveManager::loadCoreStruct(const char* text, unsigned len, bool) {
    traceStep("loadCoreStruct");
    return parseJson(text, len).has_value();
}

void SaveManager::saveCoreStruct(Json::Value&, bool) { traceStep("saveCoreStruct"); }

void SaveManager::initDataRecord() { traceStep("initDataRecord"); }
void SaveManager::saveDataRecord() { traceStep("saveDataRecord"); }
bool SaveManager::loadDataRecord(bool) {
    traceStep("loadDataRecord");
    initDataRecord();
    return false;
}
bool SaveManager::loadCoreRecord(const char* text, unsigned len) {
    traceStep("loadCoreRecord");
    return parseJson(text, len).has_value();
}

void SaveManager::saveCoreRecord(Json::Value&) { traceStep("saveCoreRecord"); }

std::string SaveManager::saveStringStruct() {
    traceStep("saveStringStruct");
    return {};
}
bool SaveManager::loadStringStruct(std::string) {
    traceStep("loadStringStruct");
    return false;
}
std::string SaveManager::saveStringRecord() {
    traceStep("saveStringRecord");
    return {};
}
bool SaveManager::loadStringRecord(std::string) {
    traceStep("loadStringRecord");
    return false;
}
std::string SaveManager::saveStringStep() {
    traceStep("saveStringStep");
    return {};
}
bool SaveManager::loadStringStep(std::string) {
    traceStep("loadStringStep");
    return false;
}
bool SaveManager::loadStringStep(std::string, int) {
    traceStep("loadStringStep");
    return false;
}

void SaveManager::initOptionInfo() { traceStep("initOptionInfo"); }
void SaveManager::loadOptionInfo() {
    traceStep("loadOptionInfo");
    initOptionInfo();
}
void SaveManager::saveOptionInfo(int inc) {
    traceStep("saveOptionInfo");
    ++optionSaves;
    optionChanges += inc;
    SyncManager::In()->countSave(SyncSection::Option, inc);
}

void SaveManager::initScoreInfo() { traceStep("initScoreInfo"); }
void SaveManager::loadScoreInfo() {
    traceStep("loadScoreInfo");
    initScoreInfo();
}
void SaveManager::saveScoreInfo(int inc) {
    traceStep("saveScoreInfo");
    ++scoreSaves;
    scoreChanges += inc;
    SyncManager::In()->countSave(SyncSection::Score, inc);
}

std::string SaveManager::saveScoreString() {
    traceStep("saveScoreString");
    return {};
}
void SaveManager::loadScoreString(std::string) { traceStep("loadScoreString"); }

void SaveManager::loadFriendsInfo() { traceStep("loadFriendsInfo"); }
void SaveManager::saveFriendsInfo() { traceStep("saveFriendsInfo"); }
