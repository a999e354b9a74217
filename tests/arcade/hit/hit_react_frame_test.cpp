// The reactions reached through the collision passes in a frame.
#include <gtest/gtest.h>

#include "app/core/values.h"
#include "app/sound/sound.h"
#include "arcade/fire/fire_fixture.h"
#include "arcade/game_state.h"
#include "arcade/hit/hit.h"
#include "arcade/hit/hit_reset.h"
#include "arcade/player/player.h"

namespace {

using testing_support::FireCmd;

// Lets HitManager itself find a class 3 bullet on a ship, so the pass and the reaction it calls
// are tested together. SetUp installs the reactions after the manager's init, places the ship at
// (100, 100) and fires the bullet; each test then sets the shield or Hp and runs one pass.
class HitReactFrameTest : public testing_support::FireTest {
  protected:
    void SetUp() override {
        FireTest::SetUp();
        HitManagerInit();
        HitReactInstall();
        NowPause = 0;
        StageEnd = 0;
        BattleEnd = 0;
        FireHitArea[3] = {-2, -2, 4, 4};
        speed(3, 0, 0, 0, 0);
        PlayerRec& p = *Player1;
        p.Copy = 3;
        p.PlayerNo = 0;
        p.Hp = 10000;
        p.ShieldSlot = newNMS();
        p.PosX = 100 << 16, p.PosY = 100 << 16;
        JikiHitAwake(area_, Player_HitAtb, &p, &p.PosX, &p.PosY);
        FireCmd c = cmd(3);
        c.cls = 3;
        ASSERT_EQ(fire3(c), 1);
        frame();
        // Effects are stamped with the frame they start in, so moving on keeps one started during
        // the set-up from passing as the hit's.
        ++EffectFrame;
    }
    // One damage area 16 x 16 around the ship.
    const std::uint8_t area_[8] = {0xFF, 0xF8, 0xFF, 0xF8, 2, 16, 1, 16};
};

TEST_F(HitReactFrameTest, ABulletOnAShieldedShipTakesTheShieldAndIsErased) {
    setNMS(Player1->ShieldSlot, 1);
    HitManager();
    EXPECT_EQ(Player1->Hp, 10000);
    EXPECT_EQ(getNMS(Player1->ShieldSlot), 0);
    EXPECT_EQ(Player1->Invincible, 15);
    EXPECT_EQ(EffectFrameTable[364], EffectFrame);
    EXPECT_EQ(live(0).remove, 1);
}

TEST_F(HitReactFrameTest, ABulletOfClassThreeShootsDownAShipAtTwoThousand) {
    Player1->Hp = 2000;
    HitManager();
    // Hp is not held at 0: the 4200 of the bullet leaves -2200.
    EXPECT_EQ(Player1->Hp, 2000 - 4200);
    EXPECT_EQ(Player1->JikiState, kJikiDown);
    EXPECT_EQ(HitPlayer, 3);
    EXPECT_EQ(HitEffect, 2);
    EXPECT_EQ(live(0).remove, 1);
}

}  // namespace
