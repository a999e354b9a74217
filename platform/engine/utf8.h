#pragma once
// UTF-8 for the engine's text readers.
#include <cstdint>
#include <string>

namespace eng {

// Appends one code point (up to 0x10FFFF) as UTF-8.
void appendUtf8(std::string& out, std::uint32_t codePoint);

}  // namespace eng
