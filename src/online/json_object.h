#pragma once
// Outside JSON read safely: the nesting is bounded and the reader's throw past
// it is caught, so a hostile answer is only a failed parse. And the one-line
// form the database requests carry.
#include <json/json.h>

#include <optional>
#include <string>
#include <string_view>

// The parsed value, or nothing when the text is no JSON (comments allowed when asked).
std::optional<Json::Value> parseJsonText(std::string_view text, bool allowComments = false);
// The parsed value when it is an object.
std::optional<Json::Value> parseJsonObject(std::string_view text);
// The value as one line of JSON without spaces.
std::string oneLineJson(const Json::Value& value);
