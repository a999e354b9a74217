// Copy 2's generated stage in the detail the stage-run table leaves out: the
// hits frame by frame, what the kill and the pick-up leave in the pools, the
// fly-out and the stage's result; and a generated set whose ship list leads
// out of the image.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "app/cipher/uses.h"
#include "app/core/records.h"
#include "app/core/values.h"
#include "arcade/actv.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/bigendian.h"
#include "arcade/directory.h"
#include "arcade/game_state.h"
#include "arcade/hit/hit.h"
#include "arcade/item/item.h"
#include "arcade/item/new_item.h"
#include "arcade/phoneptr.h"
#include "arcade/player/player.h"
#include "arcade/player/player_reset.h"
#include "arcade/seq/seq_actv.h"
#include "arcade/shot/shot.h"
#include "arcade/star_val.h"
#include "arcade/subanm/subanm_copies.h"
#include "host/stage_images.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "play/bridge.h"
#include "support/recorded_calls.h"
#include "support/stage_run.h"
#include "support/stage_run_pickup.h"
#include "support/stage_run_reads.h"

namespace {

using testing_support::StageRun;

constexpr int kPlane = 0;  // copy 2's ship 1
constexpr int kHitPoints = 3;
constexpr std::int64_t kPoints = 1000;
constexpr int kStarKills = 2;  // starVal word of the enemies destroyed

// The enemy while it has an enemy's hit owner in the lists.
SeqActv* enemy() {
    for (int o = 1; o < kHitOwners; ++o) {
        const HitPointa& h = HitPointaBuf[o];
        if (h.type == 1 && h.work && h.link[1].linked) return static_cast<SeqActv*>(h.work);
    }
    return nullptr;
}

// A copy-2 main shot that has hit something in this frame; -1 none.
int hitShot() {
    for (int i = 0; i < MainShotBlankPtr; ++i) {
        const MainShotWork& s = MainShotBuf[MainShotBlank[i]];
        if (s.copy == 2 && s.hit) return MainShotBlank[i];
    }
    return -1;
}

// Copy 2's effect in use with the given picture entry of its table.
bool effectShown(int entry) {
    const std::uint8_t* picture = AnmPtr_2_ ? DataImageAddressAt(2, AnmPtr_2_ + 4 * entry) : nullptr;
    for (int i = 0; i < SubBlankPtr_2_; ++i)
        if (SubAnm_2_[SubAnmBlank_2_[i]].picture == picture) return true;
    return false;
}

TEST(StageImages2, HitsKillPickUpAndTheResultInDetail) {
    StageRun run;
    ASSERT_TRUE(run.start(kGeneratedStage_2_, kPlane)) << run.failure();
    ASSERT_GE(run.stepUntil([] { return enemy() != nullptr; }, 600), 0) << "the enemy never came";
    SeqActv* e = enemy();
    EXPECT_EQ(e->x, 112);
    EXPECT_GT(e->y, StageRun::posY()) << "ahead of player 1";
    EXPECT_EQ(e->health, kHitPoints << 16);

    // The first shot stands a step back from its spawn point, 16 ahead of
    // the ship, which its first move reaches.
    ASSERT_GE(run.stepUntil([] { return MainShotBlankPtr > 0; }, 300), 0);
    const MainShotWork& first = MainShotBuf[MainShotBlank[0]];
    EXPECT_EQ(first.copy, 2);
    EXPECT_EQ(first.x >> 16, StageRun::posX());
    EXPECT_EQ((first.y + first.vy) >> 16, StageRun::posY() + 16);

    // Each hit takes one point off in the frame the collision pass finds the
    // shot over the enemy; the shot is freed in the next frame.
    int hits = 0;
    const std::int64_t score = StageRun::score();
    const std::int32_t gauge = StageRun::player().ChargeValue;
    for (int f = 0; f < 600 && e->deathMode == 0; ++f) {
        const std::int32_t before = e->health;
        run.step();
        if (e->health == before) continue;
        ++hits;
        EXPECT_EQ(e->health, (kHitPoints - hits) << 16);
        const int shot = hitShot();
        ASSERT_GE(shot, 0) << "the health fell without a shot over the enemy";
        run.step();
        EXPECT_FALSE(testing_support::HitShotStands(shot)) << "the shot stayed after its hit";
    }
    EXPECT_EQ(hits, kHitPoints);
    EXPECT_EQ(e->deathMode, kSeqDeathDestroyed);
    // The damage script runs in the frame after the kill.
    run.step();
    EXPECT_EQ(starVal[kStarKills], 1);
    EXPECT_EQ(StageRun::score() - score, kPoints);
    EXPECT_GT(StageRun::player().ChargeValue, gauge);
    EXPECT_TRUE(effectShown(0)) << "the explosion, picture set 1";

    // The power-up stands; dragged under it, the ship takes it.
    ASSERT_EQ(ItemBlankPtr, 1);
    const ItemWork& it = ItemBuf[ItemBlank[0]];
    EXPECT_EQ(it.Kind, kItemKindPower);
    EXPECT_EQ(PowerItemNum, 1);
    ASSERT_TRUE(testing_support::DragToPowerUp(run));
    EXPECT_EQ(getNMS(StageRun::player().PowerSlot), 1);
    EXPECT_TRUE(effectShown(kPowerPicture_2_)) << "the rising power mark";
    EXPECT_EQ(ItemBlankPtr, 0);
    EXPECT_EQ(PowerItemNum, 0);

    // The battle's end locks the ship, which flies out past y 383.
    ASSERT_GE(run.stepUntil([] { return BattleEnd != 0; }, 600), 0);
    run.step();
    EXPECT_EQ(StageRun::player().JikiFlags & 0x106, 0x106);
    int highest = 0, exit = 0;
    run.stepUntil([&] {
        highest = std::max(highest, StageRun::posY());
        if (exit == 0) exit = PlayerExit;
        return run.gameEnds() > 0;
    }, 900);
    EXPECT_GE(highest, 384);
    EXPECT_EQ(exit, 1) << "one ship out in the frame it left";
    EXPECT_EQ(run.gameEnds(), 1);
    ASSERT_NE(gameInfo, nullptr);
    EXPECT_EQ(getNMS(gameInfo[kGameTotal]), kPoints) << "the score, with no bonus";
    EXPECT_GT(getNMS(gameInfo[kGameStars]), 0) << "the score mission";
    // The result goes to the leaderboard once, when GameEndFinish has run.
    run.step(2);
    int submitted = 0;
    for (const std::string& call : testing_support::recordedCalls({"NativeUtils"}))
        submitted += call.rfind("NativeUtils.submitScore ", 0) == 0 && call.find(" 1000") != std::string::npos;
    EXPECT_EQ(submitted, 1);
    // The stage's exit gives every object and activity of copy 2 back.
    run.step(120);
    EXPECT_EQ(AnmObjCnt_2_, 0);
    EXPECT_EQ(ActvCnt_2_, 0);
}

// The generated resource image with its first ship entry pointing past the
// image's end: the boot's byte-order pass refuses it by name, and the
// start-up stops without a crash.
TEST(StageImages2, AShipEntryOutsideTheImageStopsTheStartUpWithItsReason) {
    StageRun run;
    run.beforeLaunch = [] {
        for (GeneratedImage& g : stageImages_2_()) {
            if (g.name != "rom/res_2_.bin") continue;
            const std::size_t header = kSequenceHeaderOffset_2_;
            const std::uint32_t table = ReadBE32(g.plain.data() + header + kSeqShipTable);
            const std::size_t at = table - 0x34000u;
            WriteBE32(g.plain.data() + at, 0x34000u + std::uint32_t(g.plain.size()) + 0x100);
            int length = 0;
            CipherBytes out = encrypt_file2(g.plain.data(), int(g.plain.size()), &length);
            platform::Files::instance().registerAsset(g.name, platform::Bytes(out.get(), out.get() + length));
        }
    };
    platform::clearLog();
    EXPECT_FALSE(run.start(kGeneratedStage_2_, kPlane));
    EXPECT_EQ(run.failure(), "the start-up stopped");
    EXPECT_TRUE(platform::logContains("rom/res_2_.bin: rejected by the byte-order pass")) << "the image named";
    EXPECT_TRUE(platform::logContains("ship table entry outside the data images")) << "the fault named";
}

}  // namespace
