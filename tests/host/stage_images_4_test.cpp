// Copy 4's generated stage flown by its ship 1 through the whole app, frame
// by frame where the stage-run cases look at a whole phase: the volley's
// spawn points and its sound booked for the frame's end, the enemy hurt in
// the frame a shot's overlap is found and the shot gone the next, the kill's
// explosion, the aimed bullet, the power-up and its mark.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "arcade/actv.h"
#include "arcade/fire/fire.h"
#include "arcade/item/item.h"
#include "arcade/item/new_item.h"
#include "arcade/player/player.h"
#include "arcade/seq/seq_actv.h"
#include "arcade/shot/shot.h"
#include "arcade/star_val.h"
#include "arcade/subanm/subanm_copies.h"
#include "host/stage_images.h"
#include "support/stage_run.h"
#include "support/stage_run_pickup.h"

namespace {

using testing_support::StageRun;

constexpr int kShotSound = 552;
constexpr int kEnemyX = 112, kEnemyY = 220;
constexpr int kLimit = 1200;
constexpr int kStarKillsWord = 2;
constexpr int kDeathScriptLimit = 4;

// The stage's enemy: the actor with a data record at its post (it never
// moves); null before its spawn and after its end.
SeqActv* enemy() {
    for (ActvTask* a = ActivityTop_4_; a; a = a->next) {
        SeqActv* s = SeqActvOf(a);
        if (s->dt && s->x == kEnemyX && s->y == kEnemyY) return s;
    }
    return nullptr;
}

std::vector<const MainShotWork*> liveShots() {
    std::vector<const MainShotWork*> v;
    for (int i = 0; i < MainShotBlankPtr; ++i) v.push_back(&MainShotBuf[MainShotBlank[i]]);
    return v;
}

bool standing(const MainShotWork* s) {
    for (int i = 0; i < MainShotBlankPtr; ++i)
        if (&MainShotBuf[MainShotBlank[i]] == s) return true;
    return false;
}

class StageImages4Test : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(run.start(kGeneratedStage_4_, 20)) << run.failure(); }
    StageRun run;
};

TEST_F(StageImages4Test, CopyFoursShipShootsDownTheEnemyAndTakesItsPowerUp) {
    // The first volley: three shots 8 pixels apart, 16 ahead of the ship,
    // straight up the field, and the ship's shot sound.
    ASSERT_GE(run.stepUntil([] { return MainShotBlankPtr > 0; }, kLimit), 0) << "no volley";
    std::vector<const MainShotWork*> volley = liveShots();
    ASSERT_EQ(volley.size(), 3u);
    for (const MainShotWork* s : volley) {
        EXPECT_EQ(s->copy, 4);
        EXPECT_EQ((s->y >> 16) - StageRun::posY(), 16);
        EXPECT_EQ(s->vx, 0);
        EXPECT_GT(s->vy, 0);
    }
    int xs = 0;
    for (const MainShotWork* s : volley) xs |= 1 << (((s->x >> 16) - StageRun::posX() + 8) / 8);
    EXPECT_EQ(xs, 0b111) << "shots at -8, 0 and +8 from the ship";
    EXPECT_TRUE(run.sounded(kShotSound));

    // Each hit: the health falls in the frame the shot's overlap is found,
    // and the shot is gone the frame after.
    int hits = 0;
    SeqActv* e = nullptr;
    for (int f = 0; f < kLimit && !(e && e->deathMode); ++f) {
        e = enemy();
        const std::int32_t before = e ? e->health : 0;
        run.step();
        if (!e) continue;
        std::vector<const MainShotWork*> hit;
        for (const MainShotWork* s : liveShots())
            if (s->hit) hit.push_back(s);
        if (hit.empty()) {
            EXPECT_EQ(e->health, before) << "hurt without a hit";
            continue;
        }
        ++hits;
        EXPECT_LT(e->health, before) << "a hit that did not hurt";
        run.step();
        for (const MainShotWork* s : hit) EXPECT_FALSE(standing(s) && s->hit) << "a shot stood a frame past its hit";
    }
    ASSERT_TRUE(e && e->deathMode) << "the enemy was never destroyed";
    EXPECT_GE(hits, 1);
    EXPECT_LE(hits, 3) << "health for three shots";

    // The kill: destroyed; its script then counts it, explodes and drops the
    // power-up.
    EXPECT_EQ(e->deathMode, kSeqDeathDestroyed);
    ASSERT_GE(run.stepUntil([] { return ItemBlankPtr > 0; }, kDeathScriptLimit), 0) << "no power-up dropped";
    EXPECT_EQ(starVal[kStarKillsWord], 1);
    EXPECT_GT(SubBlankPtr_4_, 0) << "no explosion";
    ASSERT_EQ(ItemBlankPtr, 1);
    EXPECT_EQ(ItemBuf[ItemBlank[0]].Kind, 1);
    EXPECT_EQ(PowerItemNum, 1);

    // Taken: the power slot, the count and the power mark.
    ASSERT_TRUE(testing_support::DragToPowerUp(run));
    EXPECT_EQ(StageRun::power(), 1);
    EXPECT_EQ(PowerItemNum, 0);
    EXPECT_EQ(ItemBlankPtr, 0);
    EXPECT_GT(SubBlankPtr_4_, 0) << "no power mark";
}

TEST_F(StageImages4Test, TheEnemysBulletFliesAtPlayerOne) {
    ASSERT_GE(run.stepUntil([] { return FireBlankPtr > 0; }, kLimit), 0) << "no bullet";
    const FireWork& b = FireInUse(0);
    EXPECT_EQ(b.copy, 4);
    EXPECT_EQ(b.x >> 16, kEnemyX);
    // Player 1 stands straight below the enemy: the bullet falls at it.
    EXPECT_EQ(StageRun::posX(), kEnemyX);
    EXPECT_LT(std::abs(b.vx), 0x1000);
    EXPECT_LT(b.vy, 0);
}

}  // namespace
