#pragma once
// A JSON reader into the engine's value tree (the one of the property
// lists), for the skeletal animations' files. The platform cannot use the
// game's JSON library.
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/plist.h"

namespace eng::json {

// nullopt with a message in error (with the byte offset) when the text is not
// one well-formed JSON value. Nesting deeper than 256 levels is refused.
std::optional<Value> parse(std::string_view text, std::string* error = nullptr);

}  // namespace eng::json
