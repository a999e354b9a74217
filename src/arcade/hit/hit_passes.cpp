// The per-frame collision passes.
#include <algorithm>

#include "app/sound.h"
#include "app/values.h"
#include "arcade/actv.h"
#include "arcade/fire/fire.h"
#include "arcade/game_state.h"
#include "arcade/hit/hit.h"
#include "arcade/player/player.h"
#include "arcade/seq/seq_actv.h"
#include "play/assert_log.h"
#include "play/star_val.h"

namespace {

constexpr int kClipX0 = 4, kClipX1 = 220, kClipY0 = 4, kClipY1 = 314;
constexpr std::uint16_t kPauseLimit = 30;
constexpr std::int32_t kGiantPower = 600000;
constexpr int kStarGiantKills = 7, kStarGiantLarge = 8;
constexpr int kGiantSound = 555;

HitBox absolute(const HitArea& a) {
    return {std::int16_t(a.x.get() + a.ox), std::int16_t(a.y.get() + a.oy), std::int16_t(a.w), std::int16_t(a.h)};
}

bool overlap1(std::int16_t a, std::int16_t aw, std::int16_t b, std::int16_t bw) {
    const std::int16_t d = std::int16_t(a - b);
    return d < 0 ? std::int16_t(d + aw) > 0 : d < bw;
}

bool overlap(const HitBox& a, const HitBox& b) {
    return overlap1(a.x, a.w, b.x, b.w) && overlap1(a.y, a.h, b.y, b.h);
}

void region(const HitBox& a, const HitBox& b) {
    HitRegion.x0 = std::max(a.x, b.x);
    HitRegion.y0 = std::max(a.y, b.y);
    HitRegion.x1 = std::min(std::int16_t(a.x + a.w), std::int16_t(b.x + b.w));
    HitRegion.y1 = std::min(std::int16_t(a.y + a.h), std::int16_t(b.y + b.h));
}

// Clips a box to the field; false when nothing is left.
bool clip(HitBox& b, bool lowY) {
    const int x0 = std::max<int>(b.x, kClipX0), x1 = std::min<int>(std::int16_t(b.x + b.w), kClipX1);
    const int y0 = lowY ? std::max<int>(b.y, kClipY0) : b.y;
    const int y1 = std::min<int>(std::int16_t(b.y + b.h), kClipY1);
    if (x1 - x0 < 0 || y1 - y0 < 0) return false;
    b = {std::int16_t(x0), std::int16_t(y0), std::int16_t(x1 - x0), std::int16_t(y1 - y0)};
    return true;
}

void call(HitPointa* own, int slot, HitPointa* other) {
    if (own->react && own->react->func[slot]) own->react->func[slot](other, own);
}

// A player-side damage area as the enemy attacks and bullets see it: three
// quarters of its data, five quarters for player 1 with a shield or as an
// escort.
HitBox scaled(const HitArea& a, int t) {
    auto q = [t](int v) { return std::int16_t(std::int16_t(t * v) >> 2); };
    return {std::int16_t(a.x.get() + q(a.ox)), std::int16_t(a.y.get() + q(a.oy)), q(std::int16_t(a.w)),
            q(std::int16_t(a.h))};
}

int scaleOf(const HitPointa* victim) {
    const PlayerRec* p = Player1;
    if (!p || victim->work != p) return 3;
    return ((p->ShieldSlot > 0 && fastNMS(p->ShieldSlot) != 0) || p->Escort > 0) ? 5 : 3;
}

// The first of the victim's areas of `chain` that the box meets, or null.
const HitArea* meets(const HitPointa* victim, int chain, const HitBox& box, int scale, HitBox* hit) {
    for (const HitArea* d = victim->link[chain].chain; d; d = d->next) {
        const HitBox b = scale ? scaled(*d, scale) : absolute(*d);
        if (overlap(box, b)) {
            *hit = b;
            return d;
        }
    }
    return nullptr;
}

void attackPass() {
    for (HitPointa* atk = HitListTop[kHitPAtk]; atk; atk = atk->link[kHitAttack].next) {
        for (HitPointa* v = HitListTop[kHitEDmg]; v; v = v->link[kHitDamage].next) {
            for (const HitArea* a = atk->link[kHitAttack].chain; a; a = a->next) {
                HitBox box = absolute(*a), hit;
                if (!clip(box, true) || !meets(v, kHitDamage, box, 0, &hit)) continue;
                region(box, hit);
                call(atk, kHitAttack, v);
                call(v, kHitDamage, atk);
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
                if (!meets(v, kHitDamage, big, 0, &hit)) continue;
                hitOne = true;
                region(big, hit);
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
                if (!meets(v, kHitDamage, absolute(*a), t, &hit)) continue;
                call(atk, kHitAttack, v);
                call(v, kHitDamage, atk);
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

// Copy 3's erase kinds cover classes 0..7 only.
void eraseEffect(const FireWork& w) {
    if (w.copy == 3) AssertLog(w.group < 0 || w.group >= 8, "hit.c  HitCheck_EFire_PDmg()", "No erase kind", w.group);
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
        case kHitTypeAttacker:
            eraseEffect(w);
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
            const HitBox b = scaled(*d, t);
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

void bulletPass() {
    buildVictims();
    if (victimCount == 0) return;
    for (int i = 0; i < FireBlankPtr; ++i) {
        FireWork& w = FireBuf[FireBlank[i]];
        if (w.sizeClass < 0 || w.sizeClass >= kHitBulletBoxes) continue;
        const HitBox& r = FireHitArea[w.sizeClass];
        const HitBox box = {std::int16_t((std::uint32_t(w.x) >> 16) + r.x), std::int16_t((std::uint32_t(w.y) >> 16) + r.y),
                            r.w, r.h};
        if (!nearVictims(box)) continue;
        for (int k = 0; k < victimCount; ++k) {
            if (!overlap(box, victims[k].box)) continue;
            HitPointa* v = victims[k].owner;
            FireProxy.work = &w;
            bulletHits(w, v);
            call(v, kHitDamage, &FireProxy);
            buildVictims();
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
                met = meets(en, kHitBody, absolute(*b), 0, &hit) != nullptr;
            }
            if (!met) continue;
            call(pl, kHitBody, en);
            call(en, kHitBody, pl);
        }
    }
}

}  // namespace

int HitCheckQuick(const HitBoxPair* pair) {
    return pair && overlap(pair->a, pair->b) ? 1 : 0;
}

void HitManager() {
    if (NowPause > kPauseLimit) return;
    if (!StageEnd) {
        attackPass();
        giantPass();
        enemyAttackPass();
        bulletPass();
    }
    contactPass();
}
