// The ships' damage and contact reactions, copy 2's power loss and the ship
// explosion tasks of copies 3 and 4.
#include <cstdint>

#include "app/core/values.h"
#include "app/rules/skill_value.h"
#include "app/sound/sound.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/fire/fire.h"
#include "arcade/fire/fire_detail.h"
#include "arcade/game_state.h"
#include "arcade/gamedata.h"
#include "arcade/hit/hit.h"
#include "arcade/hit/hit_react_detail.h"
#include "arcade/player/charge.h"
#include "arcade/player/jiki.h"
#include "arcade/player/player.h"
#include "arcade/star_val.h"
#include "arcade/subanm/subanm_copies.h"
#include "arcade/subanm/subanm_spawn.h"

using namespace hit_react;

// Applies hits and contacts to the ships of copies 2, 3 and 4, and runs the delayed ship
// explosions of copies 3 and 4. Both reactions first ask left() whether the ship can be touched at
// all. Damage is taken by the shield or else by Hp, and at zero the ship blows up at once and is
// marked down. Contact costs no Hp: it starts a wobble and takes player 0's shield or, without
// one, some power. The explosion tasks are separate: JikiBaku and JikiBaku_4_ summon them, and
// they count their own runs until they dismiss themselves.
const std::int16_t DamageEffectNo_4_[7] = {0, 548, 548, 548, 548, 548, 548};
// Both descriptors are filled in by the hit managers' init and stay null when the entry lies
// outside the image; the explosion tasks then leave out the small explosion.
const std::uint8_t* JikiSmallExp = nullptr;
const std::uint8_t* JikiSmallExp_4_ = nullptr;

namespace {

constexpr std::int32_t kNoAttackerDamage = 3000;
constexpr std::int32_t kAttackActorDamage = 1500;
// In hundreds, by the bullet's size class: class 3 holds 42 and costs 4200 Hp.
constexpr std::int16_t kBulletDamage[kHitBulletBoxes] = {20, 30, 40, 42, 32, 32, 25, 35, 45, 32};
constexpr int kPieces3 = 78, kPieces4 = 25, kDamageScript3 = 79;
constexpr int kStarHitsTaken = 0;
constexpr std::int16_t kWobble = 60;

std::int16_t px(const PlayerRec* p) {
    return std::int16_t(std::uint32_t(p->PosX) >> 16);
}
std::int16_t py(const PlayerRec* p) {
    return std::int16_t(std::uint32_t(p->PosY) >> 16);
}

// A slot number of zero or less means the ship has no such value and reads as 0. Callers write a
// slot only after a positive reading or their own test of the number, so setNMS gets no empty
// slot.
std::int32_t slot(std::int32_t n) {
    return n > 0 ? fastNMS(n) : 0;
}

// True for a ship that hits and contacts must pass by. The Invincible time set after a hit works
// through spared() here.
bool left(const PlayerRec* p) {
    return spared(p) || p->Escort > 0 || p->JikiState == kJikiDown || BattleEnd;
}

// Size classes are the bullets' own; any other attacker (an enemy's attack
// area) has none, and takes what an unknown attacker takes.
std::int32_t damageOf(const HitPointa* a) {
    if (!a || !a->work) return kNoAttackerDamage;
    if (a->type == 2) return kAttackActorDamage;
    if (a->type == kHitTypeBullet) {
        const int c = static_cast<const FireWork*>(a->work)->sizeClass;
        if (c >= 0 && c < kHitBulletBoxes) return kBulletDamage[c] * 100;
    }
    return kNoAttackerDamage;
}

const std::uint8_t* pieces(int copy) {
    return copy == 4 ? fire_detail::SysGraphWord(4, SysGraph_4_, kPieces4)
                     : fire_detail::SysGraphWord(3, SysGraph, kPieces3);
}

// Copy 3's wobble and damage actor at the ship.
void wobble3(PlayerRec* p) {
    // RollLock does for copy 3 what DamageWobble does for the others: while it is positive,
    // further contact is ignored.
    p->RollLock = kWobble;
    p->WobblePhase = std::uint8_t(DutchRollDirInit(p));
    // The bound keeps a ship without a valid sprite from writing past AnmObjBuf.
    if (p->BodySprite < kAnmObjs) AnmObjBuf[p->BodySprite].pattern = 0;
    if (const std::uint8_t* script = fire_detail::SysGraphWord(3, SysGraph, kDamageScript3)) {
        PlayerActionAwake(p, kSeqKindPlain, script);
    }
    Effect(364);
}

// HitPlayer carries the screen shake and HitEffect the flash, so only player 0's hits flash the
// picture.
void shake(const PlayerRec* p, std::int16_t one, std::int16_t other, std::int16_t effect) {
    if (p->PlayerNo == 0) {
        HitPlayer = one;
        HitEffect = effect;
    } else {
        HitPlayer = other;
    }
}

// A non-empty shield of player 1 is emptied; true when it was.
bool shieldTaken(PlayerRec* p) {
    if (slot(p->ShieldSlot) == 0) return false;
    setNMS(p->ShieldSlot, 0);
    p->Invincible = 15;
    return true;
}

}  // namespace

