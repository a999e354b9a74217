#pragma once
// Colour words and line words as the palette memories and the line tables
// hold them: 32 bits, little-endian, at any byte address. A colour word keeps
// red in bits 0..7, green in 8..15, blue in 16..23 and a fourth byte that the
// renderer copies into the frame unchanged.
#include <cstddef>
#include <cstdint>

inline constexpr std::size_t kColorWordSize = 4;
inline constexpr int kPaletteColors = 16;
inline constexpr std::size_t kPaletteBytes = kPaletteColors * kColorWordSize;  // 64

inline std::uint32_t LoadColorWord(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}

inline void StoreColorWord(std::uint8_t* p, std::uint32_t w) {
    p[0] = std::uint8_t(w);
    p[1] = std::uint8_t(w >> 8);
    p[2] = std::uint8_t(w >> 16);
    p[3] = std::uint8_t(w >> 24);
}

// The blends work on the top six bits of red, green and blue. At level 0 the
// result is the source, at 64 the target; the fourth byte becomes 0.
inline std::uint32_t BlendColorWord(std::uint32_t source, std::uint32_t target, int level) {
    std::uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int s = int((source >> shift) & 0xFC);
        const int t = int((target >> shift) & 0xFC);
        const int c = (t * level + s * (64 - level)) / 64;
        out |= std::uint32_t(c & 0xFC) << shift;
    }
    return out;
}
