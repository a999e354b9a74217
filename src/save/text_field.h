#pragma once
// Fixed-size text fields of the records: a text of at most max bytes and a
// zero byte after it.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

// Copies at most max bytes of text (up to its first zero byte) into a field of
// max + 1 bytes, zero-filled after it; a cut never splits a UTF-8 sequence.
inline void putTextField(std::uint8_t* field, const std::string& text, std::size_t max) {
    std::size_t n = std::strlen(text.c_str());
    if (n > max) {
        n = max;
        while (n > 0 && (std::uint8_t(text[n]) & 0xC0) == 0x80) --n;
    }
    std::memset(field, 0, max + 1);
    std::memcpy(field, text.data(), n);
}

// The text of a field, up to its first zero byte and never past max bytes.
inline std::string textField(const std::uint8_t* field, std::size_t max) {
    const char* s = reinterpret_cast<const char*>(field);
    return std::string(s, strnlen(s, max));
}
