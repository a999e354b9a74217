/*
 * Loads palettes in two stages: the setters queue a function with its arguments, and the queued
 * part later copies the colour words into the copy's palette memory. A program list is read at
 * once, but each block list it names is only queued. The queue holds pointers and not the colours,
 * so data and lists must stay valid and unchanged until it has run. PltInit_2_ is the exception
 * and writes immediately.
 */
#include "arcade/color/palette.h"

#include <cstring>
#include <initializer_list>

#include "arcade/assert_log.h"
#include "arcade/bigendian.h"
#include "arcade/color/blend.h"
#include "arcade/color/copies.h"

namespace {

// Stores each word low byte first on every host, so 0x0021524A becomes the bytes 4A 52 21 00.
// Fewer than 16 words leave the rest zero; in a constexpr set such as kRed a seventeenth would not
// compile.
constexpr ColorSet colorSet(std::initializer_list<std::uint32_t> words) {
    ColorSet s{};
    std::size_t at = 0;
    for (std::uint32_t w : words) {
        for (int b = 0; b < 4; ++b) s[at++] = std::uint8_t(w >> (8 * b));
    }
    return s;
}

constexpr ColorSet kRed = colorSet({0x0000008A, 0x000000FF, 0x000000EB, 0x000000D3, 0x000000BE, 0x000000A6,
                                    0x00000069, 0x00000059, 0x000000FF, 0x000000FF, 0x000000D7, 0x0000009E,
                                    0x000000FF, 0x000000E7, 0x000000BF, 0x00000000});

// Gives the program reader its copy's tag and the public function that queues a block list, so
// that each entry goes into the right copy's queue.
template <int C>
struct PaletteOps;

template <>
struct PaletteOps<2> {
    static constexpr void (*block)(int, const std::uint8_t*) = PltBlockSet_2_;
    static constexpr std::uint16_t tag = kPltProgTag_2_;
    static constexpr const char* setLocation = "color.c  PltSetV_2_()";
    static constexpr const char* blockLocation = "color.c  PltBlockSetV_2_()";
    static constexpr const char* progLocation = "color.c  ProgPltSet_2_()";
};

template <>
struct PaletteOps<3> {
    static constexpr void (*block)(int, const std::uint8_t*) = PltBlockSet;
    static constexpr std::uint16_t tag = kPltProgTag;
    static constexpr const char* setLocation = "color.c  PltSetV()";
    static constexpr const char* blockLocation = "color.c  PltBlockSetV()";
    static constexpr const char* progLocation = "color.c  ProgPltSet()";
};

template <>
struct PaletteOps<4> {
    static constexpr void (*block)(int, const std::uint8_t*) = PltBlockSet_4_;
    static constexpr std::uint16_t tag = kPltProgTag_4_;
    static constexpr const char* setLocation = "color.c  PltSetV_4_()";
    static constexpr const char* blockLocation = "color.c  PltBlockSetV_4_()";
    static constexpr const char* progLocation = "color.c  ProgPltSet_4_()";
};

template <int C>
void pltSetV(int first, int count, const std::uint8_t* data) {
    std::uint8_t* pal = ColorCopy<C>::palette();
    first &= 0xFF;
    // Only the low byte counts, so a count of 256 becomes 0 and loads nothing.
    count &= 0xFF;
    if (!pal || !data || count == 0) return;
    const std::size_t bytes = std::size_t(count) * kPaletteBytes;
    // The whole size is checked before the copy, so a load is done completely or not at all.
    if (!ColorDataReadable(C, data, bytes)) {
        AssertLog(1, PaletteOps<C>::setLocation, "palette data runs past the data image", count);
        return;
    }
    // first + count stays below 512 palettes: inside the 64 KiB memory.
    std::memcpy(pal + std::size_t(first) * kPaletteBytes, data, bytes);
}

template <int C>
void pltBlockSetV(int first, const std::uint8_t* list) {
    std::uint8_t* pal = ColorCopy<C>::palette();
    if (!pal || !list) return;
    // A list inside an image ends with the image at the latest.
    const std::size_t room = DataImageRoom(C, list);
    // The index is both the place in the list and the distance from the first palette, so it also
    // moves on over skipped words. With first 10, a list of address, skip, address, end writes
    // palettes 10 and 12.
    for (std::size_t i = 0;; ++i) {
        // A room of 0 means the list is not inside an image, and then the end word alone stops the
        // loop. Inside one, the whole word must fit: with 10 bytes of room, words 0 and 1 are read
        // and word 2 is reported.
        if (room != 0 && (i + 1) * 4 > room) {
            AssertLog(1, PaletteOps<C>::blockLocation, "palette block list runs past the data image",
                      std::int64_t(i));
            return;
        }
        const std::uint32_t word = ReadHost32(list + i * 4);
        // The end and skip marks are tested before the word is used, because they are not
        // addresses to look up.
        if (word == kPltBlockEnd) return;
        if (word == kPltBlockSkip) continue;
        const std::uint8_t* colors = ColorCopy<C>::window(word);
        if (!colors) continue;  // the window has reported it
        // A block that does not fit costs only its own palette; the rest of the list is still
        // loaded.
        if (!ColorDataReadable(C, colors, kPaletteBytes)) {
            AssertLog(1, PaletteOps<C>::blockLocation, "palette block runs past the data image",
                      std::int64_t(i));
            continue;
        }
        // First 254 and index 3 give 257, which wraps to palette 1. The plain load above does not
        // wrap but runs on past palette 255.
        const std::size_t palette = (std::size_t(first) + i) & 0xFF;
        std::memcpy(pal + palette * kPaletteBytes, colors, kPaletteBytes);
    }
}

template <int C>
void progPltSet(const std::uint8_t* program) {
    if (!program) return;
    const std::size_t room = DataImageRoom(C, program);
    for (std::size_t at = 0;; at += kPltProgEntry) {
        // A full 8-byte entry must fit before even its tag is read, so a closing tag needs 8 bytes
        // of room as well or the stop is reported.
        if (room != 0 && at + kPltProgEntry > room) {
            AssertLog(1, PaletteOps<C>::progLocation, "palette program runs past the data image",
                      std::int64_t(at));
            return;
        }
        const std::uint8_t* entry = program + at;
        if (ReadBE16(entry) != PaletteOps<C>::tag) return;
        // The tag is read as big-endian, but the address is handed over just as it lies in memory,
        // the form in which window takes it.
        const std::uint8_t* list = ColorCopy<C>::window(ReadHost32(entry + 4));
        // Byte 3 is the first palette. An address that gives no list skips this entry alone, and
        // the run goes on.
        if (list) PaletteOps<C>::block(entry[3], list);
    }
}

}  // namespace

