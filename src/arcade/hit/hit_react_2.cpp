// Copy 2's own reaction set for its own hit manager. Each reaction decides by
// the other party's reaction function, and reads the other's work as what
// that function stands for.
#include <cstdint>

#include "app/core/values.h"
#include "app/sound/sound.h"
#include "arcade/fire/fire.h"
#include "arcade/game_state.h"
#include "arcade/gamedata.h"
#include "arcade/hit/hit.h"
#include "arcade/hit/hit_react_detail.h"
#include "arcade/player/player.h"
#include "arcade/shot/shot.h"
#include "arcade/subanm/subanm_copies.h"
#include "arcade/subanm/subanm_spawn.h"

using namespace hit_react;

// Turns contacts between copy 2's hit owners into damage, erased bullets, spent shots and reaction
// states. Each reaction handles its own side and uses the other's function both to choose a case
// and to know the type behind its work pointer. Bullets and ships also share HitTimeFlag_2_:
// HitActF_2_ raises the ship's entry and HitActP_2_ consumes it, so the bullet's reaction has to
// run first for the bullet to count. Attack actors all use HitActB_2_, and their class tells which
// side they fight for.
std::int16_t HitTimeFlag_2_[4] = {};
// While set, a damaging hit costs player 0 power instead of the ship, other ships ignore such
// hits, and enemies take 13/16 of a main shot's damage.
bool HitMultiPlay_2_ = false;

namespace {

// The role a reaction is called in. Ships, HitActH_2_ and enemies take damage on kDamage, attack
// actors answer only to kAttack, and HitActF_2_ and HitActS_2_ ignore the code.
constexpr int kDamage = -1, kAttack = -2, kContact = -3;
constexpr int kEnemySide = 7;
// A shot that flies on through what it hits.
constexpr std::uint16_t kPiercing = 0x100;

SeqActv* actor(HitOwner_2_* o) {
    return o ? static_cast<SeqActv*>(o->work) : nullptr;
}
PlayerRec* ship(HitOwner_2_* o) {
    return o ? static_cast<PlayerRec*>(o->work) : nullptr;
}
// Also demands a work pointer, so a true result lets the caller cast and dereference it without
// another null test.
bool is(const HitOwner_2_* o, HitFunc_2_ f) {
    return o && o->func == f && o->work;
}
// The pixel part of a 16.16 position, rounded down: -0.5 is 0xFFFF8000 and gives -1.
std::int16_t whole(std::int32_t v) {
    return std::int16_t(std::uint32_t(v) >> 16);
}
void blink(PlayerRec* p) {
    p->DamageWobble = 60;
    Effect(113);
}

// The attack-actor states of copy 2 by the classes on both sides.
void classState(SeqActv* x, HitOwner_2_* v) {
    const bool enemySide = class2(x) >= kEnemySide;
    // A word whose sign bit is set stays negative after this, so the ReactState > 0 test in
    // HitActB_2_ lets it be written again; 0x8000 with state 1 becomes 0x8001.
    const auto state = [x](std::uint16_t s) { x->ReactState = std::int16_t(keepSign(std::uint16_t(x->ReactState), s)); };
    if (is(v, HitActP_2_)) {
        if (enemySide) {
            x->hitReport |= 3;
            // A spared ship still counts in hitReport, but the attack does not enter its hit
            // state.
            if (!spared(ship(v))) state(1);
        }
    } else if (is(v, HitActH_2_)) {
        if (enemySide) {
            x->hitReport |= 3;
            state(1);
        }
    } else if (is(v, HitActE_2_)) {
        if (!enemySide) {
            x->hitReport |= 3;
            state(1);
        }
    } else if (is(v, HitActB_2_)) {
        // State 2 is for two attacks of opposite sides meeting; attacks of the same side leave
        // each other alone.
        if (enemySide != (class2(actor(v)) >= kEnemySide)) state(2);
    }
}

void enemyTakes(SeqActv* e, std::int64_t g, int kind, int player) {
    // The two shifts add up to 10, so a parameter of 0x400 is a factor of one and 0x200 halves the
    // damage. A zero hitParam[0] turns the scaling off for both kinds.
    if (e->hitParam[0] != 0) {
        if (kind == 3) g = (g >> 6) * (e->hitParam[1] >> 4);
        if (kind == 2) g = (g >> 6) * (e->hitParam[0] >> 4);
    }
    if (g > 0x7FFFFFFF) g = 0x7FFFFFFF;
    // Health is 16.16. With a whole part of 1 or less, a hit of whatever size finishes the enemy,
    // so no fraction of a point keeps it alive.
    e->health = (e->health >> 16) > 1 ? satSub(e->health, g) : 0;
    e->lastHitter = std::int16_t(player);
    PlayerRec* p = Player1;
    if (p && kind <= 1) {
        // Three quarters of the damage goes into the charge, multiplied by table entry 69 when
        // this hit kills. The sum is made in 64 bits and capped at the third step before it is
        // narrowed.
        std::int64_t gain = g * 3 / 4;
        if (e->health <= 0 && ConstTbl_2_) gain *= ConstTbl_2_[69];
        std::int64_t v = std::int64_t(p->ChargeValue) + gain;
        const std::int64_t top = std::int64_t(p->ChargeStep3) << 16;
        if (v > top) v = top;
        p->ChargeValue = std::int32_t(v);
    }
    damageLook(e, 0);
    if (e->damageToParent) {
        ActvTask* t = taskOf(e);
        if (t->parent && t->parent->serial != 0) {
            SeqActv* parent = SeqActvOf(t->parent);
            // The parent loses the damage as scaled and clamped above, but without the rule that
            // finishes off the last point.
            parent->health = satSub(parent->health, g);
            damageLook(parent, 0);
        }
    }
}

}  // namespace

