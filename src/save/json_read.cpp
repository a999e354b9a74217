/*
 * Turns the text of a save file into a jsoncpp tree, reads values out of it behind type tests, and
 * writes a tree back as text. A lookup by key or index gives a pointer into the caller's tree,
 * valid only while that tree lives unchanged; the as functions test it and copy the value out. The
 * accessors by key chain these two steps, so null passes through as nullopt.
 */
#include "save/json_read.h"

#include <cstring>
#include <exception>

std::optional<Json::Value> parseJson(const char* text, std::size_t len) {
    if (!text) return std::nullopt;
    const void* zero = std::memchr(text, 0, len);
    // With a zero byte at position 7 and len 16, only the first 7 bytes are parsed.
    std::size_t n = zero ? std::size_t(static_cast<const char*>(zero) - text) : len;
    Json::Value root;
    try {
        Json::Reader reader(Json::Features::all());
        if (!reader.parse(text, text + n, root, false)) return std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return root;
}

const Json::Value* jsonMember(const Json::Value& obj, const char* key) {
    if (!obj.isObject()) return nullptr;
    return obj.find(key, key + std::strlen(key));
}

const Json::Value* jsonElement(const Json::Value& arr, Json::ArrayIndex i) {
    // The bounds test lets callers tell a missing element, null, from one that holds a JSON null.
    if (!arr.isArray() || i >= arr.size()) return nullptr;
    return &arr[i];
}

std::optional<std::int32_t> asInt32(const Json::Value* v) {
    // isInt also tests the range: 2147483648 gives nullopt, while 3.0 counts as the integer 3.
    if (!v || !v->isInt()) return std::nullopt;
    return std::int32_t(v->asInt());
}

std::optional<std::int64_t> asInt64(const Json::Value* v) {
    if (!v || !v->isInt64()) return std::nullopt;
    return std::int64_t(v->asInt64());
}

std::optional<std::string> asText(const Json::Value* v) {
    if (!v || !v->isString()) return std::nullopt;
    return v->asString();
}

std::optional<bool> asBool(const Json::Value* v) {
    if (!v || !v->isBool()) return std::nullopt;
    return v->asBool();
}

std::optional<std::int32_t> jsonInt32(const Json::Value& obj, const char* key) { return asInt32(jsonMember(obj, key)); }
std::optional<std::int64_t> jsonInt64(const Json::Value& obj, const char* key) { return asInt64(jsonMember(obj, key)); }
std::optional<std::string> jsonText(const Json::Value& obj, const char* key) { return asText(jsonMember(obj, key)); }
std::optional<bool> jsonBool(const Json::Value& obj, const char* key) { return asBool(jsonMember(obj, key)); }

const Json::Value* jsonArray(const Json::Value& obj, const char* key) {
    const Json::Value* v = jsonMember(obj, key);
    return v && v->isArray() ? v : nullptr;
}

const Json::Value* jsonObject(const Json::Value& obj, const char* key) {
    const Json::Value* v = jsonMember(obj, key);
    return v && v->isObject() ? v : nullptr;
}

void readInt32s(const Json::Value& obj, const char* key, std::int32_t* into, int count) {
    const Json::Value* list = jsonArray(obj, key);
    if (!list) return;
    for (int i = 0; i < count; ++i) {
        // Positions are kept: [7, "x", 9] with count 4 sets entries 0 and 2 and leaves 1 and 3.
        if (auto v = asInt32(jsonElement(*list, Json::ArrayIndex(i)))) into[i] = *v;
    }
}

Json::Value int32Array(const std::int32_t* from, int count) {
    Json::Value list(Json::arrayValue);
    for (int i = 0; i < count; ++i) list.append(from[i]);
    return list;
}

// The store accepts only text that begins with a brace and a quote, so a writer that put spaces or
// a line break between them would make files that are refused on reading. An empty object, written
// as {}, is refused too.
std::string compactJson(const Json::Value& root) {
    Json::FastWriter writer;
    return writer.write(root);
}
