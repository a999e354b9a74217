// The per-frame collision passes.
#include <algorithm>

#include "app/core/values.h"
#include "app/sound/sound.h"
#include "arcade/actv.h"
#include "arcade/assert_log.h"
#include "arcade/fire/fire.h"
#include "arcade/game_state.h"
#include "arcade/hit/hit.h"
#include "arcade/hit/hit_detail.h"
#include "arcade/hit/hit_react_detail.h"
#include "arcade/item/new_item_4.h"
#include "arcade/player/player.h"
#include "arcade/seq/seq_actv.h"
#include "arcade/star_val.h"
#include "arcade/subanm/subanm_copies.h"
#include "arcade/subanm/subanm_spawn.h"

const std::int16_t ShellEraseTbl_4_[kShellEraseKinds_4_] = {0, 1, 2, 3, 4, 5, 6};

namespace {

using namespace hit_detail;

constexpr std::uint16_t kPauseLimit = 30;
constexpr std::int32_t kGiantPower = 600000;
constexpr int kStarGiantKills = 7, kStarGiantLarge = 8;
constexpr int kGiantSound = 555;
// The highest class of a copy-2 actor on the player side.
constexpr int kPlayerClassTop_2_ = 6;

int scaleOf(const HitPointa* victim) {
    const PlayerRec* p = Player1;
    if (!p || victim->work != p) return 3;
    return ((p->ShieldSlot > 0 && fastNMS(p->ShieldSlot) != 0) || p->Escort > 0) ? 5 : 3;
}

void attackPass() {
    for (HitPointa* atk = HitListTop[kHitPAtk]; atk; atk = atk->link[kHitAttack].next) {
        for (HitPointa* v = HitListTop[kHitEDmg]; v; v = v->link[kHitDamage].next) {
            for (const HitArea* a = atk->link[kHitAttack].chain; a; a = a->next) {
                HitBox box = Absolute(*a), hit;
                if (!Clip(box, true) || !Meets(v, kHitDamage, box, 0, &hit)) continue;
                Region(box, hit);
                Call(atk, kHitAttack, v);
                Call(v, kHitDamage, atk);
                break;
            }
        }
    }
}

void giantPass() {
    for (HitPointa* pl = HitListTop[kHitPExist]; pl; pl = pl->link[kHitBody].next) {
        if (pl->type != kHitTypeShip || !pl->work) continue;
        const PlayerRec* ship = static_cast<const PlayerRec*>(pl->work);
        if (ship->Escort <= 0) continue;
        for (HitPointa* v = HitListTop[kHitEDmg]; v; v = v->link[kHitDamage].next) {
            SeqActv* enemy = static_cast<SeqActv*>(v->work);
            if (v->type != kHitTypeEnemy || !enemy || enemy->health < 0x10000) continue;
            bool hitOne = false;
            for (const HitArea* b = pl->link[kHitBody].chain; b && !hitOne; b = b->next) {
                const HitBox big = {std::int16_t(b->x.get() + 2 * b->ox), std::int16_t(b->y.get() + 2 * b->oy),
                                    std::int16_t(2 * b->w), std::int16_t(2 * b->h)};
                HitBox hit;
                if (!Meets(v, kHitDamage, big, 0, &hit)) continue;
                hitOne = true;
                Region(big, hit);
                static const std::uint8_t atb[8] = {0, 1, 0, 0, 0, kHitTypeShip, 0, 0};
                HitPointa giant{};
                giant.atb = atb;
                giant.side = 1;
                giant.type = kHitTypeShip;
                giant.react = &HitReactTbl[kHitTypeShip];
                HitAttack attack{kGiantPower, ship->PlayerNo, 5, 1};
                giant.work = &attack;
                if (HitEnemyDamage) HitEnemyDamage(&giant, v);
                Effect(kGiantSound);
                NewHitMark();
                if (enemy->health <= 0) {
                    ++starVal[kStarGiantKills];
                    if (enemy->large) ++starVal[kStarGiantLarge];
                }
            }
        }
    }
}

void enemyAttackPass() {
    if (!HitListTop[kHitPDmg]) return;
    for (HitPointa* atk = HitListTop[kHitEAtk]; atk; atk = atk->link[kHitAttack].next) {
        bool done = false;
        for (HitPointa* v = HitListTop[kHitPDmg]; v && !done; v = v->link[kHitDamage].next) {
            const int t = scaleOf(v);
            for (const HitArea* a = atk->link[kHitAttack].chain; a; a = a->next) {
                HitBox hit;
                if (!Meets(v, kHitDamage, Absolute(*a), t, &hit)) continue;
                Call(atk, kHitAttack, v);
                Call(v, kHitDamage, atk);
                done = true;
                break;
            }
        }
    }
}

bool spared(const HitPointa* v) {
    const PlayerRec* p = static_cast<const PlayerRec*>(v->work);
    return p && (p->Guard != 0 || p->Invincible > 0);
}

// Copy 3's erase kinds by bullet group; its groups past the table have none.
constexpr std::int16_t kShellEraseTbl_3_[8] = {0, 1, 2, 1, 1, 2, 0, 1};

std::int16_t whole(std::int32_t v) {
    return std::int16_t(std::uint32_t(v) >> 16);
}

// The erase puff of the bullet's copy at its position, its group mapped to
// the copy's erase kind.
void eraseEffect(const FireWork& w) {
    const std::int16_t x = whole(w.x), y = whole(w.y);
    switch (w.copy) {
        case 2:
            ShellErase_2_(w.group, x, y);
            return;
        case 4:
            if (w.group >= 0 && w.group < kShellEraseKinds_4_) {
                ShellErase_4_(ShellEraseTbl_4_[w.group], x, y);
            } else {
                AssertLog(1, "hit.c  HitCheck_EFire_PDmg()", "No erase kind", w.group);
            }
            return;
        default:
            if (w.group >= 0 && w.group < 8) {
                ShellErase(kShellEraseTbl_3_[w.group], x, y);
            } else {
                AssertLog(1, "hit.c  HitCheck_EFire_PDmg()", "No erase kind", w.group);
            }
            return;
    }
}

// A player-side attack actor meets a bullet: copy 4's bullet-cancel
// actors turn it into a rose (sub-kind 8) or a candy (7) at the bullet;
// a copy-2 actor erases it only from the player side of its classes.
void attackerErases(const FireWork& w, const HitPointa* v) {
    const SeqActv* a = static_cast<const SeqActv*>(v->work);
    if (!a) return;
    if (a->copy == 4 && (v->subKind == 8 || v->subKind == 7)) {
        if (v->subKind == 8) {
            NewRoseDrop_4_(whole(w.x), whole(w.y));
        } else {
            NewCandyDrop_4_(whole(w.x), whole(w.y));
        }
        return;
    }
    if (a->copy == 2 && hit_react::class2(a) > kPlayerClassTop_2_) return;
    eraseEffect(w);
}

void bulletHits(FireWork& w, HitPointa* v) {
    if (w.remove != 0) return;
    if (w.copy == 2 && !w.frameTable) return;
    switch (v->type) {
        case kHitTypeShip:
            if (spared(v)) return;
            eraseEffect(w);
            break;
        case kHitTypeShield:
            eraseEffect(w);
            break;
        case kHitTypeAttacker:
            attackerErases(w, v);
            break;
        default:
            break;
    }
    w.remove = 1;
}

// The player damage areas as the bullets see them, scaled once per pass and
// built again after any reaction (which may release or register owners).
struct VictimBox {
    HitPointa* owner;
    HitBox box;
};
VictimBox victims[kHitAreas];
int victimCount = 0;
// What the victims' boxes span: a bullet box outside it meets none of them.
// Only while every value is small enough that the predicate's 16-bit sums
// cannot wrap; otherwise every bullet is tested in full.
int spanX0, spanY0, spanX1, spanY1;
bool spanSafe = true;

bool small(int v) {
    return v >= -8192 && v <= 8191;
}

void buildVictims() {
    victimCount = 0;
    spanX0 = spanY0 = 0x7FFF;
    spanX1 = spanY1 = -0x8000;
    spanSafe = true;
    for (HitPointa* v = HitListTop[kHitPDmg]; v; v = v->link[kHitDamage].next) {
        const int t = scaleOf(v);
        for (const HitArea* d = v->link[kHitDamage].chain; d && victimCount < kHitAreas; d = d->next) {
            const HitBox b = Scaled(*d, t);
            victims[victimCount++] = {v, b};
            spanSafe = spanSafe && small(b.x) && small(b.y) && small(b.w) && small(b.h);
            spanX0 = std::min<int>(spanX0, b.x), spanY0 = std::min<int>(spanY0, b.y);
            spanX1 = std::max<int>(spanX1, b.x + std::max<int>(b.w, 0));
            spanY1 = std::max<int>(spanY1, b.y + std::max<int>(b.h, 0));
        }
    }
}

// False only when the box surely meets no victim: a box that meets one
// starts before that victim's end and reaches at least its start.
bool nearVictims(const HitBox& b) {
    if (!spanSafe || !small(b.x) || !small(b.y) || !small(b.w) || !small(b.h) || b.w < 0 || b.h < 0) return true;
    return b.x < spanX1 && b.x + b.w >= spanX0 && b.y < spanY1 && b.y + b.h >= spanY0;
}

// nearVictims for each bullet box class, worked out once per victim set: a
// class box whose size is small, placed at a small (x, y), is near only when
// x lies in [x0, x1] and y in [y0, y1]. Other classes take nearVictims.
struct ClassSpan {
    bool fast;
    int x0, x1, y0, y1;
};
ClassSpan classSpans[kHitBulletBoxes];

void buildClassSpans() {
    for (int k = 0; k < kHitBulletBoxes; ++k) {
        const HitBox& r = FireHitArea[k];
        ClassSpan& c = classSpans[k];
        c.fast = spanSafe && small(r.w) && small(r.h) && r.w >= 0 && r.h >= 0;
        c.x0 = spanX0 - r.w, c.x1 = spanX1 - 1;
        c.y0 = spanY0 - r.h, c.y1 = spanY1 - 1;
    }
}

bool nearVictims(const ClassSpan& c, const HitBox& b) {
    if (!c.fast) return nearVictims(b);
    if (!small(b.x) || !small(b.y)) return true;
    return b.x >= c.x0 && b.x <= c.x1 && b.y >= c.y0 && b.y <= c.y1;
}

void bulletPass() {
    buildVictims();
    if (victimCount == 0) return;
    buildClassSpans();
    for (int i = 0; i < FireBlankPtr; ++i) {
        FireWork& w = FireBuf[FireBlank[i]];
        if (w.sizeClass < 0 || w.sizeClass >= kHitBulletBoxes) continue;
        const HitBox& r = FireHitArea[w.sizeClass];
        const HitBox box = {std::int16_t((std::uint32_t(w.x) >> 16) + r.x), std::int16_t((std::uint32_t(w.y) >> 16) + r.y),
                            r.w, r.h};
        if (!nearVictims(classSpans[w.sizeClass], box)) continue;
        for (int k = 0; k < victimCount; ++k) {
            if (!Overlap(box, victims[k].box)) continue;
            HitPointa* v = victims[k].owner;
            FireProxy.work = &w;
            bulletHits(w, v);
            Call(v, kHitDamage, &FireProxy);
            buildVictims();
            buildClassSpans();
            break;
        }
    }
}

void contactPass() {
    for (HitPointa* pl = HitListTop[kHitPExist]; pl; pl = pl->link[kHitBody].next) {
        for (HitPointa* en = HitListTop[kHitEExist]; en; en = en->link[kHitBody].next) {
            bool met = false;
            for (const HitArea* b = pl->link[kHitBody].chain; b && !met; b = b->next) {
                HitBox hit;
                met = Meets(en, kHitBody, Absolute(*b), 0, &hit) != nullptr;
            }
            if (!met) continue;
            Call(pl, kHitBody, en);
            Call(en, kHitBody, pl);
        }
    }
}

}  // namespace

int HitCheckQuick(const HitBoxPair* pair) {
    return pair && Overlap(pair->a, pair->b) ? 1 : 0;
}

void HitManager() {
    if (NowPause > kPauseLimit) return;
    if (!StageEnd) {
        attackPass();
        hit_detail::MainShotPass();
        hit_detail::SubShotPass();
        giantPass();
        enemyAttackPass();
        bulletPass();
    }
    contactPass();
    hit_detail::ItemPass();
}
