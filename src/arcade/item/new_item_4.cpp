#include "arcade/item/new_item_4.h"

#include "arcade/game/frame_trace.h"

std::uint8_t JewelDt[kItemDtSize] = {};
std::uint8_t LargeJewelDt[kItemDtSize] = {};
std::uint8_t GoldDt_4_[kItemDtSize] = {};

NewItemCall NewItemLog_4_[kNewItemLog] = {};
int NewItemLogCnt_4_ = 0;

ItemWork* NewItem_4_(const std::uint8_t* record, int x, int y, std::int16_t*, std::int16_t*) {
    FrameTrace("NewItem_4_");
    if (NewItemLogCnt_4_ < kNewItemLog) NewItemLog_4_[NewItemLogCnt_4_] = {record, x, y};
    ++NewItemLogCnt_4_;
    return nullptr;
}

void NewItemLogClear_4_() {
    NewItemLogCnt_4_ = 0;
}
