// The reaction table, the enemy damage with its feed into player 1's charge
// gauge, and the reactions of attack actors, shields and attack marks.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>

#include "app/core/records.h"
#include "app/rules/skill_value.h"
#include "app/sound/sound.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/assert_log.h"
#include "arcade/gamedata.h"
#include "arcade/hit/hit.h"
#include "arcade/hit/hit_react_detail.h"
#include "arcade/item/new_item_4.h"
#include "arcade/player/player.h"
#include "arcade/seq/seq_access.h"
#include "arcade/shot/shot.h"
#include "arcade/shot/shot_2.h"

std::int16_t HitEffect = 0;
std::int16_t HitPlayer = 0;
// Kills by the kind of the final hit. killBookkeeping raises these while player 1 is of copy 4,
// and HitReactInstall zeroes them.
std::int32_t DeathWorkShot_4_ = 0;
std::int32_t DeathWorkCharge_4_ = 0;
std::int32_t DeathWorkBomb_4_ = 0;
std::int32_t DeathWorkSpecial_4_ = 0;

namespace hit_react {

SeqActv* actorOf(const HitPointa* o) {
    return o ? static_cast<SeqActv*>(o->work) : nullptr;
}

// Steps back from the actor to the task that embeds it as its owner member. Valid only for an
// actor that lives inside an ActvTask; any other pointer would yield a bogus task.
ActvTask* taskOf(SeqActv* s) {
    return reinterpret_cast<ActvTask*>(reinterpret_cast<std::uint8_t*>(s) - offsetof(ActvTask, owner));
}

// Reads a 16-bit word of the actor's data through the accessor of its copy; copies other than 2
// and 4 use copy 3's. An actor without data reads as 0.
std::uint16_t dt16(const SeqActv* s, std::uint16_t at) {
    if (!s || !s->dt) return 0;
    switch (s->copy) {
        case 2: return SeqAccess<2>::dt16(s->dt, at);
        case 4: return SeqAccess<4>::dt16(s->dt, at);
        default: return SeqAccess<3>::dt16(s->dt, at);
    }
}
std::uint32_t dt32(const SeqActv* s, std::uint16_t at) {
    if (!s || !s->dt) return 0;
    switch (s->copy) {
        case 2: return SeqAccess<2>::dt32(s->dt, at);
        case 4: return SeqAccess<4>::dt32(s->dt, at);
        default: return SeqAccess<3>::dt32(s->dt, at);
    }
}

// The signed word at offset 0 of a copy-2 actor's data. A null actor gives 0, which the callers'
// comparisons with 7 place on the player side.
int class2(const SeqActv* s) {
    return std::int16_t(dt16(s, 0));
}

namespace {

// The copy-2 shot a proxy's work points at, or null for any other record.
const ShotRec_2_* shot2Of(const void* work) {
    const auto* p = static_cast<const ShotRec_2_*>(work);
    // std::less_equal gives a total order over pointers, which the plain operator does not promise
    // for addresses outside one array.
    const std::less_equal<const ShotRec_2_*> le;
    return le(&ShotBuf_2_[0], p) && le(p, &ShotBuf_2_[kShots_2_ - 1]) ? p : nullptr;
}

}  // namespace

// Brings the different records behind `work` to one form, chosen by the owner's type. The kind is
// cut to its low four bits on each path; without a work record the defaults of HitAttack are
// returned.
HitAttack attackOf(const HitPointa* a) {
    HitAttack r;
    if (!a || !a->work) return r;
    if (a->type == kHitTypeAttacker) {
        const SeqActv* s = actorOf(a);
        r.power = std::int32_t(dt32(s, 4));
        if (s->copy == 2) {
            // Copy 2 sets only power and kind here, so player and multiplier keep their defaults.
            r.kind = std::int16_t(dt16(s, 16) & 0x0F);
        } else {
            r.player = std::int16_t(dt16(s, 8) & 0xFF);
            r.kind = std::int16_t(dt16(s, 10) & 0x0F);
            r.multiplier = std::int16_t(dt16(s, 12));
        }
        return r;
    }
    if (a->type == 7 || a->type == 8) {
        // Copy 2's shots stand in the sub-shot pass as their own records,
        // which carry no score multiplier: theirs is 1.
        if (const ShotRec_2_* s2 = shot2Of(a->work)) return {s2->power, s2->player, std::int16_t(s2->kind & 0x0F), 1};
        const auto* shot = static_cast<const MainShotWork*>(a->work);
        return {shot->power, shot->player, std::int16_t(shot->kind & 0x0F), shot->score};
    }
    // For the remaining types the work must point at a HitAttack, as the one giantPass builds
    // does.
    r = *static_cast<const HitAttack*>(a->work);
    r.kind = std::int16_t(r.kind & 0x0F);
    return r;
}

// v - d held within 32 bits. Comparing d with the distance to each limit avoids a subtraction that
// could itself overflow: for v = 10, a d of 2147483658 or more gives the minimum.
std::int32_t satSub(std::int32_t v, std::int64_t d) {
    constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min(), hi = std::numeric_limits<std::int32_t>::max();
    if (d >= std::int64_t(v) - lo) return std::int32_t(lo);
    if (d <= std::int64_t(v) - hi) return std::int32_t(hi);
    return std::int32_t(std::int64_t(v) - d);
}

std::int64_t mulSat(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    if (__builtin_mul_overflow(a, b, &r)) {
        // An overflowing product has no zero factor, so the signs alone tell which limit it
        // passed.
        return (a < 0) != (b < 0) ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    }
    return r;
}
std::int64_t addSat(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    if (__builtin_add_overflow(a, b, &r)) {
        // A sum overflows only when both terms have the same sign, so testing b is enough.
        return b < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    }
    return r;
}

// Replaces the low 15 bits and keeps bit 15. Word 0 with value 1 becomes 1, but 0x8000 becomes
// 0x8001, which is negative as a signed word and so still passes the "ReactState > 0" tests as not
// yet reacted.
std::uint16_t keepSign(std::uint16_t word, std::uint16_t value) {
    return std::uint16_t((word & 0x8000) | (value & 0x7FFF));
}

bool spared(const PlayerRec* p) {
    return p && (p->Guard != 0 || p->Invincible > 0);
}

namespace {

// The flag word and the effect word of an actor's sprite of its copy.
struct Look {
    std::uint16_t* flags = nullptr;
    std::int16_t* effect = nullptr;
};
Look lookOf(const SeqActv* s) {
    // A sprite index out of range gives null pointers, on which damageLook gives up.
    const std::int16_t n = s->sprite;
    if (n < 0 || n >= kAnmObjs) return {};
    if (s->copy == 3) return {&AnmObjBuf[n].flags, &AnmObjBuf[n].hitFlash};
    AnmObjRec& o = s->copy == 2 ? AnmObjBuf_2_[n] : AnmObjBuf_4_[n];
    return {&o.flags, &o.hitFlash};
}

}  // namespace

// Sets the flash period from the health left and starts the hit flash. It must run after the
// health was lowered, since it reads the new value.
void damageLook(SeqActv* s, int attackerSubKind) {
    const Look k = lookOf(s);
    if (!k.flags) return;
    // health is 16.16 while HitPoint is whole. With HitPoint 80, health below 10 gives level 1,
    // below 20 level 2, below 40 level 3; from 40 up the period stays as it was.
    const std::int32_t now = s->health >> 16;
    const std::int32_t max = s->HitPoint;
    int level = 0;
    if (now < max / 8) {
        level = 1;
    } else if (now < max / 4) {
        level = 2;
    } else if (now < max / 2) {
        level = 3;
    }
    if (level) {
        if (s->copy == 2) {
            AnmTypeSet_2_(s->sprite, kAnmFlashPeriod, std::uint16_t(level));
        } else if (s->copy == 4) {
            AnmTypeSet_4_(s->sprite, kAnmFlashPeriod, std::uint16_t(level));
        } else {
            *k.flags = std::uint16_t((*k.flags & ~kAnmFlashPeriod) | level);
        }
    }
    // The effect is reset before the sign test below, so a sub-kind 10 hit turns an effect of -1
    // into 0 and the sprite flashes; other hits leave a negative effect, which suppresses the
    // flash.
    if (s->copy == 4 && attackerSubKind == 10 && *k.effect != 8) *k.effect = 0;
    if (s->copy == 3 && ((attackerSubKind == 11 && *k.effect <= 5) || (attackerSubKind == 10 && *k.effect != 8))) {
        *k.effect = 0;
    }
    if (*k.effect >= 0) *k.flags |= kAnmHitFlash;
}

}  // namespace hit_react

