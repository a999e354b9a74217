// The reactions the collision passes call: enemy damage and the charge it
// feeds, the attack actors, shields and marks, and the ships.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

#include "app/core/values.h"
#include "app/rules/skill_value.h"
#include "app/sound/sound.h"
#include "arcade/actv.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/assert_log.h"
#include "arcade/fire/fire.h"
#include "arcade/game/frame_trace.h"
#include "arcade/game_state.h"
#include "arcade/hit/hit.h"
#include "arcade/hit/hit_reset.h"
#include "arcade/player/player.h"
#include "arcade/seq/seq_actv.h"
#include "arcade/shot/shot.h"
#include "arcade/star_val.h"
#include "support/player_data.h"

namespace {

// An enemy actor in a slot of its own, with its owner.
struct Enemy {
    ActvTask task{};
    HitPointa owner{};
    SeqActv* s() { return SeqActvOf(&task); }
    // Health is 16.16 fixed point, so the default is 100.0, equal to HitPoint. The owner keeps a
    // pointer to the actor of this object's own task; a copied Enemy would still point at the
    // first one's actor.
    explicit Enemy(int copy, std::int32_t health = 100 << 16, std::uint32_t defence = 4) {
        task.serial = 1;
        SeqActv* e = s();
        e->copy = std::int16_t(copy);
        e->health = health;
        e->HitPoint = 100;
        e->defence = defence;
        e->sprite = -1;
        owner.work = e;
        owner.type = kHitTypeEnemy;
        owner.react = &HitReactTbl[kHitTypeEnemy];
    }
};

// An attacker owner standing for a shot, or for the giant pass's record.
struct Shot {
    MainShotWork shot{};
    HitAttack attack{};
    HitPointa owner{};
    // The type decides which record the owner hands on: 8 gives the main shot, any other value the
    // attack record. Both are filled with the same numbers, so a test can switch between them by
    // the type alone.
    Shot(std::int32_t power, int kind, int player = 0, int type = 8) {
        shot.power = attack.power = power;
        shot.kind = std::uint16_t(kind);
        attack.kind = std::int16_t(kind);
        shot.player = attack.player = std::int16_t(player);
        shot.score = attack.multiplier = 1;
        owner.type = std::int16_t(type);
        owner.work = type == 8 ? static_cast<void*>(&shot) : static_cast<void*>(&attack);
    }
};

class HitReactTest : public testing_support::PlayerDataTest {
  protected:
    void SetUp() override {
        PlayerDataTest::SetUp();
        HitManagerInit();
        HitReactInstall();
        std::fill(std::begin(skillValue), std::end(skillValue), std::int16_t(0));
        std::fill(std::begin(gameCells), std::end(gameCells), 0);
        // These are percentages of attack, one per player: 100 leaves the damage as it is, and the
        // damage test sets 50 to halve it.
        for (int n = 0; n < 4; ++n) gameCells[n] = 100;
        gameCells[12] = 100;
        BattleEnd = 0;
        AssertLogClear();
        // Sounded() looks for a stamp equal to the current frame, so a new number is needed to
        // keep the sounds of an earlier test from counting.
        ++EffectFrame;
    }
    static bool Sounded(int n) { return EffectFrameTable[n] == EffectFrame; }
    // A ship owner for player n with value slots for its shield, power and
    // sub power.
    HitPointa Ship(PlayerRec& p) {
        // The number comes from the distance to the start of Player, so p must be an element of
        // that array and not a local copy.
        p.PlayerNo = std::int8_t(&p - Player);
        p.ShieldSlot = newNMS();
        p.PowerSlot = newNMS();
        p.SubPowerSlot = newNMS();
        p.Hp = p.HpMax = 10000;
        HitPointa o{};
        o.work = &p;
        o.type = kHitTypeShip;
        o.side = 1;
        return o;
    }
};

struct DamageCase {
    const char* what;
    int shipCopy;
    int kind;
    std::int32_t hitParam0;
    std::int32_t health;
    std::int32_t expect;  // health after the hit
};

TEST_F(HitReactTest, EnemyDamageFollowsDefencePowerPercentageSkillAndTheShipsCopy) {
    // The skill's 10% is cut to a whole number: 512 gives 563.2, stored as 563. Kind 1 does not
    // get it, as half of 256 stays 128. The last two rows show that the kill is decided on the
    // health before the hit: 0x18000 is 1.5 and drops to 0, while 0x20000 is 2.0 and only loses
    // 563, though that leaves it below 2.
    const DamageCase cases[] = {
        // g = 4 * (262144 >> 10) = 1024, h = 50% = 512, skill entry 3 = 10%: 563.
        {"copy-3 main shot", 3, 0, 0, 100 << 16, (100 << 16) - 563},
        // Copy 4's ships deal a quarter more: 640, then 10%: 704.
        {"copy-4 main shot", 4, 0, 0, 100 << 16, (100 << 16) - 704},
        // A sub shot with the first hit parameter 256: g = 16 * 16, a quarter.
        {"kind 1 at parameter 256", 3, 1, 256, 100 << 16, (100 << 16) - 128},
        {"integer part 1 goes to 0", 3, 0, 0, 0x18000, 0},
        {"integer part 2 loses the damage", 3, 0, 0, 0x20000, 0x20000 - 563},
    };
    skillValue[3] = 10;
    gameCells[0] = 50;
    for (const DamageCase& k : cases) {
        SCOPED_TRACE(k.what);
        Fly(0, k.shipCopy, 1);
        Enemy e(3, k.health);
        e.s()->hitParam[0] = k.hitParam0;
        Shot a(262144, k.kind);
        HitReactTbl[kHitTypeEnemy].func[kHitDamage](&a.owner, &e.owner);
        EXPECT_EQ(e.s()->health, k.expect);
        EXPECT_EQ(e.s()->chargeHit, 1);
        EXPECT_EQ(e.s()->lastHitter, 0);
    }
}

TEST_F(HitReactTest, EnemyDamageIsRefusedBelowOneFrozenOrFromAPlayerOutsideTheRecords) {
    Fly(0, 4, 1);
    // One less than 1.0 in fixed point, the highest health that must still be refused. The hit may
    // not feed the charge either.
    Enemy low(3, 0xFFFF);
    Shot a(262144, 0);
    HitActEnemyDamage(&a.owner, &low.owner);
    EXPECT_EQ(low.s()->health, 0xFFFF);
    EXPECT_EQ(low.s()->chargeHit, 0);

    // Frozen: no damage; copy 4's lock mark for its own sub-kind 1, and the
    // report word 100 of an attack actor of sub-kind 9.
    Enemy frozen(4);
    frozen.s()->ageFreeze = 1;
    frozen.owner.subKind = 1;
    Enemy lance(4);
    lance.owner.type = kHitTypeAttacker;
    lance.owner.subKind = 9;
    HitActEnemyDamage(&lance.owner, &frozen.owner);
    EXPECT_EQ(frozen.s()->health, 100 << 16);
    EXPECT_EQ(frozen.s()->lockHit, 1);
    EXPECT_EQ(lance.s()->hitReport, 100);

    Enemy e(3);
    // Player 7 has no record to credit, so the hit must be dropped and logged before any health is
    // taken.
    Shot bad(262144, 5, 7, kHitTypeShip);
    HitActEnemyDamage(&bad.owner, &e.owner);
    EXPECT_EQ(e.s()->health, 100 << 16);
    EXPECT_TRUE(AssertLogHas("player"));
}

TEST_F(HitReactTest, HugeDamageSaturatesInsteadOfWrapping) {
    Fly(0, 4, 1);
    // Every factor is near its limit, so the product is far beyond 32 bits. If it wrapped, the
    // damage could come out small or negative and leave the enemy with health above 0.
    Enemy e(3, 0x7FFF0000, 0xFFFFFFFF);
    e.s()->hitParam[0] = 0x7FFFFFFF;
    e.s()->damageToParent = 1;
    // The parent takes the damage too and starts close to the lowest value an int32 can hold. An
    // unchecked subtraction would wrap round to a positive health, which the last check would
    // catch.
    Enemy parent(3, -0x7FFF0000);
    e.task.parent = &parent.task;
    skillValue[3] = 32767;
    gameCells[0] = 0x7FFFFFFF;
    Shot a(0x7FFFFFFF, 1);
    HitActEnemyDamage(&a.owner, &e.owner);
    EXPECT_LE(e.s()->health, 0);
    EXPECT_LT(parent.s()->health, 0);
}

TEST_F(HitReactTest, KillsByChargeAndSpecialGiveTheKillBonusAndCopyFourCountsThem) {
    struct KillCase {
        int copy, kind, bonus;
        std::int32_t* counter;
    };
    // Each row gives copy, kind, expected bonus and counter. The bonus goes by kind alone, 100 for
    // kind 2 and 200 for kind 5 in both copies; the rows without a counter are copy 3's.
    const KillCase cases[] = {
        {4, 2, 100, &DeathWorkCharge_4_}, {4, 5, 200, &DeathWorkSpecial_4_}, {4, 0, 0, &DeathWorkShot_4_},
        {4, 3, 0, &DeathWorkBomb_4_},     {3, 2, 100, nullptr},              {3, 5, 200, nullptr},
    };
    for (const KillCase& k : cases) {
        SCOPED_TRACE(std::to_string(k.copy) + " kind " + std::to_string(k.kind));
        HitReactInstall();
        Fly(0, k.copy, 1);
        // At 1.5 the integer part is 1, so the hit kills whatever its size.
        Enemy e(3, 0x18000);
        // Starting from -1 shows that the kill writes the bonus even where the expected value is
        // 0.
        e.s()->killBonus = -1;
        Shot a(262144, k.kind, 0, kHitTypeShip);
        HitActEnemyDamage(&a.owner, &e.owner);
        EXPECT_EQ(e.s()->health, 0);
        EXPECT_EQ(e.s()->killBonus, k.bonus);
        if (k.counter) {
            EXPECT_EQ(*k.counter, 1);
        }
    }
    // Kind 4 counts nowhere.
    HitReactInstall();
    Enemy e(3, 0x18000);
    Shot a(262144, 4, 0, kHitTypeShip);
    HitActEnemyDamage(&a.owner, &e.owner);
    EXPECT_EQ(DeathWorkShot_4_ + DeathWorkCharge_4_ + DeathWorkBomb_4_ + DeathWorkSpecial_4_, 0);
}

TEST_F(HitReactTest, ChargeGainStopsOnStatusAndEndlessAndNeverPassesTheTopStep) {
    PlayerRec& p = Fly(0, 3, 1);
    Enemy e(3, 1000 << 16, 1);
    // Defence 1 times (102400 >> 10) is 100 damage, and the charge gains 110% of it. The enemy has
    // 1000.0 health so that none of the three hits kills it, which would bring in the kill's own
    // factor.
    Shot a(100 << 10, 0);  // g = h = 100, u = 110
    HitActEnemyDamage(&a.owner, &e.owner);
    EXPECT_EQ(p.ChargeValue, 110);

    p.ChargeValue = 0;
    // The two stops are tried one at a time, each put back before the next, so a charge that stays
    // at 0 can be traced to one of them.
    p.NowStatus = 256;
    HitActEnemyDamage(&a.owner, &e.owner);
    EXPECT_EQ(p.ChargeValue, 0);
    p.NowStatus = kStatusNormal;
    gameCells[13] = 1;
    HitActEnemyDamage(&a.owner, &e.owner);
    EXPECT_EQ(p.ChargeValue, 0);
    gameCells[13] = 0;

    constTbl3[45] = constTbl4[69] = 2;  // a kill counts twice
    for (int copy : {3, 4}) {
        SCOPED_TRACE(copy);
        PlayerRec& q = Fly(0, copy, 1);
        // The top step differs by copy, 68 for copy 3 and 60 for copy 4, and each copy has its own
        // table from step to level.
        const int top = copy == 3 ? GegeNoToChargeLevel(68, 0) : GegeNoToChargeLevel_4_(60, 0);
        // One level short of the top, with a gain far larger than the gap, so the gauge must end
        // exactly on the top level and not beyond it.
        q.ChargeValue = (top - 1) << 16;
        Enemy big(3, 0x7FFF0000, 1000);
        Shot b(0x7FFFFFFF, 0);
        HitActEnemyDamage(&b.owner, &big.owner);
        EXPECT_EQ(q.ChargeValue, top << 16);
    }
}

TEST_F(HitReactTest, CopyThreeSoundsWhenTheGaugeReachesStepTwelve) {
    PlayerRec& p = Fly(0, 3, 1);
    const int at11 = GegeNoToChargeLevel(11, 0), at12 = GegeNoToChargeLevel(12, 0);
    ASSERT_GT(at12, at11);
    p.ChargeValue = at11 << 16;
    // ChargeValue holds the level in its upper 16 bits. The gap is kept in 64 bits because it is
    // multiplied by 100 further down.
    const std::int64_t gap = std::int64_t(at12 - at11) << 16;
    Enemy e(3, 0x7FFF0000, 1);
    // Turns the gain rule round to find the power that just bridges the gap: times 100 / 110
    // undoes the 110%, and << 10 undoes the shift in the damage. The 2 covers what the divisions
    // cut off: a gap of 110 gives 102, which gains 112. Much more power could run past step 12.
    Shot a(std::int32_t((gap * 100 / 110 + 2) << 10), 0);
    HitActEnemyDamage(&a.owner, &e.owner);
    EXPECT_EQ(ChargeLevelToGegeNo(0), 12);
    EXPECT_TRUE(Sounded(268));
}

TEST_F(HitReactTest, DamageLookAndFlashFollowTheHealthLeft) {
    Fly(0, 3, 1);
    AnmObjInit();
    const std::int16_t obj = AnmObjAwake();
    ASSERT_GE(obj, 0);
    struct LookCase {
        std::int32_t health;
        int level;
    };
    // With HitPoint at 100 the health values read as percentages of the full health. The level is
    // not in order of health: 1 is the lowest band, 3 the highest damaged one, and 0 means no
    // damage look.
    for (const LookCase k : {LookCase{5, 1}, LookCase{20, 2}, LookCase{40, 3}, LookCase{90, 0}}) {
        SCOPED_TRACE(k.health);
        Enemy e(3, (k.health << 16) + 0x100, 0);
        e.s()->sprite = obj;
        AnmObjBuf[obj].flags = 0;
        AnmObjBuf[obj].hitFlash = 0;
        // Power 0 against defence 0 keeps the damage out of the result, so the look follows the
        // health set above. The flash is expected even so.
        Shot a(0, 0);
        HitActEnemyDamage(&a.owner, &e.owner);
        EXPECT_EQ(AnmObjBuf[obj].flags & kAnmFlashPeriod, k.level);
        EXPECT_TRUE(AnmObjBuf[obj].flags & kAnmHitFlash);
    }
}

TEST_F(HitReactTest, AttackActorsMarksAndShieldsSetTheirWords) {
    Enemy x(3), shield(3), mark(3);
    x.owner.type = 2;
    shield.owner.type = kHitTypeShield;
    mark.owner.type = kHitTypeAttacker;
    // The low bits are replaced, not added: the shield writes 1, then the attacker writes 2, and
    // the result is 0x8002 rather than 0x8003. Only the sign bit set here lasts through both.
    x.s()->ReactState = std::int16_t(0x8000);
    HitActAttacker(&shield.owner, &x.owner);
    EXPECT_EQ(std::uint16_t(x.s()->ReactState), 0x8001);  // the sign bit kept
    EXPECT_EQ(x.s()->hitReport, 3);
    HitActAttacker(&mark.owner, &x.owner);
    EXPECT_EQ(std::uint16_t(x.s()->ReactState), 0x8002);

    // Shield: 8.0 from anything but an enemy attack actor.
    Shot a(0, 0);
    shield.s()->health = 20 << 16;
    HitActShieldDamage(&a.owner, &shield.owner);
    EXPECT_EQ(shield.s()->health, 12 << 16);
    EXPECT_EQ(shield.s()->hitReport, 3);
    // The damage call left 3 here; clearing it shows that the 1 comes from the contact.
    shield.s()->hitReport = 0;
    Enemy enemy(3);
    HitActShieldContact(&enemy.owner, &shield.owner);
    EXPECT_EQ(shield.s()->hitReport, 1);

    mark.s()->ReactState = 0;
    HitActAttackMark(&enemy.owner, &mark.owner);
    EXPECT_EQ(mark.s()->ReactState, 1);
    EXPECT_EQ(mark.s()->hitReport, 3);

    Enemy a12(3), v13(3);
    a12.owner.subKind = 12;
    v13.owner.subKind = 13;
    // The attacker is the first argument, so it is the sub-kind 12 actor, struck by sub-kind 13,
    // that gets the mark.
    HitActEnemyAttack(&v13.owner, &a12.owner);
    EXPECT_EQ(a12.s()->markWord, 1);
}

TEST_F(HitReactTest, AShieldedShipLosesItsShieldNotItsHp) {
    PlayerRec& p = Fly(0, 3, 1);
    HitPointa ship = Ship(p);
    setNMS(p.ShieldSlot, 1);
    FireWork bullet{};
    bullet.sizeClass = 3;
    HitPointa b{};
    b.type = kHitTypeBullet;
    b.work = &bullet;
    HitActShipDamage(&b, &ship);
    EXPECT_EQ(p.Hp, 10000);
    EXPECT_EQ(getNMS(p.ShieldSlot), 0);
    EXPECT_TRUE(Sounded(364));
    EXPECT_EQ(p.Invincible, 15);
    EXPECT_EQ(HitPlayer, 1);
}

TEST_F(HitReactTest, ShipDamageByAttacker) {
    FireWork bullet{};
    bullet.sizeClass = 3;
    HitPointa b{};
    b.type = kHitTypeBullet;
    b.work = &bullet;
    Enemy area(3), actor(3);
    area.owner.type = kHitTypeEnemy;
    actor.owner.type = 2;
    struct ShipCase {
        const char* what;
        HitPointa* attacker;
        std::int32_t hp, expect;
    };
    // By attacker the ship loses 3000 without one, 1500 to an attack actor, 4200 to a class 3
    // bullet and 3000 to an enemy's attack area.
    const ShipCase cases[] = {
        {"no attacker", nullptr, 10000, 7000},
        {"attack actor", &actor.owner, 10000, 8500},
        {"class-3 bullet", &b, 10000, 5800},
        {"enemy attack area", &area.owner, 10000, 7000},
    };
    for (const ShipCase& k : cases) {
        SCOPED_TRACE(k.what);
        HitReactInstall();
        PlayerRec& p = Fly(0, 2, 1);
        HitPointa ship = Ship(p);
        p.Hp = k.hp;
        // Every case ends with Invincible at 10, and a ship with it set is spared, so each must
        // start from 0.
        p.Invincible = 0;
        HitActShipDamage(k.attacker, &ship);
        EXPECT_EQ(p.Hp, k.expect);
        EXPECT_EQ(p.Invincible, 10);
        EXPECT_EQ(p.DamageWobble, 60);
        EXPECT_TRUE(Sounded(113));
        EXPECT_EQ(HitPlayer, 2);
        EXPECT_EQ(HitEffect, 1);
    }
}

TEST_F(HitReactTest, AShipAtTwoThousandIsShotDownByAClassThreeBullet) {
    for (int copy : {2, 3, 4}) {
        SCOPED_TRACE(copy);
        HitReactInstall();
        FrameTraceOn = true;
        FrameTraceClear();
        PlayerRec& p = Fly(0, copy, 1);
        HitPointa ship = Ship(p);
        p.Hp = 2000;
        FireWork bullet{};
        bullet.sizeClass = 3;
        HitPointa b{};
        b.type = kHitTypeBullet;
        b.work = &bullet;
        HitActShipDamage(&b, &ship);
        EXPECT_EQ(p.JikiState, kJikiDown);
        EXPECT_EQ(HitPlayer, 3);
        EXPECT_EQ(HitEffect, 2);
        // Each copy starts its explosion through a routine of its own, and the frame trace is how
        // the test learns which one ran. The whole trace is searched because other calls may be
        // recorded around it.
        const char* want = copy == 2 ? "JikiBaku_2_" : copy == 3 ? "NewSmallRing" : "NewSmallRing_4_";
        bool seen = false;
        for (int i = 0; i < FrameTraceCnt; ++i) seen = seen || std::strcmp(FrameTraceBuf[i].name, want) == 0;
        EXPECT_TRUE(seen) << want;
        // A ship shot down takes no more hits.
        HitActShipDamage(&b, &ship);
        EXPECT_EQ(p.Hp, 2000 - 4200);
    }
}

TEST_F(HitReactTest, ShipsAreLeftAloneWhileSparedEscortingOrAtBattleEnd) {
    PlayerRec& p = Fly(1, 3, 1);
    HitPointa ship = Ship(p);
    // Tries both damage and contact against whatever condition is set on p at that moment. A
    // missing attacker would normally cost 3000 Hp, so unchanged Hp means the condition held. Only
    // one condition is set at a time, and the hit after the last one proves that the same call
    // does land once all are cleared.
    const auto untouched = [&](const char* what) {
        SCOPED_TRACE(what);
        HitActShipDamage(nullptr, &ship);
        HitActShipContact(nullptr, &ship);
        EXPECT_EQ(p.Hp, 10000);
        EXPECT_EQ(p.RollLock, 0);
    };
    p.Invincible = 1;
    untouched("invincible");
    p.Invincible = 0;
    p.Guard = 1;
    untouched("guard");
    p.Guard = 0;
    p.Escort = 1;
    untouched("escort");
    p.Escort = 0;
    BattleEnd = 1;
    untouched("battle end");
    BattleEnd = 0;
    // A partner hit: the smaller shake, no HUD flash.
    HitActShipDamage(nullptr, &ship);
    EXPECT_EQ(HitPlayer, 1);
    EXPECT_EQ(HitEffect, 0);
}

TEST_F(HitReactTest, ContactCostsOnePowerOrTheShield) {
    // Copy 3: the power-change mark, one power and sound 366.
    PlayerRec& p = Fly(0, 3, 1);
    HitPointa ship = Ship(p);
    setNMS(p.PowerSlot, 3);
    Enemy enemy(3);
    HitActShipContact(&enemy.owner, &ship);
    EXPECT_EQ(getNMS(p.PowerSlot), 2);
    EXPECT_EQ(p.PowerMark, 2);
    EXPECT_EQ(p.RollLock, 60);
    EXPECT_TRUE(Sounded(366));
    // Still wobbling: nothing more.
    HitActShipContact(&enemy.owner, &ship);
    EXPECT_EQ(getNMS(p.PowerSlot), 2);
    // With a shield, the shield goes instead.
    p.RollLock = 0;
    // Power stays at 2 in this contact: the shield is spent in place of the power, not together
    // with it.
    setNMS(p.ShieldSlot, 1);
    HitActShipContact(&enemy.owner, &ship);
    EXPECT_EQ(getNMS(p.PowerSlot), 2);
    EXPECT_EQ(getNMS(p.ShieldSlot), 0);
    EXPECT_EQ(p.Invincible, 15);
    // Items are never contacts.
    p.RollLock = 0;
    // The lost shield left Invincible at 15, which alone would spare the ship. With it and
    // RollLock at 0, only the item's type can be the reason that nothing happens.
    p.Invincible = 0;
    HitPointa item{};
    item.type = kHitTypeItem;
    HitActShipContact(&item, &ship);
    EXPECT_EQ(p.RollLock, 0);

    // Copy 4: the sub power follows the power.
    PlayerRec& q = Fly(0, 4, 1);
    HitPointa ship4 = Ship(q);
    skillValue[9] = 5;
    setNMS(q.PowerSlot, 3);
    HitActShipContact(&enemy.owner, &ship4);
    EXPECT_EQ(getNMS(q.PowerSlot), 2);
    EXPECT_EQ(getNMS(q.SubPowerSlot), 6);
    EXPECT_TRUE(Sounded(729));

    // Copy 2: through its power loss.
    PlayerRec& r = Fly(0, 2, 1);
    HitPointa ship2 = Ship(r);
    setNMS(r.PowerSlot, 2);
    // Copy 2 takes one from both slots, so power goes from 2 to 1 and sub power from 1 to 0.
    setNMS(r.SubPowerSlot, 1);
    HitActShipContact(&enemy.owner, &ship2);
    EXPECT_EQ(getNMS(r.PowerSlot), 1);
    EXPECT_EQ(getNMS(r.SubPowerSlot), 0);
    EXPECT_TRUE(Sounded(70));
    EXPECT_TRUE(Sounded(113));
}

TEST_F(HitReactTest, CopyTwosOwnSetDecidesByTheOtherPartysReaction) {
    PlayerRec& p = Fly(0, 2, 1);
    Ship(p);
    // Here an owner is a reaction function with its work record, and the function itself tells the
    // other side what kind of party it meets. The reacting party comes first in these calls and
    // the other second, the reverse of the attacker-first order of HitActShipDamage and its like.
    HitOwner_2_ ship{HitActP_2_, &p};
    FireWork bullet{};
    HitOwner_2_ shell{HitActF_2_, &bullet};
    // The bullet marks the hit time, then the damage call shoots player 1
    // down in single play.
    HitActF_2_(-1, &shell, &ship);
    EXPECT_EQ(HitTimeFlag_2_[0], 1);
    HitActP_2_(-1, &ship, &shell);
    EXPECT_EQ(p.JikiState, kJikiDown);
    // The damage call uses up the mark left by the bullet's call, so the order of the two matters.
    EXPECT_EQ(HitTimeFlag_2_[0], 0);

    // An enemy takes a player shot's damage.
    Enemy e(2, 100 << 16, 4);
    HitOwner_2_ enemy{HitActE_2_, e.s()};
    MainShotWork shot{};
    shot.power = 262144;
    HitOwner_2_ s{HitActS_2_, &shot};
    HitActE_2_(-1, &enemy, &s);
    // Defence 4 times (262144 >> 10) is 1024, with no skill bonus and the percentage at 100.
    EXPECT_EQ(e.s()->health, (100 << 16) - 1024);
    // The plain owner does nothing, and nothing reacts to it.
    HitOwner_2_ plain{HitActD_2_, nullptr};
    HitActE_2_(-1, &enemy, &plain);
    EXPECT_EQ(e.s()->health, (100 << 16) - 1024);
}

}  // namespace
