#include "arcade/item/new_item.h"

#include "arcade/game/frame_trace.h"

std::uint8_t BigGoldDt[kItemDtSize] = {};
std::uint8_t GoldDt_3_[kItemDtSize] = {};
std::uint8_t EquipDt[kItemDtSize] = {};
std::int32_t PowerItemNum = 0;

NewItemEntry NewItemLog[kNewItemLog] = {};
int NewItemLogCnt = 0;
int ItemInawakeCnt = 0;
int ItemInawakeLast = -1;

namespace {

std::uint16_t word(const std::uint8_t* r, int at) {
    return std::uint16_t(r[at] << 8 | r[at + 1]);
}

ItemWork* logSpawn(int copy, const std::uint8_t* record, int x, int y) {
    if (NewItemLogCnt < kNewItemLog) {
        NewItemLog[NewItemLogCnt] = {copy, record, x, y, record ? word(record, kItemDtEquipId) : std::uint16_t(0),
                                     record ? word(record, kItemDtEquipBit) : std::uint16_t(0)};
    }
    ++NewItemLogCnt;
    return nullptr;
}

}  // namespace

ItemWork* NewItem(const std::uint8_t* record, int x, int y, std::int16_t*, std::int16_t*) {
    FrameTrace("NewItem");
    return logSpawn(3, record, x, y);
}

ItemWork* NewItem_2_(const std::uint8_t* record, int x, int y, std::int16_t*, std::int16_t*) {
    FrameTrace("NewItem_2_");
    return logSpawn(2, record, x, y);
}

void ItemInawake(int index) {
    FrameTrace("ItemInawake");
    ++ItemInawakeCnt;
    ItemInawakeLast = index;
}

void NewItemLogClear() {
    NewItemLogCnt = 0;
    ItemInawakeCnt = 0;
    ItemInawakeLast = -1;
}
