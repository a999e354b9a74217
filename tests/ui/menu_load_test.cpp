// The scene router: one row per scene id, the doors below 15, and the arcade
// memory that exists from a play entry to the next other entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arcade/actv.h"
#include "arcade/boot_state.h"
#include "arcade/game/frame_trace.h"
#include "arcade/game/machine.h"
#include "arcade/game_state.h"
#include "arcade/vram.h"
#include "boot_fixture.h"
#include "map/menu_map.h"
#include "platform/engine/transition.h"
#include "play/video/czemgrp.h"
#include "play/video/raster.h"
#include "play/video/video_renderer.h"
#include "save/step_data.h"
#include "ui/menu_load.h"

namespace {

using testing_support::BootFixture;

// Runs the router through BootFixture with frame tracing on. The trace buffer, stepData and the
// arcade pointers are globals, so TearDown puts them back while the base fixture is still up.
class MenuLoadTest : public BootFixture {
protected:
    void SetUp() override {
        BootFixture::SetUp();
        FrameTraceReset();
        FrameTraceOn = true;
    }
    void TearDown() override {
        MenuLoad::tearDownArcade();
        FrameTraceReset();
        std::fill(std::begin(stepData), std::end(stepData), 0);
        BootFixture::TearDown();
    }

    // The router for id as the running scene, entered by one frame.
    static MenuLoad* route(int id) {
        // Null when the layer entered is not a router, hence the ASSERT_NE on the result in
        // callers that read it.
        start(MenuLoad::scene(id));
        return dynamic_cast<MenuLoad*>(MenuLayer::getLayer());
    }
    static bool inTransition() {
        return dynamic_cast<eng::TransitionScene*>(eng::Director::getInstance()->getRunningScene()) != nullptr;
    }
    static bool traced(const std::string& name) {
        // Looks only at the entries recorded since the last reset or clear, so a caller clears
        // first to tie a name to a later step.
        for (int i = 0; i < FrameTraceCnt; ++i)
            if (name == FrameTraceBuf[i].name) return true;
        return false;
    }
    // True only when all of these pointers are null; a single buffer left behind makes it false.
    static bool arcadeMemoryGone() {
        return !VDCPlt_Addr_2_ && !VDCPlt_Addr_3_ && !VDCPlt_Addr_4_ && !VDCAtb_Addr && !VDCPrt_Addr && !SysReg_Addr &&
               !VdcZBuffer && !ActvBlank && !g_pGrp && !g_bitmap.base() && !varneksh_state.spriteram &&
               !varneksh_state.depthbuffer && !varneksh_state.workarea;
    }
};

TEST_F(MenuLoadTest, EachIdBuildsItsSceneThroughTheDoorsBelowFifteen) {
    struct Case {
        int id;
        const char* layer;  // "" : the router stays
        int tab;            // the map's tab, -1 not the map
    };
    // Id 14 is below the limit, so it opens through doors onto tab 5; id 15 goes straight to tab
    // 0. Ids 10 and 11 name no layer: the router itself must still be running 60 frames later.
    const std::vector<Case> cases = {
        {2, "MainLayer", -1},     {5, "MainLayer", -1},     {6, "MenuInfinite", -1}, {21, "MenuInfinite", -1},
        {8, "LogoLayer", -1},     {9, "LogoTitle", -1},     {12, "MenuMap", 0},      {13, "MenuMap", 1},
        {17, "MenuMap", 1},       {18, "MenuMap", 1},       {20, "MenuMap", 1},      {14, "MenuMap", 5},
        {15, "MenuMap", 0},       {19, "MenuMap", 0},       {16, "MenuMap", 4},      {10, "", -1},
        {11, "", -1},
    };
    for (const Case& c : cases) {
        const std::string what = "id " + std::to_string(c.id);
        MenuLoad* router = route(c.id);
        ASSERT_NE(router, nullptr) << what;
        const bool doors = c.id < MenuLoad::kDoorBelow;
        // A part tag of 0 means the router built no door sprites.
        EXPECT_EQ(router->partTag(0) != 0, doors) << what << ": the closed doors";
        step();  // the router's one update
        if (!*c.layer) {
            step(60);
            EXPECT_EQ(running(), "MenuLoad") << what;
            EXPECT_FALSE(inTransition()) << what;
            continue;
        }
        EXPECT_EQ(inTransition(), doors) << what;
        if (doors) {
            // The transition moves the router's own doors, so its door layer must be the very
            // router that was entered.
            auto* t = dynamic_cast<TransitionOpenDoor*>(eng::Director::getInstance()->getRunningScene());
            ASSERT_NE(t, nullptr) << what;
            EXPECT_EQ(t->doorLayer(), router) << what;
            EXPECT_FLOAT_EQ(t->getDuration(), 0.55f) << what;
            EXPECT_FALSE(t->isInSceneOnTop()) << what << ": the doors stay in front";
            // 0.55 s at 60 frames a second is 33 frames, so 40 take the transition past its end.
            // Without doors one more frame is enough.
            step(40);
        } else {
            step();
        }
        EXPECT_EQ(running(), c.layer) << what;
        if (c.tab >= 0) {
            auto* map = dynamic_cast<MenuMap*>(MenuLayer::getLayer());
            ASSERT_NE(map, nullptr) << what;
            EXPECT_EQ(map->viewTab(), c.tab) << what;
        }
        // Ids 2 and 5 set up arcade memory; dropping it here lets the next row start without it.
        MenuLoad::tearDownArcade();
    }
}

TEST_F(MenuLoadTest, TheOpeningDoorsArriveInFrame33AndTheTransitionEndsThen) {
    MenuLoad* router = route(12);
    ASSERT_NE(router, nullptr);
    // The doors are children of the router, so this reference also keeps upper and lower valid
    // once the scene has changed.
    eng::RefPtr<MenuLoad> held(router);  // read after the transition
    eng::Node* upper = router->getChildByTag(router->partTag(0));
    eng::Node* lower = router->getChildByTag(router->partTag(1));
    ASSERT_TRUE(upper && lower);
    const eng::Vec2 upperHome = upper->getPosition(), lowerHome = lower->getPosition();
    // Drops sounds from the entry, so the list below holds just what the routing frame played.
    clearSounds();
    step();  // the router routes; the doors start
    EXPECT_EQ(sounds(), std::vector<std::string>{"eff_dooropen"});
    int arrived = -1;
    // Stops at the first frame in which the upper door has risen 770, less 0.01 for float
    // rounding; arrived stays -1 if that never happens within 40 frames.
    for (int f = 1; f <= 40 && arrived < 0; ++f) {
        step();
        if (upper->getPosition().y >= upperHome.y + 770 - 0.01f) arrived = f;
    }
    EXPECT_EQ(arrived, 33);
    EXPECT_NEAR(lower->getPosition().y, lowerHome.y - 480, 0.01);
    step(1);
    EXPECT_EQ(running(), "MenuMap");
}

TEST_F(MenuLoadTest, PlaySetsUpTheArcadeMemoryAndTheNextOtherEntryTearsItDown) {
    ASSERT_TRUE(arcadeMemoryGone());
    // The second round enters by id 5 and shows that the memory can be built again after a
    // teardown.
    for (int play = 0; play < 2; ++play) {
        // Must be set before the entry, which copies it to MapVer.
        stepData[2] = 4;
        route(play == 0 ? 2 : 5);
        EXPECT_EQ(MapVer, 4);
        EXPECT_TRUE(VDCPlt_Addr_2_ && VDCPlt_Addr_3_ && VDCPlt_Addr_4_ && VDCAtb_Addr && SysReg_Addr && VdcZBuffer &&
                    ActvBlank && g_pGrp);
        // The bitmap is a view of the screen object's frame, not a buffer of its own. With
        // rowpixels equal to the width, row 1 starts at pixel 320.
        EXPECT_EQ(g_bitmap.base(), g_pGrp->frame());
        EXPECT_EQ(g_bitmap.width(), 320);
        EXPECT_EQ(g_bitmap.height(), 224);
        EXPECT_EQ(g_bitmap.rowpixels(), 320);
        // The renderer state points into the same arcade memory, so these pointers must go when
        // that memory goes.
        EXPECT_EQ(varneksh_state.spriteram, reinterpret_cast<const std::uint32_t*>(VDCAtb_Addr));
        EXPECT_EQ(varneksh_state.videoregs, SysReg_Addr + 224);
        EXPECT_EQ(SystemMode, 1);
        EXPECT_EQ(NowGameMode_2_, 0);
        ASSERT_TRUE(traced("GameAwake"));
        FrameTraceClear();
        // Any non-null function will do: finding null afterwards then proves that leaving play
        // cleared it.
        GameFunc_2_ = [] { return 0; };
        route(14);
        EXPECT_TRUE(traced("GameClose")) << "the arcade exit while the screen object exists";
        EXPECT_EQ(GameFunc_2_, nullptr) << "the next master step boots the engine again";
        EXPECT_TRUE(arcadeMemoryGone()) << "play " << play;
    }
}

TEST_F(MenuLoadTest, AnEntryOutsidePlayTouchesNoArcadeMemory) {
    route(12);
    // Lets the first entry finish its transition, so the second one starts from the map.
    step(60);
    route(12);
    EXPECT_TRUE(arcadeMemoryGone());
    EXPECT_FALSE(traced("GameClose"));
    EXPECT_FALSE(traced("GameAwake"));
}

}  // namespace
