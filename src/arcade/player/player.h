#pragma once
// The four arcade player records, shared by the three game copies and the
// in-play host. So far only the value-slot numbers the meta-game hands out,
// the ship flown and the position.
#include <cstdint>

struct PlayerRec {
    std::int32_t LivesSlot = 0;
    std::int32_t BombsSlot = 0;
    std::int32_t ScoreSlot = 0;
    std::int32_t SubPowerSlot = 0;  // copy 3: number of option pods
    std::int32_t PowerSlot = 0;
    std::int32_t ShieldSlot = 0;
    std::int8_t Ship = -1;  // ship 1..6 of its copy; -1 none
    std::int32_t PosX = 0;  // 16.16 screen position; the integer part is 16-bit
    std::int32_t PosY = 0;
};

inline constexpr int kPlayers = 4;
extern PlayerRec Player[kPlayers];
// Player 1's record (Player[0] unless the router points it elsewhere).
extern PlayerRec* Player1;