void HitActP_2_(int code, HitOwner_2_* own, HitOwner_2_* other) {
    PlayerRec* p = ship(own);
    if (!p || p->PlayerNo < 0 || p->PlayerNo >= 4) return;
    const bool hitTime = HitTimeFlag_2_[p->PlayerNo] != 0;
    // Cleared before the early returns, so a mark left on a ship that is down or after the
    // battle's end cannot make a later bullet count.
    HitTimeFlag_2_[p->PlayerNo] = 0;
    if (spared(p) || p->JikiState == kJikiDown || BattleEnd) return;
    const bool one = p->PlayerNo == 0;
    if (code == kContact && (is(other, HitActE_2_) || is(other, HitActB_2_))) {
        // Contact can last many frames; a ship still wobbling is not charged again. The damage
        // branch below has no such guard.
        if (p->DamageWobble > 0) return;
        p->DamageWobble = 60;
        if (is(other, HitActB_2_)) p->Roll = 0;
        Effect(113);
        if (one) HitActPowerDown_2_();
        return;
    }
    if (code != kDamage) return;
    const bool bullet = is(other, HitActF_2_) && hitTime;
    const bool attack = is(other, HitActB_2_) && class2(actor(other)) >= kEnemySide;
    if (!bullet && !attack) return;
    if (HitMultiPlay_2_) {
        if (one) {
            blink(p);
            HitActPowerDown_2_();
        }
        return;
    }
    // Outside multi-play one hit destroys player 0's ship, while the others only blink.
    if (one) {
        JikiBaku_2_(whole(p->PosX), whole(p->PosY));
        p->JikiState = kJikiDown;
    } else {
        blink(p);
    }
}

