#pragma once
// The items, shared by the three copies: one pool of 256 records, the
// free-index stack they come from, the per-frame manager that moves, animates
// and draws them all, the pick-up of the item under player 1 and the timed
// drop tasks.
//
// Positions and speeds are 16.16 (integer parts used as 16-bit values).
// Angles have 256 steps, 0 up the field (toward larger y), 128 down.
#include <cstdint>

#include "arcade/actv.h"

namespace eng {
class Sprite;
}

inline constexpr int kItemBufSize = 256;
// A spawner of small items stops with this many in use; power items and
// bombs may take every slot.
inline constexpr int kItemSmallLimit = 246;
inline constexpr std::uint16_t kItemNone = 0xFFFF;

// Item kinds.
inline constexpr std::uint16_t kItemKindPower = 1;
inline constexpr std::uint16_t kItemKindBomb = 2;
inline constexpr std::uint16_t kItemKindMedal = 3;
inline constexpr std::uint16_t kItemKindGold = 4;   // copy 4: the bonus item
inline constexpr std::uint16_t kItemKindEquip = 5;
inline constexpr std::uint16_t kItemKindJewel = 6;
inline constexpr std::uint16_t kItemKindLargeJewel = 7;
inline constexpr std::uint16_t kItemKindCandy = 8;   // 8..10
inline constexpr std::uint16_t kItemKindRose = 11;   // 11, 12
inline constexpr std::uint16_t kItemKindBigGold = 13;
inline constexpr std::uint16_t kItemKindGold_4_ = 14;

// Copy 4's animation-table pictures of its gold medals: big gold bound to
// an actor, big gold flying, falling gold.
inline constexpr std::uint16_t kItemAnmBigGoldBound = 1909;
inline constexpr std::uint16_t kItemAnmBigGold = 1917;
inline constexpr std::uint16_t kItemAnmGold = 1933;

// Candy and rose motion states.
inline constexpr std::uint16_t kItemWaiting = 256;
inline constexpr std::uint16_t kItemFlying = 272;

// One entry of the item pool.
struct ItemWork {
    const std::uint8_t* Picture = nullptr;  // frame table: 12-byte records, one per frame
    std::int32_t PosX = 0;                  // 16.16 screen position; the integer part is 16-bit
    std::int32_t PosY = 0;
    std::uint16_t Frame = 0;       // medals: the value rank 0..7
    std::uint8_t Priority = 0;     // 113 at spawn
    std::uint16_t FrameCount = 0;  // frames of the table before it wraps
    std::int32_t VX = 0, VY = 0;   // 16.16 a frame
    std::int32_t Speed = 0;        // 16.16
    std::uint16_t Angle = 0;
    std::uint16_t Taken = 0;       // 1: picked up; the next manager run removes it
    std::uint16_t Kind = 0;
    std::uint16_t Interval = 0;    // frames per picture
    std::int16_t Countdown = 0;
    std::uint16_t Column = 0;      // candy and rose: x / 16
    // Power items, bombs and equipment: the reversals so far.
    std::uint16_t Bounce = 0;
    // A medal bound to an actor: the actor, its serial id at spawn, its
    // position words and the item's offsets from them.
    ActvTask* Actor = nullptr;
    std::uint16_t Serial = 0;
    const std::int16_t* ActorX = nullptr;
    const std::int16_t* ActorY = nullptr;
    std::int16_t OffX = 0, OffY = 0;
    std::int32_t Accel = 0;        // gold and copy 4's pop-ups and medals
    std::uint16_t EquipId = 0;     // equipment
    std::uint16_t EquipBit = 0;
    const std::uint8_t* DropDt = nullptr;  // candy and rose: the drop record
    std::uint16_t State = 0;
    std::int16_t Wait = 0;
    std::uint8_t Copy = 0;         // 2, 3 or 4
    std::uint8_t PowerCount = 0;   // 1: counted in PowerItemNum
    std::uint8_t Hold = 0;         // the medal stays longer on its top value
    std::uint8_t HoldCount = 0;
    std::int32_t MagnetSpeed = 0;  // pixels a frame toward player 1; 0 not pulled yet, below 0 never
    // Copy 3's equipment: the chest the HUD shows for it.
    eng::Sprite* Chest = nullptr;
    // Copy 4's gold medals: the animation-table number of their picture, 0 others.
    std::uint16_t AnmNo = 0;
    // Frame records the picture's image holds from its start: a frame past
    // them is not drawn.
    std::uint16_t FramesHeld = 0;
};

extern ItemWork ItemBuf[kItemBufSize];
// Free-index stack: entries below ItemBlankPtr are in use, in walk order.
extern std::uint16_t ItemBlank[kItemBufSize];
extern std::int16_t ItemBlankPtr;
// +1 every manager run; a new item's first countdown is this modulo 7.
extern std::uint16_t ItemAnmCnt;
// Copy 4's candy and rose per 16-pixel column.
extern std::int16_t PosVCount[16];

// A free index (kItemNone when refused: with 256 in use for big requests,
// with 246 otherwise).
std::uint16_t ItemAwake(bool big);
// The index of a pool entry.
inline int ItemIndex(const ItemWork* item) {
    return int(item - ItemBuf);
}

// Once per frame, after copy 3's effect sprites.
void ItemManager();

// Player 1 touches the item: points, power, bombs or equipment by its kind,
// and the item is taken (removed by the next manager run).
void ItemPickUp(ItemWork* item);

// Timed drops. The task keeps its state in its owner area; a caller that
// summons one of the descriptors fills it in.
struct ItemInTimeTask {
    std::int16_t x = 0, y = 0;
    std::int16_t countA = 0, countB = 0;
    std::int16_t countdown = 10;
};
ItemInTimeTask* ItemInTimeOf(ActvTask* a);
extern const ActvDesc NewItemInTime_2_;
extern const ActvDesc NewItemInTime;
extern const ActvDesc NewItemInTime_4_;
extern const ActvDesc SlotItemInTime;
// Summons copy 3's slot drop (3 of record A, then 5 of record B) at x (the
// source's x plus its x offset) and y; null when no task slot is free.
ActvTask* SlotItemAwake(std::int16_t x, std::int16_t y);
