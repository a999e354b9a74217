#pragma once
// The background load the benchmarks share: synthetic data images with 16-bit
// maps and map lists for each copy, layers shown and streaming, and the
// owning actors' moves (x scrolls by 1 to 4 pixels a frame, y sways and turns
// every 64 frames). The maps are in the machine's order, as the byte-order
// pass leaves them, and are read in place.
#include <cstdint>
#include <vector>

#include "arcade/bg/bg_2.h"
#include "arcade/bg/bg_format.h"
#include "arcade/bg/bg_layers.h"
#include "arcade/bigendian.h"
#include "arcade/phoneptr.h"

namespace bg_load {

inline constexpr int kLayers = 4;   // copies 3 and 4
inline constexpr int kLayers2 = 3;  // copy 2
inline constexpr std::int16_t kMapWidth = 16;
inline constexpr std::int16_t kMapLength = 256;

struct Images {
    std::vector<std::uint8_t> res = std::vector<std::uint8_t>(64);
    std::vector<std::uint8_t> seq = std::vector<std::uint8_t>(64);
    std::size_t maps[kLayers][2] = {};
    std::size_t lists[kLayers] = {};
};

inline std::size_t grow(std::vector<std::uint8_t>& v, std::size_t bytes) {
    const std::size_t at = (v.size() + 3) / 4 * 4;
    v.resize(at + bytes);
    return at;
}

inline std::size_t map(std::vector<std::uint8_t>& res, std::uint32_t flags, std::int16_t width, int seed) {
    const std::size_t at = grow(res, kBgMapHeader + 2 * std::size_t(width * kMapLength));
    WriteHost32(res.data() + at, flags);
    WriteHost16(res.data() + at + 4, std::uint16_t(width));
    WriteHost16(res.data() + at + 6, std::uint16_t(kMapLength));
    for (int i = 0; i < width * kMapLength; ++i)
        WriteHost16(res.data() + at + 8 + 2 * std::size_t(i), std::uint16_t(i * 7 + seed));
    return at;
}

// Copies 3 and 4: per layer a list of two maps, the second shown twice.
inline Images build(int copy) {
    Images img;
    const std::uint32_t resBase = copy == 3 ? 0x25000000u : 0x26080000u;
    for (int n = 0; n < kLayers; ++n) {
        for (int m = 0; m < 2; ++m) img.maps[n][m] = map(img.res, std::uint32_t(n + 1) << 24, kMapWidth, m);
        const std::size_t list = grow(img.seq, 24);
        WriteBE32(img.seq.data() + list, resBase + std::uint32_t(img.maps[n][0]));
        WriteBE32(img.seq.data() + list + 4, 1);
        WriteBE32(img.seq.data() + list + 8, resBase + std::uint32_t(img.maps[n][1]));
        WriteBE32(img.seq.data() + list + 12, 2);
        img.lists[n] = list;
    }
    return img;
}

// Copy 2: maps and lists in its one resource image; the list addresses are
// written once the image is installed (install2).
inline Images build2() {
    Images img;
    for (int n = 0; n < kLayers2; ++n) {
        for (int m = 0; m < 2; ++m) img.maps[n][m] = map(img.res, std::uint32_t(n + 1) << 24, 14, m);
        img.lists[n] = grow(img.res, 24);
    }
    return img;
}
inline void install2(Images& img) {
    SetDataImages_2_(img.res.data(), img.res.size());
    for (int n = 0; n < kLayers2; ++n) {
        std::uint8_t* e = img.res.data() + img.lists[n];
        for (int m = 0; m < 2; ++m) {
            WriteBE32(e + 8 * m, _OriginPtr_2_(img.res.data() + img.maps[n][m]));
            WriteBE32(e + 8 * m + 4, 0);
        }
    }
}

// Copy 2's three layers, shown, one window each.
inline void layers2(Images& img) {
    BgManInit_2_();
    for (int n = 0; n < kLayers2; ++n) {
        BgNew_2_(img.res.data() + img.lists[n], 3, 0, 0, 0, 0, 0);
        BgDisp_2_(n, 1);
    }
}

// The actors' position words.
template <int Layers>
struct Movers {
    std::int32_t a[Layers] = {};
    std::int32_t b[Layers] = {};
    int frame = 0;

    template <typename PointSet>
    void move(PointSet&& pointSet) {
        const int sway = (frame >> 6) & 1 ? 1 : -1;
        for (int n = 0; n < Layers; ++n) {
            b[n] = std::int16_t(b[n] - (n + 1));
            a[n] = std::int16_t(a[n] + sway * (n & 1 ? 2 : 1));
            pointSet(n, a[n], b[n]);
        }
        ++frame;
    }
    // Copy 2's actors add the pixels the view passed back to their x.
    void move2() {
        move([this](int n, std::int32_t a, std::int32_t b) {
            if (BgPointSet_2_(n, a, b)) this->b[n] = std::int16_t(this->b[n] - BgMan_2_[n].rebase);
        });
    }
};

}  // namespace bg_load
