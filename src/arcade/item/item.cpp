/*
 * Runs a fixed pool of items: slots are handed out and given back by index, and a pass once a
 * frame animates, moves and draws those in use. ItemBlank is a permutation of the slot indexes,
 * those in use below ItemBlankPtr and the free ones from there on, and ItemBlankPos is its
 * inverse, so the two must change together. Slots come from ItemAwake, are filled by Start and the
 * helpers after it, and return through ItemInawake, which also takes back the counts and the HUD
 * chest tied to the item.
 */
#include "arcade/item/item.h"

#include <algorithm>
#include <climits>

#include "app/core/records.h"
#include "app/core/values.h"
#include "app/rules/bombs.h"
#include "app/rules/skill_value.h"
#include "arcade/assert_log.h"
#include "arcade/dispatch.h"
#include "arcade/game/frame_trace.h"
#include "arcade/game_info.h"
#include "arcade/gamedata.h"
#include "arcade/host.h"
#include "arcade/item/item_detail.h"
#include "arcade/item/new_item.h"
#include "arcade/math.h"
#include "arcade/phoneptr.h"
#include "arcade/player/player.h"

ItemWork ItemBuf[kItemBufSize];
std::uint16_t ItemBlank[kItemBufSize];
std::int16_t ItemBlankPtr = 0;
std::uint16_t ItemAnmCnt = 0;
std::int16_t PosVCount[16] = {};
std::uint16_t ItemBlankPos[kItemBufSize];

namespace {

// The stack holds 0..255 in order from the start, before any reset.
[[maybe_unused]] const bool kStackReady = [] {
    // Both tables start as the identity, so each is the other's inverse with nothing in use.
    for (int i = 0; i < kItemBufSize; ++i) ItemBlank[i] = ItemBlankPos[i] = std::uint16_t(i);
    return true;
}();

// gameInfo word that, when set, overrides the items' target lines.
constexpr int kGameItemLine = 17;
// skillValue entry of the medals' value hold.
constexpr int kSkillHold = 12;

// 0 means no override, which is also the answer while gameInfo is null.
int itemLine() {
    return gameInfo ? gameInfo[kGameItemLine] : 0;
}

}  // namespace

// Only a big request may go past kItemSmallLimit slots in use. The record still holds its former
// item's fields, so it needs Start before use.
std::uint16_t ItemAwake(bool big) {
    if (ItemBlankPtr >= (big ? kItemBufSize : kItemSmallLimit)) return kItemNone;
    return ItemBlank[ItemBlankPtr++];
}

// Swaps the index with the last one in use, then shrinks the used part. With 4, 7, 9 in use,
// releasing 7 leaves 4, 9 and puts 7 first among the free ones; a second release of 7 finds its
// position 2 not below ItemBlankPtr 2 and changes only the trace and the release counters.
void ItemInawake(int index) {
    FrameTrace("ItemInawake");
    if (ItemInawakeCnt < INT_MAX) ++ItemInawakeCnt;
    ItemInawakeLast = index;
    if (index < 0 || index >= kItemBufSize) return;
    const int pos = ItemBlankPos[index];
    // A slot that is not in use has nothing to give back.
    if (pos >= ItemBlankPtr || ItemBlank[pos] != index) return;
    ItemWork& it = ItemBuf[index];
    if (it.Kind == kItemKindPower || it.PowerCount) --PowerItemNum;
    if (it.Copy == 3 && it.Kind == kItemKindEquip) RemoveEquipItem(it.Chest);
    if (it.Kind > kItemKindLargeJewel && it.Kind < kItemKindBigGold) --PosVCount[it.Column & 15];
    const int last = --ItemBlankPtr;
    const std::uint16_t moved = ItemBlank[last];
    ItemBlank[pos] = moved;
    ItemBlankPos[moved] = std::uint16_t(pos);
    ItemBlank[last] = std::uint16_t(index);
    ItemBlankPos[index] = std::uint16_t(last);
    // The record stays as it was: every spawner starts it afresh.
}

void ItemManager() {
    ++ItemAnmCnt;
    // Zeroed each frame, so Draw reports copy 2's full list at most once a frame.
    item::FrameState f{};
    f.power = item::HighestPower();
    const int line = itemLine();
    f.powerLine = line ? line : ItemMovePoint[f.power <= 1 ? 0 : 1];
    f.otherLine = line ? line : ItemMovePoint[f.power < 2 ? 4 : 5];
    f.magnet = fOpusFast(kItemMagnet) != 0;
    // The index moves on only past a kept item: a release puts the last used slot at position i,
    // and that item must still get its turn this frame.
    for (int i = 0; i < ItemBlankPtr;) {
        const std::uint16_t index = ItemBlank[i];
        ItemWork& it = ItemBuf[index];
        if (it.Taken) {
            ItemInawake(index);
            continue;
        }
        item::Animate(it);
        if (!item::Move(it, f)) {
            ItemInawake(index);
            continue;
        }
        item::Draw(it, f);
        ++i;
    }
}

