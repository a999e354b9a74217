#pragma once
// The arcade frame doubled for the high-quality picture: every pixel becomes
// a 2 x 2 block, and block corners along diagonal edges are blended with the
// neighbour across the edge so that slopes come out smooth rather than as
// doubled stairs.
#include <cstddef>
#include <cstdint>

#include "arcade/vram.h"

inline constexpr int kScaledWidth = 2 * kFrameWidth;    // 640
inline constexpr int kScaledHeight = 2 * kFrameHeight;  // 448
// The doubled buffer's allocation: the 640 x 448 picture and a little spare.
inline constexpr std::size_t kScaledBufferBytes = 1147204;
static_assert(kScaledBufferBytes >= std::size_t(kScaledWidth) * kScaledHeight * 4);

// The brightness key a pixel carries in its top byte while it is doubled
// (red in bits 0..7, green in 8..15, blue in 16..23).
constexpr std::uint32_t ScaleKey(std::uint32_t pixel) {
    return (76 * (pixel & 0xFF) + 150 * ((pixel >> 8) & 0xFF) + 29 * ((pixel >> 16) & 0xFF)) >> 8;
}

// frame: the kFrameWidth x kFrameHeight picture; each pixel's top byte is
// replaced by its brightness key (the colour bits stay), so that the
// comparisons weigh brightness first. out: kScaledWidth x kScaledHeight.
// Two passes: the keys and the 2 x 2 copy, then the corners. Allocates nothing.
void scaleImage(std::uint32_t* frame, std::uint32_t* out);