using namespace hit_react;

namespace {

constexpr int kStepCap4 = 60, kStepCap3 = 68;
// Indexes into each copy's constant table: the factor a killing hit puts on the charge gain.
constexpr int kKillMul4 = 69, kKillMul3 = 45, kKillMul2 = 69;
constexpr int kSkillMain = 3, kSkillSub = 5, kSkillSpecial = 6, kSkillCharge = 17;
constexpr int kRateWord = 12, kEndlessWord = 13;
constexpr std::uint16_t kReportBoth = 3, kReportLock = 100;

// Entries from 0 up are the players' damage percentages, 12 the charge rate in percent, and a
// nonzero 13 stops charging. Without the table all read as 0, which also makes the computed damage
// 0.
std::int32_t info(int n) {
    return gameInfo ? gameInfo[n] : 0;
}
std::int32_t constAt(const std::int32_t* t, int n) {
    return t ? t[n] : 0;
}

// Adds the percentage of the skill that matches the attack kind: 200 with a skill value of 25
// becomes 250. Kinds other than 0, 1 and 5 pass through unchanged.
std::int64_t skillBonus(int kind, std::int64_t l) {
    const int entry = kind == 0 ? kSkillMain : kind == 1 ? kSkillSub : kind == 5 ? kSkillSpecial : -1;
    if (entry < 0 || skillValue[entry] == 0) return l;
    return addSat(l, mulSat(l, skillValue[entry]) / 100);
}

// Adds the gain to player 1's gauge, then caps it at `cap` (integer part);
// a gauge that wrapped below where it was is set to the cap too.
void addCharge(PlayerRec* p, std::int64_t gain, std::int32_t cap, bool capOn) {
    const std::int32_t before = p->ChargeValue;
    std::int64_t v = addSat(before, gain);
    if (v > std::numeric_limits<std::int32_t>::max()) v = std::numeric_limits<std::int32_t>::max();
    if (v < std::numeric_limits<std::int32_t>::min()) v = std::numeric_limits<std::int32_t>::min();
    p->ChargeValue = std::int32_t(v);
    // Without the cap the gauge may run past it for a moment, which lets chargeGain compare steps
    // first and then cap with a gain of 0.
    if (!capOn) return;
    const std::int64_t top = std::int64_t(cap) << 16;
    if (p->ChargeValue > top || p->ChargeValue < before) p->ChargeValue = std::int32_t(top);
}

// The rate is a percentage, and the skill bonus applies once the gauge has reached ChargeStep2.
// With u = 1000, a kill factor of 3 and a rate of 50 the gain is 1500; a skill value of 20 makes
// it 1800.
std::int64_t gainOf(const PlayerRec* p, std::int64_t u, bool died, std::int32_t killMul, int rate) {
    std::int64_t gain = mulSat(died ? mulSat(u, killMul) : u, rate) / 100;
    if ((p->ChargeValue >> 16) >= p->ChargeStep2 && skillValue[kSkillCharge] != 0) {
        gain = addSat(gain, mulSat(gain, skillValue[kSkillCharge]) / 100);
    }
    return gain;
}

// Turns the damage h, taken before the copy-4 and skill bonuses, into charge for player 1, whoever
// struck. Player 1's copy picks the rules. h is first raised by a tenth: 1000 counts as 1100.
void chargeGain(const HitAttack& at, std::int64_t h, bool died) {
    PlayerRec* p = Player1;
    if (!p) return;
    if (info(kEndlessWord)) return;
    const std::int64_t u = mulSat(h, 110) / 100;
    const int rate = info(kRateWord);
    switch (p->Copy) {
        case 4: {
            if (at.kind > 1 || !(p->PlayFlags & kPlayBody)) return;
            // The step is read on both sides of the uncapped gain, so the comparison sees the
            // steps crossed; the gauge is capped only afterwards.
            const int step = ChargeLevelToGegeNo_4_(0);
            addCharge(p, gainOf(p, u, died, constAt(ConstTbl_4_, kKillMul4), rate), 0, false);
            const int now = ChargeLevelToGegeNo_4_(0);
            if (now > step) {
                // The highest threshold is tested first, so a jump over several plays one sound:
                // from step 3 to 16 it is 721, not 720.
                if (step < 30 && now >= 30) {
                    Effect(722);
                } else if (step < 15 && now >= 15) {
                    Effect(721);
                } else if (step < 5 && now >= 5) {
                    Effect(720);
                }
            }
            addCharge(p, 0, GegeNoToChargeLevel_4_(kStepCap4, 0), true);
            return;
        }
        case 3: {
            if (!(at.kind <= 1 || at.kind == 6) || !(p->PlayFlags & kPlayBody)) return;
            if (p->NowStatus >= 256) return;
            const int step = ChargeLevelToGegeNo(0);
            addCharge(p, gainOf(p, u, died, constAt(ConstTbl, kKillMul3), rate), 0, false);
            const int now = ChargeLevelToGegeNo(0);
            // Crossing any of the three thresholds plays the same sound, once per hit.
            if (now > step && ((step < 12 && now >= 12) || (step < 32 && now >= 32) || (step < 68 && now >= 68))) {
                Effect(268);
            }
            addCharge(p, 0, GegeNoToChargeLevel(kStepCap3, 0), true);
            return;
        }
        case 2: {
            if (at.kind > 1) return;
            // The player who struck decides whether charge is earned, but the gain goes to player
            // 1's gauge.
            const PlayerRec& hitter = Player[at.player];
            if ((hitter.JikiFlags & kJikiCharging_2_) || !(hitter.PlayFlags & kPlayBody)) return;
            const std::int64_t gain = mulSat(died ? mulSat(u, constAt(ConstTbl_2_, kKillMul2)) : u, rate) / 100;
            addCharge(p, gain, p->ChargeStep3, true);
            return;
        }
        default:
            return;
    }
}

// Relies on the health being lowered already, as it reads the kill from it. Under copy 4 a hit
// that does not kill only marks a locking attacker; copy 3 sets the bonus but keeps no counts.
void killBookkeeping(const HitAttack& at, SeqActv* e, SeqActv* attacker) {
    const PlayerRec* p = Player1;
    if (!p) return;
    const bool died = e->health <= 0;
    if (p->Copy == 4) {
        if (!died) {
            if (attacker) attacker->hitReport = kReportLock;
            return;
        }
        e->killBonus = at.kind == 2 ? 100 : at.kind == 5 ? 200 : 0;
        switch (at.kind) {
            case 0:
            case 1: ++DeathWorkShot_4_; break;
            case 2: ++DeathWorkCharge_4_; break;
            case 3: ++DeathWorkBomb_4_; break;
            case 5: ++DeathWorkSpecial_4_; break;
            default: break;
        }
    } else if (p->Copy == 3 && died) {
        e->killBonus = at.kind == 2 ? 100 : at.kind == 5 ? 200 : 0;
    }
}

}  // namespace

