#include "online/json_object.h"

#include <memory>
#include <string>

std::optional<Json::Value> parseJsonText(std::string_view text, bool allowComments) {
    Json::CharReaderBuilder builder;
    builder["allowComments"] = allowComments;
    builder["collectComments"] = false;
    builder["stackLimit"] = 64;  // the answers are a few levels deep
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string error;
    try {
        if (!reader->parse(text.data(), text.data() + text.size(), &root, &error)) return std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;  // the reader throws past its nesting limit
    }
    return root;
}

std::optional<Json::Value> parseJsonObject(std::string_view text) {
    auto root = parseJsonText(text);
    if (!root || !root->isObject()) return std::nullopt;
    return root;
}

std::string oneLineJson(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    return Json::writeString(builder, value);
}
