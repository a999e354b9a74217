// Copy 4's own owner pool, box tests, bullet and main-shot reactions and bomb
// valuation.
#include "arcade/hit/hit_own_4.h"

#include "app/sound/sound.h"
#include "arcade/assert_log.h"
#include "arcade/bigendian.h"
#include "arcade/fire/fire.h"
#include "arcade/hit/hit_detail.h"
#include "arcade/hit/hit_react_detail.h"
#include "arcade/item/new_item_4.h"
#include "arcade/player/player.h"
#include "arcade/shot/shot.h"
#include "arcade/subanm/subanm_copies.h"
#include "arcade/subanm/subanm_spawn.h"

HitPointa HitPointaBuf_4_[kHitOwners];
HitArea HitBuf_4_[kHitAreas];

namespace {

using hit_detail::Overlap;

constexpr const char* kWhere = "hit_4_.c";
constexpr int kMainShotHitSound = 547;
constexpr std::int16_t kSubRose = 8, kSubCandy = 7;

// The signed integer half of a 16.16 value, rounded down: 0x00058000 gives 5 and 0xFFFF8000 gives
// -1.
std::int16_t whole(std::int32_t v) {
    return std::int16_t(std::uint32_t(v) >> 16);
}

// firstList is the list of chain 0; chains 1 and 2 belong to the two lists after it. A chain
// without nodes is taken as not listed, so its link is left alone.
void clear(HitPointa* o, int firstList) {
    if (!o) return;
    for (int c = 0; c < 3; ++c) {
        auto& l = o->link[c];
        if (!l.chain) continue;
        hit_detail::Unlink(o, c, HitListTop_4_, firstList + c);
        for (HitArea* a = l.chain; a;) {
            // Read before the node is cut loose, since its next pointer is cleared below.
            HitArea* next = a->next;
            // A node that is not active is reported but still detached, so the walk always empties
            // the chain.
            if (!hit_detail::FreeIndex(HitBlank_4_, HitBlankPtr_4_, 0, a->index)) {
                AssertLog(1, kWhere, "HitBuf_4_ UnderFlow", a->index);
            }
            a->next = nullptr;
            a = next;
        }
        l.chain = nullptr;
    }
}

// The remove mark is set even when the size class has no picture, so such a bullet is reported yet
// still leaves play.
void erase(FireWork* b) {
    const int k = b->sizeClass;
    if (k >= 0 && k < kShellEraseKinds_4_) {
        ShellErase_4_(ShellEraseTbl_4_[k], whole(b->x), whole(b->y));
    } else {
        AssertLog(1, kWhere, "No erase picture", k);
    }
    b->remove = 1;
}

}  // namespace

void HitPlayerBufClear_4_(HitPointa* owner) {
    clear(owner, kHitPAtk);
}

void HitEnemyBufClear_4_(HitPointa* owner) {
    clear(owner, kHitEAtk);
}

void HitEnemyInawake_4_(std::int16_t owner) {
    bool active = false;
    // The search starts at 1, the same first slot that FreeIndex is given below; owner 0 is
    // refused.
    for (int i = 1; i < HitPointaBlankPtr_4_ && !active; ++i) active = HitPointaBlank_4_[i] == owner;
    if (!active || owner <= 0 || owner >= kHitOwners) {
        AssertLog(1, kWhere, "HitPointaBuf_4_ UnderFlow", owner);
        return;
    }
    // The chains are emptied before the index goes back, so a freed owner holds no area nodes.
    HitEnemyBufClear_4_(&HitPointaBuf_4_[owner]);
    hit_detail::FreeIndex(HitPointaBlank_4_, HitPointaBlankPtr_4_, 1, owner);
}

int HitCheckQuick_4_(const HitBoxPair* pair) {
    return pair && Overlap(pair->a, pair->b) ? 1 : 0;
}

int HitCheckSlow_4_(const HitBoxPair* pair) {
    if (!pair || !Overlap(pair->a, pair->b)) return 0;
    hit_detail::Region(pair->a, pair->b);
    return 1;
}

void HitFire_4_(FireWork* bullet, const HitPointa* other) {
    // A bullet already marked is ignored, so several contacts give one puff or one item at most.
    if (!bullet || !other || bullet->remove != 0) return;
    switch (other->type) {
        case kHitTypeShield:
            erase(bullet);
            return;
        case kHitTypeAttacker:
            if (other->subKind == kSubRose) {
                NewRoseDrop_4_(whole(bullet->x), whole(bullet->y));
                bullet->remove = 1;
            } else if (other->subKind == kSubCandy) {
                NewCandyDrop_4_(whole(bullet->x), whole(bullet->y));
                bullet->remove = 1;
            } else {
                erase(bullet);
            }
            return;
        case kHitTypeShip: {
            // A ship in its bomb or invincibility leaves the bullet in play.
            if (hit_react::spared(static_cast<const PlayerRec*>(other->work))) return;
            erase(bullet);
            return;
        }
        default:
            bullet->remove = 1;
            return;
    }
}

void HitActM_S_Quick_4_(HitPointa*, MainShotWork* shot) {
    if (!shot || shot->hit) return;
    // Set before the spark is tried: if none can start, later contacts of this shot do not try
    // again.
    shot->hit = 1;
    if (NewHitMark_4_()) Effect(kMainShotHitSound);
}

int GetNiceBombValuation_4_(const std::uint8_t* area, int x, int y) {
    if (!area) {
        AssertLog(1, kWhere, "No bomb area", 0);
        return 0;
    }
    // The entry holds signed big-endian offsets at bytes 0 and 2 and an unsigned width and height
    // in bytes 5 and 7. Offset bytes FF F0 are -16, so x = 100 puts the left edge at 84.
    const HitBox box = {std::int16_t(x + std::int16_t(ReadBE16(area))), std::int16_t(y + std::int16_t(ReadBE16(area + 2))),
                        area[5], area[7]};
    int count = 0;
    for (int i = 0; i < FireBlankPtr; ++i) {
        FireWork& w = FireInUse(i);
        // Marked bullets are passed over, so a second call does not count them again. The class
        // test also guards the FireHitArea_4_ lookup.
        if (w.copy != 4 || w.remove != 0 || w.sizeClass < 0 || w.sizeClass >= kHitBulletBoxes_4_) continue;
        const HitBox& r = FireHitArea_4_[w.sizeClass];
        const HitBox b = {std::int16_t(whole(w.x) + r.x), std::int16_t(whole(w.y) + r.y), r.w, r.h};
        if (!Overlap(box, b)) continue;
        erase(&w);
        ++count;
    }
    for (HitPointa* o = HitListTop_4_[kHitEAtk]; o; o = o->link[kHitAttack].next) {
        for (const HitArea* a = o->link[kHitAttack].chain; a; a = a->next) {
            if (!Overlap(box, hit_detail::Absolute(*a))) continue;
            ++count;
            // An owner counts once, however many of its areas the box catches; it is only counted
            // here, not damaged.
            break;
        }
    }
    return count;
}
