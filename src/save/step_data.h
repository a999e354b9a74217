#pragma once
// The record of the stage being played, filled from its stage definition by
// the save layer. Byte 2 is the copy whose stage runs; the 16-bit word
// 8 + mapCnt (little-endian, as the loader writes it) describes the current
// part of the stage.
#include <cstdint>

inline constexpr int kStepDataBytes = 256;

extern std::uint8_t stepData[kStepDataBytes];
