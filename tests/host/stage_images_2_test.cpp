// Copy 2's generated stage flown through the whole app: the app starts on
// the host's built-in assets as the host does, the stage definition is read
// once the title runs, and the frames step at exactly 1/60 s.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/app_delegate.h"
#include "app/app_exit.h"
#include "app/records.h"
#include "app/sound_tables.h"
#include "app/values.h"
#include "arcade/fire/fire.h"
#include "arcade/game/frame_trace.h"
#include "arcade/game_state.h"
#include "arcade/hit/hit.h"
#include "arcade/seq/seq_actv.h"
#include "arcade/item/item.h"
#include "arcade/item/new_item.h"
#include "arcade/player/player.h"
#include "arcade/shot/shot.h"
#include "arcade/shot/shot_2.h"
#include "arcade/subanm/subanm_copies.h"
#include "host/builtin_assets.h"
#include "host/stage_images.h"
#include "platform/base/frame_loop.h"
#include "platform/base/log.h"
#include "platform/engine/audio_engine.h"
#include "platform/engine/director.h"
#include "play/assert_log.h"
#include "play/bridge.h"
#include "play/star_val.h"
#include "save/save_manager.h"
#include "save/step_data.h"
#include "support/fresh_platform.h"
#include "ui/menu_layer.h"
#include "ui/menu_load.h"

namespace {

class StageImages2Test : public testing_support::FreshPlatform {
  protected:
    void SetUp() override {
        FreshPlatform::SetUp();
        registerBuiltinAssets();
        previousExit_ = setExitHandler([] {});
    }
    void TearDown() override {
        setExitHandler(previousExit_);
        FreshPlatform::TearDown();
    }
    static std::string running() {
        MenuLayer* l = MenuLayer::getLayerNoTransition();
        return l ? l->getClassName() : "";
    }
    static void step() { platform::FrameLoop::instance().step(); }
    // The stage mission intro and any other popup closed at once.
    static void dismissPopups() {
        if (!MenuLayer::popupArray.empty()) MenuLayer::popupArray.back()->onBackPressed();
    }
    static constexpr std::uint16_t kRunInFlags = 33;

    // Starts the app and routes into the stage once the title runs.
    void startStage() {
        ASSERT_TRUE(app_.run());
        for (int f = 0; f < 600 && running() != "LogoTitle"; ++f) step();
        ASSERT_EQ(running(), "LogoTitle");
        SaveManager::In()->loadRealStep(kGeneratedStage_2_);
        eng::Director::getInstance()->replaceScene(MenuLoad::scene(2));
    }

