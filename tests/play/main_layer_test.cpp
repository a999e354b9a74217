#include "play/main_layer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "app/core/multi_mode.h"
#include "app/core/records.h"
#include "app/entry/multi_entries.h"
#include "app/rules/endless.h"
#include "arcade/actv.h"
#include "arcade/assert_log.h"
#include "arcade/game_state.h"
#include "arcade/iokey.h"
#include "arcade/key.h"
#include "arcade/now_frame.h"
#include "arcade/player/player.h"
#include "map/tutorial_data.h"
#include "platform/base/frame_loop.h"
#include "platform/base/system.h"
#include "platform/engine/director.h"
#include "platform/engine/event.h"
#include "platform/engine/gl_record.h"
#include "platform/engine/renderer.h"
#include "play/main_inplay.h"
#include "play/main_layer_game.h"
#include "play/main_submenu.h"
#include "play/partner.h"
#include "play/video/czemgrp.h"
#include "play/video/raster.h"
#include "save/option_info.h"
#include "save/step_data.h"
#include "support/fresh_platform.h"
#include "support/recorded_calls.h"
#include "ui/menu_door.h"

namespace {

using testing_support::FreshPlatform;

std::vector<int> g_noDrawSteps;  // screenFrame's no-draw bit seen by each step
void RecordStep(int) { g_noDrawSteps.push_back((screenFrame & kScreenNoDraw) ? 1 : 0); }
void StayPut(int) {}

// A HUD that takes every button press.
class TakingHud : public MainInplay {
public:
    bool showBomb() override { return true; }
    bool showCharge() override { return true; }
    bool showTame() override { return true; }
};

std::int64_t g_micros = 0;

class MainLayerTest : public FreshPlatform {
protected:
    void SetUp() override {
        FreshPlatform::SetUp();
        GameStateClear();
        stepDataClear();
        for (PlayerRec& p : Player) p = PlayerRec{};
        Player1 = &Player[0];
        std::memset(IOKey, 0, sizeof IOKey);
        std::memset(cells_, 0, sizeof cells_);
        savedGame_ = gameInfo;
        savedUser_ = userInfo;
        gameInfo = cells_;
        userInfo = user_;
        optionInfo = OptionInfo{};
        multiMode = multiAction = multiAlive = multiStateNew = 0;
        endlessMode = 0;
        NowPause = 0;
        SystemTimer = 0;
        screenFrame = 0;
        MainLayer::touchPause = false;
        MainLayer::touchDoubleTime = INT64_MIN;
        InitTouchValue();
        for (int i = 0; i < 4; ++i) MovePartner[i] = StayPut;
        g_noDrawSteps.clear();
        AssertLogClear();
        CZEMGrp::szWindow = {320, 480};
        CZEMGrp::ptPlayMargin = {0, 0};
        g_micros = 0;
        platform::sys::Sources s;
        s.monotonicMicros = [] { return g_micros; };
        platform::sys::setSources(s);
        platform::sys::pinUptimeMillis(100000);
    }
    void TearDown() override {
        gameInfo = savedGame_;
        userInfo = savedUser_;
        PopupTutorialDataManager::In()->setTable(nullptr);
        for (int i = 0; i < 4; ++i) MovePartner[i] = StayPut;
        platform::sys::resetSources();
        FreshPlatform::TearDown();
    }

    // The engine steps of one frame, counted by the master loop's report of
    // the stopped machine.
    int Frame(MainLayerGame& g, float dt) {
        const std::int64_t before = AssertLogCount();
        g.update(dt);
        return int(AssertLogCount() - before);
    }

    // A driver whose scene has finished entering, as after the doors opened.
    static eng::RefPtr<MainLayerGame> NewGame() {
        eng::RefPtr<MainLayerGame> g(eng::createAutoreleased<MainLayerGame>());
        EXPECT_TRUE(g);
        if (g) g->onEnterTransitionDidFinish();
        return g;
    }

    // Player 1 in play with a copy-2 ship whose charge delay is L.
    void Ship(int delay) {
        NowGameMode_2_ = kModeGame;
        Player1->PlayFlags = 0x09;
        Player1->Copy = 2;
        const std::int16_t d = std::int16_t(delay);
        std::memcpy(ship_ + 28, &d, 2);
        Player1->ShipData2 = ship_;
    }

