// The hit-region displays of copies 2, 3 and 4.
#include "arcade/hit/hit_display.h"

#include <algorithm>

#include "arcade/assert_log.h"
#include "arcade/fire/fire.h"
#include "arcade/hit/hit.h"
#include "arcade/hit/hit_detail.h"
#include "arcade/hit/hit_own_2.h"
#include "arcade/item/item.h"
#include "arcade/shot/shot.h"
#include "arcade/shot/shot_4.h"
#include "arcade/sprite/prt_lists.h"
#include "arcade/sprite/vdcatb.h"
#include "arcade/sprite/vdcobjatbreg.h"
#include "arcade/vram.h"

namespace {

// Outlines hit boxes by turning each into four corner sprites, reading the active pools and owner
// lists without changing them. Copy 2 walks its own active records in one loop. Copies 3 and 4
// share Painter, whose callers feed it attack areas, shots, the other owner areas, bullets and
// items in that order. Copy 3's corners are registered through VdcObjAtbReg, while copy 4's are
// appended as records whose numbers go into VDCPrt_Addr. The first box that does not fit sets
// `over`, which ends the remaining loops, so the order decides what is lost when room runs out.
constexpr const char* kWhere = "hit.c  DisplayHit";
constexpr int kCorner = 16;
constexpr int kCopy3Level = 126;
constexpr int kHitBoxWriter = 10;
constexpr int kExBoxes = 1 + kExRects;

enum Colour : std::uint8_t { kBody = 0, kAttack = 32, kStruck_2_ = 48, kDamage_3_ = 10, kDamage_4_ = 73 };

struct Corner {
    int x, y;
    bool mirror, low;
};

// The corners are placed from the box edges alone, without a minimum size. A box from x 100 to 140
// gets its right corners at 124; one from 100 to 110 gets them at 94, so the sprites of a box
// under 16 wide cross and reach outside it.
void cornersOf(int x1, int y1, int x2, int y2, Corner out[4]) {
    out[0] = {x1, y1, false, false};
    out[1] = {x2 - kCorner, y1, true, false};
    out[2] = {x1, y2 - kCorner, false, true};
    out[3] = {x2 - kCorner, y2 - kCorner, true, true};
}

// The position is masked to the sprite's position bits, so a negative coordinate wraps instead of
// spilling into the copy field, which shares the x word.
VdcAtb cornerRecord(const Corner& c, int colour, std::uint16_t copyField) {
    VdcAtb r;
    r.x = std::uint16_t((c.x & kVdcPosMask) | copyField);
    r.y = std::uint16_t(c.y & kVdcPosMask);
    r.sizeX = c.mirror ? 0x80 : 0;
    r.palette = std::uint8_t(colour);
    r.code = std::uint16_t(c.low ? kHitCornerLowCode : kHitCornerCode);
    return r;
}

// Room is asked for all four records at once, before the first is written, so a box is never left
// with some of its corners.
bool recordsFit() {
    return Atb_Cnt + 4 <= kVdcAtbRecords;
}

// Copy 3's or copy 4's display of one frame: boxes go out until one no
// longer fits.
struct Painter {
    int copy;
    int index = 0;  // copy 4's next list entry
    bool over = false;

    // The first failure is logged and latched in `over`; later calls return false at once, which
    // keeps it to one report per Painter. Copy 4 also needs a list to write to and four free
    // entries: index kVdcPrtEntries - 4 still fits, one higher does not.
    bool fits() {
        if (over) return false;
        const bool room = recordsFit() && (copy != 4 || (VDCPrt_Addr && index >= 0 && index + 4 <= kVdcPrtEntries));
        if (!room) {
            AssertLog(1, kWhere, "Debug Display Over", copy == 4 ? index : Atb_Cnt);
            over = true;
        }
        return room;
    }

