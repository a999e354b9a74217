#pragma once
// Reading the save files' JSON. Every file is outside input: the parse catches
// whatever the reader throws (it throws past 1,000 nested levels), and each
// accessor tests the type before it reads, since jsoncpp's own accessors throw
// on a value of another type (asInt on a text, operator[] on a non-array,
// isMember on a non-object).
#include <json/json.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// Parses at most len bytes of text, stopping at its first zero byte; comments
// are allowed. nullopt when the text does not parse.
std::optional<Json::Value> parseJson(const char* text, std::size_t len);

// The member key of an object, or null when obj is not an object or has no such member.
const Json::Value* jsonMember(const Json::Value& obj, const char* key);
// Element i of an array, or null when arr is not an array or too short.
const Json::Value* jsonElement(const Json::Value& arr, Json::ArrayIndex i);

// A member of the type asked for, else nullopt (or null).
std::optional<std::int32_t> jsonInt32(const Json::Value& obj, const char* key);
std::optional<std::int64_t> jsonInt64(const Json::Value& obj, const char* key);
std::optional<std::string> jsonText(const Json::Value& obj, const char* key);
std::optional<bool> jsonBool(const Json::Value& obj, const char* key);
const Json::Value* jsonArray(const Json::Value& obj, const char* key);
const Json::Value* jsonObject(const Json::Value& obj, const char* key);

// The same over a value itself (an array's element).
std::optional<std::int32_t> asInt32(const Json::Value* v);
std::optional<std::int64_t> asInt64(const Json::Value* v);
std::optional<std::string> asText(const Json::Value* v);
std::optional<bool> asBool(const Json::Value* v);

// Elements 0 .. count - 1 of the array under key that are 32-bit integers go
// to the entries at into; other elements, and a key that is no array, are skipped.
void readInt32s(const Json::Value& obj, const char* key, std::int32_t* into, int count);
// The count entries at from as an array.
Json::Value int32Array(const std::int32_t* from, int count);

// The compact text every save file holds: members in byte order of their
// keys, no spaces, one line end.
std::string compactJson(const Json::Value& root);
