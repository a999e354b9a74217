#include "online/json_manager.h"

#include <cstring>
#include <optional>
#include <utility>

#include "online/host.h"
#include "online/json_object.h"

namespace {

std::string oneLine(const Json::Value& body) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    return Json::writeString(builder, body) + "\n";  // as the old writer ended its line
}

}  // namespace

JsonManager* JsonManager::In() {
    static JsonManager* instance = new JsonManager();  // kept for the whole process
    return instance;
}

void JsonManager::RequestBase(Json::Value& body, const char* ifid) {
    body["ifid"] = ifid ? ifid : "";
    body["userid"] = serviceAccountName();
}

std::string JsonManager::requestQTolmLoad(const char* ifid) {
    Json::Value body;
    RequestBase(body, ifid);
    return oneLine(body);
}

std::string JsonManager::requestQTolmConfirm(const char* ifid) {
    Json::Value body;
    RequestBase(body, ifid);
    return oneLine(body);
}

std::string JsonManager::requestQTolmSave(const char* ifid) {
    Json::Value body;
    RequestBase(body, ifid);
    body["data1"] = legacySectionText(LegacySection::Profile);
    body["data2"] = legacySectionText(LegacySection::Records);
    return oneLine(body);
}

bool JsonManager::ReceiveIndata(const char* text, Json::Value& out) {
    if (!text) return false;
    auto parsed = parseJsonText(text, true);
    if (!parsed) return false;
    out = std::move(*parsed);
    return true;
}

void JsonManager::ReceiveData(int, const char* name, const char* data, unsigned long length, const char*) {
    const std::optional<std::string> text = networkOpen(data, length);
    Json::Value answer;
    const Json::Value* ifid = nullptr;
    if (text && ReceiveIndata(text->c_str(), answer) && answer.isObject()) ifid = answer.find("ifid", &"ifid"[4]);
    if (!name || !ifid || !ifid->isString() || ifid->asString() != name) {
        showNetworkFailure();
        return;
    }
    if (std::strcmp(name, kLoad) == 0) {
        receiveQTolmLoad(0, answer);
    } else if (std::strcmp(name, kSave) == 0) {
        receiveQTolmSave(0, answer);
    }
}

void JsonManager::receiveQTolmLoad(int, Json::Value& answer) {
    const Json::Value* result = answer.find("result", &"result"[6]);
    if (!result || !result->isInt() || result->asInt() != 1) return;
    if (const Json::Value* d = answer.find("data1", &"data1"[5]); d && d->isString())
        legacyLoadSection(LegacySection::Profile, d->asString());
    if (const Json::Value* d = answer.find("data2", &"data2"[5]); d && d->isString())
        legacyLoadSection(LegacySection::Records, d->asString());
}

void JsonManager::receiveQTolmConfirm(int, Json::Value&) {}

void JsonManager::receiveQTolmSave(int, Json::Value& answer) {
    const Json::Value* result = answer.find("result", &"result"[6]);
    if (!result || !result->isInt()) return;
    const int r = result->asInt();
    if (r != 1 && r != -2) return;
    // The server holds the data now: the device's copy starts afresh.
    legacyResetSection(LegacySection::Profile);
    legacyResetSection(LegacySection::Records);
}
