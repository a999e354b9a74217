#pragma once
// The animation-object load the frame benchmarks share: 256 looping objects
// in each copy, four patterns of four 16 x 16 parts in a square, one part
// with a shadow and all taking part in flashes, some objects flashing.
#include <cstdint>
#include <vector>

#include "arcade/anmobj/anmobj.h"
#include "arcade/bigendian.h"

namespace anm_load {

inline constexpr int kPatterns = 4;
inline constexpr int kParts = 4;

inline std::vector<std::uint8_t> animation() {
    std::vector<std::uint8_t> data(std::size_t(kPatterns * kParts * 12));
    for (int p = 0; p < kPatterns; ++p) {
        for (int i = 0; i < kParts; ++i) {
            std::uint8_t* part = data.data() + (p * kParts + i) * 12;
            const int dx = (i & 1) ? 0 : -16;
            const int dy = (i & 2) ? 0 : -16;
            WriteHost16(part, std::uint16_t((dx & 0x3FF) | (i == 0 ? 0x400 : 0)));
            WriteHost16(part + 2, std::uint16_t((dy & 0x3FF) | (i == 0 ? kParts << 10 : 0)));
            part[4] = 0x20;  // takes part in flashes
            part[8] = std::uint8_t(1 + p);
            WriteHost16(part + 10, std::uint16_t(100 + p * kParts + i));
        }
    }
    return data;
}

// Every copy's object pool filled, after its reset; `shownPerCopy` of each
// copy's objects are visible. The data must outlive the objects.
inline void objects(const std::vector<std::uint8_t>& data, int shownPerCopy) {
    for (int i = 0; i < kAnmObjs; ++i) {
        const std::int16_t x = std::int16_t(16 + i % 200);
        const std::int16_t y = std::int16_t(16 + (i * 7) % 300);
        const std::uint16_t flags = 0x0230 | std::uint16_t(i % 4);  // loop, both parities, some flash
        const std::int16_t a = AnmObjAwake_2_();
        const std::int16_t b = AnmObjAwake();
        const std::int16_t c = AnmObjAwake_4_();
        AnmSet_2_(a, x, y, data.data(), kPatterns, std::int16_t(1 + i % 3), flags);
        AnmSet(b, x, y, data.data(), kPatterns, std::int16_t(1 + i % 3), flags);
        AnmSet_4_(c, x, y, data.data(), kPatterns, std::int16_t(1 + i % 3), flags | 0x0400);
        AnmPrtSet_2_(a, std::uint8_t(i % 128));
        AnmObjBuf[b].level = std::uint8_t(i % 127);
        AnmPrtSet_4_(c, std::uint8_t(i % 128));
        if (i < shownPerCopy) {
            ObjDisp_2_(a);
            AnmObjBuf[b].flags &= std::uint16_t(~kAnmHidden);
            ObjDisp_4_(c);
        }
    }
}

}  // namespace anm_load