void HitActF_2_(int, HitOwner_2_* own, HitOwner_2_* other) {
    FireWork* w = own ? static_cast<FireWork*>(own->work) : nullptr;
    if (!w || !other) return;
    if (is(other, HitActP_2_)) {
        PlayerRec* p = ship(other);
        if (spared(p)) return;
        // In multi-play other ships get no mark, yet the bullet is still erased on them below.
        if (!HitMultiPlay_2_ || p->PlayerNo == 0) {
            if (p->PlayerNo >= 0 && p->PlayerNo < 4) HitTimeFlag_2_[p->PlayerNo] = 1;
        }
    } else if (!is(other, HitActH_2_) && !(is(other, HitActB_2_) && class2(actor(other)) < kEnemySide)) {
        return;
    }
    ShellErase_2_(w->group, whole(w->x), whole(w->y));
}

void HitActH_2_(int code, HitOwner_2_* own, HitOwner_2_* other) {
    SeqActv* s = actor(own);
    if (!s || !other) return;
    if (code == kContact) {
        if (is(other, HitActE_2_)) s->hitReport |= 1;
        return;
    }
    if (code != kDamage) return;
    std::int32_t power = 0;
    if (is(other, HitActB_2_) && class2(actor(other)) >= kEnemySide) {
        power = std::int32_t(dt32(actor(other), 4));
    } else if (is(other, HitActF_2_)) {
        // 8 points in 16.16, for a bullet of whatever size.
        power = 0x80000;
    } else {
        return;
    }
    // A nonzero defence keeps the health whole, but the hit is reported all the same.
    if (s->defence == 0) {
        s->health = satSub(s->health, power);
        damageLook(s, 0);
    }
    s->hitReport |= 3;
}

void HitActE_2_(int code, HitOwner_2_* own, HitOwner_2_* other) {
    SeqActv* e = actor(own);
    // Below one whole point the enemy counts as dead and takes no more hits.
    if (!e || code != kDamage || !other || e->health < 0x10000) return;
    std::int64_t g = 0;
    int kind = 0, player = 0;
    if (is(other, HitActS_2_)) {
        const auto* shot = static_cast<const MainShotWork*>(other->work);
        kind = shot->kind & 0x0F;
        player = shot->player;
        // Defence is a factor in 1/1024: power 0x80000 (8 points) shifts to 512, and defence 1024
        // gives 0x80000 again. In multi-play that becomes 6.5 points.
        g = std::int64_t(e->defence) * (shot->power >> 10);
        if (HitMultiPlay_2_) {
            g -= g * 3 / 16;
        } else if (player == 1) {
            g /= 2;
        }
    } else if (is(other, HitActB_2_) && class2(actor(other)) < kEnemySide) {
        kind = dt16(actor(other), 16) & 0x0F;
        g = std::int64_t(e->defence) * (std::int32_t(dt32(actor(other), 4)) >> 10);
    } else {
        return;
    }
    enemyTakes(e, g, kind, player);
}

void HitActS_2_(int, HitOwner_2_* own, HitOwner_2_* other) {
    ShotWork* s = own ? static_cast<ShotWork*>(own->work) : nullptr;
    if (!s || !other) return;
    const bool enemy = is(other, HitActE_2_);
    const bool attack = is(other, HitActB_2_) && class2(actor(other)) >= kEnemySide;
    if (!enemy && !attack) return;
    if (s->flags & kPiercing) {
        // Only states 0 and 3 become 1; a piercing shot in another state keeps it and flies on.
        if (s->hit == 0 || s->hit == 3) s->hit = 1;
        return;
    }
    s->hit = 2;
    NewHitMarkPosi_2_(whole(s->x), whole(s->y));
}

// Owners with this function take nothing, and no reaction here tests for it.
void HitActD_2_(int, HitOwner_2_*, HitOwner_2_*) {}

void HitActB_2_(int code, HitOwner_2_* own, HitOwner_2_* other) {
    SeqActv* x = actor(own);
    // The first positive state stands until something else resets it, so later contacts cannot
    // replace it.
    if (!x || code != kAttack || x->ReactState > 0) return;
    classState(x, other);
}
