/*
 * Spawns copy 3's items and keeps the power item count and the spawn log that copy 2's spawner
 * shares. NewItem logs the request, checks the record and finds the picture before it takes a slot
 * from ItemAwake, so a bad record costs no slot. It then starts the common motion, lets the stage
 * exchange the item for another, and only then fills in what the kind needs.
 */
#include "arcade/item/new_item.h"

#include <algorithm>
#include <climits>

#include "app/core/records.h"
#include "arcade/assert_log.h"
#include "arcade/game/frame_trace.h"
#include "arcade/game_info.h"
#include "arcade/game_state.h"
#include "arcade/gamedata.h"
#include "arcade/host.h"
#include "arcade/item/item_detail.h"

std::uint8_t BigGoldDt[kItemDtSize] = {};
std::uint8_t GoldDt_3_[kItemDtSize] = {};
std::uint8_t EquipDt[kItemDtSize] = {};
std::int32_t PowerItemNum = 0;

NewItemEntry NewItemLog[kNewItemLog] = {};
int NewItemLogCnt = 0;
int ItemInawakeCnt = 0;
int ItemInawakeLast = -1;

namespace {

constexpr const char* kWhere = "item.c  NewItem()";
constexpr int kGameItemLine = 17;
// Copy 3's system-graphics entries of the item pictures.
constexpr int kPowerPicture = 33;
constexpr int kBombPicture = 34;
constexpr int kMedalPicture = 45;
// The HUD's chest picture by equipment id.
constexpr int kChestIcon[8] = {0, 0, 0, 1, 4, 2, 0, 1};

// Joins two bytes with the high one first: 0x01, 0x02 gives 0x0102.
std::uint16_t word(const std::uint8_t* r, int at) {
    return std::uint16_t(r[at] << 8 | r[at + 1]);
}

// Decides both the aiming line and the flag given to ItemAwake.
bool bigKind(int kind) {
    return kind == kItemKindPower || kind == kItemKindBomb || kind == kItemKindEquip;
}

// Power items, bombs and equipment head for a line that grows with the
// power; the others for the power value itself.
int line(int kind, int power) {
    if (!bigKind(kind)) return power;
    // A nonzero game setting overrides the table; otherwise power 0 and 1 use entry 2 and higher
    // power uses entry 3.
    if (gameInfo && gameInfo[kGameItemLine]) return gameInfo[kGameItemLine];
    return ItemMovePoint[power < 2 ? 2 : 3];
}

}  // namespace

void NewItemLogSpawn(int copy, const std::uint8_t* record, int x, int y) {
    if (NewItemLogCnt < kNewItemLog) {
        // The words are copied now because an equipment record in memory can be refilled later. A
        // record that can't be read is still logged, with zeros for them.
        const bool readable = item::Readable(copy, record);
        NewItemLog[NewItemLogCnt] = {copy, record, x, y, readable ? word(record, kItemDtEquipId) : std::uint16_t(0),
                                     readable ? word(record, kItemDtEquipBit) : std::uint16_t(0)};
    }
    // The count stops at its largest value: a long run never wraps it into the log.
    if (NewItemLogCnt < INT_MAX) ++NewItemLogCnt;
}

ItemWork* NewItem(const std::uint8_t* record, int x, int y, std::int16_t* xptr, std::int16_t* yptr) {
    FrameTrace("NewItem");
    NewItemLogSpawn(3, record, x, y);
    // Comes after the log call, so refused requests are logged too.
    if (enemyBossSkip == item::kBossSkipping || !item::RecordOk(3, record, kWhere)) return nullptr;
    const int kind = item::DtKind(record);
    const std::uint8_t* picture = nullptr;
    switch (kind) {
    case kItemKindPower: picture = item::Entry(3, SysGraph, kPowerPicture, kWhere); break;
    case kItemKindBomb: picture = item::Entry(3, SysGraph, kBombPicture, kWhere); break;
    case kItemKindMedal:
    case kItemKindGold: picture = item::Entry(3, SysGraph, kMedalPicture, kWhere); break;
    case kItemKindEquip: break;
    default:
        // No picture, motion or pick-up: such an item would hold its slot for good.
        AssertLog(1, kWhere, "Item kind is Unknown", kind);
        return nullptr;
    }
    // Equipment is the one kind allowed to go on without a picture; it gets a chest through
    // AddEquipItem instead.
    if (kind != kItemKindEquip && !picture) return nullptr;
    const std::uint16_t index = ItemAwake(bigKind(kind));
    if (index == kItemNone) return nullptr;

    // Aimed from the requested position, before x and y are limited for the start.
    const std::uint16_t angle = item::RecordAngle(record, x, y, line, true);
    x = item::LimitX(x);
    if (kind == kItemKindPower || kind == kItemKindBomb) y = std::min(y, 320);
    ItemWork& it = ItemBuf[index];
    item::Start(it, 3, x, y, angle, item::DtSpeed(record));
    // When the exchange takes over, its result is returned as it is, null included. The kind isn't
    // set and PowerItemNum isn't raised for the item that was replaced.
    if (ItemWork* r = nullptr; item::Exchanged(kind, index, 3, x, y, xptr, yptr, r)) return r;

    it.Kind = std::uint16_t(kind);
    it.Picture = picture;
    it.FramesHeld = item::FramesHeld(3, picture);
    switch (kind) {
    case kItemKindPower:
        ++PowerItemNum;
        break;
    case kItemKindMedal:
        // A speed of 0 marks a medal bound to an actor, which needs the position pointers.
        if (!item::StartMedal(it, 3, it.Speed == 0, xptr, yptr, kWhere, "medal bound to no actor")) return nullptr;
        break;
    case kItemKindGold:
        // Gold ignores the angle: it starts straight along y at the record's speed, and the
        // record's acceleration goes with it.
        it.VX = 0;
        it.VY = it.Speed;
        it.Accel = item::DtAccel(record);
        item::HoldFromSkill(it);
        break;
    case kItemKindEquip:
        it.EquipId = item::DtEquipId(record);
        it.EquipBit = item::DtEquipBit(record);
        // The mask keeps any id inside the 8-entry table: id 12 becomes 4 and shows icon 4.
        it.Chest = AddEquipItem(index, kChestIcon[it.EquipId & 7]);
        break;
    default:
        break;
    }
    return &it;
}

void NewItemLogClear() {
    // The entries stay in memory; a count of 0 makes the next spawn overwrite from the first one.
    NewItemLogCnt = 0;
    ItemInawakeCnt = 0;
    ItemInawakeLast = -1;
}