// Damage runs in a fixed order: scale the power, lower the health, then feed charge, kill counts
// and look from the result, and last pass the loss to the parent.
void HitActEnemyDamage(HitPointa* a, HitPointa* own) {
    SeqActv* e = actorOf(own);
    // Below one whole point the enemy counts as dead, so a further hit in the same frame cannot
    // score the kill twice.
    if (!e || !a || e->health < 0x10000) return;
    e->chargeHit = 1;
    // Only sub-kind 9 of types 1 to 4 gets the lock report; for other attackers this stays null.
    SeqActv* const attacker = a->subKind == 9 && a->type >= 1 && a->type <= 4 ? actorOf(a) : nullptr;
    // A frozen enemy takes no damage and gives no charge, but in copy 4 one of sub-kind 1 still
    // registers the lock.
    if (e->ageFreeze) {
        if (e->copy == 4 && own->subKind == 1) {
            e->lockHit = 1;
            if (attacker) attacker->hitReport = kReportLock;
        }
        return;
    }
    const HitAttack at = attackOf(a);
    // The player number indexes both Player and gameInfo below, so it must be checked first.
    if (at.player < 0 || at.player >= kPlayers) {
        AssertLog(1, "hit_react", "HitActEnemyDamage: attacker's player", at.player);
        return;
    }
    e->lastHitter = at.player;
    e->scoreMul = at.multiplier;

    // Power 0x80000 shifted by 10 is 512; with defence 100 that gives g = 51200. A larger defence
    // value therefore means more damage.
    std::int64_t g = std::int64_t(e->defence) * (at.power >> 10);
    // Entry 0 switches all three factors on. The shifts by 4 and 6 divide by 1024 together, so a
    // parameter of 1024 is a factor of one and 2048 turns 51200 into 102400. Shifting g first
    // drops its low six bits.
    if (e->hitParam[0] != 0) {
        if (at.kind == 5) {
            g = mulSat(e->hitParam[2] >> 4, g >> 6);
        } else if (at.kind == 3) {
            g = mulSat(e->hitParam[1] >> 4, g >> 6);
        } else if (at.kind == 1) {
            g = mulSat(g >> 6, e->hitParam[0] >> 4);
        }
    }
    // h feeds the charge gauge, while l, with the bonuses, is what the health loses.
    const std::int64_t h = mulSat(info(at.player), g) / 100;
    std::int64_t l = h;
    if (Player[at.player].Copy == 4) l = addSat(h, h / 4);
    l = skillBonus(at.kind, l);
    // With one whole point left any hit kills, even one whose loss rounds to 0: health 0x1C000
    // goes straight to 0.
    e->health = (e->health >> 16) > 1 ? satSub(e->health, l) : 0;

    const bool died = e->health <= 0;
    chargeGain(at, h, died);
    killBookkeeping(at, e, attacker);
    damageLook(e, a->subKind);

    // The parent loses the same amount, but by plain subtraction: no last-point rule, charge or
    // kill count applies to it. A parent task with serial 0 is passed over.
    if (e->damageToParent) {
        ActvTask* const t = taskOf(e);
        if (t->parent && t->parent->serial != 0) {
            SeqActv* const parent = SeqActvOf(t->parent);
            parent->health = satSub(parent->health, l);
            parent->lastHitter = e->copy == 4 ? e->lastHitter : 0;
            damageLook(parent, a->subKind);
        }
    }
}

