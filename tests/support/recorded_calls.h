#pragma once
// The calls of placeholder screens and managers, read back from the log:
// each logs its call at debug level under its class name until it is built.
#include <set>
#include <string>
#include <vector>

#include "platform/base/log.h"

namespace testing_support {

// "Tag.text" of every debug line under one of tags since the last log clear,
// in order; the save calls by name only (their arguments dropped).
inline std::vector<std::string> recordedCalls(const std::set<std::string>& tags) {
    std::vector<std::string> out;
    for (const auto& line : platform::logLines()) {
        if (line.level != platform::LogLevel::Debug || !tags.count(line.tag)) continue;
        std::string text = line.text;
        if (line.tag == "SaveManager") text = text.substr(0, text.find_first_of(" ("));
        out.push_back(line.tag + "." + text);
    }
    return out;
}

}  // namespace testing_support
