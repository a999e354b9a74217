/*
 * Turns bytes into text three at a time and text back into bytes four characters at a time, both
 * through a 24-bit word. The decoding table is built at compile time from the encoding alphabet,
 * so the two directions cannot drift apart.
 */
#include "app/cipher/base64.h"

#include <array>
#include <climits>

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::int8_t, 256> makeDecodeTable() {
    std::array<std::int8_t, 256> t{};
    // Marks a character outside the alphabet, "=" included; 0 cannot serve, being the value of
    // "A".
    for (auto& v : t) v = -1;
    for (int i = 0; i < 64; ++i) t[std::uint8_t(kAlphabet[i])] = std::int8_t(i);
    return t;
}

constexpr auto kDecode = makeDecodeTable();

}  // namespace

int base64EncodedLength(int length) {
    if (length < 0 || (length + 2) / 3 > INT_MAX / 4) return -1;
    // Each started group of three bytes takes four characters: 4 bytes give 6 / 3 * 4 = 8.
    return (length + 2) / 3 * 4;
}

int base64e(const std::uint8_t* bytes, char* out, int length) {
    int total = base64EncodedLength(length);
    if (total < 0 || !out || (!bytes && length > 0)) return -1;
    char* o = out;
    int i = 0;
    for (; length - i >= 3; i += 3) {
        std::uint32_t v = std::uint32_t(bytes[i]) << 16 | std::uint32_t(bytes[i + 1]) << 8 | bytes[i + 2];
        *o++ = kAlphabet[v >> 18];
        *o++ = kAlphabet[(v >> 12) & 63];
        *o++ = kAlphabet[(v >> 6) & 63];
        *o++ = kAlphabet[v & 63];
    }
    if (int rest = length - i; rest > 0) {
        // Missing bytes count as zero bits: the single byte 0x4D gives 0x4D0000, written as
        // "TQ==".
        std::uint32_t v = std::uint32_t(bytes[i]) << 16 | (rest == 2 ? std::uint32_t(bytes[i + 1]) << 8 : 0);
        *o++ = kAlphabet[v >> 18];
        *o++ = kAlphabet[(v >> 12) & 63];
        *o++ = rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
        *o++ = '=';
    }
    *o = '\0';
    return total;
}

bool base64d(const char* text, std::uint8_t* out, int* outLength, int length) {
    if (!text || !out || length < 0 || length % 4 != 0) return false;
    int pad = 0;
    // A non-empty text has at least four characters here, so length - 2 is in range.
    if (length > 0 && text[length - 1] == '=') pad = (text[length - 2] == '=') ? 2 : 1;
    std::uint8_t* o = out;
    for (int i = 0; i < length; i += 4) {
        bool last = i + 4 == length;
        std::uint32_t v = 0;
        for (int j = 0; j < 4; ++j) {
            int d = kDecode[std::uint8_t(text[i + j])];
            if (d < 0) {
                if (!(last && j >= 4 - pad)) return false;  // "=" only as the final padding
                d = 0;
            }
            v = v << 6 | std::uint32_t(d);
        }
        *o++ = std::uint8_t(v >> 16);
        // The last group yields 3 - pad bytes: "TWE=" gives two.
        if (!last || pad < 2) *o++ = std::uint8_t(v >> 8);
        if (!last || pad < 1) *o++ = std::uint8_t(v);
    }
    if (outLength) *outLength = int(o - out);
    return true;
}
