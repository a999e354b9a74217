#pragma once
// The arcade input request: one byte per player (byte 0 player 1 ... byte 3
// player 4), written by the in-play host from touches and taken over and
// cleared by the engine's key manager at the start of every engine step, so
// each bit set is seen by exactly one step.
#include <cstdint>

inline constexpr std::uint8_t kIOKeyStart = 0x01;
inline constexpr std::uint8_t kIOKeySecond = 0x02;  // rapid fire, or copy 4's close-range attack
inline constexpr std::uint8_t kIOKeyBomb = 0x04;
inline constexpr std::uint8_t kIOKeyShot = 0x08;

extern std::uint8_t IOKey[4];
