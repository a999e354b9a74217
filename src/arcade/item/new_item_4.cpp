/*
 * Spawns copy 4's items in two ways. NewItem_4_ builds one from an item record: it logs the call,
 * finds the picture, takes a slot, offers the item for exchange and then sets the kind's motion.
 * Candy and rose go through newDrop instead, which reads a different, longer record, limits the
 * items per screen column and starts them waiting; these calls don't enter NewItemLog_4_. Both
 * ways find the picture before ItemAwake, so a failed lookup takes no slot.
 */
#include "arcade/item/new_item_4.h"

#include <climits>

#include "app/core/random.h"
#include "arcade/assert_log.h"
#include "arcade/game/frame_trace.h"
#include "arcade/game_state.h"
#include "arcade/gamedata.h"
#include "arcade/item/item_detail.h"
#include "arcade/item/new_item.h"
#include "arcade/math.h"
#include "arcade/phoneptr.h"

std::uint8_t JewelDt[kItemDtSize] = {};
std::uint8_t LargeJewelDt[kItemDtSize] = {};
std::uint8_t GoldDt_4_[kItemDtSize] = {};

NewItemCall NewItemLog_4_[kNewItemLog] = {};
int NewItemLogCnt_4_ = 0;

namespace {

constexpr const char* kWhere = "item_4.c  NewItem_4_()";
constexpr const char* kDropWhere = "item_4.c  NewCandy_4_()";

// Entries of SysGraph_4_ by kind (0: none); the bomb starts at the power
// picture's 9th frame record.
constexpr int kPictures[8] = {0, 27, 27, 26, 32, 33, 34, 119};
constexpr int kBombFrames = 8;
// Copy 4's animation-table pictures of its gold medals.
constexpr int kCandyPictures = 22;  // frame records of each candy entry
constexpr int kRosePictures = 6;
constexpr int kCandyEntry = 35;     // + kind - 8
constexpr int kRoseEntry = 38;      // kind 11; kind 12 the next
constexpr std::size_t kDropRecord = 24;
// Candy and rose per 16-pixel column: a column holding more refuses.
constexpr int kColumnLimit = 16;

// Power items and bombs head for lines that grow with the power; the others
// for the power value itself.
int line(int kind, int power) {
    if (kind == kItemKindPower) return ItemMovePoint[power < 2 ? 2 : 3];
    if (kind == kItemKindBomb) return ItemMovePoint[power < 2 ? 6 : 7];
    return power;
}

bool popUp(int kind) {
    return kind >= kItemKindGold && kind <= kItemKindLargeJewel;
}

// Also reports the animation number through anmNo, which is 0 for kinds drawn from SysGraph_4_.
// Null means the spawn must be given up.
const std::uint8_t* picture(int kind, std::int32_t speed, std::uint16_t& anmNo) {
    anmNo = 0;
    if (kind == kItemKindBigGold || kind == kItemKindGold_4_) {
        // Big gold has two animations: speed 0 picks the bound one, any other speed the free one.
        anmNo = kind == kItemKindGold_4_ ? kItemAnmGold : speed == 0 ? kItemAnmBigGoldBound : kItemAnmBigGold;
        return item::Entry(4, anm_tbl_4_, anmNo, kWhere);
    }
    // Guards the kPictures lookup below, which has entries only up to the large jewel.
    if (kind < kItemKindPower || kind > kItemKindLargeJewel) {
        AssertLog(1, kWhere, "Item kind is Unknown", kind);
        return nullptr;
    }
    const std::uint8_t* p = item::Entry(4, SysGraph_4_, kPictures[kind], kWhere);
    if (p && kind == kItemKindBomb) {
        p += kBombFrames * item::kFrameRecord;
        if (!DataImageHolds(4, p, item::kFrameRecord)) {
            AssertLog(1, kWhere, "item picture outside the data image", kind);
            return nullptr;
        }
    }
    return p;
}

}  // namespace

