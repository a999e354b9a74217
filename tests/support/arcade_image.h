#pragma once
// Builds arcade data images for tests and for the host's generated asset set: big-endian
// fields at byte offsets, the arcade address of each offset in the window of
// the copy the image belongs to, and the headers, directories and tables that
// the engine reads from the images.
//
// The layouts here are written out independently of the engine's own headers,
// so a test built with them checks the engine against the format.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace testing_support {

// The images and where each one lies in its copy's address space.
enum class ArcadeWindow { Resource2, Resource3, Sequence3, Resource4, Sequence4 };

// The arcade address of byte `offset` of an image in that window.
std::uint32_t ArcadeAddress(ArcadeWindow window, std::size_t offset);

// Copy 2's sequence header lies inside its resource image; copy 4's 24 bytes
// into its sequence image.
inline constexpr std::size_t kArcadeSeqHeader2 = 440620;
inline constexpr std::size_t kArcadeSeqHeader4 = 24;

// The resource-image header (bytes 16..67, the same in every copy).
struct ArcadeResourceHeader {
    std::uint16_t palletes = 0, maps = 0, paletteTables = 0, objects = 0, patterns = 0, rects = 0;
    std::uint32_t palleteAt = 0, bgTableAt = 0, bgMapAt = 0, seqDirectoryAt = 0, objectDataAt = 0, midiAt = 0,
                  rectAt = 0, paletteTableAt = 0, checksumAt = 0;  // arcade addresses
};

// Fields of the sequence header of copies 2 and 4 that the engine reads.
struct ArcadeSequenceHeader {
    std::uint32_t constTableAt = 0;  // byte 20
    std::uint32_t sysGraphAt = 0;    // byte 28
    std::uint32_t shipTableAt = 0;   // byte 48
};

class ArcadeImage {
  public:
    explicit ArcadeImage(ArcadeWindow window, std::size_t size = 0);

    ArcadeWindow window() const { return window_; }
    std::uint8_t* data() { return bytes_.data(); }
    std::size_t size() const { return bytes_.size(); }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    // Grows with zeros or cuts. Do not resize an image the engine holds.
    void resize(std::size_t size) { bytes_.resize(size); }

    void put16(std::size_t at, std::uint16_t v);
    void put32(std::size_t at, std::uint32_t v);
    std::uint16_t get16(std::size_t at) const;  // big-endian
    std::uint32_t get32(std::size_t at) const;
    std::uint16_t host16(std::size_t at) const;  // machine order (after a byte-order pass)
    std::uint32_t host32(std::size_t at) const;

    std::uint32_t address(std::size_t at) const { return ArcadeAddress(window_, at); }
    // Stores the arcade address of byte `target` of this image at `at`.
    void putAddress(std::size_t at, std::size_t target) { put32(at, address(target)); }

    // Zeroed room at the end, aligned; returns its offset.
    std::size_t append(std::size_t bytes, std::size_t align = 4);
    // Big-endian 32-bit words (values or addresses); returns their offset.
    std::size_t addWords(std::span<const std::uint32_t> words);
    std::size_t addWords(std::size_t count, const std::function<std::uint32_t(int)>& word);
    // A map record: flags, width, height, then width x height cells (32-bit
    // when flag bit 20 is set, else 16-bit; none when the product is not positive).
    std::size_t addMap(std::uint32_t flags, std::int16_t width, std::int16_t height,
                       const std::function<std::uint32_t(int)>& cell);
    // Animation patterns, one per count, each a run of that many 12-byte parts;
    // the first part of a pattern carries the count in bits 10..15 of its second
    // field. Fields 0, 2 and 10 of part i are 0x0100 + i, (count << 10) | i on a
    // first part or 0x0200 + i otherwise, and 0x0A00 + i; bytes 4..9 hold 4..9.
    std::size_t addPatterns(std::span<const int> partCounts);
    // A record of `size` bytes whose byte k is (k + seed) & 0xFF.
    std::size_t addRecord(std::size_t size, std::uint8_t seed = 0);

    void putResourceHeader(const ArcadeResourceHeader& h);
    void putSequenceHeader(std::size_t at, const ArcadeSequenceHeader& h);

  private:
    ArcadeWindow window_;
    std::vector<std::uint8_t> bytes_;
};


}  // namespace testing_support
