#pragma once
// Item data of the three copies for tests: each copy's system-graphics table
// (and copy 4's animation table) whose every entry is a frame table of
// one-part frames (entry e, frame f: code ItemCode(e, f), offsets 2 and 3),
// plus item records, copy 4's drop records, copy 3's colour list and the
// records of the timed drops, all inside the images the engine holds. The
// images are made at full size up front, so records can be added at any
// time and their pointers stay put.
#include <cstddef>
#include <cstdint>

#include "support/arcade_image.h"

namespace testing_support {

class ItemImage {
  public:
    static constexpr int kEntries = 128;     // system-graphics entries
    static constexpr int kAnmEntries = 2000; // copy 4's animation table
    static constexpr int kFrames = 24;

    ItemImage();
    // Hands the images to the engine and points the copies' tables at them.
    void install();

    // A big-endian item record in the copy's image.
    const std::uint8_t* record(int copy, std::int32_t speed, std::uint8_t flags, std::uint8_t angle,
                               std::uint16_t kind, std::uint16_t equipId = 0, std::uint16_t equipBit = 0,
                               std::int32_t accel = 0);
    // A copy-4 candy or rose drop record.
    const std::uint8_t* drop(std::int32_t speed, std::int32_t accel, std::int32_t top, std::uint16_t startSpread,
                             std::uint16_t flightSpread, std::uint16_t kind, std::uint16_t wait);
    // A record lying across the end of the copy's image.
    const std::uint8_t* cutRecord(int copy);
    // Points the copy's timed-drop entries (A and B) at the records.
    void timedDrops(int copy, const std::uint8_t* a, const std::uint8_t* b);
    // Points entry `entry` of the copy's system table at a frame table of
    // `frames` records that ends exactly at its image's end.
    void cutPicture(int copy, int entry, int frames);

  private:
    ArcadeImage& image(int copy);
    std::size_t take(ArcadeImage& img, std::size_t bytes);
    std::size_t frameTable(ArcadeImage& img, int frames, std::uint16_t (*code)(int, int), int entry);
    std::size_t sysTable(int copy) const;

    ArcadeImage res2_, res3_, seq3_, res4_, seq4_;
    std::size_t used_[5] = {};
    std::size_t sys2_ = 0, sys3_ = 0, sys4_ = 0, anm4_ = 0;
};

// The code of frame f of system-graphics entry e, and of copy 4's
// animation-table entry n.
inline std::uint16_t ItemCode(int entry, int frame) {
    return std::uint16_t(100 * entry + frame);
}
inline std::uint16_t ItemAnmCode(int n, int frame) {
    return std::uint16_t(n == 1909 ? 30000 + frame : n == 1917 ? 31000 + frame : n == 1933 ? 32000 + frame
                                                                                           : 33000 + frame);
}

}  // namespace testing_support
