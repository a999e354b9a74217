#pragma once
// The shot records of the data images (big-endian, addresses through the
// owning copy's windows), read with every record, pattern and rectangle
// checked to lie inside its image: a miss is reported and reads as absent.
#include <cstddef>
#include <cstdint>

inline constexpr std::size_t kShotPowerSize = 20;
inline constexpr std::size_t kShotSpawnSize = 20;
inline constexpr std::size_t kOptShotPowerSize = 12;
inline constexpr std::size_t kSeqShotSize = 24;
inline constexpr std::size_t kHitRectSize = 8;

// One power level of a ship's shots.
struct ShotPower {
    const std::uint8_t* spawn = nullptr;  // first spawn record
    std::int32_t power = 0;
    std::int16_t perVolley = 0;
    std::int16_t mostMain = 0;
    std::int16_t mostSub = 0;
    std::int16_t subPerVolley = 0;
    std::int16_t phases = 0;
};

struct ShotSpawn {
    const std::uint8_t* pattern = nullptr;
    std::int16_t rect[4] = {0, 0, -1, -1};
    std::int32_t speed = 0;
    std::uint16_t angle = 0;
    std::int16_t dx = 0, dy = 0;
    std::int16_t flip = 0;
};

// The copy's power table entry of ship 1..6 at power level 0..3 (the level is
// clamped), from a table of six ship addresses; false when absent.
bool ReadShotPower(int copy, const std::uint8_t* table, int ship, int level, ShotPower* out);
// The spawn record at `rec`, its pattern advanced by `phase` one-part
// pictures; false (reported) when the record, picture or rectangle lies
// outside the copy's images.
bool ReadShotSpawn(int copy, const std::uint8_t* rec, ShotSpawn* out, int phase);
// The first rectangle of a list and the number of rectangles it holds.
bool ReadShotRect(int copy, const std::uint8_t* rect, std::int16_t out[4], int* count);
// A pattern of the copy that lies whole inside its image (null, reported,
// when not).
const std::uint8_t* CheckedShotPattern(int copy, const std::uint8_t* pattern);