void HitActEnemyAttack(HitPointa* other, HitPointa* own) {
    SeqActv* e = actorOf(own);
    if (e && other && own->subKind == 12 && other->subKind == 13) e->markWord = 1;
}

// Records in ReactState what the attack met: 1 for a target that stops it, 2 for another attacker,
// 4 for one turned into an item. Which contacts count depends on the attacker's copy.
void HitActAttacker(HitPointa* v, HitPointa* own) {
    SeqActv* x = actorOf(own);
    if (!x || !v) return;
    const auto state = [x](std::uint16_t s) { x->ReactState = std::int16_t(keepSign(std::uint16_t(x->ReactState), s)); };
    const auto report = [x] { x->hitReport |= kReportBoth; };
    // A spared ship still causes the hit report, but the attack's state is not set, so it can go
    // on to react to something else.
    const bool shipSpared = v->type == kHitTypeShip && spared(static_cast<const PlayerRec*>(v->work));
    switch (x->copy) {
        case 4:
            // Tested ahead of the guard below, so an attack that has already reacted can still be
            // marked.
            if (own->subKind == 11 && (v->subKind == 7 || v->subKind == 8 || v->subKind == 12)) x->markWord = 1;
            if (x->ReactState > 0) return;
            if (v->type == kHitTypeShield) {
                report();
                state(1);
            } else if (v->type == kHitTypeAttacker) {
                if (v->subKind == 8) {
                    NewRoseDrop_4_(x->x, x->y);
                    state(4);
                } else if (v->subKind == 7) {
                    NewCandyDrop_4_(x->x, x->y);
                    state(4);
                } else {
                    state(2);
                }
            } else if (v->type == kHitTypeShip) {
                report();
                if (!shipSpared) state(1);
            }
            return;
        case 3:
            if (own->subKind == 12 && v->subKind == 13) x->markWord = 1;
            // Copy 3 has no guard on an earlier reaction, so a later contact overwrites the state.
            if (v->type == kHitTypeShield) {
                report();
                state(1);
            } else if (v->type == kHitTypeAttacker) {
                state(2);
            } else if (v->type == kHitTypeShip) {
                report();
                if (!shipSpared) state(1);
            }
            return;
        case 2: {
            if (x->ReactState > 0 || v->type >= 7) return;
            // Copy-2 classes from 7 up are the enemy side. Each side reacts only to targets of the
            // other, and two attackers only when their sides differ.
            const bool enemySide = class2(x) >= 7;
            if (v->type == 0) {
                if (!enemySide) state(1);
            } else if (v->type == kHitTypeEnemy) {
                if (!enemySide) {
                    report();
                    state(1);
                }
            } else if (v->type == 2) {
                if (enemySide != (class2(actorOf(v)) >= 7)) state(2);
            } else if (v->type == kHitTypeShield) {
                if (enemySide) {
                    report();
                    state(1);
                }
            } else if (v->type == kHitTypeShip) {
                if (enemySide) {
                    report();
                    if (!shipSpared) state(1);
                }
            }
            return;
        }
        default:
            return;
    }
}

