/*
 * Supplies the leaderboard id from the packaged setting, or the built-in one, and keeps it after
 * the first call.
 */
#include "app/rules/leaderboard.h"

#include <json/json.h>

#include <optional>

#include "platform/base/files.h"
#include "platform/base/log.h"

namespace {

std::optional<std::string> g_total;

std::string readTotal() {
    const auto bytes = platform::Files::instance().readAsset(kLeaderboardAsset);
    if (!bytes) return kDefaultLeaderboardTotal;
    Json::Value root;
    Json::Reader reader;
    const char* begin = reinterpret_cast<const char*>(bytes->data());
    // isObject is tested before the lookup, since indexing another kind of JSON value by name is
    // an error.
    if (!reader.parse(begin, begin + bytes->size(), root, false) || !root.isObject() || !root["total"].isString() ||
        root["total"].asString().empty()) {
        platform::log(platform::LogLevel::Warn, "leaderboard", "%s: no \"total\" text; the built-in id kept",
                      kLeaderboardAsset);
        return kDefaultLeaderboardTotal;
    }
    return root["total"].asString();
}

}  // namespace

const std::string& leaderboardTotal() {
    // A fallback is kept too, so a bad file is logged once. The returned reference is valid only
    // until resetLeaderboard.
    if (!g_total) g_total = readTotal();
    return *g_total;
}

void resetLeaderboard() { g_total.reset(); }
