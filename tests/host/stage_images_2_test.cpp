// Copy 2's generated stage flown through the whole app: the app starts on
// the host's built-in assets as the host does, the stage definition is read
// once the title runs, and the frames step at exactly 1/60 s.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/app_delegate.h"
#include "app/app_exit.h"
#include "app/records.h"
#include "app/values.h"
#include "arcade/fire/fire.h"
#include "arcade/game_state.h"
#include "arcade/hit/hit.h"
#include "arcade/seq/seq_actv.h"
#include "arcade/item/item.h"
#include "arcade/player/player.h"
#include "arcade/shot/shot.h"
#include "arcade/subanm/subanm_copies.h"
#include "host/builtin_assets.h"
#include "host/stage_images.h"
#include "platform/base/frame_loop.h"
#include "platform/base/log.h"
#include "platform/engine/director.h"
#include "play/assert_log.h"
#include "play/bridge.h"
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

TEST_F(StageImages2Test, Explore) {
    startStage();
    for (int f = 0; f < 1200; ++f) {
        step();
        if (!MenuLayer::popupArray.empty()) MenuLayer::popupArray.back()->onBackPressed();
        const PlayerRec& p = Player[0];
        if (f == 102 || f == 103) { const FireWork& w = FireBuf[FireBlank[0]]; std::printf("fire x %d y %d vx %d vy %d speed %d\n", w.x >> 16, w.y >> 16, w.vx, w.vy, w.speed); }
        for (int o = 1; o < kHitOwners && f % 20 == 0; ++o) {
            const HitPointa& h = HitPointaBuf[o];
            if (h.type == 1 && h.work) { const SeqActv* e = static_cast<const SeqActv*>(h.work); std::printf("enemy owner %d x %d y %d health %x defence %u kind %d dt %p\n", o, e->x, e->y, e->health, e->defence, e->kind, (const void*)e->dt); }
        }
        if (f % 20 == 0)
            std::printf("%d %s flags %d state %d x %d y %d live %d main %d fire %d item %d sub %d score %d end %d gameEnd %d\n", f,
                        running().c_str(), p.PlayFlags, p.JikiState, p.PosX >> 16, p.PosY >> 16, p.LiveMain,
                        MainShotBlankPtr, FireBlankPtr, ItemBlankPtr, SubBlankPtr_2_,
                        p.ScoreSlot > 0 ? getNMS(p.ScoreSlot) : -1, StageEnd, gameInfo ? gameInfo[kGameStarted] : -9);
    }
    for (int i = 0; i < 10 && AssertLogCount() > 0; ++i) {}
    std::printf("reports %lld\n", static_cast<long long>(AssertLogCount()));
    for (int b = 0; b < 30; ++b)
        if (const AssertReport* r = AssertLogAt(b)) std::printf("report %s: %s %lld\n", r->location, r->message, static_cast<long long>(r->value));
}

}  // namespace