void HitActShipDamage(HitPointa* a, HitPointa* own) {
    PlayerRec* p = own ? static_cast<PlayerRec*>(own->work) : nullptr;
    if (!p || left(p)) return;
    const std::int32_t d = damageOf(a);
    // Counts only player 0's hits that get past the shield.
    if (p->PlayerNo == 0 && slot(p->ShieldSlot) == 0) ++starVal[kStarHitsTaken];
    // The shield takes the whole hit, however large, and is emptied by it. Unlike in contact, this
    // holds for each player's ship.
    if (slot(p->ShieldSlot) != 0) {
        Effect(364);
        setNMS(p->ShieldSlot, 0);
        p->Invincible = 15;
        HitPlayer = 1;
        return;
    }
    p->Hp = satSub(p->Hp, d);
    // Copies 3 and 4 place their ring and pieces directly here, without the counted explosion
    // task.
    if (p->Hp <= 0) {
        if (p->Copy == 4) {
            NewSmallRing_4_(px(p), py(p));
            NewManyPiece_4_(pieces(4), px(p), py(p), 0);
        } else if (p->Copy == 3) {
            NewSmallRing(px(p), py(p));
            NewManyPiece(pieces(3), px(p), py(p), 0);
        } else {
            JikiBaku_2_(px(p), py(p));
        }
        // Marking the ship down makes left() turn away later hits, so it cannot blow up twice.
        p->JikiState = kJikiDown;
        shake(p, 3, 2, 2);
        return;
    }
    if (p->Copy == 4) {
        p->DamageWobble = kWobble;
        // The range test matches the seven entries of DamageEffectNo_4_.
        if (p->Ship >= 0 && p->Ship <= 6) Effect(DamageEffectNo_4_[p->Ship]);
    } else if (p->Copy == 3) {
        wobble3(p);
    } else {
        p->DamageWobble = kWobble;
        p->ChargeHold = 0;
        Effect(113);
    }
    p->Invincible = 10;
    shake(p, 2, 1, 1);
}

void HitActShipContact(HitPointa* o, HitPointa* own) {
    PlayerRec* p = own ? static_cast<PlayerRec*>(own->work) : nullptr;
    if (!p || (o && o->type == kHitTypeItem) || left(p)) return;
    const bool one = p->PlayerNo == 0;
    if (p->Copy == 4) {
        // Tested before the wobble is renewed; otherwise a ship resting on an enemy would lose
        // power on every call.
        if (p->DamageWobble > 0) return;
        p->DamageWobble = kWobble;
        if (p->Ship >= 0 && p->Ship <= 6) Effect(DamageEffectNo_4_[p->Ship]);
        if (!one) {
            Effect(729);
            return;
        }
        if (shieldTaken(p)) return;
        std::int32_t power = slot(p->PowerSlot);
        if (power > 0) {
            setNMS(p->PowerSlot, --power);
            NewPower_4_(1, px(p), py(p));
            Effect(729);
        }
        // Uses the power after the loss: from 3 it falls to 2 and the sub power becomes
        // skillValue[9] + 1; from 2 it falls to 1 and the sub power is cleared. It is written even
        // when there was no power to lose.
        if (p->SubPowerSlot > 0) setNMS(p->SubPowerSlot, power <= 1 ? 0 : skillValue[9] + power - 1);
        return;
    }
    if (p->Copy == 3) {
        if (p->RollLock > 0) return;
        wobble3(p);
        // The order matters: shieldTaken() empties the shield as it tests it, so it must not run
        // for another player's ship.
        if (!one || shieldTaken(p)) return;
        const std::int32_t power = slot(p->PowerSlot);
        if (power >= 1) {
            p->PowerMark = 2;
            setNMS(p->PowerSlot, power - 1);
            NewPower(1, px(p), py(p));
            Effect(366);
        }
        return;
    }
    if (p->DamageWobble > 0) return;
    p->DamageWobble = kWobble;
    p->ChargeHold = 0;
    Effect(113);
    if (one && !shieldTaken(p)) HitActPowerDown_2_();
}