ItemWork* NewItem_4_(const std::uint8_t* record, int x, int y, std::int16_t* xptr, std::int16_t* yptr) {
    FrameTrace("NewItem_4_");
    // Logged before any check, so refused calls appear as well. Past the last entry only the count
    // goes on, and it stops at INT_MAX rather than overflow.
    if (NewItemLogCnt_4_ < kNewItemLog) NewItemLog_4_[NewItemLogCnt_4_] = {record, x, y};
    if (NewItemLogCnt_4_ < INT_MAX) ++NewItemLogCnt_4_;
    if (enemyBossSkip == item::kBossSkipping || !item::RecordOk(4, record, kWhere)) return nullptr;
    const int kind = item::DtKind(record);
    const std::int32_t speed = item::DtSpeed(record);
    std::uint16_t anmNo = 0;
    const std::uint8_t* pic = picture(kind, speed, anmNo);
    if (!pic) return nullptr;
    const bool medal = kind == kItemKindMedal || kind == kItemKindBigGold || kind == kItemKindGold_4_;
    // Gold is left out: at speed 0 it still starts as a free medal and needs no position pointers.
    const bool bound = medal && speed == 0 && kind != kItemKindGold_4_;
    const std::uint16_t index = ItemAwake(kind == kItemKindPower || kind == kItemKindBomb);
    if (index == kItemNone) return nullptr;

    const std::uint16_t angle = item::RecordAngle(record, x, y, line, true);
    ItemWork& it = ItemBuf[index];
    item::Start(it, 4, x, y, angle, speed);
    // Must come before the power count and the medal start, which belong only to an item that
    // wasn't exchanged.
    if (ItemWork* r = nullptr; item::Exchanged(kind, index, 4, x, y, xptr, yptr, r)) return r;

    // The three medal kinds become one here, so later code treats them alike; AnmNo keeps big gold
    // apart for its higher score at pick-up.
    it.Kind = std::uint16_t(medal ? kItemKindMedal : kind);
    it.Picture = pic;
    it.FramesHeld = item::FramesHeld(4, pic);
    it.AnmNo = anmNo;
    if (kind == kItemKindPower) ++PowerItemNum;
    if (kind == kItemKindEquip) {
        it.EquipId = item::DtEquipId(record);
        it.EquipBit = item::DtEquipBit(record);
    }
    if (popUp(kind)) {
        it.Interval = 1;
        it.FrameCount = 16;
        it.Accel = item::DtAccel(record);
        // Replaces the record's angle. Angles wrap at 256: without acceleration the item gets 128,
        // half a turn; otherwise it gets a small random tilt around 0, where -16 is stored as 240.
        it.Angle = it.Accel == 0 ? 128 : std::uint16_t(RandomRange(-16, 15) & 0xFF);
        // Splits the speed along the new angle, so the angle has to be set first.
        it.VX = DMul_4_(Sin_4_(it.Angle), speed);
        it.VY = DMul_4_(Cos_4_(it.Angle), speed);
    }
    if (medal) {
        it.Accel = item::DtAccel(record);
        if (!item::StartMedal(it, 4, bound, xptr, yptr, kWhere, "medal bound to no actor")) return nullptr;
    }
    return &it;
}