  private:
    AppDelegate app_;
    ExitHandler previousExit_ = nullptr;
};

// The sound effect n was asked of the audio engine since the last clear.
bool sounded(int n) {
    const std::string file = kEffectNames[n] ? kEffectNames[n] : "?";
    for (const std::string& c : eng::AudioEngine::calls())
        if (c.rfind("play2d ", 0) == 0 && c.find(file) != std::string::npos) return true;
    return false;
}

// The enemy: the one script actor with an enemy's hit owner.
const SeqActv* enemy() {
    for (int o = 1; o < kHitOwners; ++o) {
        const HitPointa& h = HitPointaBuf[o];
        if (h.type == 1 && h.work && h.link[1].linked) return static_cast<const SeqActv*>(h.work);
    }
    return nullptr;
}

int whole(std::int32_t v) { return std::int16_t(std::uint32_t(v) >> 16); }

// Effects of copy 2 in use.
int effects() { return SubBlankPtr_2_; }

TEST_F(StageImages2Test, CopyTwosShipFliesTheStageToItsEnd) {
    startStage();
    PlayerRec& p = Player[0];
    // Entry: the run-in from above the field to y 96.
    int f = 0;
    while (f < 200 && p.PlayFlags != kRunInFlags) step(), ++f;
    ASSERT_EQ(p.PlayFlags, kRunInFlags);
    EXPECT_EQ(whole(p.PosX), 112);
    EXPECT_EQ(whole(p.PosY), -30) << "placed at -32, one step of the run-in taken";
    EXPECT_EQ(p.Copy, 2);
    EXPECT_EQ(p.Ship, 1);
    int runIn = 1;
    while (runIn < 100 && p.PlayFlags == kRunInFlags) {
        step();
        dismissPopups();
        ++runIn;
    }
    EXPECT_EQ(runIn, 65) << "64 frames of run-in";
    EXPECT_EQ(whole(p.PosY), 96);
    EXPECT_EQ(p.PlayFlags, 9);
    EXPECT_EQ(p.JikiState, 1);

    // Fire: main shots from 16 above the ship, at most three live, each with
    // copy 2's shot sound of ship 1; the third hit destroys the enemy.
    eng::AudioEngine::clearCalls();
    bool shot = false;
    int mostLive = 0, hits = 0;
    std::int32_t health = -1;
    const std::int32_t gaugeBefore = p.ChargeValue;
    for (int g = 0; g < 300 && ItemBlankPtr == 0; ++g) {
        step();
        dismissPopups();
        mostLive = std::max(mostLive, int(p.LiveMain));
        for (int i = 0; i < MainShotBlankPtr && !shot; ++i) {
            const MainShotWork& s = MainShotBuf[MainShotBlank[i]];
            if (s.copy != 2) continue;
            shot = true;
            EXPECT_EQ(whole(s.x), 112);
            EXPECT_EQ(whole(s.y), 96 - 16 + 8) << "a step back from its spawn point, which its first move reaches";
        }
        if (const SeqActv* e = enemy()) {
            if (health >= 0 && e->health < health) ++hits;
            health = e->health;
        }
    }
    EXPECT_TRUE(shot);
    EXPECT_TRUE(sounded(41)) << "ship 1's shot";
    EXPECT_LE(mostLive, 3);
    EXPECT_EQ(hits, 3);
    EXPECT_EQ(starVal[2], 1);
    EXPECT_EQ(getNMS(p.ScoreSlot), 1000);
    EXPECT_GT(p.ChargeValue, gaugeBefore);
    EXPECT_GE(effects(), 1) << "the explosion";

    // The power-up: it stands in the item pool; the ship is put under it.
    ASSERT_EQ(ItemBlankPtr, 1);
    ItemWork& it = ItemBuf[ItemBlank[0]];
    EXPECT_EQ(it.Kind, 1);
    EXPECT_EQ(PowerItemNum, 1);
    eng::AudioEngine::clearCalls();
    for (int g = 0; g < 5 && !it.Taken; ++g) {
        p.PosX = it.PosX;
        p.PosY = it.PosY;
        step();
    }
    ASSERT_EQ(it.Taken, 1);
    EXPECT_EQ(getNMS(p.PowerSlot), 1);
    EXPECT_TRUE(sounded(71)) << "copy 2's pick-up";
    bool mark = false;
    for (int i = 0; i < effects(); ++i) mark = mark || SubAnm_2_[SubAnmBlank_2_[i]].priority == 80;
    EXPECT_TRUE(mark) << "the power mark";
    step();
    EXPECT_EQ(ItemBlankPtr, 0);
    EXPECT_EQ(PowerItemNum, 0);

    // The end: the battle ends, the ship flies out and the game ends once.
    int battleEnd = -1, stageEnd = -1, gameEnds = 0;
    FrameTraceOn = true;
    for (int g = 0; g < 900 && running() != "MenuMap"; ++g) {
        FrameTraceClear();
        step();
        dismissPopups();
        for (int i = 0; i < FrameTraceCnt; ++i) gameEnds += std::string(FrameTraceBuf[i].name) == "GameEnd";
        if (battleEnd < 0 && BattleEnd) {
            battleEnd = g;
            EXPECT_EQ(p.JikiFlags & 0x106, 0x106);
        }
        if (stageEnd < 0 && StageEnd) stageEnd = g;
    }
    FrameTraceReset();
    EXPECT_GE(battleEnd, 0);
    EXPECT_GT(stageEnd, battleEnd);
    EXPECT_EQ(gameEnds, 1);
    EXPECT_EQ(running(), "MenuMap");
    ASSERT_NE(gameInfo, nullptr);
    EXPECT_EQ(getNMS(gameInfo[kGameTotal]), 1000) << "the score, with no bonus";
    EXPECT_GT(getNMS(gameInfo[kGameStars]), 0) << "the score mission";
    for (int used : {int(MainShotBlankPtr), int(ShotBlankPtr_2_), int(ItemBlankPtr), int(SubBlankPtr_2_),
                     int(FireBlankPtr)})
        EXPECT_EQ(used, 0) << "every pool empty after the exit";
}

}  // namespace
