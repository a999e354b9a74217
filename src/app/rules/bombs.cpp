#include "app/rules/bombs.h"

#include <algorithm>

#include "app/core/host.h"
#include "app/core/price_table.h"
#include "app/core/records.h"
#include "app/core/values.h"
#include "platform/base/log.h"
#include "save/save_manager.h"

std::uint8_t itemCheck[kItemKinds] = {};
std::map<int, int> readyPartner;

namespace {

constexpr const char* kTag = "bombs";

using SlotRead = std::int32_t (*)(std::int32_t);

// Index into the bomb prices of the next one bought; the cell only counts up
// from 0, but a bad value must not reach past the three prices.
int boughtIndex() { return std::clamp(gameInfo[kGameBombsBought], 0, kBombsToBuy - 1); }

std::int32_t bombPrice(SlotRead read) {
    if (read(playerOneBombsSlot()) > 0 || gameInfo[kGameFreeBombs] > 0 || gameInfo[kGameBombItemArmed] > 0)
        return 0;
    if (gameInfo[kGameBombsBought] >= kBombsToBuy) return kBombPriceNone;
    return read(initTable[kBombPriceEntry + boughtIndex()]);
}

bool opusBit(SlotRead read, int bit) { return (std::uint32_t(read(itemOpus)) >> (bit & 31)) & 1u; }

void saveItems() { SaveManager::In()->saveItemInfo(1); }

// Charges the bomb straight to the counter: the player side drops it in this
// frame, so the charge cannot wait for a booked change to be applied.
void buyBomb() {
    const std::int32_t price = getNMS(initTable[kBombPriceEntry + boughtIndex()]);
    const int counter = price < 0 ? kItemRubies : kItemGold;
    const std::int64_t amount = price < 0 ? -std::int64_t(price) : price;
    if (getNMS(itemInfo[counter]) < amount) return;
    satNMS(itemInfo[counter], -amount, 0);
    ++gameInfo[kGameBombsBought];
    saveItems();
}

}  // namespace

int fItemCheck(int kind) {
    if (kind < kFirstPreStageItem || kind > kLastPreStageItem) return 0;
    return itemCheck[kind] != 0 && fItemCountReal(kind) > 0 ? 1 : 0;
}

int fOpusFast(int bit) { return opusBit(fastNMS, bit) ? 1 : 0; }

int fOpusReal(int bit) {
    if (bit < kFirstPreStageItem || bit > kLastPreStageItem) return 0;
    return opusBit(getNMS, bit) ? 1 : 0;
}

std::int32_t fBombPriceFast() { return bombPrice(fastNMS); }

std::int32_t fBombPriceReal() { return bombPrice(getNMS); }

void fBombUsed(int p) {
    if (p < 0 || p >= playerSlots()) {
        platform::log(platform::LogLevel::Error, kTag, "bomb of player %d ignored", p);
        return;
    }
    if (getNMS(playerBombsSlot(p)) > 0) {
        chgNMS(playerBombsSlot(p), -1);
    } else if (gameInfo[kGameFreeBombs] > 0) {
        --gameInfo[kGameFreeBombs];
    } else if (gameInfo[kGameBombItemArmed] > 0) {
        if (fItemSub(kItemBomb)) {
            --gameInfo[kGameBombItemArmed];
            saveItems();
        }
    } else {
        buyBomb();
    }
}

int fTypeValue() { return 0; }

int hReadyGetValue(int stage) { return readyPartner.try_emplace(stage, 0).first->second; }

void hReadySetValue(int stage, int value) { readyPartner[stage] = value; }

void hReadyClear() {
    readyPartner.clear();
    saveItems();
}
