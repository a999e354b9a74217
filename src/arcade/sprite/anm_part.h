#pragma once
// The 12-byte parts of the animation patterns in the data images, read as the
// byte-order pass leaves them: the 16-bit fields at bytes 0, 2 and 10 in the
// machine's order, the single bytes as they were.
//
//   0..1   x: bits 0..9 signed offset, bit 10 has a shadow, bit 15 blink part
//   2..3   y: bits 0..9 signed offset; bits 10..15 part count (first part of a pattern)
//   4      x size: bits 0..3 width - 1 in 16-pixel tiles, bit 5 takes part in flashes, bit 7 flip
//   6      y size: bits 0..3 height - 1, bits 4..5 group, bit 7 flip
//   8      palette
//   9      bits 0..2 code bits 16..18, bits 4..6 alpha select, bit 7 eight bits per pixel
//   10..11 code bits 0..15
// A pattern is a run of parts; the next pattern follows its last part.
#include <cstdint>

#include "arcade/bigendian.h"
#include "arcade/sprite/vdcatb.h"

inline constexpr int kAnmPartSize = 12;

inline std::uint16_t AnmPartWord(const std::uint8_t* part, int byte) {
    return ReadHost16(part + byte);
}
inline std::uint16_t AnmPartX(const std::uint8_t* part) {
    return AnmPartWord(part, 0);
}
inline std::uint16_t AnmPartY(const std::uint8_t* part) {
    return AnmPartWord(part, 2);
}
inline std::uint16_t AnmPartCode(const std::uint8_t* part) {
    return AnmPartWord(part, 10);
}
inline int AnmPartOffsetX(const std::uint8_t* part) {
    return VdcSigned10(AnmPartX(part));
}
inline int AnmPartOffsetY(const std::uint8_t* part) {
    return VdcSigned10(AnmPartY(part));
}
// Parts of the pattern that starts with this part.
inline int AnmPatternParts(const std::uint8_t* first) {
    return AnmPartY(first) >> 10;
}
// The first part of the pattern after the one that starts here.
inline const std::uint8_t* AnmNextPattern(const std::uint8_t* first) {
    return first + kAnmPartSize * AnmPatternParts(first);
}
// Width (or height) of a size byte in pixels, taken modulo 256 as the flips do.
inline int AnmSizePixels(std::uint8_t size) {
    return (((size & 15) + 1) * 16) & 0xFF;
}

inline constexpr std::uint16_t kAnmPartShadow = 0x0400;
inline constexpr std::uint16_t kAnmPartBlink = 0x8000;
inline constexpr std::uint8_t kAnmPartFlashes = 0x20;
