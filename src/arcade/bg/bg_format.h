#pragma once
// The background contract between the three copies' layer code and the video
// renderer: tile pages and register words in the tile memory, the background
// bytes of the video registers, and the map images and map lists of the data
// images with their readers.
//
// Axes: x runs along the frame's 320-pixel rows, y along its 224 lines. One
// line of a map fills one 16-pixel column of the screen; the line's entries
// run down the column.
#include <cstddef>
#include <cstdint>
#include <limits>

#include "arcade/bigendian.h"
#include "arcade/color/words.h"
#include "arcade/phoneptr.h"
#include "arcade/vram.h"

// --- Tile memory -----------------------------------------------------------
// Banks of 2048 bytes (512 little-endian words) from the start of VDCAtb_Addr;
// banks 10..31 hold background pages. A 16-row page is one bank (copies 3 and
// 4), a 32-row page two banks (copy 2). Cell (column i, row j) is word 32j + i.
inline constexpr int kBgPageColumns = 32;
inline constexpr int kBgPageRows = 16;
inline constexpr int kBgBankWords = int(kVdcBankSize / 4);  // 512

// Register words of layer n (0..3) in normal mode.
inline constexpr int kBgScrollWord = 252;
inline constexpr int kBgAttrWord = 508;
// Line tables of a line-mode layer: one scroll and one attribute word a line.
inline constexpr int kBgLines = 224;
inline constexpr int kBgLineScrollWord = 0;
inline constexpr int kBgLineAttrWord = 256;

// Tile word: code in bits 0..18, palette in bits 24..31; bits 19..23 are not
// drawn (16-bit map entries leave map flags there).
inline constexpr std::uint32_t kBgTileCodeMask = 0x7FFFF;
inline constexpr std::uint32_t BgTileWord(std::uint32_t code, std::uint32_t palette) {
    return code + (palette << 24);
}

// Scroll word: x in bits 0..8 (0..9 in a line table), y in bits 16..25, the
// screen position of cell (0, 0). Copies 3 and 4 keep y's low 8 bits.
inline constexpr std::uint32_t BgScrollWord(std::int32_t x, std::int32_t y) {
    return (std::uint32_t(x) & 0x1FF) | ((std::uint32_t(y) & 0xFF) << 16);
}

// Attribute word: bank 0..7, shade 8..13, colour-offset flag 15, line zoom
// 16..23, priority 24..31. The renderer skips a layer whose bank is not 10..31.
inline constexpr std::uint32_t BgAttrWord(std::uint32_t priority, std::uint32_t colorOffset,
                                          std::uint32_t shade, std::uint32_t bank) {
    return (priority << 24) + (colorOffset << 15) + (shade << 8) + bank;
}

inline std::uint8_t* BgBank(int bank) {
    if (!VDCAtb_Addr || bank < kVdcFirstPageBank || bank > kVdcLastPageBank) return nullptr;
    return VDCAtb_Addr + std::size_t(bank) * kVdcBankSize;
}
inline void BgPutWord(std::uint8_t* page, int word, std::uint32_t w) {
    StoreColorWord(page + std::size_t(word) * 4, w);
}
inline std::uint32_t BgGetWord(const std::uint8_t* page, int word) {
    return LoadColorWord(page + std::size_t(word) * 4);
}
// The cell of a 16-row page; row and column wrap to the page.
inline void BgPutCell(std::uint8_t* page, int row, int column, std::uint32_t w) {
    BgPutWord(page, (row & (kBgPageRows - 1)) * kBgPageColumns + (column & (kBgPageColumns - 1)), w);
}

// --- Video registers -------------------------------------------------------
inline constexpr std::size_t kVideoRegBgInit = kVideoRegOffset + 11;  // bit 6 set by every BG init
inline constexpr std::uint8_t kBgInitBit = 0x40;
inline constexpr std::size_t kVideoRegBgBank = kVideoRegOffset + 24;  // +24..+27: layers 0..3
inline constexpr std::uint8_t kBgBankLineMode = 0x80;                 // bits 0..6 the bank
inline constexpr std::size_t kVideoRegBgShow = kVideoRegOffset + 30;  // +30: layers 0, 1; +31: 2, 3
inline constexpr std::uint8_t kBgInitBanks[4] = {10, 12, 14, 16};

// A layer's nibble of bytes +30/+31 (layer 0 and 2 in the high nibble).
inline constexpr std::uint8_t kBgNibbleShow = 0x8;
inline constexpr std::uint8_t kBgNibble8Bit = 0x4;    // clear: 4 bits per pixel
inline constexpr std::uint8_t kBgNibble32Rows = 0x1;  // clear: 16-row pages

