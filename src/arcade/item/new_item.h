#pragma once
// The item spawners of copies 3 and 2, the item records built in memory that
// the stage's item exchange drops, the release of an item slot and the count
// of power items alive. Every spawn request is also kept in a small log (and
// the frame trace) so that the drops can be followed.
#include <cstdint>

#include "arcade/item/new_item_4.h"

// Records built in memory by the item reset: big gold (copy 4's picture),
// copy 3's gold and the equipment piece, whose id and bit its user fills in.
extern std::uint8_t BigGoldDt[kItemDtSize];
extern std::uint8_t GoldDt_3_[kItemDtSize];
extern std::uint8_t EquipDt[kItemDtSize];
// The equipment record's id and bit words (big-endian).
inline constexpr int kItemDtEquipId = 8;
inline constexpr int kItemDtEquipBit = 10;

// Power items alive; script instructions read it to limit power drops.
extern std::int32_t PowerItemNum;

// Spawns an item of copy 3 (copy 2) from the record at (x, y); xptr and yptr
// are the running actor's position words for an item bound to it (a medal of
// speed 0, refused without them). The item, the stage's replacement for it,
// or null.
ItemWork* NewItem(const std::uint8_t* record, int x, int y, std::int16_t* xptr = nullptr,
                  std::int16_t* yptr = nullptr);
ItemWork* NewItem_2_(const std::uint8_t* record, int x, int y, std::int16_t* xptr = nullptr,
                     std::int16_t* yptr = nullptr);
// Gives an item slot back (indices of 256 and above, and slots not in use,
// are ignored): a power item lowers PowerItemNum, copy 3's equipment leaves
// the HUD, candy and rose leave their column.
void ItemInawake(int index);

// The spawns of copies 2 and 3, oldest first, with the equipment words the
// record held at the time; spawns past the log's end are counted only.
struct NewItemEntry {
    int copy;
    const std::uint8_t* record;
    int x;
    int y;
    std::uint16_t equipId;
    std::uint16_t equipBit;
};
extern NewItemEntry NewItemLog[kNewItemLog];
extern int NewItemLogCnt;
// Release requests, the last one's index.
extern int ItemInawakeCnt;
extern int ItemInawakeLast;

// Empties the logs (tests).
void NewItemLogClear();
// Adds a spawn request to the log.
void NewItemLogSpawn(int copy, const std::uint8_t* record, int x, int y);