    void box(int x1, int y1, int x2, int y2, int colour) {
        if (!fits()) return;
        Corner c[4];
        cornersOf(x1, y1, x2, y2, c);
        if (copy == 3) SetPriority(kCopy3Level, 4);
        for (const Corner& k : c) {
            if (copy == 3) {
                VdcAtbSource s;
                s.x = std::int16_t(k.x);
                s.y = std::int16_t(k.y);
                s.sizeX = k.mirror ? 0x80 : 0;
                s.palette = std::uint8_t(colour);
                s.code = std::uint16_t(k.low ? kHitCornerLowCode : kHitCornerCode);
                VdcObjAtbReg(kHitBoxWriter, &s);
            } else {
                // The list entry is the number VdcAtbAppend returns for the record, and `index`
                // moves on by four per box.
                const int n = VdcAtbAppend(cornerRecord(k, colour, kVdcCopy_4_));
                VDCPrt_Addr[index++] = std::uint16_t(n);
            }
        }
    }
    void box(const HitBox& b, int colour) { box(b.x, b.y, b.x + b.w, b.y + b.h, colour); }
    // Takes the box by value, so the caller's rectangle stays whole. With x 210 and width 30 the
    // right edge is cut from 240 to 220 and a width of 10 is drawn; a box wholly outside the field
    // draws nothing.
    void clipped(HitBox b, int colour) {
        if (hit_detail::Clip(b, true)) box(b, colour);
    }

    // Every area of `chain` of the owners in one list.
    void areas(HitPointa* const* tops, int list, int chain, int colour, bool clip) {
        // Both loops test `over`, since stopping only the inner one would go on walking the
        // remaining owners for nothing.
        for (HitPointa* o = tops[list]; o && !over; o = o->link[chain].next) {
            for (const HitArea* a = o->link[chain].chain; a && !over; a = a->next) {
                const HitBox b = hit_detail::Absolute(*a);
                if (clip) clipped(b, colour);
                else box(b, colour);
            }
        }
    }

    // After the attack areas and shots: player damage and body areas, then
    // enemy attack, damage and body areas.
    void owners(HitPointa* const* tops, int damage) {
        areas(tops, kHitPDmg, kHitDamage, damage, false);
        areas(tops, kHitPExist, kHitBody, kBody, false);
        areas(tops, kHitEAtk, kHitAttack, kAttack, false);
        areas(tops, kHitEDmg, kHitDamage, damage, false);
        areas(tops, kHitEExist, kHitBody, kBody, false);
    }

    // `r` holds x and y offsets, width and height, added to the whole part of a 16.16 position. A
    // negative width means there is no rectangle, so it is dropped before clipping.
    void shotRect(const MainShotWork& s, const std::int16_t* r) {
        if (r[2] < 0) return;
        clipped({std::int16_t(std::int16_t(s.x >> 16) + r[0]), std::int16_t(std::int16_t(s.y >> 16) + r[1]), r[2], r[3]},
                kAttack);
    }

    // At most kHitDisplayMost bullets of the copy (copy 3: of every copy).
    void bullets(const HitBox* rows, int nRows) {
        // `drawn` counts boxes handed out, not bullets looked at: those of another copy or with a
        // size class outside the table do not use up the limit.
        int drawn = 0;
        for (int i = 0; i < FireBlankPtr && drawn < kHitDisplayMost && !over; ++i) {
            const FireWork& w = FireInUse(i);
            if (copy == 4 && w.copy != 4) continue;
            if (w.sizeClass < 0 || w.sizeClass >= nRows) continue;
            const HitBox& r = rows[w.sizeClass];
            box({std::int16_t(std::int16_t(w.x >> 16) + r.x), std::int16_t(std::int16_t(w.y >> 16) + r.y), r.w, r.h},
                kAttack);
            ++drawn;
        }
    }

    void items() {
        int drawn = 0;
        for (int i = 0; i < ItemBlankPtr && i < kItemBufSize && drawn < kHitDisplayMost && !over; ++i) {
            const ItemWork& it = ItemBuf[ItemBlank[i]];
            const bool four = it.Copy == 4;
            // Copy 4's display takes just its own items and copy 3's takes all the others, so no
            // item is outlined by both.
            if (four != (copy == 4)) continue;
            const int rows = four ? kHitItemBoxes_4_ : kHitItemBoxes;
            if (it.Kind < 1 || it.Kind > rows) continue;
            // Kinds count from 1 while the table rows count from 0, hence the range test above and
            // the - 1 here.
            const HitBox& r = (four ? ItemHitArea_4_ : ItemHitArea)[it.Kind - 1];
            HitBox b{std::int16_t(std::int16_t(it.PosX >> 16) + r.x), std::int16_t(std::int16_t(it.PosY >> 16) + r.y),
                     r.w, r.h};
            // Only the low y end is clipped here. An item box at y -6 with height 16 becomes y 4
            // with height 6.
            const int top = std::max<int>(b.y, hit_detail::kClipY0);
            const int bottom = std::int16_t(b.y + b.h);
            if (bottom - top < 0) continue;
            b.y = std::int16_t(top);
            b.h = std::int16_t(bottom - top);
            box(b, kBody);
            ++drawn;
        }
    }
};

}  // namespace