// --- Map images ------------------------------------------------------------
// flags (32 bits), width and length (signed 16 bits), then the entries line
// after line; read in place once the byte-order pass has turned them.
inline constexpr std::size_t kBgMapHeader = 8;
inline constexpr std::uint32_t kBgMapWide = 0x100000;      // 32-bit entries
inline constexpr std::uint32_t kBgMapFourBits = 0x200000;  // 4 bits per pixel

// Bytes readable from p: the rest of the copy's image that holds p, or no
// limit for the program's own tables, which lie in no image.
inline std::size_t BgRoom(int copy, const void* p) {
    if (!p) return 0;
    const std::size_t room = DataImageRoom(copy, p);
    return room ? room : std::numeric_limits<std::size_t>::max();
}

struct BgMap {
    const std::uint8_t* cells = nullptr;  // null: no readable map
    std::uint32_t flags = 0;
    std::int16_t width = 0;
    std::int16_t length = 0;
    std::uint32_t readable = 0;  // entries that lie inside the image
    std::uint32_t entries = 0;   // width x length (0 when either is below 1)
};

inline BgMap BgMapRead(int copy, const std::uint8_t* map) {
    BgMap m;
    const std::size_t room = BgRoom(copy, map);
    if (room < kBgMapHeader) return m;
    m.flags = ReadHost32(map);
    m.width = std::int16_t(ReadHost16(map + 4));
    m.length = std::int16_t(ReadHost16(map + 6));
    m.cells = map + kBgMapHeader;
    if (m.width >= 1 && m.length >= 1) m.entries = std::uint32_t(m.width) * std::uint32_t(m.length);
    const std::size_t size = m.flags & kBgMapWide ? 4 : 2;
    const std::size_t fit = (room - kBgMapHeader) / size;
    m.readable = fit < m.entries ? std::uint32_t(fit) : m.entries;
    return m;
}

// A place across a line, wrapped to the width.
inline int BgMapPlace(int place, int width) {
    const int r = place % width;
    return r < 0 ? r + width : r;
}

// The tile word of (line, place); false for a cell past the image or the map.
inline bool BgMapCell(const BgMap& m, int line, int place, std::uint32_t* word) {
    if (!m.cells || m.width < 1 || line < 0 || line >= m.length) return false;
    const std::uint32_t i =
        std::uint32_t(line) * std::uint32_t(m.width) + std::uint32_t(BgMapPlace(place, m.width));
    if (i >= m.readable) return false;
    *word = m.flags & kBgMapWide ? ReadHost32(m.cells + 4 * std::size_t(i))
                                 : m.flags | ReadHost16(m.cells + 2 * std::size_t(i));
    return true;
}

// --- Map lists -------------------------------------------------------------
// Copies 3 and 4: 8-byte big-endian entries (map address, repeat count), ended
// by address 0. They stay big-endian in the script data.
inline constexpr std::size_t kBgListEntry = 8;
inline std::uint32_t BgListAddress(const std::uint8_t* e) {
    return ReadBE32(e);
}
inline std::int32_t BgListRepeat(const std::uint8_t* e) {
    return std::int32_t(ReadBE32(e + 4));
}
// Whole entries readable from the list's start.
inline std::size_t BgListRoom(int copy, const std::uint8_t* list) {
    return BgRoom(copy, list) / kBgListEntry;
}

// Copy 2: at most 50 entries of (map address, loop flag, entries per line; 0
// takes the map's width), ended by address 0.
inline constexpr int kBgList2Entries = 50;
struct BgList2Entry {
    std::uint32_t address;
    std::int16_t loop;
    std::int16_t perLine;
};
// Entry i; false when it is the end mark or lies past the 50th entry or the
// image. Callers walk from entry 0 and stop at the first false.
inline bool BgList2At(int copy, const std::uint8_t* list, int i, BgList2Entry* out) {
    if (!list || i < 0 || i >= kBgList2Entries || std::size_t(i) >= BgListRoom(copy, list)) return false;
    const std::uint8_t* e = list + std::size_t(i) * kBgListEntry;
    *out = BgList2Entry{ReadBE32(e), std::int16_t(ReadBE16(e + 4)), std::int16_t(ReadBE16(e + 6))};
    return out->address != 0;
}

// A map address of a list through the copy's windows.
inline const std::uint8_t* BgMapAt(int copy, std::uint32_t address) {
    switch (copy) {
        case 2:
            return _NativePtr_2_(address);
        case 3:
            return _NativePtr_3_(address);
        case 4:
            return _NativePtr_4_(address);
        default:
            return nullptr;
    }
}
