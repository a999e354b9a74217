#pragma once
// The fields of the stage record (stepData) that the game flow reads: per
// map 0..3 its graphics bank (signed; negative: no such map), its flags and
// its skip word.
#include <cstdint>

#include "save/step_data.h"

inline constexpr int kStageMaps = 4;
inline constexpr int kStageMapVer = 2;
inline constexpr int kStageNumber = 3;
inline constexpr int kStageBank = 7;    // bytes 7..10
inline constexpr int kStageFlags = 11;  // bytes 11..14
inline constexpr int kStageSkip = 16;   // 16-bit words at 16..23

// Map flags: double speed; leave the game at the end.
inline constexpr std::uint8_t kMapDouble = 0x01;
inline constexpr std::uint8_t kMapExit = 0x10;
// The skip word that fast-forwards to the boss.
inline constexpr std::uint16_t kSkipToBoss = 2;

inline std::int8_t StageBank(int map) {
    return std::int8_t(stepData[kStageBank + map]);
}
inline std::uint8_t StageFlags(int map) {
    return stepData[kStageFlags + map];
}
inline std::uint16_t StageSkip(int map) {
    const int at = kStageSkip + 2 * map;
    return std::uint16_t(stepData[at] | (stepData[at + 1] << 8));
}
inline void StageSkipSet(int map, std::uint16_t w) {
    const int at = kStageSkip + 2 * map;
    stepData[at] = std::uint8_t(w);
    stepData[at + 1] = std::uint8_t(w >> 8);
}
