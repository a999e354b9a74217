#pragma once
// The store started under one device id, with its section files written and
// read back as JSON in their storage modes.
#include <json/json.h>

#include <string>

#include "save/json_read.h"
#include "save_fixture.h"

namespace testing_support {

class ProgressFixture : public SaveFixture {
protected:
    static constexpr char kDevice[] = "device-1";

    static SaveManager* restart() { return start(kDevice); }
    // The text as the store writes it in the mode (1 under this device's IV, 0 plain).
    void putFile(const char* name, const std::string& json, int mode) const {
        if (mode == 0) put(name, json);
        else put(name, enciphered(json, ivOf(kDevice)));
    }
    std::string textOf(const char* name, int mode) const {
        const platform::Bytes b = bytesOf(name);
        if (mode == 0) return std::string(b.begin(), b.end());
        return b.empty() ? std::string() : deciphered(b, ivOf(kDevice));
    }
    Json::Value jsonOf(const char* name, int mode) const {
        const std::string text = textOf(name, mode);
        return parseJson(text.c_str(), text.size()).value_or(Json::Value());
    }
    static int logged(const char* tag, const std::string& text) {
        int n = 0;
        for (const auto& l : platform::logLines()) n += l.tag == tag && l.text == text;
        return n;
    }
};

}  // namespace testing_support