// The hit report is raised even when the health is spared, by ageFreeze or, in copy 2, by a
// nonzero defence.
void HitActShieldDamage(HitPointa* a, HitPointa* own) {
    SeqActv* s = actorOf(own);
    if (!s || !a) return;
    if (s->copy == 2) {
        // The class test also turns away an attacker without an actor, as its class reads as 0.
        if (a->type != 2 || class2(actorOf(a)) < 7) return;
        if (s->defence == 0) {
            s->health = satSub(s->health, std::int32_t(dt32(actorOf(a), 4)));
            damageLook(s, a->subKind);
        }
        s->hitReport |= kReportBoth;
        return;
    }
    if (!s->ageFreeze) {
        // Anything but an attack actor costs a flat 0x80000, which is 8 whole points.
        const std::int32_t power = a->type == 2 ? std::int32_t(dt32(actorOf(a), 4)) : 0x80000;
        s->health = satSub(s->health, power);
        damageLook(s, a->subKind);
    }
    s->hitReport |= kReportBoth;
}

void HitActShieldContact(HitPointa* other, HitPointa* own) {
    SeqActv* s = actorOf(own);
    // Body contact raises only bit 0 of the report, where damage raises both bits.
    if (s && other && !s->ageFreeze && other->type == kHitTypeEnemy) s->hitReport |= 1;
}

