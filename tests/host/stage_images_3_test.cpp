// Copy 3's generated stage played through the whole app, for what the
// stage-run table does not look at: the kill's bookkeeping in the frames it
// happens, the power-up's flight, the loss of a one-hit ship and what follows
// it, and a damaged ship list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app/core/records.h"
#include "app/core/values.h"
#include "arcade/actv.h"
#include "arcade/assert_log.h"
#include "arcade/game_state.h"
#include "arcade/hit/hit.h"
#include "arcade/item/item.h"
#include "arcade/item/new_item.h"
#include "arcade/player/player.h"
#include "arcade/player/player_reset.h"
#include "arcade/seq/seq_actv.h"
#include "arcade/shot/shot.h"
#include "arcade/star_val.h"
#include "arcade/subanm/subanm.h"
#include "host/stage_images.h"
#include "host/stage_images_3_detail.h"
#include "platform/base/files.h"
#include "play/bridge.h"
#include "play/main_layer.h"
#include "play/main_relay.h"
#include "play/video/czemgrp.h"
#include "save/step_data.h"
#include "support/stage_run.h"
#include "support/stage_run_3.h"
#include "support/stage_run_pickup.h"
#include "support/stage_run_reads.h"
#include "ui/menu_layer.h"

namespace {

using testing_support::StageRun;

constexpr int kPlane3 = 10;  // copy 3, ship 1
constexpr int kStarKills = 2;
constexpr int kPickUpSound = 367;
constexpr int kItemTop = 275;

ItemWork* standingPowerUp() {
    for (int i = 0; i < ItemBlankPtr; ++i)
        if (ItemBuf[ItemBlank[i]].Kind == kItemKindPower) return &ItemBuf[ItemBlank[i]];
    return nullptr;
}

int whole(std::int32_t v) {
    return std::int16_t(std::uint32_t(v) >> 16);
}

class Copy3StageTest : public ::testing::Test {
protected:
    void Start() { ASSERT_TRUE(run.start(kGeneratedStage_3_, kPlane3)) << run.failure(); }

    // Plays until player 1's run-in is over (the run closes the mission intro).
    void EnterPlay() { EnterPlay(run); }
    static void EnterPlay(StageRun& run) {
        const int f = run.stepUntil([] { return StageRun::player().PlayFlags == kPlayPlaying; }, 600);
        ASSERT_GT(f, 0) << "the run-in never ended";
    }

    StageRun run;
};

TEST_F(Copy3StageTest, ShotsKillTheEnemyWhichDropsAPowerUpThatBouncesUntilPickedUp) {
    Start();
    EnterPlay();
    SeqActv* const e = testing_support::StageEnemy();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->x, stage3::kEnemyX);
    EXPECT_EQ(e->y, stage3::kEnemyY);
    const std::int32_t full = e->health;
    EXPECT_EQ(full, std::int32_t(stage3::kEnemyHp) << 16);
    const PlayerRec& p = StageRun::player();
    const std::int64_t score = StageRun::score();
    const std::int32_t charge = p.ChargeValue;

    // The frame the collision pass finds a shot on the enemy: its health
    // falls and the shot is marked; the shot manager frees it next frame.
    ASSERT_GT(run.stepUntil([&] { return e->health < full; }, 300), 0);
    const std::vector<int> hit = testing_support::HitMainShots();
    EXPECT_FALSE(hit.empty());
    EXPECT_LE(p.LiveMain, stage3::kMostMain);
    run.step();
    for (int i : hit) EXPECT_FALSE(testing_support::HitShotStands(i)) << "shot " << i << " still stands";

    // The kill.
    ASSERT_GT(run.stepUntil([] { return starVal[kStarKills] == 1; }, 60), 0);
    EXPECT_EQ(e->deathMode, kSeqDeathDestroyed);
    EXPECT_EQ(StageRun::score(), score + stage3::kEnemyPoints);
    EXPECT_GT(SubBlankPtr, 0) << "the explosion";
    EXPECT_GT(p.ChargeValue, charge);
    ItemWork* item = standingPowerUp();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Kind, kItemKindPower);
    EXPECT_EQ(PowerItemNum, 1);

    // Left alone it falls to its line, rises to the top of its bounce and
    // turns again.
    int low = whole(item->PosY), high = low, turns = 0;
    bool falling = true;
    for (int f = 0; f < 200; ++f) {
        const int before = whole(item->PosY);
        run.step();
        ASSERT_EQ(standingPowerUp(), item);
        const int y = whole(item->PosY);
        low = std::min(low, y), high = std::max(high, y);
        if ((falling && y > before) || (!falling && y < before)) falling = !falling, ++turns;
    }
    EXPECT_EQ(low, stage3::kItemLines[0] - 1);  // turned once below the line of powers 0 and 1
    EXPECT_EQ(high, kItemTop);
    EXPECT_EQ(turns, 2);

    // A drag brings player 1 under it; the next item manager removes it.
    ASSERT_TRUE(testing_support::DragToPowerUp(run)) << "never picked up";
    EXPECT_EQ(getNMS(p.PowerSlot), 1);
    EXPECT_EQ(PowerItemNum, 0);
    EXPECT_EQ(ItemBlankPtr, 0);
    EXPECT_TRUE(testing_support::PowerMarkShown(3)) << "the power mark";
    // Asked for after the frame's first sound, it waits for a quiet frame.
    EXPECT_GT(run.stepUntil([&] { return run.sounded(kPickUpSound); }, 60), 0);
}

