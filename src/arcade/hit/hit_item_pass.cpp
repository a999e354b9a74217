// The item pass: every item against the player-side bodies; player 1's ship
// picks an item up.
#include "arcade/assert_log.h"
#include "arcade/game_state.h"
#include "arcade/hit/hit_detail.h"
#include "arcade/item/item.h"
#include "arcade/player/player.h"

namespace hit_detail {

namespace {

constexpr std::uint16_t kJikiNoPickUp = 0x40;

// The item's box, or false (reported) for a kind its copy's table lacks.
bool itemBox(const ItemWork& it, HitBox* out) {
    const bool four = it.Copy == 4;
    const int rows = four ? kHitItemBoxes_4_ : kHitItemBoxes;
    if (it.Kind < 1 || it.Kind > rows) {
        AssertLog(1, "hit.c  HitCheck_Item_PExist()", "item kind without a box", it.Kind);
        return false;
    }
    const HitBox& b = (four ? ItemHitArea_4_ : ItemHitArea)[it.Kind - 1];
    HitBox box{std::int16_t(std::int16_t(it.PosX >> 16) + b.x), std::int16_t(std::int16_t(it.PosY >> 16) + b.y), b.w,
               b.h};
    // y clipped to the field as the attack boxes are; x is not.
    const int y0 = std::max<int>(box.y, kClipY0);
    const int y1 = std::min<int>(std::int16_t(box.y + box.h), kClipY1);
    if (y1 - y0 < 0) return false;
    box.y = std::int16_t(y0);
    box.h = std::int16_t(y1 - y0);
    *out = box;
    return true;
}

bool mayPickUp(const ItemWork& it, const HitPointa* owner) {
    if (it.Taken || owner->type != kHitTypeShip || owner->work != Player1) return false;
    return !(Player1->JikiFlags & kJikiNoPickUp) && !GameOver && !StageClear;
}

}  // namespace

void ItemPass() {
    for (int i = 0; i < ItemBlankPtr && i < kItemBufSize; ++i) {
        ItemWork& it = ItemBuf[ItemBlank[i]];
        HitBox box;
        if (!itemBox(it, &box)) continue;
        HitPointa* met = nullptr;
        for (HitPointa* pl = HitListTop[kHitPExist]; pl && !met; pl = pl->link[kHitBody].next) {
            for (const HitArea* b = pl->link[kHitBody].chain; b; b = b->next) {
                if (!Overlap(box, Absolute(*b))) continue;
                met = pl;
                break;
            }
        }
        if (!met) continue;
        ItemProxy.work = &it;
        Call(met, kHitBody, &ItemProxy);
        if (mayPickUp(it, met)) ItemPickUp(&it);
    }
}

}  // namespace hit_detail
