// The texts of the legacy server exchange: the compact JSON of the profile
// (without the friends' marks), of the play records and of the stage editor's
// working copy, with every double quote turned into a single quote (the
// working copy also loses its line ends). The readers turn them back and
// apply them with the sections' own readers.
#include <json/json.h>

#include <algorithm>
#include <string>

#include "app/core/records.h"
#include "save/json_read.h"
#include "save/save_manager.h"
#include "save/step_file.h"

namespace {

std::string quoted(std::string text, char from, char to) {
    std::replace(text.begin(), text.end(), from, to);
    return text;
}

std::string legacyText(const Json::Value& object) { return quoted(compactJson(object), '"', '\''); }

}  // namespace

std::string SaveManager::saveStringStruct() {
    traceStep("saveStringStruct");
    if (path(SaveFile::Struct).empty()) return {};
    Json::Value object(Json::objectValue);
    saveCoreStruct(object, false);
    return legacyText(object);
}

bool SaveManager::loadStringStruct(std::string text) {
    traceStep("loadStringStruct");
    if (text.empty()) return false;
    text = quoted(std::move(text), '\'', '"');
    return loadCoreStruct(text.c_str(), unsigned(text.size()), false);
}

std::string SaveManager::saveStringRecord() {
    traceStep("saveStringRecord");
    if (path(SaveFile::Record).empty()) return {};
    Json::Value object(Json::objectValue);
    saveCoreRecord(object);
    return legacyText(object);
}

bool SaveManager::loadStringRecord(std::string text) {
    traceStep("loadStringRecord");
    if (text.empty()) return false;
    text = quoted(std::move(text), '\'', '"');
    return loadCoreRecord(text.c_str(), unsigned(text.size()));
}

std::string SaveManager::saveStringStep() {
    traceStep("saveStringStep");
    if (path(SaveFile::Step).empty() || !stepInfo) return {};
    std::string text = legacyText(stepInfoObject(stepFileFlag == 0));
    std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
    return text;
}

bool SaveManager::loadStringStep(std::string text) {
    traceStep("loadStringStep");
    if (text.empty()) return false;
    text = quoted(std::move(text), '\'', '"');
    return loadCoreStep(text.c_str(), unsigned(text.size()));
}

bool SaveManager::loadStringStep(std::string text, int part) {
    traceStep("loadStringStep");
    if (text.empty()) return false;
    text = quoted(std::move(text), '\'', '"');
    return loadCoreStep(text.c_str(), unsigned(text.size()), part);
}
