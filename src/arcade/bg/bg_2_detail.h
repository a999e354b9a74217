#pragma once
// Inside copy 2's background: lookups shared by the layer code and the streamer.
#include <cstdint>

#include "arcade/assert_log.h"
#include "arcade/bg/bg_2.h"
#include "arcade/bg/bg_format.h"

namespace bg2_detail {

inline constexpr int kCopy = 2;

inline BgLayer_2_* LayerAt(std::int64_t n, const char* where) {
    if (n >= 0 && n < kBgLayers_2_) return &BgMan_2_[n];
    AssertLog(1, where, "BG layer number out of range", n);
    return nullptr;
}

// k modulo the map count, never negative.
inline int EntryIndex(const BgLayer_2_& l, int k) {
    const int c = l.mapCount;
    if (c < 1) return -1;
    const int r = k % c;
    return r < 0 ? r + c : r;
}

// The map of list entry k (modulo the map count).
inline BgMap EntryMap(const BgLayer_2_& l, int k) {
    const int i = EntryIndex(l, k);
    BgList2Entry e{};
    if (i < 0 || !BgList2At(kCopy, l.mapList, i, &e)) return BgMap{};
    return BgMapRead(kCopy, BgMapAt(kCopy, e.address));
}

// Length x repeat count; at least 1 for the lists the layer accepts.
inline std::int32_t Span(const BgLayer_2_& l, int k, const BgMap& m) {
    const int i = EntryIndex(l, k);
    const std::int32_t repeat = i < 0 ? 1 : l.repeat[i];
    const std::int32_t span = std::int32_t(m.length) * (repeat < 1 ? 1 : repeat);
    return span < 1 ? 1 : span;
}
inline std::int32_t Span(const BgLayer_2_& l, int k) {
    return Span(l, k, EntryMap(l, k));
}

// Entry i of the map in place (line by line, no wrapping); 0 past its end.
inline std::uint32_t MapIndexed(const BgMap& m, std::uint32_t i) {
    if (!m.cells || i >= m.readable) return 0;
    return m.flags & kBgMapWide ? ReadHost32(m.cells + 4 * std::size_t(i))
                                : m.flags | ReadHost16(m.cells + 2 * std::size_t(i));
}

// The window page of screen s when the layer owns that window, else null.
inline std::uint8_t* ScreenPage(const BgLayer_2_& l, int n, int s) {
    if (l.windows < 1 || s < 0 || s >= l.windows || !l.windowPage) return nullptr;
    const int w = (l.windowBank - kBgRegBank_2_) / 2 + s;
    if (w < 1 || w >= kBgWindows_2_ || BgvMan_2_[w].owner != n) return nullptr;
    return BgvMan_2_[w].page;
}

inline void PutCell(std::uint8_t* page, int row, int column, std::uint32_t w) {
    BgPutWord(page, row * kBgPageColumns + column, w);
}

inline bool Shown(const BgLayer_2_& l) {
    return l.disp != 0;
}

inline std::int32_t IntHalf(std::int32_t v) {
    return v >> 16;
}

}  // namespace bg2_detail