void HitActAttackMark(HitPointa* v, HitPointa* own) {
    SeqActv* s = actorOf(own);
    // Only the first enemy counts: the state set below closes this test for later ones.
    if (!s || !v || s->ReactState > 0 || v->type != kHitTypeEnemy) return;
    s->ReactState = std::int16_t(keepSign(std::uint16_t(s->ReactState), 1));
    s->hitReport |= kReportBoth;
}

void HitReactInstall() {
    // Emptying the table first leaves the types not listed below without reactions. Each entry
    // holds its actions in the order attack, damage, body contact.
    for (HitReaction& r : HitReactTbl) r = HitReaction{};
    HitReactTbl[1] = {{HitActEnemyAttack, HitActEnemyDamage, nullptr}};
    HitReactTbl[2] = {{HitActAttacker, nullptr, nullptr}};
    HitReactTbl[3] = {{nullptr, HitActShieldDamage, HitActShieldContact}};
    HitReactTbl[4] = {{HitActAttackMark, nullptr, nullptr}};
    HitReactTbl[6] = {{nullptr, HitActShipDamage, HitActShipContact}};
    // giantPass calls the enemy damage through this pointer rather than through the table.
    HitEnemyDamage = HitActEnemyDamage;
    HitEffect = HitPlayer = 0;
    DeathWorkShot_4_ = DeathWorkCharge_4_ = DeathWorkBomb_4_ = DeathWorkSpecial_4_ = 0;
    for (auto& f : HitTimeFlag_2_) f = 0;
}

namespace {
// The initializer runs the install during static initialization, so the table is filled without an
// explicit call.
const bool g_installed = [] {
    HitReactInstall();
    return true;
}();
}  // namespace
