#pragma once
// Effect data of one copy for tests: a picture table whose every entry is a frame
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

class EffectImage {
  public:
    // Copy 2's data lie in its resource image, copy 3's in its resource
    // image, copy 4's in its sequence image.
    explicit EffectImage(int copy);

    static constexpr int kEntries = 408;
    static constexpr int kFrames = 24;

    // Entry `entry` shows these frames instead.
    void picture(int entry, const std::vector<AnmPatternDesc>& frames) { custom_[entry] = frames; }
    // Entry `entry` holds a table of the frame-table addresses of these
    // entries, one a frame.
    void chain(int entry, const std::vector<int>& entries) { chains_[entry] = entries; }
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
    // the copy's table at it: SEQPTR_SUBANM, or word 11 of the sequence
    // header of copies 2 and 4 (the copy's SubAnmInit is left to the test).
    void install();
    const std::uint8_t* at(std::size_t offset) { return data_->data() + offset; }
    ArcadeImage& resource() { return *data_; }

  private:
    int copy_;
    ArcadeImage resource_;
    ArcadeImage sequence_;
    ArcadeImage* data_;
    std::map<int, std::vector<AnmPatternDesc>> custom_;
    std::map<int, std::vector<int>> chains_;
};

class EffectImage3 : public EffectImage {
  public:
    EffectImage3() : EffectImage(3) {}
};

// The code of frame f of entry e in the default pictures.
inline std::uint16_t EffectCode(int entry, int frame) {
    return std::uint16_t(100 * entry + frame);
}

}  // namespace testing_support
