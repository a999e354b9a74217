#pragma once
// A store started on a folder, with section files planted as the store would
// write them (enciphered under the device IV) and read back as JSON.
#include <json/json.h>

#include <string>

#include "save/json_read.h"
#include "save_fixture.h"

namespace testing_support {

class SectionFixture : public SaveFixture {
protected:
    static constexpr char kDevice[] = "device-1";

    // The text as the file of that name, enciphered under the device IV.
    void plant(const char* name, const std::string& text) const { put(name, enciphered(text, ivOf(kDevice))); }
    // The file's JSON; null when it is missing or does not parse.
    Json::Value written(const char* name) const {
        const std::string text = deciphered(bytesOf(name), ivOf(kDevice));
        return parseJson(text.c_str(), text.size()).value_or(Json::Value());
    }
    static SaveManager* restart() { return start(kDevice); }
    // The text planted as the file, then a fresh start.
    SaveManager* startWith(const char* name, const std::string& text) const {
        plant(name, text);
        return restart();
    }
};

}  // namespace testing_support
