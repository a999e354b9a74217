/*
 * Packs part descriptions into 12-byte records and builds the damaged variants on top of the same
 * packer. Each pattern's parts are written back to back, and only the first carries the count, so
 * a reader gets from one pattern to the next by that count. An empty pattern adds no bytes.
 */
#include "support/anm_data.h"

#include <algorithm>

#include "arcade/bigendian.h"

namespace testing_support {

std::vector<std::uint8_t> AnmData(const std::vector<AnmPatternDesc>& patterns) {
    std::vector<std::uint8_t> out;
    for (const AnmPatternDesc& pattern : patterns) {
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            const AnmPartDesc& s = pattern[i];
            std::uint8_t part[12] = {};
            WriteHost16(part,
                        std::uint16_t((s.dx & 0x3FF) | (s.shadow ? 0x400 : 0) | (s.blink ? 0x8000 : 0)));
            // The count shares the field with the 10-bit dy and has six bits, so it stays intact
            // up to 63 parts. Three parts with dy -8 give 0x0C00 | 0x3F8 = 0x0FF8.
            const std::uint16_t count = i == 0 ? std::uint16_t(pattern.size() << 10) : 0;
            WriteHost16(part + 2, std::uint16_t((s.dy & 0x3FF) | count));
            part[4] = s.sizeX;
            part[5] = 0xEE;  // never read
            part[6] = s.sizeY;
            part[7] = 0xEE;
            part[8] = s.palette;
            part[9] = s.bank;
            WriteHost16(part + 10, s.code);
            out.insert(out.end(), part, part + 12);
        }
    }
    return out;
}

std::vector<std::uint8_t> AnmCodes(int count, std::uint16_t first) {
    std::vector<AnmPatternDesc> patterns;
    for (int i = 0; i < count; ++i) patterns.push_back({AnmPartDesc{.code = std::uint16_t(first + i)}});
    return AnmData(patterns);
}

// Overwrites the image's last 12 bytes, so size must be at least 12.
const std::uint8_t* AnmPartAtEnd(std::uint8_t* image, std::size_t size, int parts) {
    std::uint8_t* part = image + size - 12;
    const std::vector<std::uint8_t> one = AnmData({{AnmPartDesc{.code = 0x7777}}});
    std::copy(one.begin(), one.end(), part);
    WriteHost16(part + 2, std::uint16_t(parts << 10));  // y offset 0
    return part;
}

std::vector<DamagedPictureRow> DamagedPictureRows(std::uint8_t* image, std::size_t size) {
    // Static because the returned row keeps a bare pointer into it.
    static const std::vector<std::uint8_t> outside = AnmData({{AnmPartDesc{.code = 0x7778}}});
    return {
        {"its parts pass the image's end", AnmPartAtEnd(image, size, 3), 0},
        {"its second pattern starts at the image's end", image + size - 12, 1},
        {"it lies in no image", outside.data(), 0},
    };
}

}  // namespace testing_support
