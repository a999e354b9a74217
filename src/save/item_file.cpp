// The item file "item.bin": the 45 item counters (34 to 42 are the 64-bit
// end times of the deck slots), the pre-stage switches, the ready screen's
// partner picks, the delivered broadcast mails and the coupon texts.
#include <json/json.h>

#include <utility>

#include "app/core/price_table.h"
#include "app/core/records.h"
#include "app/core/values.h"
#include "app/rules/bombs.h"
#include "app/rules/planes.h"
#include "app/rules/purse.h"
#include "save/json_read.h"
#include "save/save_manager.h"
#include "save/section_file.h"
#include "save/section_objects.h"

namespace {

constexpr int kTicketsStart = 3;
constexpr int kInfiniteTickets = 4;
// Both ends count, hence the + 1. The sum is also the number of elements saved under "checkList".
constexpr int kSwitches = kLastPreStageItem - kFirstPreStageItem + 1;

// One range test covers the deck slots, so their kinds must stay contiguous from develop slot 0 to
// dismantle slot 2. Saving, loading and resetting all ask here, which keeps them agreed on the
// width of each cell.
bool wide(int kind) { return kind >= deckSlotItem(kDeckDevelop, 0) && kind <= deckSlotItem(kDeckDismantle, 2); }

// With no price table the starting gold and rubies are 0.
std::int32_t priceEntry(int k) { return initTable ? getNMS(initTable[k]) : 0; }

}  // namespace

// Appends without clearing: loadItemInfo relies on initItemInfo having emptied the lists. An
// absent key arrives as null and adds nothing; elements that are not text are dropped and the rest
// keep their order.
void appendTexts(const Json::Value* list, std::vector<std::string>& out) {
    if (!list || !list->isArray()) return;
    for (const Json::Value& v : *list)
        if (v.isString()) out.push_back(v.asString());
}

Json::Value textList(const std::vector<std::string>& texts) {
    Json::Value list(Json::arrayValue);
    for (const std::string& t : texts) list.append(t);
    return listOrNull(std::move(list));
}

// The position in the array is the item kind, so inserting or reordering kinds would shift the
// counters of files already written.
Json::Value itemCounters() {
    Json::Value items(Json::arrayValue);
    for (int i = 0; i < kItemInfoCells; ++i) {
        if (wide(i)) items.append(Json::Int64(getNMS64(itemInfo[i])));
        else items.append(getNMS(itemInfo[i]));
    }
    return items;
}

// A cell the list does not fill keeps its value: ten elements set cells 0 to 9 at most, and
// 3000000000 meant for a 32-bit cell is skipped. Elements past the last cell are ignored.
void takeItemCounters(const Json::Value& list) {
    if (!list.isArray()) return;
    for (Json::ArrayIndex i = 0; i < list.size() && i < Json::ArrayIndex(kItemInfoCells); ++i) {
        const Json::Value* v = jsonElement(list, i);
        if (wide(int(i))) {
            if (auto n = asInt64(v)) setNMS64(itemInfo[i], *n);
        } else if (auto n = asInt32(v)) {
            setNMS(itemInfo[i], *n);
        }
    }
}

void takeShownAmounts() {
    userInfo[kUserShownWings] = getNMS(itemInfo[kItemWings]);
    userInfo[kUserShownGold] = getNMS(itemInfo[kItemGold]);
    userInfo[kUserShownRubies] = getNMS(itemInfo[kItemRubies]);
}

// The zeroing has to come first, since the start amounts are set over it; cell 4, for one, ends at
// 3. The pre-stage switches and the partner picks are not touched here.
void SaveManager::initItemInfo() {
    traceStep("initItemInfo");
    for (int i = 0; i < kItemInfoCells; ++i) {
        if (wide(i)) setNMS64(itemInfo[i], 0);
        else setNMS(itemInfo[i], 0);
    }
    setNMS(itemInfo[kItemWings], kWingRefillFull);
    setNMS(itemInfo[kItemGold], priceEntry(0));
    setNMS(itemInfo[kItemRubies], priceEntry(1));
    setNMS(itemInfo[kInfiniteTickets], kTicketsStart);
    broadcastMailList.clear();
    couponList.clear();
}

void SaveManager::loadItemInfo() {
    traceStep("loadItemInfo");
    // The start values go in before the read, so they stand when there is no file and wherever the
    // file lacks a counter.
    initItemInfo();
    auto root = readSectionFile(*this, SaveFile::Item, SyncSection::Item);
    if (!root) return;
    if (const Json::Value* list = jsonArray(*root, "itemList")) takeItemCounters(*list);
    // The loaded amounts are what the currency bar shows: no rise for them.
    takeShownAmounts();

    if (const Json::Value* list = jsonArray(*root, "readyList")) {
        for (const Json::Value& pair : *list) {
            if (!pair.isArray()) continue;
            // A missing element reads as 0; one of another type drops the pair.
            const Json::Value* k = jsonElement(pair, 0);
            const Json::Value* v = jsonElement(pair, 1);
            // asInt32 gives nullopt both for a missing element and for one of another type, so the
            // pointer is tested first to tell them apart: [12] stores 0 for stage 12, while ["12",
            // 3] is dropped. A stage listed twice keeps its last value.
            auto stage = k ? asInt32(k) : std::optional<std::int32_t>(0);
            auto value = v ? asInt32(v) : std::optional<std::int32_t>(0);
            if (stage && value) readyPartner[*stage] = *value;
        }
    }
    appendTexts(jsonArray(*root, "wmailList"), broadcastMailList);
    appendTexts(jsonArray(*root, "wcouponList"), couponList);
    // Bookings saved before the restart are applied now.
    fCostPostPending();
}

// Takes only the switches, apart from loadItemInfo. Element 0 belongs to kFirstPreStageItem, and a
// switch with no integer at its position stays as it was.
void SaveManager::loadItemCheck() {
    traceStep("loadItemCheck");
    auto root = readJsonFile(path(SaveFile::Item), 1);
    if (!root) return;
    const Json::Value* list = jsonArray(*root, "checkList");
    if (!list) return;
    for (Json::ArrayIndex i = 0; i < list->size() && i < Json::ArrayIndex(kSwitches); ++i) {
        if (auto v = asInt32(jsonElement(*list, i))) itemCheck[kFirstPreStageItem + int(i)] = std::uint8_t(*v);
    }
}

bool SaveManager::saveItemInfo(int inc) {
    traceStep("saveItemInfo");
    itemChangeCount += inc;
    // Counts each call, also one with inc 0 or one whose write then fails.
    ++itemFileWrites;
    Json::Value root(Json::objectValue);
    root["itemList"] = itemCounters();
    Json::Value& checks = root["checkList"] = Json::Value(Json::arrayValue);
    for (int i = kFirstPreStageItem; i <= kLastPreStageItem; ++i) checks.append(int(itemCheck[i]));
    Json::Value ready(Json::arrayValue);
    for (const auto& [stage, value] : readyPartner) {  // the map keeps stages in ascending order
        // Picks of 0 or less are left out of the file. The pair order, stage then value, is what
        // loadItemInfo expects.
        if (value <= 0) continue;
        Json::Value pair(Json::arrayValue);
        pair.append(stage);
        pair.append(value);
        ready.append(std::move(pair));
    }
    root["readyList"] = listOrNull(std::move(ready));
    root["wmailList"] = textList(broadcastMailList);
    root["wcouponList"] = textList(couponList);
    return writeSectionFile(*this, SaveFile::Item, SyncSection::Item, inc, root);
}
