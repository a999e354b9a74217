/*
 * Builds an image as a growing byte vector in which everything is named by offset. The adders
 * reserve zeroed room through append, fill it big-endian and return where it starts; those offsets
 * then become arcade addresses in headers and tables. Offsets survive later growth, but a pointer
 * from data() may not, since growing can move the bytes. The put and get calls check their bounds
 * and throw past the end.
 */
#include "support/arcade_image.h"

#include <algorithm>
#include <cstring>

#include "arcade/phoneptr.h"

namespace testing_support {

// Adds the offset to the window's base, so byte 0x10 of Resource2 is 0x00034010. Both sequence
// windows share one base, so an address alone does not tell copy 3 from copy 4.
std::uint32_t ArcadeAddress(ArcadeWindow window, std::size_t offset) {
    const auto o = std::uint32_t(offset);
    switch (window) {
        case ArcadeWindow::Resource2:
            return 0x00034000u + o;
        case ArcadeWindow::Resource3:
            return 0x25000000u + o;
        case ArcadeWindow::Sequence3:
            return 0x00060000u + o;
        case ArcadeWindow::Resource4:
            return 0x26080000u + o;
        case ArcadeWindow::Sequence4:
            return 0x00060000u + o;
    }
    return 0;
}

ArcadeImage::ArcadeImage(ArcadeWindow window, std::size_t size) : window_(window), bytes_(size, 0) {}

void ArcadeImage::put16(std::size_t at, std::uint16_t v) {
    bytes_.at(at) = std::uint8_t(v >> 8);
    bytes_.at(at + 1) = std::uint8_t(v);
}

// The high half goes first. If only that half fits, it is already written when the second put
// throws.
void ArcadeImage::put32(std::size_t at, std::uint32_t v) {
    put16(at, std::uint16_t(v >> 16));
    put16(at + 2, std::uint16_t(v));
}

std::uint16_t ArcadeImage::get16(std::size_t at) const {
    return std::uint16_t((bytes_.at(at) << 8) | bytes_.at(at + 1));
}

std::uint32_t ArcadeImage::get32(std::size_t at) const {
    return (std::uint32_t(get16(at)) << 16) | get16(at + 2);
}

std::uint16_t ArcadeImage::host16(std::size_t at) const {
    std::uint16_t v;
    (void)bytes_.at(at + sizeof v - 1);  // throws past the end
    // Copied bytewise because the offset need not be aligned for a 16-bit load.
    std::memcpy(&v, bytes_.data() + at, sizeof v);
    return v;
}

std::uint32_t ArcadeImage::host32(std::size_t at) const {
    std::uint32_t v;
    (void)bytes_.at(at + sizeof v - 1);
    std::memcpy(&v, bytes_.data() + at, sizeof v);
    return v;
}

std::size_t ArcadeImage::append(std::size_t bytes, std::size_t align) {
    std::size_t at = bytes_.size();
    // Rounds the start up, not the length: with 13 bytes present and align 4, (13 + 3) / 4 * 4 =
    // 16, so 8 new bytes lie at 16..23 and bytes 13..15 are zero padding.
    if (align > 1) at = (at + align - 1) / align * align;
    bytes_.resize(at + bytes, 0);
    return at;
}

std::size_t ArcadeImage::addWords(std::span<const std::uint32_t> words) {
    const std::size_t at = append(4 * words.size());
    for (std::size_t i = 0; i < words.size(); ++i) put32(at + 4 * i, words[i]);
    return at;
}

std::size_t ArcadeImage::addWords(std::size_t count, const std::function<std::uint32_t(int)>& word) {
    const std::size_t at = append(4 * count);
    for (std::size_t i = 0; i < count; ++i) put32(at + 4 * i, word(int(i)));
    return at;
}

std::size_t ArcadeImage::addMap(std::uint32_t flags, std::int16_t width, std::int16_t height,
                                const std::function<std::uint32_t(int)>& cell) {
    // A zero or negative product leaves just the 8-byte header, while width and height are still
    // stored as given. A 3 x 2 map of 16-bit cells takes 8 + 12 = 20 bytes, with cell 4 at byte
    // 16.
    const int cells = std::max(0, int(width) * int(height));
    const std::size_t cellSize = flags & 0x100000u ? 4 : 2;
    const std::size_t at = append(8 + cellSize * std::size_t(cells));
    put32(at, flags);
    put16(at + 4, std::uint16_t(width));
    put16(at + 6, std::uint16_t(height));
    for (int i = 0; i < cells; ++i) {
        const std::size_t c = at + 8 + cellSize * std::size_t(i);
        if (cellSize == 4)
            put32(c, cell(i));
        else
            put16(c, std::uint16_t(cell(i)));
    }
    return at;
}

std::size_t ArcadeImage::addPatterns(std::span<const int> partCounts) {
    std::size_t total = 0;
    for (int c : partCounts) total += std::size_t(c);
    const std::size_t at = append(12 * total);
    // Runs on across patterns, so parts can be told apart. Counts {2, 1} give the second fields
    // 0x0800, 0x0201 and 0x0402.
    std::size_t i = 0;
    for (int count : partCounts) {
        for (int k = 0; k < count; ++k, ++i) {
            const std::size_t p = at + 12 * i;
            put16(p, std::uint16_t(0x0100 + i));
            put16(p + 2, k == 0 ? std::uint16_t((count << 10) | i) : std::uint16_t(0x0200 + i));
            for (int b = 4; b < 10; ++b) bytes_[p + std::size_t(b)] = std::uint8_t(b);
            put16(p + 10, std::uint16_t(0x0A00 + i));
        }
    }
    return at;
}

std::size_t ArcadeImage::addRecord(std::size_t size, std::uint8_t seed) {
    const std::size_t at = append(size);
    for (std::size_t k = 0; k < size; ++k) bytes_[at + k] = std::uint8_t(k + seed);
    return at;
}

void ArcadeImage::putResourceHeader(const ArcadeResourceHeader& h) {
    // Grows the image when needed but never cuts it. Anything appended while the image was shorter
    // than 68 bytes may lie under these fields and be overwritten, so reserve the header first.
    if (bytes_.size() < 68) bytes_.resize(68, 0);
    put16(16, h.palletes);
    put16(18, h.maps);
    put16(24, h.paletteTables);
    put16(26, h.objects);
    put16(28, h.patterns);
    put16(30, h.rects);
    put32(32, h.palleteAt);
    put32(36, h.bgTableAt);
    put32(40, h.bgMapAt);
    put32(44, h.seqDirectoryAt);
    put32(48, h.objectDataAt);
    put32(52, h.midiAt);
    put32(56, h.rectAt);
    put32(60, h.paletteTableAt);
    put32(64, h.checksumAt);
}

void ArcadeImage::putSequenceHeader(std::size_t at, const ArcadeSequenceHeader& h) {
    // The last field used starts at byte 48, hence 52 bytes from the header's start.
    if (bytes_.size() < at + 52) bytes_.resize(at + 52, 0);
    put32(at + 20, h.constTableAt);
    put32(at + 28, h.sysGraphAt);
    put32(at + 48, h.shipTableAt);
}

}  // namespace testing_support