    std::int32_t cells_[kGameInfoCells] = {};
    std::int32_t user_[kUserInfoCells] = {};
    std::uint8_t ship_[96] = {};
    std::int32_t* savedGame_ = nullptr;
    std::int32_t* savedUser_ = nullptr;
};

TEST_F(MainLayerTest, FramePacingCatchesUpAtMostTwoSteps) {
    setStep16(step_at::kStage, 2);
    MovePartner[1] = RecordStep;
    NowGameMode_2_ = kModeGame;
    Player[1].PlayFlags = 0x09;
    struct Case {
        float dt;
        std::vector<int> noDraw;  // per step, in order
    } cases[] = {
        {1.0f / 60, {0}},
        {1.0f / 30, {1, 0}},
        {1.0f / 15, {1, 1, 0}},
        {1.0f, {1, 1, 0}},
    };
    for (const Case& c : cases) {
        auto gp = NewGame();
        MainLayerGame& g = *gp;
        g_noDrawSteps.clear();
        EXPECT_EQ(Frame(g, c.dt), int(c.noDraw.size())) << c.dt;
        EXPECT_EQ(g_noDrawSteps, c.noDraw) << c.dt;
        EXPECT_EQ(screenFrame & kScreenNoDraw, 0u);
    }
}

TEST_F(MainLayerTest, FirstStageStartRunsOneStepAFrame) {
    setStep16(step_at::kStage, 1);
    auto gp = NewGame();
    MainLayerGame& g = *gp;
    SystemTimer = 599;
    EXPECT_EQ(Frame(g, 1.0f), 1);
    struct Case {
        std::uint32_t timer;
        int difficult, endless;
    } late[] = {{600, 0, 0}, {599, 1, 0}, {599, 0, 1}};
    for (const Case& c : late) {
        SystemTimer = c.timer;
        user_[17] = c.difficult;
        endlessMode = c.endless;
        g.carry = 0;
        EXPECT_EQ(Frame(g, 1.0f), 3) << c.timer << " " << c.difficult << " " << c.endless;
    }
}

TEST_F(MainLayerTest, TheEngineFirstStepsInTheFrameAfterTheDoorsHaveOpened) {
    setStep16(step_at::kStage, 2);
    auto* director = eng::Director::getInstance();
    director->runWithScene(eng::Scene::create());
    platform::FrameLoop::instance().step(1);
    eng::Scene* scene = MainLayer::scene();
    auto* layer = dynamic_cast<MainLayer*>(scene->getChildByTag(0));
    ASSERT_TRUE(layer && layer->game());
    layer->removeChildByTag(MainInplay::kTag);  // the HUD reads records this test leaves out
    MainLayerGame* game = layer->game();
    director->replaceScene(TransitionOpenDoor::create(0.5f, scene));
    int opened = -1, first = -1, firstSteps = 0;
    for (int f = 1; f <= 60 && first < 0; ++f) {
        const std::int64_t before = AssertLogCount();
        platform::FrameLoop::instance().step(1);
        const int steps = int(AssertLogCount() - before);  // each step of the stopped machine reports
        if (steps > 0) first = f, firstSteps = steps;
        if (opened < 0 && game->entered()) opened = f;
    }
    EXPECT_GT(opened, 20) << "the doors take their half second";
    EXPECT_EQ(first, opened + 1);
    EXPECT_EQ(firstSteps, 1);
}

TEST_F(MainLayerTest, ADriverNotYetEnteredRunsNoStep) {
    setStep16(step_at::kStage, 2);
    eng::RefPtr<MainLayerGame> g(eng::createAutoreleased<MainLayerGame>());
    ASSERT_TRUE(g);
    EXPECT_EQ(Frame(*g, 1.0f / 15), 0);
    g->onEnterTransitionDidFinish();
    EXPECT_EQ(Frame(*g, 1.0f / 60), 1);
}

TEST_F(MainLayerTest, PausedFrameRunsNoStepAndKeepsTouchesReset) {
    setStep16(step_at::kStage, 2);
    auto gp = NewGame();
    MainLayerGame& g = *gp;
    MainLayer::touchPause = true;
    MainLayer::touchMove = 3;
    MainLayer::touchKey1more = true;
    MainLayer::touchDist = 20;
    EXPECT_EQ(Frame(g, 1.0f / 15), 0);
    EXPECT_EQ(MainLayer::touchMove, -1);
    EXPECT_FALSE(MainLayer::touchKey1more);
    EXPECT_EQ(MainLayer::touchDist, 14);
    EXPECT_TRUE(MainLayer::touchPause);
}

TEST_F(MainLayerTest, ChargeShotHoldsThenCoolsDown) {
    Ship(3);
    cells_[4] = 1000;
    auto gp = NewGame();
    MainLayerGame& g = *gp;
    g.autoFire[0] = 1;  // auto-fire not due for a long time
    MainLayer::touchKey1more = true;
    std::vector<int> shots, waits;
    for (int s = 1; s <= 7; ++s) {
        if (s == 5) MainLayer::touchKey1more = true;  // a request during the cool-down
        IOKey[0] = 0;
        g.doing();
        shots.push_back(IOKey[0] & kIOKeyShot ? 1 : 0);
        waits.push_back(MainLayer::touchKey1wait);
    }
    // Held on steps 1..4; the request of step 5 waits and fires on step 6.
    EXPECT_EQ(shots, (std::vector<int>{1, 1, 1, 1, 0, 1, 1}));
    EXPECT_EQ(waits, (std::vector<int>{1, 2, 3, -3, -1, 1, 2}));
}

TEST_F(MainLayerTest, AutoFireAfterTheChargeCoolDown) {
    Ship(3);
    cells_[4] = -1;  // every step
    auto gp = NewGame();
    MainLayerGame& g = *gp;
    MainLayer::touchKey1more = true;
    std::vector<int> waits;
    for (int s = 1; s <= 7; ++s) {
        IOKey[0] = 0;
        g.doing();
        EXPECT_TRUE(IOKey[0] & kIOKeyShot) << s;
        waits.push_back(MainLayer::touchKey1wait);
    }
    EXPECT_EQ(waits, (std::vector<int>{1, 2, 3, -3, -2, -1, 0}));
}

TEST_F(MainLayerTest, AutoFirePeriods) {
    Ship(0);
    struct Case {
        int period;
        std::vector<int> shots;
    } cases[] = {
        {0, {1, 0, 0, 0, 0}},
        {-1, {1, 1, 1, 1, 1}},
        {2, {1, 0, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        cells_[4] = c.period;
        auto gp = NewGame();
        MainLayerGame& g = *gp;
        std::vector<int> shots;
        for (int s = 0; s < 5; ++s) {
            IOKey[0] = 0;
            g.doing();
            shots.push_back(IOKey[0] & kIOKeyShot ? 1 : 0);
        }
        EXPECT_EQ(shots, c.shots) << c.period;
    }
    // A running burst holds the press until it ends.
    cells_[4] = 2;
    auto gp = NewGame();
    MainLayerGame& g = *gp;
    Player1->ShotTimer = 5;
    IOKey[0] = 0;
    g.doing();
    g.doing();
    EXPECT_EQ(IOKey[0] & kIOKeyShot, 0);
    EXPECT_EQ(g.autoFire[0], 0);
    Player1->ShotTimer = 0;
    g.doing();
    EXPECT_TRUE(IOKey[0] & kIOKeyShot);
}

TEST_F(MainLayerTest, DrawShowsThePausedFrameOrTheDrawnOne) {
    auto gp = NewGame();
    eng::Renderer r;
    // No screen object: nothing to show, and nothing breaks.
    RealDrawing = 1;
    gp->draw(r, eng::AffineTransform::IDENTITY, 0);
    MainLayer::touchPause = true;
    gp->draw(r, eng::AffineTransform::IDENTITY, 0);

    eng::GLView* view = eng::GLView::create("test");
    view->setFrameSize(720, 1280);
    view->setDesignResolutionSize(720, 1280, eng::ResolutionPolicy::EXACT_FIT);
    eng::Director::getInstance()->setOpenGLView(view);
    CZEMGrp::AppOn();
    auto screen = std::make_unique<CZEMGrp>();
    g_pGrp = screen.get();
    int uploads = 0;
    CZEMGrp::uploadObserver = [&](const std::uint32_t* pixels, int w, int h) {
        ++uploads;
        EXPECT_EQ(pixels, screen->frame());
        EXPECT_EQ(w, 320);
        EXPECT_EQ(h, 224);
    };
    gp->draw(r, eng::AffineTransform::IDENTITY, 0);  // paused: the frame as it is
    EXPECT_EQ(uploads, 1);
    MainLayer::touchPause = false;
    RealDrawing = 0;
    gp->draw(r, eng::AffineTransform::IDENTITY, 0);  // not drawn by the engine: nothing new
    EXPECT_EQ(uploads, 1);
    CZEMGrp::uploadObserver = nullptr;
    g_pGrp = nullptr;
    screen.reset();
    g_bitmap.reset();
}

TEST_F(MainLayerTest, MoveDirections) {
    const std::int32_t one = 1 << 16;
    struct Case {
        std::int32_t dx, dy;
        int roll;
    } cases[] = {{one, 0, 0}, {0, one, 2}, {-one, 0, 4}, {0, -one, 6}, {one, one, 1}, {0, 0, 0xFFFF}};
    for (const Case& c : cases) {
        EXPECT_EQ(PlayerMoveDirection(c.dx, c.dy), c.roll) << c.dx << "," << c.dy;
        EXPECT_EQ(PartnerMoveDirection(c.dx, c.dy), c.roll) << c.dx << "," << c.dy;
    }
}

TEST_F(MainLayerTest, PlayerStepsTowardTheTargetAndStaysInTheField) {
    Ship(0);
    auto gp = NewGame();
    MainLayerGame& g = *gp;
    Player1->PosX = 100 << 16;
    Player1->PosY = 100 << 16;
    Player1->PartRef[0] = 200 << 16;
    Player1->PartRef[1] = 100 << 16;
    MainLayer::touchBool = true;
    MainLayer::touchMove = 0;
    g.doing();
    EXPECT_EQ(Player1->PosX, 114 << 16);
    EXPECT_EQ(MainLayer::touchDist, 15);
    // A target beyond the field: the integer part stops at 213, the fraction stays.
    Player1->PosX = (205 << 16) | 0x8000;
    Player1->PartRef[0] = 400 << 16;
    g.doing();
    EXPECT_EQ(Player1->PosX >> 16, 213);
    EXPECT_EQ(Player1->PosX & 0xFFFF, 0x8000);
    // ai_kind 4 holds the height: 48 for player 1, 24 for a partner.
    setStep8(step_at::kAi, 4);
    setStep8(step_at::kAi + 1, 4);
    Player[1].PlayFlags = 0x09;
    Player[1].PosX = 50 << 16;
    Player[1].PosY = 200 << 16;
    MainLayer::touchBool = true;
    g.doing();
    EXPECT_EQ(Player1->PosY >> 16, 48);
    EXPECT_EQ(Player[1].PosY >> 16, 24);
}

TEST_F(MainLayerTest, PartnerFiresOnlyWhileTheLeaderIsControlled) {
    NowGameMode_2_ = kModeGame;
    cells_[5] = -1;
    Player[1].PlayFlags = 0x09;
    auto gp = NewGame();
    MainLayerGame& g = *gp;
    Player1->PlayFlags = 0x09;
    g.doing();
    EXPECT_TRUE(IOKey[1] & kIOKeyShot);
    IOKey[1] = 0;
    Player1->PlayFlags = 0x01;
    g.doing();
    EXPECT_EQ(IOKey[1], 0);
    // A hit partner waits half its period.
    cells_[5] = 8;
    Player1->PlayFlags = 0x09;
    Player[1].DamageWobble = 3;
    g.doing();
    EXPECT_EQ(g.autoFire[1], 4);
    EXPECT_EQ(IOKey[1], 0);
}

TEST_F(MainLayerTest, MultiplayerStageEndAndKeepAlive) {
    multiMode = 1;
    StageEnd = 1;
    Ship(0);
    auto gp = NewGame();
    MainLayerGame& g = *gp;
    multiAlive = 59;
    platform::clearLog();
    g.doing();
    g.doing();
    EXPECT_EQ(testing_support::recordedCalls({"NativeUtils"}),
              (std::vector<std::string>{"NativeUtils.multiSendDone 0", "NativeUtils.multiSendAlive"}));
    EXPECT_EQ(multiAlive, 61);
    EXPECT_EQ(multiAction, 1);
}

// ---- touches ----

class MainLayerTouchTest : public MainLayerTest {
protected:
    void SetUp() override {
        MainLayerTest::SetUp();
        layer_ = eng::RefPtr<MainLayer>(eng::createAutoreleased<MainLayer>());
        ASSERT_TRUE(layer_);
        SystemMode = 1;
        Ship(0);
        layer_->rcBomb = eng::Rect(250, 20, 50, 50);
        layer_->rcCharge = eng::Rect(250, 80, 50, 50);
        layer_->rcTame = eng::Rect(250, 140, 50, 50);
    }
    void TakeButtons() {
        layer_->removeChildByTag(MainInplay::kTag);
        layer_->addChild(eng::createAutoreleased<TakingHud>(), MainInplay::kTag, MainInplay::kTag);
    }
    eng::Touch* Finger(int id, float x, float y) {
        fingers_.push_back(eng::RefPtr<eng::Touch>(new eng::Touch(id, {x, y})));
        fingers_.back()->release();
        return fingers_.back().get();
    }
    void Begin(eng::Touch* t) { layer_->onTouchesBegan({t}, nullptr); }
    void End(eng::Touch* t) { layer_->onTouchesEnded({t}, nullptr); }

    eng::RefPtr<MainLayer> layer_;
    std::vector<eng::RefPtr<eng::Touch>> fingers_;
};

TEST_F(MainLayerTouchTest, InitBuildsTheChildren) {
    EXPECT_NE(layer_->game(), nullptr);
    EXPECT_NE(dynamic_cast<MainInplay*>(layer_->getChildByTag(MainInplay::kTag)), nullptr);
    EXPECT_NE(dynamic_cast<MainSubmenu*>(layer_->getChildByTag(MainSubmenu::kTag)), nullptr);
}

TEST_F(MainLayerTouchTest, BombButtonTouchAlsoSteersAndBombsOnRelease) {
    TakeButtons();
    eng::Touch* t = Finger(1, 270, 40);
    Begin(t);
    EXPECT_EQ(MainLayer::touchBomb, t);
    EXPECT_EQ(MainLayer::touchMove, 1);
    End(t);
    EXPECT_EQ(IOKey[0] & kIOKeyBomb, kIOKeyBomb);
    EXPECT_EQ(MainLayer::touchBomb, nullptr);
    EXPECT_EQ(MainLayer::touchMove, -1);
}

TEST_F(MainLayerTouchTest, ButtonsActOnlyWhenReleasedOnThemselves) {
    TakeButtons();
    Player1->ChargeStep1 = 1;
    Player1->ChargeValue = 1 << 16;
    Begin(Finger(1, 100, 100));  // the move finger
    eng::Touch* tame = Finger(2, 270, 160);
    eng::Touch* charge = Finger(3, 270, 100);
    layer_->onTouchesBegan({tame, charge}, nullptr);
    EXPECT_EQ(MainLayer::touchTame, tame);
    EXPECT_EQ(MainLayer::touchCharge, charge);
    EXPECT_EQ(IOKey[0], 0) << "a button finger is no free touch";
    // The charge finger slides off its button: dropped, its release does nothing.
    MainLayer::touchDoubleCount = 2;
    charge->moveTo({100, 300});
    layer_->onTouchesMoved({charge}, nullptr);
    EXPECT_EQ(MainLayer::touchCharge, nullptr);
    EXPECT_EQ(MainLayer::touchDoubleCount, 0);
    layer_->onTouchesEnded({charge, tame}, nullptr);
    EXPECT_FALSE(MainLayer::touchKey1more);
    EXPECT_EQ(IOKey[0], kIOKeySecond);
    EXPECT_EQ(MainLayer::touchTame, nullptr);
    // A charge finger released on its button requests the charge shot.
    eng::Touch* again = Finger(4, 270, 100);
    Begin(again);
    End(again);
    EXPECT_TRUE(MainLayer::touchKey1more);
}

TEST_F(MainLayerTouchTest, WithoutHudTheButtonIsAFreeTouch) {
    optionInfo.twoTap = 1;
    Begin(Finger(1, 100, 100));
    Begin(Finger(2, 270, 40));
    EXPECT_EQ(MainLayer::touchBomb, nullptr);
    EXPECT_EQ(IOKey[0] & kIOKeyBomb, kIOKeyBomb);  // the second finger's bomb
}

TEST_F(MainLayerTouchTest, SecondFingerChargeNeedsTheGauge) {
    optionInfo.twoTap = 2;
    Player1->ChargeStep1 = 5;
    Player1->ChargeValue = 4 << 16;
    Begin(Finger(1, 100, 100));
    Begin(Finger(2, 150, 150));
    EXPECT_FALSE(MainLayer::touchKey1more);
    Player1->ChargeValue = 5 << 16;
    Begin(Finger(3, 150, 150));
    EXPECT_TRUE(MainLayer::touchKey1more);
}

TEST_F(MainLayerTouchTest, OutsidePlayTheFirstTouchGivesCreditsTheNextStarts) {
    SystemMode = 0;
    NowCredit1 = 0;
    Begin(Finger(1, 100, 100));
    EXPECT_EQ(NowCredit1, 3);
    EXPECT_EQ(IOKey[0], 0);
    Begin(Finger(2, 100, 100));
    EXPECT_EQ(IOKey[0] & kIOKeyStart, kIOKeyStart);
    EXPECT_EQ(IOKey[1] & kIOKeyStart, kIOKeyStart);
}

TEST_F(MainLayerTouchTest, DoubleTapFiresOnTheFourthQuickEvent) {
    optionInfo.doubleTap = 1;
    auto tap = [&](std::int64_t at) {
        g_micros = at;
        layer_->touchDouble();
        return (IOKey[0] & kIOKeyBomb) != 0;
    };
    g_micros = 1000000;
    EXPECT_FALSE(tap(1000000));
    EXPECT_FALSE(tap(1100000));
    EXPECT_FALSE(tap(1200000));
    EXPECT_TRUE(tap(1299999));
    // A 300 ms gap starts again.
    IOKey[0] = 0;
    EXPECT_FALSE(tap(2000000));
    EXPECT_FALSE(tap(2100000));
    EXPECT_FALSE(tap(2400000));
    EXPECT_FALSE(tap(2500000));
    EXPECT_FALSE(tap(2600000));
    EXPECT_TRUE(tap(2700000));
    // A clock that went back restarts the count rather than firing.
    IOKey[0] = 0;
    EXPECT_FALSE(tap(3000000));
    EXPECT_FALSE(tap(3100000));
    EXPECT_FALSE(tap(3200000));
    EXPECT_FALSE(tap(500000));
    EXPECT_FALSE(tap(600000));
    EXPECT_FALSE(tap(700000));
    EXPECT_TRUE(tap(800000));
}

TEST_F(MainLayerTouchTest, DragMovesTheTargetBySensitivity) {
    optionInfo.sensitivity = 2;
    Player1->PosX = 100 << 16;
    Player1->PosY = 200 << 16;
    eng::Touch* t = Finger(1, 100, 400);
    Begin(t);
    t->moveTo({132, 400});  // a tenth of the width
    layer_->onTouchesMoved({t}, nullptr);
    EXPECT_EQ(Player1->PartRef[0], (100 << 16) + 2202009);
    // A target above the finger's line sets it; later targets stay on or above it.
    const std::int32_t line = std::int32_t(400.0 / 480 * 320 * 65536) + 30 * 65536;
    EXPECT_EQ(MainLayer::touchLine, (200 << 16) > line);
    MainLayer::touchLine = true;
    t->moveTo({132, 300});
    layer_->onTouchesMoved({t}, nullptr);
    EXPECT_EQ(Player1->PartRef[1], std::int32_t(300.0 / 480 * 320 * 65536) + 30 * 65536);
}

TEST_F(MainLayerTouchTest, GlideTakesAConstantSpeedWithEasing) {
    setStep8(step_at::kAi, 6);
    // The end point of (0, 0) is (74, 24): start 76 pixels to its right.
    Player1->PosX = 150 << 16;
    Player1->PosY = 24 << 16;
    platform::sys::pinUptimeMillis(10000);
    layer_->touchSmokeBegin(Finger(1, 0, 0));
    EXPECT_EQ(MainLayer::smokeLastMillis, 11000);
    platform::sys::pinUptimeMillis(10500);
    EXPECT_TRUE(layer_->touchSmokeDelay());
    EXPECT_EQ(Player1->PartRef[0], (150 << 16) - (38 << 16));
    platform::sys::pinUptimeMillis(11000);
    EXPECT_FALSE(layer_->touchSmokeDelay());
    // No distance: no glide, and no division by its zero duration.
    Player1->PosX = 74 << 16;
    layer_->touchSmokeBegin(Finger(2, 0, 0));
    EXPECT_FALSE(layer_->touchSmokeDelay());
}

TEST_F(MainLayerTouchTest, TutorialOpensAtItsFrames) {
    const TutorialRow rows[] = {{3, 1, 3, 0, -1, 60}, {3, 13, 3, 0, -1, 570}, {-1, 0, 0, 0, 0, 0}};
    PopupTutorialDataManager::In()->setTable(rows);
    platform::clearLog();
    for (std::uint32_t t : {59u, 60u, 61u, 570u}) {
        SystemTimer = t;
        layer_->update(1.0f / 60);
    }
    EXPECT_EQ(testing_support::recordedCalls({"PopupTutorialDataManager"}),
              (std::vector<std::string>{"PopupTutorialDataManager.getTutorialDataComapre 3 1",
                                        "PopupTutorialDataManager.getTutorialDataComapre 3 13"}));
    // Missing rows never match, not even frame -1's neighbours.
    const TutorialRow none[] = {{-1, 0, 0, 0, 0, 0}};
    PopupTutorialDataManager::In()->setTable(none);
    platform::clearLog();
    for (std::uint32_t t : {0u, 60u, 570u}) {
        SystemTimer = t;
        layer_->update(1.0f / 60);
    }
    EXPECT_TRUE(testing_support::recordedCalls({"PopupTutorialDataManager"}).empty());
}

TEST_F(MainLayerTouchTest, ClipsToThePlayRectangleInsideAnOpenScissor) {
    CZEMGrp::rcPlay = eng::Rect(10, 20, 100, 200);
    eng::GLRecord& gl = eng::GLRecord::instance();
    auto scissors = [&] {
        std::vector<std::vector<double>> out;
        for (const auto& c : gl.calls())
            if (c.name == "glScissor") out.push_back(c.args);
        return out;
    };
    auto drawFrame = [&] {
        gl.beginFrame();
        eng::Renderer r;
        layer_->visit(r, eng::AffineTransform::IDENTITY, 0);
        r.render();
    };
    struct Case {
        bool open;
        GLint box[4];
        std::vector<std::vector<double>> scissors;
    } cases[] = {
        {false, {0, 0, 0, 0}, {{10, 20, 100, 200}}},
        {true, {50, 0, 200, 100}, {{50, 20, 60, 80}, {50, 0, 200, 100}}},
        {true, {500, 500, 10, 10}, {{500, 500, 10, 10}}},  // apart: nothing new, the box put back
    };
    for (const Case& c : cases) {
        gl.reset();
        if (c.open) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(c.box[0], c.box[1], c.box[2], c.box[3]);
        }
        drawFrame();
        EXPECT_EQ(scissors(), c.scissors) << c.box[0];
        EXPECT_EQ(gl.scissorOn, c.open);
        if (c.open) {
            for (int i = 0; i < 4; ++i) EXPECT_EQ(gl.scissorBox[i], c.box[i]);
        }
    }
}

TEST_F(MainLayerTouchTest, MultiplayerStateTenPausesTheScene) {
    multiMode = 1;
    multiStateNew = 3;
    layer_->update(0);
    EXPECT_FALSE(MainLayer::touchPause);
    multiStateNew = 10;
    layer_->update(0);
    EXPECT_TRUE(MainLayer::touchPause);
}

TEST_F(MainLayerTouchTest, TheRoomStateFromAJavaThreadIsSeenAtTheNextFrame) {
    multiMode = 1;
    std::thread java([] { com::zembrel::utils::NativeUtils::nativeMultiState(12, 0); });
    java.join();
    EXPECT_FALSE(MainLayer::touchPause);
    layer_->update(0);
    EXPECT_TRUE(MainLayer::touchPause);
}

}  // namespace