namespace {

// Shared by candy and rose, which differ in their kinds, picture entries and number of pictures.
// Returns 1 when an item was placed and 0 for each refusal; all the checks come before the slot is
// taken and the column counted.
int newDrop(const std::uint8_t* record, int x, int y, bool rose) {
    if (enemyBossSkip == item::kBossSkipping) return 0;
    // Read as the 16-bit value it is: left of the screen counts as far right.
    if (std::uint16_t(x) > 224) return 0;
    // Covers the whole 24-byte record, since the fields read below reach up to byte 23.
    if (!record || !DataImageHolds(4, record, kDropRecord)) {
        AssertLog(1, kDropWhere, "drop record outside the data image", x);
        return 0;
    }
    const int kind = ReadBE16(record + 20);
    // Rose has two kinds in a row, and candy the kinds from kItemKindCandy up to them. The test
    // also keeps the entry computed below within the drop pictures.
    const bool known = rose ? kind == kItemKindRose || kind == kItemKindRose + 1
                            : kind >= kItemKindCandy && kind < kItemKindRose;
    if (!known) {
        AssertLog(1, kDropWhere, "Item kind is Unknown", kind);
        return 0;
    }
    // Columns are 16 pixels wide: x = 100 falls in column 6, and x = 224 in column 14.
    const int column = x / 16;
    // A column that holds 16 still takes one more; at 17 it refuses.
    if (PosVCount[column] > kColumnLimit) return 0;
    const int entry = rose ? kRoseEntry + (kind - kItemKindRose) : kCandyEntry + (kind - kItemKindCandy);
    const std::uint8_t* pic = item::Entry(4, SysGraph_4_, entry, kDropWhere);
    if (!pic) return 0;
    pic += item::kFrameRecord * Random(rose ? kRosePictures : kCandyPictures);
    // Checked after the random step, because the chosen frame record can lie well past the start
    // of the entry.
    if (!DataImageHolds(4, pic, item::kFrameRecord)) {
        AssertLog(1, kDropWhere, "item picture outside the data image", kind);
        return 0;
    }
    const std::uint16_t index = ItemAwake(false);
    if (index == kItemNone) return 0;
    const int spread = ReadBE16(record + 16);
    // Centres the draw on angle 0 and wraps it to 8 bits. With a spread of 32, a draw of 5 gives 5
    // - 16 = -11, stored as 245.
    const std::uint16_t angle = std::uint16_t((int(Random(std::uint32_t(spread))) - spread / 2) & 0xFF);
    ItemWork& it = ItemBuf[index];
    item::Start(it, 4, x, y, angle, std::int32_t(ReadBE32(record)));
    it.Kind = std::uint16_t(kind);
    it.Picture = pic;
    it.FramesHeld = item::FramesHeld(4, pic);
    it.FrameCount = 1;
    it.State = kItemWaiting;
    // The random part added to the record's wait keeps drops made together from all starting at
    // once.
    it.Wait = std::int16_t(ReadBE16(record + 22) + Random(16));
    // The item keeps a pointer into the data image, not a copy of the record.
    it.DropDt = record;
    // Remembered so that the release can lower the same column's count, even after the item has
    // moved sideways. The count is raised only here, once the item is really placed.
    it.Column = std::uint16_t(column);
    ++PosVCount[column];
    return 1;
}

}  // namespace

int NewCandy_4_(const std::uint8_t* record, int x, int y) {
    FrameTrace("NewCandy_4_");
    return newDrop(record, x, y, false);
}

int NewRose_4_(const std::uint8_t* record, int x, int y) {
    FrameTrace("NewRose_4_");
    return newDrop(record, x, y, true);
}

void NewItemLogClear_4_() {
    // Old entries stay in the array but no longer count; new calls overwrite them from the start.
    NewItemLogCnt_4_ = 0;
}

namespace {

// The drop record of system-graphics entry `first` + a random one of `count`.
const std::uint8_t* dropRecord(int first, int count) {
    if (!SysGraph_4_) return nullptr;
    // The table holds 4-byte addresses: with first = 41, a draw of 2 reads entry 43, at byte 172.
    const std::uint8_t* slot = SysGraph_4_ + 4 * std::size_t(first + int(Random(std::uint32_t(count))));
    // Checks the table slot itself before reading the address in it; the record behind that
    // address is checked later by newDrop.
    return DataImageHolds(4, slot, 4) ? DataImageAddressAt(4, slot) : nullptr;
}

}  // namespace

int NewCandyDrop_4_(int x, int y) {
    const std::uint8_t* rec = dropRecord(41, 3);
    // Without a record nothing is tried, and the result is 0 as for any other refusal.
    return rec ? NewCandy_4_(rec, x, y) : 0;
}

int NewRoseDrop_4_(int x, int y) {
    const std::uint8_t* rec = dropRecord(44, 2);
    return rec ? NewRose_4_(rec, x, y) : 0;
}
