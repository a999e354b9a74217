#pragma once
// Animation data for tests, built in code: patterns of 12-byte parts laid out
// as the data images hold them once the byte-order pass has run (16-bit
// fields at bytes 0, 2 and 10 in the machine's order).
#include <cstdint>
#include <vector>

namespace testing_support {

struct AnmPartDesc {
    int dx = 0;  // 10-bit signed offsets
    int dy = 0;
    std::uint8_t sizeX = 0;    // byte 4
    std::uint8_t sizeY = 0;    // byte 6
    std::uint8_t palette = 0;  // byte 8
    std::uint8_t bank = 0;     // byte 9
    std::uint16_t code = 1;    // bytes 10..11
    bool shadow = false;       // x bit 10
    bool blink = false;        // x bit 15
};

using AnmPatternDesc = std::vector<AnmPartDesc>;

// The patterns one after another; the first part of each carries its count.
std::vector<std::uint8_t> AnmData(const std::vector<AnmPatternDesc>& patterns);
// `count` patterns of one part each, pattern i with code first + i.
std::vector<std::uint8_t> AnmCodes(int count, std::uint16_t first);

}  // namespace testing_support
