#pragma once
// The ship records of the data images, read in place. The byte-order passes
// have put their numbers into the machine's order; their address fields stay
// big-endian and go through the copy's address windows. Every record, list
// and picture reached here is checked to lie inside its image: a miss is
// reported and gives null, so a damaged image is never read past.
#include <cstddef>
#include <cstdint>

// Bytes of each copy's record that the player side reads.
inline constexpr std::size_t kShipRecSize_2_ = 88;
inline constexpr std::size_t kShipRecSize = 216;
inline constexpr std::size_t kShipRecSize_4_ = 172;

// The record of ship 1..6 of the copy (2, 3 or 4), or null (reported).
const std::uint8_t* ShipRecord(int copy, int ship);

inline std::int16_t ShipWord16(const std::uint8_t* rec, std::size_t at);
inline std::int32_t ShipWord32(const std::uint8_t* rec, std::size_t at);
// Copy 2's shot intervals: main by power 0..4, sub by sub power 1..4 (a
// value outside its range reads the nearest end, never past the record).
inline std::int16_t ShipMainInterval_2_(const std::uint8_t* rec, int power);
inline std::int16_t ShipSubInterval_2_(const std::uint8_t* rec, int subPower);
// The address at byte `at` of the record, translated; null (reported) when it
// leads outside the copy's images.
const std::uint8_t* ShipAddress(int copy, const std::uint8_t* rec, std::size_t at);
// Pattern `index` of a list of animation patterns (runs of 12-byte parts),
// walked pattern by pattern; null (reported) when the walk leaves the image.
const std::uint8_t* ShipPattern(int copy, const std::uint8_t* list, int index);

#include "arcade/bigendian.h"

inline std::int16_t ShipWord16(const std::uint8_t* rec, std::size_t at) {
    return std::int16_t(ReadHost16(rec + at));
}
inline std::int32_t ShipWord32(const std::uint8_t* rec, std::size_t at) {
    return std::int32_t(ReadHost32(rec + at));
}
inline std::int16_t ShipMainInterval_2_(const std::uint8_t* rec, int power) {
    return ShipWord16(rec, 32 + 2 * std::size_t(power < 0 ? 0 : power > 4 ? 4 : power));
}
inline std::int16_t ShipSubInterval_2_(const std::uint8_t* rec, int subPower) {
    return ShipWord16(rec, 40 + 2 * std::size_t(subPower < 1 ? 1 : subPower > 4 ? 4 : subPower));
}
