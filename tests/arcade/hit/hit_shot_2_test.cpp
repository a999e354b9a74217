// Copy 2's own shots through the collision pass and then their frame
// routines: the pass only marks the hit, each routine decides what it means.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "app/core/records.h"
#include "app/rules/skill_value.h"

#include "arcade/game_state.h"
#include "arcade/hit/hit.h"
#include "arcade/hit/hit_reset.h"
#include "arcade/seq/seq_actv.h"
#include "arcade/shot/new_shot.h"
#include "arcade/shot/shot.h"
#include "arcade/shot/shot_2.h"
#include "arcade/subanm/subanm_reset.h"
#include "support/shot_data_2.h"

namespace {

int hits = 0;
void onDamage(HitPointa* other, HitPointa*) {
    if (other == &ShotProxy) ++hits;
}

class HitShot2Test : public testing_support::Shot2DataTest {
  protected:
    void SetUp() override {
        Shot2DataTest::SetUp();
        HitManagerInit();
        SubAnmInit_2_();
        HitReactTbl[kHitTypeEnemy].func[1] = onDamage;
        NowPause = 0;
        StageEnd = 0;
        hits = 0;
        // A wide enemy over the ships' field of fire.
        enemy.x = 100, enemy.y = 100;
        ASSERT_GT(HitAwake(table, atb, &enemy, &enemy.x, &enemy.y), 0);
    }
    void TearDown() override {
        HitReactTbl[kHitTypeEnemy] = HitReaction{};
        HitManagerInit();
        Shot2DataTest::TearDown();
    }
    // A frame: the shots move, then the collision pass.
    static void frame() {
        NextFrame();
        ShotManager();
        HitManager();
    }

    SeqActv enemy{};
    const std::uint8_t table[8] = {0xFF, 0x9C, 0xFF, 0x9C, 2, 200, 1, 200};  // (-100, -100) 200 x 200
    const std::uint8_t atb[8] = {0, 2, 0, 0, 0, kHitTypeEnemy, 0, 0};
};

TEST_F(HitShot2Test, Ship2sShotStopsOnItsFirstHitOnlyWithItsFlag) {
    PlayerRec& p = Fly(0, 2, 1, 1, 100, 120);
    ASSERT_EQ(Jk1NewSubShot_2_(&p, 0), 1);
    HitManager();
    EXPECT_EQ(Live(0).state, kShot2Hit);
    EXPECT_EQ(hits, 1);
    frame();
    EXPECT_EQ(ShotBlankPtr_2_, 0);
    EXPECT_TRUE(Sounded(67));

    // Sub power 4's shots fly through: hit every frame, never freed by it.
    PlayerRec& q = Fly(1, 2, 1, 4, 100, 120);
    ASSERT_EQ(Jk1NewSubShot_2_(&q, 1), 1);
    hits = 0;
    for (int f = 0; f < 4; ++f) frame();
    EXPECT_EQ(ShotBlankPtr_2_, 1);
    EXPECT_EQ(hits, 4);
    EXPECT_EQ(Live(0).state, kShot2Hit);
}

TEST_F(HitShot2Test, Ship5sMissileIsNeverFreedByAHit) {
    PlayerRec& p = Fly(0, 5, 1, 1, 100, 120);
    NewSubShot_2_(&p);
    ASSERT_EQ(ShotBlankPtr_2_, 2);
    for (int f = 0; f < 12; ++f) {
        frame();
        ASSERT_EQ(ShotBlankPtr_2_, 2) << "frame " << f;
    }
    EXPECT_GE(hits, 12);
    EXPECT_EQ(p.LiveSub, 2);
}

TEST_F(HitShot2Test, AScriptShotIsFreedTheFrameAfterItsHit) {
    Fly(0, 2, 1);
    ShotRec_2_* s = NewSeqShot_2_(0, At(SeqShotRecord(0, 4, 2)), 0, 100, 100);
    ASSERT_NE(s, nullptr);
    HitManager();
    EXPECT_EQ(s->state, kShot2Hit);
    frame();
    EXPECT_EQ(ShotBlankPtr_2_, 0);
    EXPECT_TRUE(Sounded(68));
    EXPECT_EQ(hits, 1);
}

TEST_F(HitShot2Test, ACopy2ShotHandsOnItsOwnPowerAndPlayerWithMultiplierOne) {
    HitReactInstall();
    std::int32_t cells[kGameInfoCells] = {};
    cells[0] = 100;  // player 1's attack percentage
    gameInfo = cells;
    std::fill(std::begin(skillValue), std::end(skillValue), std::int16_t(0));
    enemy.copy = 3;
    enemy.sprite = -1;
    enemy.HitPoint = 100;
    enemy.health = 100 << 16;
    enemy.defence = 4;
    enemy.scoreMul = 0;
    enemy.lastHitter = 3;
    PlayerRec& p = Fly(0, 2, 1, 1, 100, 120);
    ASSERT_EQ(Jk1NewSubShot_2_(&p, 0), 1);
    ShotRec_2_& s = Live(0);
    // A fraction in x, where a main shot's record keeps its multiplier.
    s.x = std::int32_t((std::uint32_t(s.x) & 0xFFFF0000u) | 0x1234u);
    s.power = 262144;
    HitManager();
    EXPECT_EQ(enemy.scoreMul, 1);
    EXPECT_EQ(enemy.lastHitter, 0);
    // Defence 4 x (power >> 10) at 100 per cent.
    EXPECT_EQ(enemy.health, (100 << 16) - 1024);
    gameInfo = nullptr;
}

}  // namespace
