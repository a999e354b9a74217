#pragma once
// The legacy server's JSON protocol, kept ready but started by nothing: the
// bodies of its load, confirm and save requests and the application of its
// answers to the profile ("data3.bin") and play-record ("data4.bin")
// sections. The wire form is the old server's: the body enciphered under the
// network key every client carries, and the player named only by "userid",
// so the server must never take that as proof of who is asking. One
// instance, made on first use and kept; engine thread only.
#include <json/json.h>

#include <string>

#include "platform/engine/ref.h"

class JsonManager : public eng::Ref {
  public:
    static constexpr const char* kLoad = "QTolmII_LOAD";
    static constexpr const char* kLoadConfirm = "QTolmII_LOAD_CONFIRM";
    static constexpr const char* kSave = "QTolmII_SAVE";

    static JsonManager* In();

    // The request bodies, one line of JSON: "ifid" and "userid"; the save
    // adds "data1" and "data2", the two sections in their legacy text form.
    std::string requestQTolmLoad(const char* ifid);
    std::string requestQTolmConfirm(const char* ifid);
    std::string requestQTolmSave(const char* ifid);

    // An answer (Base64 of the enciphered JSON) to the request named: one that
    // does not open to JSON naming that interface shows box 362. kind and
    // extra are not used.
    void ReceiveData(int kind, const char* name, const char* data, unsigned long length, const char* extra);
    void receiveQTolmLoad(int kind, Json::Value& answer);
    void receiveQTolmConfirm(int kind, Json::Value& answer);
    void receiveQTolmSave(int kind, Json::Value& answer);

    // Fills "ifid" and "userid".
    void RequestBase(Json::Value& body, const char* ifid);
    // Parses a text, comments allowed; true when it parsed.
    bool ReceiveIndata(const char* text, Json::Value& out);

  private:
    JsonManager() = default;
};
