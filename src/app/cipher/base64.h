#pragma once
// Base64 of RFC 4648 ("A"-"Z", "a"-"z", "0"-"9", "+", "/", "=" padding, no line
// breaks), as the network texts use it.
#include <cstdint>

// The characters that length bytes encode to; -1 when that would not fit an int.
int base64EncodedLength(int length);

// Writes base64EncodedLength(length) characters and a terminating zero to out;
// returns the character count, -1 for bad arguments.
int base64e(const std::uint8_t* bytes, char* out, int length);

// Decodes length characters into out, which has room for length / 4 * 3 bytes.
// False for a length that is not a multiple of 4, a character outside the
// alphabet, or "=" anywhere but in the last two places.
bool base64d(const char* text, std::uint8_t* out, int* outLength, int length);
