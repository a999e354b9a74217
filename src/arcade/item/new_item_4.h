#pragma once
// Copy 4's item spawner, its candy and rose drops, and the item records
// built in memory that its jump stretches drop. Every spawn request is also
// kept in a small log (and the frame trace) so that the game flow can be
// followed.
#include <cstddef>
#include <cstdint>

#include "arcade/item/item.h"

inline constexpr std::size_t kItemDtSize = 16;

// Records built in memory by the item reset: the jewel, the large jewel and
// copy 4's gold.
extern std::uint8_t JewelDt[kItemDtSize];
extern std::uint8_t LargeJewelDt[kItemDtSize];
extern std::uint8_t GoldDt_4_[kItemDtSize];

// Spawns a copy-4 item from the record at (x, y); xptr and yptr are the
// running actor's position words for an item bound to it. The item, or null.
ItemWork* NewItem_4_(const std::uint8_t* record, int x, int y, std::int16_t* xptr = nullptr,
                     std::int16_t* yptr = nullptr);

// Copy 4's bullet-cancel drops from a drop record (entries 41..43 of
// SysGraph_4_ for candy, 44 and 45 for rose) at (x, y): 1 placed, 0 refused.
int NewCandy_4_(const std::uint8_t* record, int x, int y);
int NewRose_4_(const std::uint8_t* record, int x, int y);
// The same from one of those entries drawn at random: 1 placed, 0 refused
// (or no table).
int NewCandyDrop_4_(int x, int y);
int NewRoseDrop_4_(int x, int y);

// The calls made, oldest first; calls past the log's end are counted only.
struct NewItemCall {
    const std::uint8_t* record;
    int x;
    int y;
};
inline constexpr int kNewItemLog = 16;
extern NewItemCall NewItemLog_4_[kNewItemLog];
extern int NewItemLogCnt_4_;

// Empties the log (tests).
void NewItemLogClear_4_();
