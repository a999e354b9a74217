#pragma once
// The members of a ranking entry as the cloud database holds them. The
// answers carry other players' data: numbers count only as 32-bit integers
// and a country only as two lower-case letters, so nothing else reaches a
// field, a flag picture's name or a sum.
#include <json/json.h>

#include <cstdint>
#include <optional>
#include <string>

// "sc" as a 32-bit integer, 0 for anything else.
std::int32_t rankingScore(const Json::Value& entry);
// Minus "sc", the stored form of the day lists, clamped to 0 .. 2^31 - 1.
std::int32_t rankingNegatedScore(const Json::Value& entry);
// "na" when it is a text, else "PLAYER".
std::string rankingName(const Json::Value& entry);
// "cc" into out (two letters and a zero) when it is exactly two lower-case
// ASCII letters, else "zz".
void rankingCountry(const Json::Value& entry, char out[3]);
// Only the two letters, or nullopt.
std::optional<std::string> rankingCountryOf(const Json::Value* value);
// A member name of a day as a decimal day number; 0 when it is none.
std::int32_t rankingDay(const std::string& member);
// The answer's root when it parses as an object.
std::optional<Json::Value> rankingAnswer(const std::string& text);

// The trace of a record's step for following the callers' paths: its name
// and an answer's length (never its text), with the request's extra.
void traceRecord(const char* call);
void traceRecord(const char* call, const std::string& value);
void traceRecord(const char* call, const std::string& value, std::int64_t extra);
