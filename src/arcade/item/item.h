#pragma once
// The items, shared by the three copies. Only the frame's step and the part
// of the item record that the item magnet works on so far.
#include <cstdint>

// One entry of the item pool.
struct ItemWork {
    std::int32_t PosX = 0;         // 16.16 screen position; the integer part is 16-bit
    std::int32_t PosY = 0;
    std::int32_t MagnetSpeed = 0;  // pixels a frame toward player 1; 0 not pulled yet, below 0 never
    std::uint8_t PowerCount = 0;   // 1: counted in PowerItemNum
};

// The shared item pool. Least form: the records exist for the HUD's chest
// marks to follow; the spawners fill them when the items land.
inline constexpr int kItemBufCount = 256;
extern ItemWork ItemBuf[kItemBufCount];

// Once per frame, after copy 3's effect sprites. There are no items yet.
void ItemManager();