void DisplayHit_2_() {
    for (int i = 0; i < HitBlankPtr_2_; ++i) {
        const HitRec_2_& r = HitBuf_2_[HitBlank_2_[i]];
        // Both the copy's own list and the shared records must have room for four more.
        // HitPrtCnt_2_ is not reset here, so a further call adds behind what is already listed.
        if (HitPrtCnt_2_ + 4 > kHitPrt_2_ || !recordsFit()) {
            AssertLog(1, kWhere, "Debug Display Over", HitPrtCnt_2_);
            return;
        }
        // A record that both strikes and can be struck shows the striking colour, as that flag is
        // tested first.
        const int colour = (r.flags & kHitStrike_2_) ? kAttack : (r.flags & kHitStruck_2_) ? kStruck_2_ : kBody;
        const std::int16_t x = r.x.p ? r.x.get() : 0, y = r.y.p ? r.y.get() : 0;
        const int x1 = x + r.ox, y1 = y + r.oy;
        Corner c[4];
        cornersOf(x1, y1, x1 + r.w, y1 + r.h, c);
        for (const Corner& k : c) {
            const int n = VdcAtbAppend(cornerRecord(k, colour, kVdcCopy_2_));
            Hit_Prt_2_[HitPrtCnt_2_++] = std::uint16_t(n);
        }
    }
}

void DisplayHitManager() {
    Painter p{3};
    p.areas(HitListTop, kHitPAtk, kHitAttack, kAttack, true);
    for (int i = 0; i < MainShotBlankPtr && !p.over; ++i) {
        const MainShotWork& s = MainShotBuf[MainShotBlank[i]];
        // The main-shot pool is shared by all copies, so copy 4's shots are passed over here and
        // picked out in DisplayHit_4_.
        if (s.copy != 4) p.shotRect(s, s.rect);
    }
    for (int i = 0; i < ExShotBlankPtr && !p.over; ++i) {
        const ShotWork& s = ExShotBuf[ExShotBlank[i]];
        // The first rectangle is the shot's own and the rest come from exRects, four values
        // apiece. With form 3 the loop reads s.rect, exRects + 0 and exRects + 4; without exRects
        // it stops after s.rect, and form 0 draws nothing.
        const int count = std::min<int>(s.form, s.exRects ? kExBoxes : 1);
        for (int k = 0; k < count; ++k) p.shotRect(s, k == 0 ? s.rect : s.exRects + 4 * (k - 1));
    }
    p.owners(HitListTop, kDamage_3_);
    p.bullets(FireHitArea, kHitBulletBoxes);
    p.items();
}

int DisplayHit_4_(int index) {
    Painter p{4, index};
    p.areas(HitListTop_4_, kHitPAtk, kHitAttack, kAttack, true);
    for (int i = 0; i < MainShotBlankPtr && !p.over; ++i) {
        const MainShotWork& s = MainShotBuf[MainShotBlank[i]];
        if (s.copy == 4) p.shotRect(s, s.rect);
    }
    for (int i = 0; i < ExShotBlankPtr_4_ && !p.over; ++i) {
        const ShotWork& s = ExShotBuf_4_[ExShotBlank_4_[i]];
        p.shotRect(s, s.rect);
    }
    p.owners(HitListTop_4_, kDamage_4_);
    p.bullets(FireHitArea_4_, kHitBulletBoxes_4_);
    p.items();
    // Returned even when the display stopped early, so the caller can go on listing from it:
    // starting at 8, three boxes give 20.
    return p.index;
}

int DisplayHitSub_4_(int index, int x1, int y1, int x2, int y2, int type) {
    Painter p{4, index};
    p.box(x1, y1, x2, y2, type);
    return p.index;
}
