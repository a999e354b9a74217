/*
 * Reads ranking entries out of parsed JSON, replacing a missing or malformed score, name or
 * country by a fixed default so that callers need no error path for them. Only the root of an
 * answer and the bare country check report failure, as nullopt.
 */
#include "infinite/ranking_fields.h"

#include <charconv>
#include <cstring>

#include "platform/base/log.h"
#include "save/json_read.h"

std::int32_t rankingScore(const Json::Value& entry) { return jsonInt32(entry, "sc").value_or(0); }

// A stored -1500 gives 1500, a stored 20 gives 0, and the smallest 32-bit integer gives INT32_MAX.
std::int32_t rankingNegatedScore(const Json::Value& entry) {
    // Minus the smallest 32-bit integer does not fit 32 bits.
    const std::int64_t negated = -std::int64_t(rankingScore(entry));
    if (negated < 0) return 0;
    return negated > INT32_MAX ? INT32_MAX : std::int32_t(negated);
}

std::string rankingName(const Json::Value& entry) { return jsonText(entry, "na").value_or("PLAYER"); }

std::optional<std::string> rankingCountryOf(const Json::Value* value) {
    const auto text = asText(value);
    if (!text || text->size() != 2) return std::nullopt;
    for (char c : *text) {
        if (c < 'a' || c > 'z') return std::nullopt;
    }
    return text;
}

void rankingCountry(const Json::Value& entry, char out[3]) {
    const std::string code = rankingCountryOf(jsonMember(entry, "cc")).value_or("zz");
    // Both sources of code are exactly two bytes long, so the copy stays within it; out must have
    // room for three.
    std::memcpy(out, code.data(), 2);
    out[2] = 0;
}

std::int32_t rankingDay(const std::string& member) {
    std::int32_t day = 0;
    const char* end = member.data() + member.size();
    auto [ptr, ec] = std::from_chars(member.data(), end, day);
    // The whole name must be digits, with at most a leading minus: "123" gives 123, "123x" and an
    // empty name give 0.
    return ec == std::errc() && ptr == end ? day : 0;
}

std::optional<Json::Value> rankingAnswer(const std::string& text) {
    auto root = parseJson(text.data(), text.size());
    if (!root || !root->isObject()) return std::nullopt;
    return root;
}

void traceRecord(const char* call) { platform::log(platform::LogLevel::Debug, "FirebaseManager", "%s", call); }

void traceRecord(const char* call, const std::string& value) {
    platform::log(platform::LogLevel::Debug, "FirebaseManager", "%s %zu", call, value.size());
}

void traceRecord(const char* call, const std::string& value, std::int64_t extra) {
    platform::log(platform::LogLevel::Debug, "FirebaseManager", "%s %zu %lld", call, value.size(), (long long)extra);
}
