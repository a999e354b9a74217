#pragma once
// The text load the frame benchmarks share: one frame's prints over the three
// copies, about 300 glyphs in all with copy 2's four marker read-outs:
// captions in the normal font and right-aligned score counters, printed anew
// every frame as the game does. The variables are the counters' own.
#include <cstdint>

#include "arcade/string/string.h"

namespace text_load {

inline constexpr int kTexts = 8;  // per copy, 10 characters each

inline std::int32_t g_scores[3][2] = {{-100000000, 99999999}, {-12345678, 100000000}, {-99999999, 87654321}};

inline const std::uint8_t* caption(int i) {
    static const char* const kCaptions[kTexts] = {"SCORE  1UP", "HI-SCORE 0", "STAGE 01 A", "LIVES ====",
                                                  "BOMB ** **", "POWER MAX!", "CHAIN x 10", "INSERT COIN"};
    return reinterpret_cast<const std::uint8_t*>(kCaptions[i]);
}

// The frame's prints of all three copies.
inline void print() {
    for (int i = 0; i < kTexts; ++i) {
        const auto x = std::int16_t(8 + 12 * i);
        const auto y = std::int16_t(300 - 20 * i);
        StringPrint_2_(caption(i), x, y);
        StringPrint(caption(i), x, y);
        StringPrint_4_(caption(i), x, y);
    }
    for (int k = 0; k < 2; ++k) {
        const auto y = std::int16_t(40 + 16 * k);
        ValuePrintDecL_2_(&g_scores[0][k], 200, y, kValAlignRight);
        ValuePrintDecL(&g_scores[1][k], 200, y, kValAlignRight);
        ValuePrintDecL_4_(&g_scores[2][k], 200, y, kValAlignRight);
    }
}

}  // namespace text_load
