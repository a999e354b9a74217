#include "arcade/assert_log.h"
#include "arcade/item/item_detail.h"
#include "arcade/sprite/anm_part.h"
#include "arcade/sprite/prt_lists.h"
#include "arcade/sprite/vdcatb.h"
#include "arcade/sprite/vdcobjatbreg.h"

namespace {

constexpr const char* kWhere = "item.c  ItemManager()";
// Copy 3's levels of medals and of the other items.
constexpr int kMedalLevel = 40;
constexpr int kItemLevel = 84;
// Copy 2's priority groups: power and bomb above the others.
constexpr std::uint8_t kGroupFront_2_ = 0x20;
constexpr std::uint8_t kGroupBack_2_ = 0x10;
constexpr std::uint8_t kPalette_4_ = 0x10;

// One record from the frame at the item's position.
VdcAtb record(const ItemWork& it, const std::uint8_t* frame, std::uint16_t copyField) {
    VdcAtb r;
    r.x = std::uint16_t(((item::IntX(it) + AnmPartOffsetX(frame)) & kVdcPosMask) | copyField);
    r.y = std::uint16_t((item::IntY(it) + AnmPartOffsetY(frame)) & kVdcPosMask);
    r.sizeX = frame[4];
    r.sizeY = frame[6];
    r.palette = frame[8];
    r.bank = frame[9];
    r.code = AnmPartCode(frame);
    return r;
}

// Lists a record from the front (counting up) or the back (counting down)
// of a list whose two ends must not meet; false when they have.
bool list(std::uint16_t* entries, int size, std::uint16_t& frontCnt, std::uint16_t& backCnt, bool front,
          const VdcAtb& r) {
    if (frontCnt > backCnt || backCnt >= size) return false;
    const int n = VdcAtbAppend(r);
    if (n < 0) return true;
    if (front)
        entries[frontCnt++] = std::uint16_t(n);
    else
        entries[backCnt--] = std::uint16_t(n);
    return true;
}

}  // namespace

namespace item {

void Draw(ItemWork& it, FrameState& f) {
    if (!it.Picture) return;
    const std::uint8_t* frame = it.Picture + kFrameRecord * it.Frame;
    if (it.Frame >= it.FramesHeld) {
        AssertLog(1, kWhere, "item frame table runs past the data image", it.Frame);
        return;
    }
    switch (it.Copy) {
    case 3: {
        SetPriority(it.Kind == kItemKindMedal ? kMedalLevel : kItemLevel, 1);
        VdcAtbSource s;
        s.part = frame;
        s.codePart = frame;
        s.x = std::int16_t(IntX(it));
        s.y = std::int16_t(IntY(it));
        VdcObjAtbReg(7, &s);
        break;
    }
    case 2: {
        const bool front = it.Kind == kItemKindPower || it.Kind == kItemKindBomb;
        VdcAtb r = record(it, frame, kVdcCopy_2_);
        r.sizeY = std::uint8_t((r.sizeY & ~0x30) | (front ? kGroupFront_2_ : kGroupBack_2_));
        if (!list(Item_Prt_2_, kItemPrt_2_, ItemPrtCnt_2_, ItemUnderPrtCnt_2_, front, r) && !f.prtReported) {
            AssertLog(1, kWhere, "Item_Prt_2_ is full", it.Kind);
            f.prtReported = true;
        }
        break;
    }
    case 4: {
        const bool back = it.Kind == kItemKindMedal && it.AnmNo != kItemAnmGold && it.AnmNo != kItemAnmBigGold;
        VdcAtb r = record(it, frame, kVdcCopy_4_);
        r.zoomX = r.zoomY = 63;
        r.palette = std::uint8_t(r.palette | kPalette_4_);
        list(Item_Prt_4_, kItemPrt_4_, ItemPrtCnt_4_, ItemUnderPrtCnt_4_, !back, r);
        break;
    }
    default:
        break;
    }
}

}  // namespace item