// The open continue screen, or null.
MainRelay* continueScreen() {
    for (const auto& popup : MenuLayer::popupArray)
        if (auto* relay = dynamic_cast<MainRelay*>(popup.get())) return relay;
    return nullptr;
}

// A one-hit ship that does not fire: the enemy's bullet downs it, and 90
// frames later the continue screen opens, or the game is over when no
// continue is allowed.
TEST_F(Copy3StageTest, TheEnemysBulletDownsAOneHitShipThenTheContinueScreenOrGameOver) {
    struct Case {
        const char* name;
        int firstMission;  // the stage record's byte of the first mission, also its no-continue byte
        int noContinue;    // gameInfo word 18
        bool continues;
    };
    const Case cases[] = {
        {"continue allowed", 0, 0, true},
        {"no continue by the play's word", 0, 1, false},
        {"the stage's score mission forbids it", 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StageRun loss;
        loss.beforePlay = [&c] {
            setStep8(step_at::kHeroHp, 0);
            setStep16(step_at::kHeroSpeed, 0);
            setStep8(step_at::kStar, c.firstMission);
        };
        ASSERT_TRUE(loss.start(kGeneratedStage_3_, kPlane3)) << loss.failure();
        EnterPlay(loss);
        gameInfo[kGameContinues] = c.noContinue;
        const PlayerRec& p = StageRun::player();
        const int effects = SubBlankPtr;
        ASSERT_GT(loss.stepUntil([&] { return p.JikiState == kJikiDown; }, 400), 0) << "never hit";
        EXPECT_EQ(testing_support::StageEnemy() != nullptr, true) << "the enemy was not fired at";
        EXPECT_GT(SubBlankPtr, effects) << "the ship's explosion";
        // The loss starts the ship's shot-down actor where the ship was hit,
        // with its owner, and the wreck drifts right from there.
        const int shipX = whole(p.PosX), shipY = whole(p.PosY);
        std::vector<const ActvTask*> before;
        for (const ActvTask* a = ActivityTop; a; a = a->next) before.push_back(a);
        // The HUD has read the hit (HitPlayer 3): it shakes the screen for 0.33 s.
        int shaken = 0;
        loss.step();
        ActvTask* wreck = nullptr;
        for (ActvTask* a = ActivityTop; a; a = a->next)
            if (std::find(before.begin(), before.end(), a) == before.end() &&
                SeqWorkOf(a, 0)->speed == stage3::kWreckSpeed * 4096)
                wreck = a;
        ASSERT_NE(wreck, nullptr) << "no shot-down actor";
        const SeqActv* w = SeqActvOf(wreck);
        EXPECT_EQ(w->Work[0], p.PlayerNo);
        EXPECT_EQ(w->Work[3], p.ShipAnti);
        EXPECT_EQ(w->playerMade, 1);
        EXPECT_EQ(w->x, shipX + 1) << "one step right of the ship";
        EXPECT_EQ(w->y, shipY);
        EXPECT_EQ(p.PlayFlags, 5);
        EXPECT_EQ(RetryTimer[0], 90);
        EXPECT_EQ(p.LifeTime, 899);
        // 90 frames of waiting from the one that set the timer.
        for (int f = 1; f <= 90; ++f) {
            loss.step();
            if (f == 10) {
                EXPECT_EQ(w->x, shipX + 11) << "the wreck keeps drifting";
            }
            if (CZEMGrp::shakeX != 0.0f || CZEMGrp::shakeY != 0.0f) ++shaken;
            ASSERT_EQ(continueScreen(), nullptr) << "frame " << f;
            ASSERT_EQ(GameOver, 0) << "frame " << f;
        }
        EXPECT_GT(shaken, 14) << "the shake of a downed ship";
        loss.step();  // the 91st
        if (c.continues) {
            MainRelay* relay = continueScreen();
            ASSERT_NE(relay, nullptr);
            EXPECT_EQ(relay->getLocalZOrder(), MainRelay::kTag);
            EXPECT_TRUE(MainLayer::touchPause);
            EXPECT_EQ(GameOver, 0);
        } else {
            EXPECT_EQ(continueScreen(), nullptr);
            EXPECT_EQ(GameOver, 1);
        }
    }
}

// A ship list entry that leads past the end of the sequence image: the boot
// rejects the images with a report that names the fault, and the start-up
// stops without reading past the image.
TEST_F(Copy3StageTest, AShipListEntryOutsideTheImageStopsTheStartUpWithAReport) {
    run.beforeLaunch = [] {
        const platform::Bytes damaged = testing_support::SequenceWithShipOutside3(3);
        ASSERT_FALSE(damaged.empty());
        platform::Files::instance().registerAsset("rom/seq_3_.bin", damaged);
    };
    EXPECT_FALSE(run.start(kGeneratedStage_3_, kPlane3));
    EXPECT_EQ(run.failure(), "the start-up stopped");
    const AssertReport* r = AssertLogLast();
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(r->message, "ship table entry outside the data images");
    EXPECT_EQ(r->value, 3);
}

}  // namespace
