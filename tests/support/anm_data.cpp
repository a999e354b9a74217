#include "support/anm_data.h"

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

}  // namespace testing_support
