#include "arcade/item/item_reset.h"

#include <algorithm>
#include <iterator>

#include "arcade/bigendian.h"
#include "arcade/color/cycle.h"
#include "arcade/gamedata.h"
#include "arcade/item/item_detail.h"
#include "arcade/item/new_item.h"
#include "save/step_data.h"

namespace {

constexpr int kColourList = 77;
constexpr int kCyclePalette = 1;
constexpr int kCycleColour = 14;
constexpr int kCycleInterval = 8;
// The stage's power-item byte; below 0 no power item is ever dropped.
constexpr int kStepPowerItems = 164;
constexpr std::int32_t kNoPowerItems = 999;

void build(std::uint8_t* r, std::uint32_t speed, bool fixed, std::uint8_t angle, std::uint16_t kind,
           std::uint32_t accel) {
    std::fill(r, r + kItemDtSize, std::uint8_t(0));
    WriteBE32(r, speed);
    r[4] = fixed ? item::kDtFixedAngle : 0;
    r[5] = angle;
    WriteBE16(r + 6, kind);
    WriteBE32(r + 12, accel);
}

}  // namespace

void ItemManagerInit() {
    ItemBlankPtr = 0;
    for (int i = 0; i < kItemBufSize; ++i) {
        ItemBlank[i] = ItemBlankPos[i] = std::uint16_t(i);
        ItemBuf[i] = ItemWork{};
    }
    ItemAnmCnt = 0;
    std::fill(std::begin(PosVCount), std::end(PosVCount), std::int16_t(0));
    PowerItemNum = stepI8(kStepPowerItems) < 0 ? kNoPowerItems : 0;
    build(BigGoldDt, 100000, true, 0, kItemKindBigGold, 0x0A00);
    build(GoldDt_3_, 0, true, 128, kItemKindGold, 0x100);
    build(GoldDt_4_, 0, true, 128, kItemKindGold_4_, 0x100);
    build(JewelDt, 0x80000, false, 0, kItemKindJewel, 0x1400);
    build(LargeJewelDt, 0x80000, false, 0, kItemKindLargeJewel, 0x1400);
    build(EquipDt, 0x10000, false, 0, kItemKindEquip, 0);
}

void SetItemColorCicle() {
    if (const std::uint8_t* list = item::Entry(3, SysGraph, kColourList, "item.c  SetItemColorCicle()"))
        CycleColorSet(kCyclePalette, kCycleColour, kCycleInterval, list);
}

void ItemStateClear() {
    ItemManagerInit();
    PowerItemNum = 0;
    NewItemLogClear();
    NewItemLogClear_4_();
}
