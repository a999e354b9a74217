#pragma once
// A player joins a game or continues after the last ship by spending
// credits: copy 3's rules (its own game machine's start buttons) and copy
// 2's. A start either keeps the ship the player already flies or sends the
// player to choose one with a ship pre-selected; a continue keeps the ship
// and counts itself in the score's last two digits, the score itself
// starting again from 0. Players are 0 and 1; any other is reported and
// refused.
#include <cstdint>

// 1 when the player joined, else 0 (nothing changed).
std::int16_t StartCredit(int player);
std::int16_t StartCredit_2_(int player);
// 1 when the player continued, else 0 (nothing changed).
std::int16_t ReturnCredit(int player);
std::int16_t ReturnCredit_2_(int player);

// Selection timer values a start or continue leaves.
inline constexpr std::int32_t kSelectFrames = 599;  // the ship is to be chosen
inline constexpr std::int32_t kShipKept = -1;
inline constexpr std::int32_t kContinued = -2;
// Status bits: choosing a ship, waiting for a continue.
inline constexpr std::uint16_t kPlayChoosing = 0x02;
inline constexpr std::uint16_t kPlayWaiting = 0x04;
// The status words they leave: in play and choosing, in play and returning.
inline constexpr std::uint16_t kPlayToChoose = 0x03;
inline constexpr std::uint16_t kPlayReturning = 0x41;
