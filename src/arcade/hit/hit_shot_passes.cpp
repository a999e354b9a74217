// The player shots against the enemies. Shots are not hit owners: these
// passes walk the shot pools and let the shot proxy stand for each shot when
// they call a victim's damage reaction.
#include <algorithm>
#include <new>

#include "app/sound/sound.h"
#include "arcade/bigendian.h"
#include "arcade/hit/hit.h"
#include "arcade/hit/hit_detail.h"
#include "arcade/phoneptr.h"
#include "arcade/seq/seq_access.h"
#include "arcade/seq/seq_actv.h"
#include "arcade/shot/shot.h"
#include "arcade/shot/shot_2.h"
#include "arcade/shot/shot_3_sub.h"
#include "arcade/shot/shot_4.h"
#include "arcade/subanm/subanm_copies.h"
#include "arcade/subanm/subanm_spawn.h"

namespace hit_detail {
namespace {

constexpr int kShotHitSound = 227;
constexpr int kShot2EnemySound = 67, kShot2OtherSound = 68;
constexpr int kShot4HitSound = 547;
// Box 0 lives in the shot; the rest come from the shared extra rectangles,
// so no list holds more than this.
constexpr int kExBoxes = 1 + kExRects;
// The copy-2 class from which an actor is on the enemy side.
constexpr std::uint16_t kEnemyClass_2_ = 7;

std::int16_t pixel(std::int32_t v) {
    return std::int16_t(std::uint32_t(v) >> 16);
}

// A shot's rectangle {x offset, y offset, width, height} at its position,
// clipped as shots are: x to the field, y at its high end only.
bool shotBox(std::int32_t x, std::int32_t y, const std::int16_t* r, HitBox* box) {
    *box = {std::int16_t(pixel(x) + r[0]), std::int16_t(pixel(y) + r[1]), r[2], r[3]};
    return Clip(*box, false);
}

bool switchedOff(const std::int16_t* r) {
    return (std::uint16_t(r[2]) & 0x8000) != 0;
}

void proxyFor(void* shot, std::int16_t subKind) {
    ShotProxy.subKind = subKind;
    ShotProxy.work = shot;
}

// --- Main shots ---------------------------------------------------------------

// Every enemy under the shot takes it once; the spark and sound come with the
// shot's first hit only.
void mainShot(MainShotWork& s) {
    HitBox box;
    if (!shotBox(s.x, s.y, s.rect, &box)) return;
    for (HitPointa* v = HitListTop[kHitEDmg]; v; v = v->link[kHitDamage].next) {
        HitBox hit;
        if (!Meets(v, kHitDamage, box, 0, &hit)) continue;
        Region(box, hit);
        if (!s.hit) {
            s.hit = 1;
            if (NewHitMark()) Effect(kShotHitSound);
        }
        proxyFor(&s, 0);
        Call(v, kHitDamage, &ShotProxy);
    }
}

// --- Copy 2 -------------------------------------------------------------------

// An enemy attack actor that a copy-2 shot treats as an enemy: one of copies
// 3 and 4 with a data record and a sub-kind other than 1, or one of copy 2
// whose data record's class is on the enemy side.
bool enemyAttacker(const HitPointa* v) {
    const SeqActv* a = static_cast<const SeqActv*>(v->work);
    if (v->type != 2 || !a || !a->dt) return false;
    if (a->copy != 2) return v->subKind != 1;
    return SeqAccess<2>::dt16(a->dt, 0) >= kEnemyClass_2_;
}

// A record with a frame routine pierces: the pass only marks the hit and the
// routine decides (stop, fly on, turn back). One without is removed here.
// True when the shot is gone.
bool shot2Hits(ShotRec_2_& s, int at, HitPointa* v) {
    const bool enemy = v->type == 0 || v->type == kHitTypeEnemy;
    const bool attacker = enemyAttacker(v);
    bool removed = false;
    if (s.func) {
        if ((enemy || attacker) && (s.state == kShot2Flying || s.state == 3)) s.state = kShot2Hit;
    } else if (enemy) {
        ShotInawake_2_(at);
        removed = true;
        if (NewHitMark_2_()) Effect(v->type == kHitTypeEnemy ? kShot2EnemySound : kShot2OtherSound);
    } else if (attacker) {
        const SeqActv* a = static_cast<const SeqActv*>(v->work);
        ShotInawake_2_(a->copy != 2 ? at : s.index);
        removed = true;
    }
    proxyFor(&s, 0);
    Call(v, kHitDamage, &ShotProxy);
    return removed;
}

void shot2(ShotRec_2_& s, int at) {
    HitBox box;
    if (!s.pattern || !shotBox(s.x, s.y, s.rect, &box)) return;
    for (HitPointa* v = HitListTop[kHitEDmg]; v; v = v->link[kHitDamage].next) {
        HitBox hit;
        if (!Meets(v, kHitDamage, box, 0, &hit)) continue;
        Region(box, hit);
        if (shot2Hits(s, at, v) || !s.pattern) return;
    }
}

void copy2Shots() {
    // Copy 2's shots reach the reactions as main shots do.
    ShotProxy.type = kHitTypeMainShot;
    for (int i = 0; i < ShotBlankPtr_2_;) {
        const int at = ShotBlank_2_[i];
        shot2(ShotBuf_2_[at], at);
        // A removed shot's place in the stack now holds another live shot.
        if (i < ShotBlankPtr_2_ && ShotBlank_2_[i] == at) ++i;
    }
}

// --- Copy 3's extra shots -------------------------------------------------------

// The explosion named at byte 8 of the shot's record; 1 when placed.
int explode(const ShotWork& s, const std::uint8_t* rec) {
    if (!rec || !DataImageHolds(3, rec, 12)) return 0;
    return NewExplosion(DataImageAddressAt(3, rec + 8), pixel(s.x), pixel(s.y), 1);
}

// The hit subtype a ship-5 special hands to its victims (byte 14 of its record).
std::int16_t recordTag(const std::uint8_t* rec) {
    return rec && DataImageHolds(3, rec, 16) ? std::int16_t(ReadBE16(rec + 14)) : 0;
}

// The shot's mark of its first hit, by kind and ship; the tag it hands to
// the victim's reaction.
std::int16_t exShotHits(ShotWork& s) {
    const int kind = s.kind & 0xFF, ship = s.flip;
    const std::uint8_t* rec = kind == kShotSpecial || kind == kShotSub ? ShotRecordOf(&s) : nullptr;
    std::int16_t tag = 0;
    if (kind == kShotSpecial && ship == 5) tag = recordTag(rec);
    if (s.hit) return tag;
    s.hit = 1;
    int placed = 0;
    switch (kind) {
        case kShotSpecial: placed = ship == 1 ? explode(s, rec) : NewHitMark(); break;
        case kShotBomb: placed = ship != 6 ? NewHitMark() : 0; break;
        case kShotSub:
            if (ship == 1) placed = explode(s, rec);
            else if (ship != 3 && ship != 6) placed = NewHitMark();
            break;
        default: break;
    }
    if (placed) Effect(kShotHitSound);
    return tag;
}

// One hit per overlapping damage area: a wide shot over an enemy with
// several areas hits it several times a frame.
void exShot(ShotWork& s) {
    const int count = std::min<int>(s.form, s.exRects ? kExBoxes : 1);
    HitBox boxes[kExBoxes];
    bool live[kExBoxes] = {};
    bool any = false;
    for (int k = 0; k < count; ++k) {
        const std::int16_t* r = k == 0 ? s.rect : s.exRects + 4 * (k - 1);
        live[k] = !switchedOff(r) && shotBox(s.x, s.y, r, &boxes[k]);
        any = any || live[k];
    }
    if (!any) return;
    for (HitPointa* v = HitListTop[kHitEDmg]; v; v = v->link[kHitDamage].next) {
        for (const HitArea* d = v->link[kHitDamage].chain; d; d = d->next) {
            const HitBox area = Absolute(*d);
            int k = 0;
            while (k < count && !(live[k] && Overlap(boxes[k], area))) ++k;
            if (k == count) continue;
            Region(boxes[k], area);
            proxyFor(&s, exShotHits(s));
            Call(v, kHitDamage, &ShotProxy);
        }
    }
}

void copy3Shots() {
    ShotProxy.type = kHitTypeSubShot;
    for (int i = 0; i < ExShotBlankPtr; ++i) exShot(ExShotBuf[ExShotBlank[i]]);
}

// --- Copy 4's extra shots -------------------------------------------------------

void shot4(ShotWork& s) {
    HitBox box;
    if (switchedOff(s.rect) || !shotBox(s.x, s.y, s.rect, &box)) return;
    for (HitPointa* v = HitListTop[kHitEDmg]; v; v = v->link[kHitDamage].next) {
        HitBox hit;
        if (!Meets(v, kHitDamage, box, 0, &hit)) continue;
        Region(box, hit);
        HitActS_S_Quick_4_(v, &s);
        proxyFor(&s, 0);
        Call(v, kHitDamage, &ShotProxy);
    }
}

void copy4Shots() {
    for (int i = 0; i < ExShotBlankPtr_4_; ++i) shot4(ExShotBuf_4_[ExShotBlank_4_[i]]);
}

}  // namespace

void MainShotPass() {
    ShotProxy.type = kHitTypeMainShot;
    for (int i = 0; i < MainShotBlankPtr; ++i) mainShot(MainShotBuf[MainShotBlank[i]]);
}

void SubShotPass() {
    copy2Shots();
    copy3Shots();
    copy4Shots();
}

}  // namespace hit_detail

void HitActS_S_Quick_4_(HitPointa*, ShotWork* s) {
    if (!s || s->hit) return;
    s->hit = 1;
    const int kind = s->kind & 0xFF, ship = s->flip;
    if (kind == kShotSpecial && ship == 1) {
        Jiki5SubHitMark_4_(hit_detail::pixel(s->x), hit_detail::pixel(s->y), 2, 0);
    } else if ((kind == kShotSpecial && (ship == 3 || ship == 5)) || (kind == kShotSub && ship >= 1 && ship <= 5)) {
        if (NewHitMark_4_()) Effect(hit_detail::kShot4HitSound);
    }
}