// Takes one step each of Player1's power and sub power, so callers must first make sure the hit
// ship is player 0. HitActP_2_ uses it too.
void HitActPowerDown_2_() {
    PlayerRec* p = Player1;
    if (!p) return;
    bool dropped = false;
    const std::int32_t power = slot(p->PowerSlot);
    if (power >= 1) {
        p->PowerMark = 2;
        setNMS(p->PowerSlot, power - 1);
        NewPower_2_(1, px(p), py(p));
        Effect(70);
        dropped = true;
    }
    const std::int32_t sub = slot(p->SubPowerSlot);
    if (sub >= 1) {
        setNMS(p->SubPowerSlot, sub - 1);
        // One sound covers both losses: power 2 and sub power 1 become 1 and 0 with a single
        // Effect(70).
        if (!dropped) Effect(70);
    }
}

// --- Ship explosions of copies 3 and 4 -------------------------------------------

namespace {

// Kept in the task's raw owner area, so it must stay within kActvOwnerSize, as the assert below
// checks.
struct Baku {
    std::int16_t x, y;
    std::int16_t count;
};
static_assert(sizeof(Baku) <= kActvOwnerSize);

Baku& bakuOf(ActvTask* a) {
    return *reinterpret_cast<Baku*>(a->owner);
}

void bakuStart3(ActvTask* a) {
    // Leaves x and y alone, since JikiBaku writes them itself once Summon has returned.
    bakuOf(a).count = 0;
    Effect(365);
}
void bakuStart4(ActvTask* a) {
    bakuOf(a).count = 0;
}

template <int C>
void bakuAction(ActvTask* a) {
    if (!a) return;
    Baku& t = bakuOf(a);
    // The count is raised at the end of a run, so the first run sees 0 and the small explosion
    // comes on the second.
    if (t.count == 1) {
        if constexpr (C == 3) {
            if (JikiSmallExp) NewExplosion(JikiSmallExp, t.x, t.y, 2);
        } else {
            if (JikiSmallExp_4_) NewExplosion_4_(JikiSmallExp_4_, t.x, t.y, 2);
        }
    }
    // The count reaches 11 on the twelfth run; the ring and pieces then appear once, because the
    // task dismisses itself and returns.
    if (t.count > 10) {
        if constexpr (C == 3) {
            NewSmallRing(t.x, t.y);
            NewManyPiece(pieces(3), t.x, t.y, 0);
            dismiss(a);
        } else {
            NewSmallRing_4_(t.x, t.y);
            NewManyPiece_4_(pieces(4), t.x, t.y, 0);
            dismiss_4_(a);
        }
        return;
    }
    ++t.count;
}

}  // namespace

const ActvDesc JikiBakuEntry = {JikiBakuAction, nullptr, bakuStart3, nullptr};
const ActvDesc JikiBakuEntry_4_ = {JikiBakuAction_4_, nullptr, bakuStart4, nullptr};

// Each copy has its own current-task pointer, so the shared action gets its task from here.
void JikiBakuAction() { bakuAction<3>(NowActv); }
void JikiBakuAction_4_() { bakuAction<4>(NowActv_4_); }

void JikiBaku(std::int16_t x, std::int16_t y) {
    // When no task can be summoned the explosion is simply left out.
    if (ActvTask* a = Summon(&JikiBakuEntry, nullptr)) bakuOf(a).x = x, bakuOf(a).y = y;
}
void JikiBaku_4_(std::int16_t x, std::int16_t y) {
    if (ActvTask* a = Summon_4_(&JikiBakuEntry_4_, nullptr)) bakuOf(a).x = x, bakuOf(a).y = y;
}
