// The price texts ("price.bin"), the content server's last document
// ("info.bin") and the legacy login record ("login.bin"). The login texts are
// never logged.
#include <json/json.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "app/core/records.h"
#include "platform/base/files.h"
#include "save/json_read.h"
#include "save/save_manager.h"
#include "save/text_field.h"

void SaveManager::loadPriceInfo() {
    traceStep("loadPriceInfo");
    auto root = readJsonFile(path(SaveFile::Price), 1);
    if (!root) return;
    const Json::Value* list = jsonArray(*root, "price");
    if (!list) return;
    for (Json::ArrayIndex i = 0; i < Json::ArrayIndex(kStoreProducts); ++i) {
        if (auto text = asText(jsonElement(*list, i))) priceTexts[i] = *text;
    }
}

bool SaveManager::savePriceInfo() {
    traceStep("savePriceInfo");
    if (path(SaveFile::Price).empty()) return false;
    Json::Value root;
    Json::Value& list = root["price"] = Json::Value(Json::arrayValue);
    for (const std::string& text : priceTexts) list.append(text);
    return writeJsonFile(path(SaveFile::Price), root, 1);
}

bool SaveManager::saveDataCdn(const char* text, int len) {
    traceStep("saveDataCdn");
    if (!text || len <= 0) return false;
    if (!parseJson(text, std::size_t(len))) return false;
    std::string target = platform::Files::instance().writablePath() + kCdnFile;
    return saveFileData(target.c_str(), nullptr, text, unsigned(len), 0);
}

void SaveManager::initDataLogin() {
    traceStep("initDataLogin");
    if (loginInfo) std::memset(loginInfo, 0, kLoginInfoBytes);
}

void SaveManager::loadDataLogin() {
    traceStep("loadDataLogin");
    if (loginInfo) std::memset(loginInfo, 0, kLoginInfoBytes);
    auto root = readJsonFile(path(SaveFile::Login), -1);
    if (!root || !loginInfo) return;
    if (auto name = jsonText(*root, "name")) putTextField(loginInfo, *name, kLoginNameChars);
    if (auto pass = jsonText(*root, "pass")) putTextField(loginInfo + kLoginPassOffset, *pass, kLoginPassChars);
}

bool SaveManager::saveDataLogin() {
    traceStep("saveDataLogin");
    if (path(SaveFile::Login).empty() || !loginInfo) return false;
    Json::Value root;
    root["name"] = textField(loginInfo, kLoginNameChars);
    root["pass"] = textField(loginInfo + kLoginPassOffset, kLoginPassChars);
    return writeJsonFile(path(SaveFile::Login), root, -1);
}
