// Partners of the three copies beside player 1 on copy 3's generated stage
// (its worst-case variant: plane codes 0, 13 and 20 in the partner slots, main
// shots only). Each partner's auto-fire reaches its own copy's player manager
// through its key word, and its main shots stand in the shared main-shot pool
// under its own player number, drawn in its copy's form. Copy 2's own pool
// holds only sub shots and script shots, so with main shots alone it stays
// empty however much copy 2's partner fires.
#include <gtest/gtest.h>

#include <cstdint>

#include "arcade/dispatch.h"
#include "arcade/player/player.h"
#include "arcade/shot/shot.h"
#include "arcade/shot/shot_2.h"
#include "arcade/shot/shot_reset.h"
#include "host/builtin_assets.h"
#include "host/stage_images.h"
#include "host/stage_images_3_detail.h"
#include "support/stage_run.h"

namespace {

using testing_support::StageRun;

constexpr int kPlane3 = 10;         // player 1: copy 3, ship 1
constexpr int kFrames = 360;        // the run-in and a few auto-fire periods
constexpr int kCopy2ShipOneSound = 41;

TEST(StagePartners, EachPartnerFiresMainShotsOfItsOwnCopy) {
    StageRun run;
    run.beforeLaunch = [] { registerGeneratedImages(stage3::StageImages3Bench()); };
    ASSERT_TRUE(run.start(kGeneratedStage_3_, kPlane3)) << run.failure();

    struct Partner {
        int player, copy, ship;
    };
    const Partner partners[] = {{1, 2, 1}, {2, 3, 4}, {3, 4, 1}};
    int seen[kPlayers] = {};
    int wrongForm[kPlayers] = {};
    int copy2Pool = 0;
    for (int f = 0; f < kFrames; ++f) {
        run.step();
        for (int i = 0; i < MainShotBlankPtr; ++i) {
            const MainShotWork& s = MainShotBuf[MainShotBlank[i]];
            const int n = s.player & (kPlayers - 1);
            ++seen[n];
            if (s.copy != Player[n].Copy || s.form != Player[n].Copy) ++wrongForm[n];
        }
        if (ShotBlankPtr_2_ > copy2Pool) copy2Pool = ShotBlankPtr_2_;
    }
    for (const Partner& p : partners) {
        SCOPED_TRACE(p.player);
        EXPECT_EQ(Player[p.player].Copy, p.copy);
        EXPECT_EQ(Player[p.player].Ship, p.ship);
        EXPECT_EQ(Player[p.player].PlayFlags, kPlayPlaying);
        EXPECT_GT(seen[p.player], 0) << "no main shot of this partner";
        EXPECT_EQ(wrongForm[p.player], 0);
    }
    EXPECT_GT(seen[0], 0);
    EXPECT_TRUE(run.sounded(kCopy2ShipOneSound));
    EXPECT_EQ(copy2Pool, 0);
}

// The shot pools are emptied at every stage start and exit while the
// partners' shots still fly; the next stage's placing clears each ship's
// counts again, so every partner fires in the new stage as it did before.
TEST(StagePartners, PartnersFireAgainAfterThePoolsAreEmptiedAndTheNextStageStarts) {
    StageRun run;
    run.beforeLaunch = [] { registerGeneratedImages(stage3::StageImages3Bench()); };
    ASSERT_TRUE(run.start(kGeneratedStage_3_, kPlane3)) << run.failure();
    const int partners[] = {1, 2, 3};
    const auto allHaveLiveShots = [&] {
        for (int n : partners)
            if (Player[n].LiveMain <= 0) return false;
        return true;
    };
    ASSERT_GT(run.stepUntil(allHaveLiveShots, kFrames), 0) << "the partners never fired";

    // As G_Exit and G_StageInit do, then the stage start's placing.
    ShotManagerInit();
    ShotManagerInit_2_();
    ShotManagerInit_4_();
    SetPlayerInit(1);
    for (int n : partners) {
        SCOPED_TRACE(n);
        EXPECT_EQ(Player[n].LiveMain, 0);
        EXPECT_EQ(Player[n].MainPhase, 0);
        EXPECT_EQ(Player[n].LiveSub, 0);
        EXPECT_EQ(Player[n].LiveSpecial, 0);
    }
    const auto arrived = [&] {
        for (int n : partners)
            if (Player[n].PlayFlags != kPlayPlaying) return false;
        return true;
    };
    ASSERT_GT(run.stepUntil(arrived, kFrames), 0) << "the run-in never ended";
    int fired[kPlayers] = {};
    for (int f = 0; f < 60; ++f) {
        run.step();
        for (int i = 0; i < MainShotBlankPtr; ++i)
            ++fired[MainShotBuf[MainShotBlank[i]].player & (kPlayers - 1)];
    }
    for (int n : partners) EXPECT_GT(fired[n], 0) << "player " << n + 1 << " never fired in the new stage";
}

}  // namespace
