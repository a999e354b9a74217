/*
 * Builds the table that ties each platform achievement to a counter and a goal. The goals are
 * fixed here, while the ids come from a packaged setting laid over built-in ones. initAchievement
 * joins both and publishes the result through achiInfo; the ids outlive a rebuild of the table,
 * the unlocked flags do not.
 */
#include "app/rules/achievements.h"

#include <json/json.h>

#include <array>
#include <cstdio>
#include <memory>
#include <optional>

#include "platform/base/files.h"
#include "platform/base/log.h"

AchiInfo* achiInfo = nullptr;
std::int32_t achievements[kAchievementCounters] = {};

namespace {

struct Row {
    std::uint8_t counter;
    std::int32_t goal;
};

// Row 5, {16, 15}, means that achievements[16] has to reach 15. The row number also selects the
// id, so a new order here needs the same order in the setting.
constexpr Row kRows[kAchiRows] = {
    {1, 5},    {1, 15},   {1, 30},    {1, 45},                                           // 0..3
    {16, 5},   {16, 15},  {16, 30},   {16, 45},                                          // 4..7
    {3, 100},  {3, 500},  {3, 1000},  {3, 3000},  {3, 5000},  {3, 10000},                // 8..13
    {17, 1},   {17, 50},  {17, 100},  {17, 200},  {17, 300},  {17, 400},  {17, 500},     // 14..20
    {17, 1000}, {17, 2000},                                                              // 21..22
    {8, 1},    {9, 1},    {15, 1},                                                       // 23..25
};

std::unique_ptr<AchiInfo[]> g_table;
// Owns the texts that AchiInfo::id points to, so it must stay unchanged as long as the table is in
// use.
std::optional<std::array<std::string, kAchiRows>> g_ids;  // read once

void warn(const char* what) {
    platform::log(platform::LogLevel::Warn, "achievements", "%s: %s", kAchievementIdsAsset, what);
}

// Starts from a full set of built-in ids and replaces them one by one, so every way out returns an
// id for each row.
std::array<std::string, kAchiRows> readIds() {
    std::array<std::string, kAchiRows> ids;
    for (int row = 0; row < kAchiRows; ++row) ids[row] = defaultAchievementId(row);

    const auto bytes = platform::Files::instance().readAsset(kAchievementIdsAsset);
    if (!bytes) return ids;  // no setting: the built-in ids
    Json::Value root;
    Json::Reader reader;
    const char* begin = reinterpret_cast<const char*>(bytes->data());
    if (!reader.parse(begin, begin + bytes->size(), root, false) || !root.isObject() || !root["ids"].isArray()) {
        warn("not an object with an \"ids\" list; built-in ids kept");
        return ids;
    }
    const Json::Value& list = root["ids"];
    if (list.size() != static_cast<Json::ArrayIndex>(kAchiRows)) warn("not 26 ids; the rows without one keep their built-in id");
    // Bounded by both sizes: a short list leaves the last rows built-in, and surplus entries are
    // ignored.
    for (Json::ArrayIndex row = 0; row < list.size() && row < static_cast<Json::ArrayIndex>(kAchiRows); ++row) {
        if (list[row].isString()) {
            ids[row] = list[row].asString();
        } else {
            warn("an id that is not a text; its row keeps the built-in id");
        }
    }
    return ids;
}

}  // namespace

std::string defaultAchievementId(int row) {
    char id[32];
    // Row 7 gives QV_ACHIEVEMENT_007.
    std::snprintf(id, sizeof id, "QV_ACHIEVEMENT_%03d", row);
    return id;
}

void initAchievement() {
    if (!g_ids) g_ids = readIds();
    // Frees the previous table, so a pointer into it must not be kept across this call.
    g_table = std::make_unique<AchiInfo[]>(kAchiRows);
    for (int row = 0; row < kAchiRows; ++row) {
        g_table[row] = AchiInfo{kRows[row].counter, 0, kRows[row].goal, (*g_ids)[row].c_str()};
    }
    achiInfo = g_table.get();
}

void resetAchievements() {
    // Cleared first, so that the public pointer does not outlast the table it points to.
    achiInfo = nullptr;
    g_table.reset();
    g_ids.reset();
}
