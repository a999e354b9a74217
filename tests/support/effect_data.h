#pragma once
// Copy 3's effect data for tests: a picture table whose every entry is a frame
// table of one-part frames (entry e, frame f: code 100 e + f, offsets 2 and 3,
// one 16 x 16 tile), with chosen entries replaced by their own patterns, plus
// explosion descriptors and debris lists. Add everything, then install; the
// offsets the adders return are turned into pointers by at().
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "support/anm_data.h"
#include "support/arcade_image.h"

namespace testing_support {

class EffectImage3 {
  public:
    static constexpr int kEntries = 64;
    static constexpr int kFrames = 24;

    // Entry `entry` shows these frames instead.
    void picture(int entry, const std::vector<AnmPatternDesc>& frames) { custom_[entry] = frames; }
    // A 10-byte explosion descriptor.
    std::size_t explosion(std::uint8_t zoom, std::uint8_t set, std::uint16_t interval, std::uint8_t angle,
                          std::uint16_t speed, std::uint8_t motion, std::uint8_t priority);
    // A debris piece record and a list of (piece offset or 0, wait) entries.
    std::size_t piece(std::int8_t dx, std::int8_t dy, std::uint8_t kind, std::uint8_t angle,
                      std::uint16_t interval, std::uint16_t speed, std::uint16_t decel);
    struct ListEntry {
        std::size_t piece;  // 0 ends the list
        std::uint16_t wait;
    };
    std::size_t debris(const std::vector<ListEntry>& entries);
    // Builds the picture table, hands the images to the engine and points
    // SEQPTR_SUBANM at the table (SubAnmInit is left to the test).
    void install();
    const std::uint8_t* at(std::size_t offset) { return resource_.data() + offset; }
    ArcadeImage& resource() { return resource_; }

  private:
    ArcadeImage resource_{ArcadeWindow::Resource3, 64};
    ArcadeImage sequence_{ArcadeWindow::Sequence3, 64};
    std::map<int, std::vector<AnmPatternDesc>> custom_;
};

// The code of frame f of entry e in the default pictures.
inline std::uint16_t EffectCode(int entry, int frame) {
    return std::uint16_t(100 * entry + frame);
}

}  // namespace testing_support