const ColorSet strcolor_2_ = colorSet({0x0021524A, 0x00FFFFFF, 0x00EFEFEF, 0x00DEDEDE, 0x00CECECE, 0x00BDBDBD,
                                       0x007B7BFF, 0x000000FF, 0x000000DE, 0x000000B5, 0x007BFFFF, 0x0052E7E7,
                                       0x0031C6C6, 0x00946B6B, 0x00845A5A, 0x00000000});
const ColorSet redcolor_2_ = kRed;
const ColorSet redcolor = kRed;
// The same shades as kRed moved up by 24 bits: 0x8A becomes 0x8A000000, so the shade is stored as
// the fourth byte and not the first.
const ColorSet redcolor_4_ = colorSet({0x8A000000, 0xFF000000, 0xEB000000, 0xD3000000, 0xBE000000, 0xA6000000,
                                       0x69000000, 0x59000000, 0xFF000000, 0xFF000000, 0xD7000000, 0x9E000000,
                                       0xFF000000, 0xE7000000, 0xBF000000, 0x00000000});

void PltSetV_2_(std::int64_t first, std::int64_t count, std::int64_t data) {
    pltSetV<2>(int(first), int(count), VblankBytes(data));
}
void PltSetV(std::int64_t first, std::int64_t count, std::int64_t data) {
    pltSetV<3>(int(first), int(count), VblankBytes(data));
}
void PltSetV_4_(std::int64_t first, std::int64_t count, std::int64_t data) {
    pltSetV<4>(int(first), int(count), VblankBytes(data));
}
// The third argument is unused and is there to fit the queue's function type.
void PltBlockSetV_2_(std::int64_t first, std::int64_t list, std::int64_t) {
    pltBlockSetV<2>(int(first & 0xFF), VblankBytes(list));
}
void PltBlockSetV(std::int64_t first, std::int64_t list, std::int64_t) {
    pltBlockSetV<3>(int(first & 0xFF), VblankBytes(list));
}
void PltBlockSetV_4_(std::int64_t first, std::int64_t list, std::int64_t) {
    pltBlockSetV<4>(int(first & 0xFF), VblankBytes(list));
}

void PltSet_2_(int first, int count, const std::uint8_t* data) {
    // The report does not limit the load: a count of 17 is still queued in full.
    AssertLog(count > 16, "PltSet_2_", "Color Palette is too many", count);
    ColorCopy<2>::queue(PltSetV_2_, first, count, VblankArg(data));
}
void PltSet(int first, int count, const std::uint8_t* data) {
    ColorCopy<3>::queue(PltSetV, first, count, VblankArg(data));
}
void PltSet_4_(int first, int count, const std::uint8_t* data) {
    ColorCopy<4>::queue(PltSetV_4_, first, count, VblankArg(data));
}

void PltBlockSet_2_(int first, const std::uint8_t* list) {
    ColorCopy<2>::queue(PltBlockSetV_2_, first, VblankArg(list));
}
void PltBlockSet(int first, const std::uint8_t* list) {
    ColorCopy<3>::queue(PltBlockSetV, first, VblankArg(list));
}
void PltBlockSet_4_(int first, const std::uint8_t* list) {
    ColorCopy<4>::queue(PltBlockSetV_4_, first, VblankArg(list));
}

// Runs straight away in the caller, so the program list itself is needed only during the call,
// while the block lists and colours it points to are needed until the queue has run.
void ProgPltSet_2_(const std::uint8_t* program) {
    progPltSet<2>(program);
}
void ProgPltSet(const std::uint8_t* program) {
    progPltSet<3>(program);
}
void ProgPltSet_4_(const std::uint8_t* program) {
    progPltSet<4>(program);
}

void PltInit_2_(const std::uint8_t* data) {
    constexpr std::size_t kAll = std::size_t(kVdcPalettes) * kPaletteBytes;
    // Nothing is changed unless all 256 * 64 = 16384 bytes can be read. Null data returns without
    // a report, and data that runs past its image is reported.
    if (!data || !ColorDataReadable(2, data, kAll)) {
        AssertLog(data != nullptr, "color.c  PltInit_2_()", "palette data runs past the data image", 0);
        return;
    }
    // The blend sources are filled even when copy 2 has no palette memory yet.
    if (VDCPlt_Addr_2_) std::memcpy(VDCPlt_Addr_2_, data, kAll);
    std::memcpy(SrcPal_2_, data, kAll);
    // Mode 0 stops a blend, so none carries on over the colours just loaded.
    for (MixEntry& e : FadeWork_2_) e.mode = 0;
}