namespace item {

// With Hold set, picture 3 is repeated HoldCount times: a count of 2 gives 0, 1, 2, 3, 3, 3, 4,
// because stepping back to 2 is undone by the increment below. The count is loaded anew as the
// animation leaves picture 0.
void Animate(ItemWork& it) {
    if (--it.Countdown > 0) return;
    it.Countdown = std::int16_t(it.Interval);
    if (it.Hold) {
        if (it.Frame == 0) {
            it.HoldCount = std::uint8_t(skillValue[kSkillHold]);
        } else if (it.Frame == 3 && it.HoldCount >= 1) {
            it.Frame = 2;
            --it.HoldCount;
        }
    }
    if (++it.Frame >= it.FrameCount) it.Frame = 0;
}

const std::uint8_t* Entry(int copy, const std::uint8_t* table, int entry, const char* where) {
    if (!table || entry < 0) {
        AssertLog(1, where, "item picture table missing", entry);
        return nullptr;
    }
    const std::uint8_t* at = table + 4 * entry;
    // The four address bytes must be known to lie in the image before they are read; the target is
    // then checked for one whole frame record.
    if (!DataImageHolds(copy, at, 4)) {
        AssertLog(1, where, "item table entry outside the data image", entry);
        return nullptr;
    }
    const std::uint8_t* p = DataImageAddressAt(copy, at);
    if (!p || !DataImageHolds(copy, p, kFrameRecord)) {
        AssertLog(1, where, "item picture outside the data image", entry);
        return nullptr;
    }
    return p;
}

bool Readable(int copy, const std::uint8_t* r) {
    for (const std::uint8_t* own : {BigGoldDt, GoldDt_3_, GoldDt_4_, JewelDt, LargeJewelDt, EquipDt})
        if (r == own) return true;
    return r && DataImageHolds(copy, r, kDtSize);
}

bool RecordOk(int copy, const std::uint8_t* r, const char* where) {
    if (Readable(copy, r)) return true;
    AssertLog(1, where, "item record outside the data image", copy);
    return false;
}

int HighestPower() {
    int best = 0;
    for (int n = 0; n < 2; ++n) {
        const PlayerRec& p = Player[n];
        if (p.PlayFlags & kPlayInGame) best = std::max(best, int(fastNMS(p.PowerSlot)));
    }
    return best;
}

ActvTask* RunningActor(int copy) {
    switch (copy) {
    case 2: return NowActv_2_;
    case 3: return NowActv;
    default: return NowActv_4_;
    }
}

// Angles run 0 to 255. The clamp keeps 48 to 208, so 20 becomes 48 and 230 becomes 208.
std::uint16_t AimAngle(int x, int y, int tx, int ty, bool clamp) {
    int a = GetTrueAngle(tx - x, ty - y) & 0xFF;
    if (clamp) {
        if (a <= 47) a = 48;
        if (a >= 209) a = 208;
    }
    return std::uint16_t(a);
}

// Counts whole records only, 30 bytes giving 2, and caps the count so that it cannot wrap in 16
// bits. Draw checks Frame against such a count.
std::uint16_t FramesHeld(int copy, const std::uint8_t* p) {
    return std::uint16_t(std::min<std::size_t>(DataImageRoom(copy, p) / kFrameRecord, 0xFFFF));
}

// Pulls in only points up to 8 pixels outside: -3 becomes 0 and 230 becomes 224, while -20 and 240
// stay as they are.
int LimitX(int x) {
    const std::uint16_t u = std::uint16_t(x);
    if (u >= 0xFFF8) return 0;
    if (u >= 225 && u <= 232) return 224;
    return x;
}

// VX and VY are worked out here once, so a later change of Angle or Speed does not reach them by
// itself.
void Start(ItemWork& it, int copy, int x, int y, std::uint16_t angle, std::int32_t speed) {
    it = ItemWork{};
    it.PosX = Fixed(x);
    it.PosY = Fixed(y);
    it.Angle = angle;
    it.Speed = speed;
    it.VX = DMul(Sin(angle), speed);
    it.VY = DMul(Cos(angle), speed);
    it.Frame = 0;
    it.FrameCount = 8;
    it.Interval = 7;
    it.Countdown = std::int16_t(ItemAnmCnt % 7);
    it.Copy = std::uint8_t(copy);
    it.Priority = 113;
    it.Taken = 0;
}

// Test the returned flag, not the result: a null result with true means the exchange chose
// nothing, while false leaves the result untouched.
bool Exchanged(int kind, std::uint16_t index, int copy, int x, int y, std::int16_t* xptr, std::int16_t* yptr,
               ItemWork*& result) {
    ItemWork* r = NewItemChange(kind, index, copy, x, y, xptr, yptr);
    if (!r) return false;
    result = r == kItemChangeNothing ? nullptr : r;
    return true;
}

// Needs the position set first, since the offsets are taken from it: an item at x 100 on an actor
// at 90 keeps OffX 10. The serial lets the motion step notice that the actor is gone.
bool Bind(ItemWork& it, int copy, const std::int16_t* xptr, const std::int16_t* yptr) {
    ActvTask* a = RunningActor(copy);
    if (!xptr || !yptr || !a) return false;
    it.Actor = a;
    it.Serial = a->serial;
    it.ActorX = xptr;
    it.ActorY = yptr;
    it.OffX = std::int16_t(IntX(it) - *xptr);
    it.OffY = std::int16_t(IntY(it) - *yptr);
    it.VX = it.VY = 0;
    return true;
}

void HoldFromSkill(ItemWork& it) {
    it.Hold = skillValue[kSkillHold] != 0;
}

// After false the slot is already free, so the caller must neither use nor release it.
bool StartMedal(ItemWork& it, int copy, bool bound, const std::int16_t* xptr, const std::int16_t* yptr,
                const char* where, const char* report) {
    if (bound) {
        if (!Bind(it, copy, xptr, yptr)) {
            AssertLog(1, where, report, IntX(it));
            ItemInawake(ItemIndex(&it));
            return false;
        }
    } else {
        it.VX = 0;
        it.VY = it.Speed;
    }
    HoldFromSkill(it);
    return true;
}

// A fixed angle is returned as stored, without the clamp.
std::uint16_t RecordAngle(const std::uint8_t* record, int x, int y, int (*line)(int kind, int power), bool clamp) {
    if (record[4] & kDtFixedAngle) return record[5];
    return AimAngle(x, y, kAimX, line(DtKind(record), HighestPower()), clamp);
}

}  // namespace item
