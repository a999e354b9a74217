#pragma once
// Animation data for tests, built in code: patterns of 12-byte parts laid out
// as the data images hold them once the byte-order pass has run (16-bit
// fields at bytes 0, 2 and 10 in the machine's order).
#include <cstddef>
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

// Damaged pictures for the checked pattern walks: the last part of an image
// (its final 12 bytes) made a pattern whose count says `parts`. With 2 or
// more its parts run past the image's end; with 1 the next pattern would
// start at the end. Returns that part.
const std::uint8_t* AnmPartAtEnd(std::uint8_t* image, std::size_t size, int parts);

// The rows a bound-picture check is tried on: a picture at its image's end
// whose parts or pattern list run past it, and one in no image at all.
struct DamagedPictureRow {
    const char* name;
    const std::uint8_t* data;
    int pattern;
};
std::vector<DamagedPictureRow> DamagedPictureRows(std::uint8_t* image, std::size_t size);

}  // namespace testing_support
