#pragma once
// Inside the background layer: what copies 3 and 4 differ in, so that the
// design they share is written once over the copy number.
#include <cstdint>

#include "arcade/assert_log.h"
#include "arcade/bg/bg_format.h"
#include "arcade/bg/bg_layers.h"
#include "arcade/color/vblank.h"

template <int C>
struct BgCopy;

template <>
struct BgCopy<3> {
    using Layer = BgLineLayer;
    static Layer* layers() { return BgBuff; }
    static BgMapBlock* blocks() { return BgBlock; }
    static BgDelayEntry* delayHalf(int h) { return DelayFunc[h]; }
    static std::int16_t& delayCount(int h) { return DelayFuncNo[h]; }
    static std::int16_t& sysPage() { return SysPage; }
    static int queue(VblankFunc f) { return VblankFuncSet(f); }
    static FncEntry function(int n) { return GetFunctionProcess(n); }

    static constexpr BgDelayFn pasteD = BgPasteD;
    static constexpr BgDelayFn changeCharD = BgChangeCharD;
    static constexpr VblankFunc flipV = BgFlipV;
    static void paste(int layer, int screen, int page) { BgPaste(layer, screen, page); }
    static void set(int layer) { BgSet(layer); }

    static constexpr bool streamsOnUpdate = false;  // streams every layer in use
    static constexpr bool exactOne = false;         // display, dirty, line mode: non-zero
    static constexpr bool lineTables = true;        // the flip copies the line tables
    static constexpr bool blockZeroWhenFull = false;
    static constexpr std::uint16_t noFreeBlock = kBgNone;
    static constexpr bool sizeRequest = true;
    static constexpr bool truncates = false;  // divisions by 16 round toward minus infinity
    static constexpr bool lineWidth = true;   // W 28 and 30 columns in line mode
    static constexpr int pasteLeftLimit = -321;
    static constexpr int pasteUpLimit = -225;
    static constexpr int pasteRows = 16;
};

template <>
struct BgCopy<4> {
    using Layer = BgLayer;
    static Layer* layers() { return BgBuff_4_; }
    static BgMapBlock* blocks() { return BgBlock_4_; }
    static BgDelayEntry* delayHalf(int h) { return DelayFunc_4_[h]; }
    static std::int16_t& delayCount(int h) { return DelayFuncNo_4_[h]; }
    static std::int16_t& sysPage() { return SysPage_4_; }
    static int queue(VblankFunc f) { return VblankFuncSet_4_(f); }
    static FncEntry function(int n) { return GetFunctionProcess_4_(n); }

    static constexpr BgDelayFn pasteD = BgPasteD_4_;
    static constexpr BgDelayFn changeCharD = BgChangeCharD_4_;
    static constexpr VblankFunc flipV = BgFlipV_4_;
    static void paste(int layer, int screen, int page) { BgPaste_4_(layer, screen, page); }
    static void set(int layer) { BgSet_4_(layer); }

    static constexpr bool streamsOnUpdate = true;
    static constexpr bool exactOne = true;
    static constexpr bool lineTables = false;
    static constexpr bool blockZeroWhenFull = true;
    static constexpr std::uint16_t noFreeBlock = 0;
    static constexpr bool sizeRequest = false;
    static constexpr bool truncates = true;
    static constexpr bool lineWidth = false;
    static constexpr int pasteLeftLimit = -336;
    static constexpr int pasteUpLimit = -240;
    static constexpr int pasteRows = 17;
};

namespace bg_detail {

// A switch of the record: copy 3 takes any non-zero value, copy 4 only 1.
template <int C>
bool On(std::int32_t v) {
    return BgCopy<C>::exactOne ? v == 1 : v != 0;
}

// 32-bit position arithmetic wraps as the arcade's did (never undefined).
inline std::int32_t Add32(std::int32_t a, std::int64_t b) {
    return std::int32_t(std::uint32_t(a) + std::uint32_t(b));
}

// v / 16 as the copy's streaming rounds it.
// Taken on 64 bits, so no sum of positions can overflow on its way here.
template <int C>
std::int32_t Div16(std::int64_t v) {
    if constexpr (BgCopy<C>::truncates) return std::int32_t(v / 16);
    return std::int32_t(v >> 4);
}

// The layer record, or null and a report for a number outside 0..3.
// The report location of an operation of the copy.
template <int C>
constexpr const char* Where(const char* copy3, const char* copy4) {
    return C == 3 ? copy3 : copy4;
}

template <int C>
typename BgCopy<C>::Layer* LayerAt(int n, const char* what) {
    if (n >= 0 && n < kBgLayers) return &BgCopy<C>::layers()[n];
    AssertLog(1, what, "BG layer number out of range", n);
    return nullptr;
}

// The block of a screen of the layer, or -1 for none.
inline int BlockOf(const BgLayer& l, int screen) {
    if (screen < 0 || screen >= kBgScreens) return -1;
    const int b = l.screenBlock[screen];
    return b >= 0 && b < kBgBlocks ? b : -1;
}

template <int C>
BgMapBlock* CurrentBlock(const BgLayer& l) {
    const int b = BlockOf(l, l.screen);
    return b < 0 ? nullptr : &BgCopy<C>::blocks()[b];
}

// The first entry of a list, or null when the list is absent or empty.
template <int C>
const std::uint8_t* FirstEntry(const std::uint8_t* list) {
    if (!list || BgListRoom(C, list) < 1 || BgListAddress(list) == 0) return nullptr;
    return list;
}

// The map an entry names, read in place.
template <int C>
BgMap EntryMap(const std::uint8_t* entry) {
    if (!entry) return BgMap{};
    return BgMapRead(C, BgMapAt(C, BgListAddress(entry)));
}

template <int C>
int ViewWidth(const BgLayer& l) {
    if constexpr (BgCopy<C>::lineWidth) return l.lineMode ? 28 : 20;
    return 20;
}

}  // namespace bg_detail
