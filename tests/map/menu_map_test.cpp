// The world map scene: its tabs, its hooks around popups, the plane's hops
// and the hand-over of a stage to the ready screen.
#include <cmath>

#include "app/sound/sound.h"
#include "map/map_fixture.h"
#include "map/menu_map_main.h"
#include "map/menu_map_ui.h"
#include "map/popup_ready2.h"
#include "map/popup_tutorial.h"
#include "online/firebase_manager.h"
#include "platform/engine/action_interval.h"
#include "save/step_data.h"

namespace testing_support {
namespace {

constexpr int kSoundTab = 804, kSoundHop = 807;
// Frames from the start of a hop to its end. Tests step this many and then allow a few more,
// because the ready screen opens shortly after the plane lands.
constexpr int kHopFrames = 90;

class MenuMapTest : public MapFixture {
protected:
    // Stages up to index lim cleared, the plane on cur.
    static void progress(int lim, int cur) {
        scoreInfo[0] = lim;
        scoreInfo[2] = cur;
    }
    // The index of the first audio call starting with text, or -1.
    static int callIndex(const std::string& text) {
        const auto calls = eng::AudioEngine::calls();
        for (std::size_t i = 0; i < calls.size(); ++i)
            if (calls[i].rfind(text, 0) == 0) return int(i);
        return -1;
    }
    static bool has(const std::vector<std::string>& calls, const std::string& call) {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
    static float distance(eng::Vec2 a, eng::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
    // Steps until the ready screen is on top, at most `frames`; whether it came.
    static bool readyWithin(int frames) {
        for (int i = 0; i < frames; ++i) {
            if (topAs<PopupReady2>()) return true;
            step();
        }
        return topAs<PopupReady2>() != nullptr;
    }
};

TEST_F(MenuMapTest, TheFirstTabComesSilentlyAndEachChangeKeepsOnlyTheShownTab) {
    EffectPlayNew(820, false);  // a sound that a stop would end
    clearSounds();
    ASSERT_TRUE(runMap(0));
    for (int id : {2011, 2099, 31000}) EXPECT_TRUE(map->getChildByTag(id)) << id;
    for (int id : {2021, 2031, 2041, 2051, 2081}) EXPECT_FALSE(map->getChildByTag(id)) << id;
    EXPECT_EQ(played(kSoundTab), 0);
    EXPECT_FALSE(anyStop());
    // m_nPopKind records how a tab enters: 4 for the first one, 6 when moving to a higher tab and
    // 5 when moving to a lower one. Below, 1 to 5 gives 6 and 5 to 2 gives 5.
    EXPECT_EQ(map->m_nPopKind, 4);
    EXPECT_EQ(map->layerId(), 2001);
    EXPECT_EQ(analyticsScreen, 1) << "the map view reported";
    EXPECT_TRUE(FirebaseManager::In()->mapReached);
    EXPECT_EQ(MenuMap::s_bIsTimeEventDay, 1);

    map->viewSubLayer(1, true);
    auto* main = dynamic_cast<MenuLayer*>(map->getChildByTag(2021));
    ASSERT_TRUE(main);
    EXPECT_FALSE(map->getChildByTag(2011));
    EXPECT_EQ(played(kSoundTab), 1);
    const int stop = callIndex("stop"), tab = callIndex(std::string("play2d snd2/") + kEffectNames[kSoundTab]);
    EXPECT_GE(stop, 0);
    // The stop has to come before the tab sound; the other way round it would cut off the sound
    // just started.
    EXPECT_GT(tab, stop);
    EXPECT_EQ(map->m_nPopKind, 6);
    EXPECT_EQ(map->m_nReturnTab, 1);

    // The same tab again: nothing made, its touches back.
    main->disableTouch();
    clearSounds();
    map->viewSubLayer(1, true);
    EXPECT_EQ(map->getChildByTag(2021), main);
    EXPECT_TRUE(main->m_bTouchOn);
    EXPECT_EQ(played(kSoundTab), 0);

    platform::clearLog();
    map->viewSubLayer(5, false);
    EXPECT_TRUE(has(mapCalls(), "MenuMapUi.hideUiLow 0"));
    EXPECT_TRUE(map->getChildByTag(2081));
    EXPECT_FALSE(map->getChildByTag(2021));
    EXPECT_EQ(map->m_nPopKind, 6);

    // Lower tabs enter from the other side; a side tab returns to the stage map.
    map->viewSubLayer(2, true);
    EXPECT_EQ(map->m_nPopKind, 5);
    platform::clearLog();
    // Tab 2 is a side tab, so going back leads to m_nReturnTab, the stage map, and the bar slides
    // in again with tab 1 selected.
    map->setOldViewSubLayer();
    EXPECT_EQ(map->viewTab(), 1);
    EXPECT_TRUE(map->getChildByTag(2021));
    EXPECT_FALSE(map->getChildByTag(2031));
    EXPECT_TRUE(has(mapCalls(), "MenuMapUi.showUiLow 1 1"));
}

TEST_F(MenuMapTest, EveryTabIsItsOwnLayerUnderItsId) {
    ASSERT_TRUE(runMap(0));
    // A tab's id serves as its tag, its layer id and its z order. The ids rise by ten from 2011
    // for tabs 0 to 4, but tab 5 is 2081, so an id cannot be computed from the tab's number alone.
    const int ids[] = {2011, 2021, 2031, 2041, 2051, 2081};
    for (int tab = 0; tab < 6; ++tab) {
        map->viewSubLayer(tab, false);
        auto* layer = dynamic_cast<MenuLayer*>(map->getChildByTag(ids[tab]));
        ASSERT_TRUE(layer) << tab;
        EXPECT_EQ(layer->layerId(), ids[tab]);
        EXPECT_EQ(layer->getLocalZOrder(), ids[tab]);
        for (int other = 0; other < 6; ++other) {
            if (other == tab) continue;
            EXPECT_FALSE(map->getChildByTag(ids[other])) << tab << " " << other;
        }
        // Only the stage map takes touches on the map.
        EXPECT_EQ(view()->isTouchEnabled(), tab == 1) << tab;
    }
}

TEST_F(MenuMapTest, TheStageMapTabOpensTheTutorialAtItsStep) {
    struct Case {
        int chapter, step, flag;
        bool opens;
    };
    // All three conditions must hold: chapter 2, step 2 and the flag in userInfo[25] still clear.
    // Each of the other cases breaks just one of them.
    for (const Case c : {Case{2, 2, 0, true}, Case{2, 2, 1, false}, Case{2, 3, 0, false}, Case{3, 2, 0, false}}) {
        PopupTutorialDataManager::In()->chapter = c.chapter;
        PopupTutorialDataManager::In()->step = c.step;
        userInfo[25] = c.flag;
        ASSERT_TRUE(runMap(0));
        platform::clearLog();
        map->viewSubLayer(1, false);
        auto* overlay = topAs<PopupTutorial>();
        EXPECT_EQ(overlay != nullptr, c.opens) << c.chapter << " " << c.step << " " << c.flag;
        if (overlay) {
            EXPECT_EQ(overlay->getLocalZOrder(), 31900);
            // The bar stays for the overlay.
            EXPECT_FALSE(has(mapCalls(), "MenuMapUi.hideUiLow 1"));
        }
        // An overlay left open would still be on top in the next case and make topAs() report a
        // tutorial that this case did not open.
        MenuLayer::clearPopup(true);
    }
}

TEST_F(MenuMapTest, APopupFoldsTheMapAwayAndItsCloseBringsItBack) {
    progress(10, 3);
    ASSERT_TRUE(runMap(1));
    step(30);
    eng::Node* here = mark(3);
    ASSERT_TRUE(CoreLayer::isVisibled(here));
    platform::clearLog();
    PopupBox* box = open(0x4122);
    EXPECT_TRUE(has(mapCalls(), "MenuMapUi.hideUiLow 1"));
    EXPECT_FALSE(CoreLayer::isVisibled(here));
    EXPECT_FALSE(CoreLayer::isVisibled(map->m_pPlane));
    EXPECT_FALSE(view()->isTouchEnabled());

    platform::clearLog();
    // The box first leaves the popup list, then the node tree, and only then is the map told to
    // come back, so nothing covers the map when it unfolds.
    box->removePopup();
    box->removeFromParent();
    map->postPopup();
    step(30);
    EXPECT_TRUE(has(mapCalls(), "MenuMapUi.showUiLow 1 1"));
    EXPECT_TRUE(CoreLayer::isVisibled(here));
    EXPECT_TRUE(CoreLayer::isVisibled(map->m_pPlane));
    EXPECT_TRUE(view()->isTouchEnabled());
}

TEST_F(MenuMapTest, TheRestingPlaneCirclesItsMark) {
    progress(10, 4);
    ASSERT_TRUE(runMap(1));
    step(60);
    ASSERT_TRUE(map->m_pPlane);
    const float a = map->m_fPlaneAngle;
    const eng::Vec2 p = map->m_pPlane->getPosition();
    // The angle runs from straight up, so at 0 the plane is 60 above its mark with a rotation of
    // 90. The sprite takes degrees, hence the factor 57.29578 from radians.
    EXPECT_NEAR(p.x, g_aMarkPos[4].x + 60 * std::sin(a), 0.01);
    EXPECT_NEAR(p.y, g_aMarkPos[4].y + 60 * std::cos(a), 0.01);
    EXPECT_NEAR(map->m_pPlane->getRotation(), a * 57.29578f + 90, 0.01);
    step(60);
    // Sixty frames add one radian, and the angle wraps at a full turn: from 6.0 it would reach 7.0
    // and be stored as about 0.717.
    EXPECT_NEAR(map->m_fPlaneAngle, std::fmod(a + 1.0f, 6.2831855f), 0.001);
}

TEST_F(MenuMapTest, AJumpFadesThePlaneInOneMarkBeforeTheTargetAndHopsOnce) {
    progress(20, 3);
    ASSERT_TRUE(runMap(1));
    step(30);
    clearSounds();
    // Mark 8 is not next to mark 3, so the plane does not fly the whole way. It vanishes,
    // reappears at mark 7 and makes a single hop from there, which is why the hop sound plays once
    // and not five times.
    map->animatedNext(8);
    EXPECT_EQ(played(kSoundHop), 1);
    EXPECT_EQ(map->m_pPlane->getOpacity(), 0);
    EXPECT_TRUE(map->m_bLock);
    step();
    EXPECT_LT(distance(map->m_pPlane->getPosition(), g_aMarkPos[7]), 1.0f);
    step(kHopFrames);
    EXPECT_EQ(map->m_pPlane->getOpacity(), 255);
    // The current stage changes when the hop lands, not when it starts; a hop that is cut off
    // leaves the old value in place.
    EXPECT_EQ(scoreInfo[2], 8);
    EXPECT_EQ(played(kSoundHop), 1);
    EXPECT_LT(distance(map->m_pPlane->getPosition(), g_aMarkPos[8]), 0.5f);
    ASSERT_TRUE(readyWithin(3));
    EXPECT_EQ(top()->getLocalZOrder(), 10011);
    EXPECT_FALSE(map->m_bLock);
    // The plane keeps the hop's end.
    EXPECT_TRUE(map->m_bPlaneMoving);
}

TEST_F(MenuMapTest, NeighbourHopsMoveOneMarkEachAndChainBackwards) {
    progress(20, 10);
    ASSERT_TRUE(runMap(1));
    step(30);
    clearSounds();
    const eng::Vec2 from = map->m_pPlane->getPosition();
    map->animatedNext(11);
    step();
    // Mark 11 is the neighbour of 10, so the hop begins wherever the plane was on its circle. A
    // start at the mark itself would show as a visible jerk.
    EXPECT_LT(distance(map->m_pPlane->getPosition(), from), 1.0f);
    step(kHopFrames);
    EXPECT_EQ(scoreInfo[2], 11);
    EXPECT_EQ(played(kSoundHop), 1);
    ASSERT_TRUE(readyWithin(3));
    MenuLayer::clearPopup(true);

    // Back from 11 to 9 is a jump: the fade starts at the mark of 10.
    clearSounds();
    // The flag stays set after a landing, so it is cleared by hand here before the same map is
    // asked for another hop.
    map->m_bPlaneMoving = false;
    // Going down, the fade starts one mark above the target, at 10 for 9; going up it starts one
    // below, at 7 for 8.
    map->animatedNext(9);
    step();
    EXPECT_LT(distance(map->m_pPlane->getPosition(), g_aMarkPos[10]), 1.0f);
    step(kHopFrames);
    EXPECT_EQ(scoreInfo[2], 9);
    ASSERT_TRUE(readyWithin(3));
}

TEST_F(MenuMapTest, TheStageTheMarkAlreadyHoldsOpensAtOnceAndBeyondTheLastNothingHappens) {
    progress(20, 6);
    ASSERT_TRUE(runMap(1));
    step(30);
    clearSounds();
    // Indices run from 0 to 104, so 105 is the first one past the end. The request must be dropped
    // before any sound, movement or change of stage.
    map->animatedNext(105);
    map->animatedNext(200);
    EXPECT_EQ(played(kSoundHop), 0);
    EXPECT_FALSE(map->m_bPlaneMoving);
    step(kHopFrames + 3);
    EXPECT_EQ(scoreInfo[2], 6);
    EXPECT_EQ(top(), nullptr);

    map->animatedNext(6);
    // The lock is sampled on every frame up to the ready screen, since one set and released in
    // between would not show at the end.
    bool locked = map->m_bLock;
    for (int i = 0; i < 3 && !topAs<PopupReady2>(); ++i) {
        step();
        locked = locked || map->m_bLock;
    }
    ASSERT_TRUE(topAs<PopupReady2>());
    EXPECT_FALSE(locked);
    EXPECT_FALSE(map->m_bPlaneMoving);
    EXPECT_EQ(played(kSoundHop), 0);
    EXPECT_EQ(SaveManager::In()->realStepLoads.back(), 10007);
}

TEST_F(MenuMapTest, AHopCutShortByASceneChangeOpensNothing) {
    progress(20, 6);
    ASSERT_TRUE(runMap(1));
    map->animatedNext(7);
    // Thirty of the 90 frames have run, so the plane is in mid-hop when its scene is replaced. The
    // landing would store stage 7 and open the ready screen, so it must die together with the map.
    step(30);
    eng::Scene* other = eng::Scene::create();
    other->addChild(eng::createAutoreleased<MenuMapResult>(), 0, 0);
    eng::Director::getInstance()->replaceScene(other);
    // The director releases the old scene when it switches, so the fixture's pointer is dropped
    // before the frames below.
    map = nullptr;
    step(kHopFrames);
    EXPECT_EQ(topAs<PopupReady2>(), nullptr);
    EXPECT_TRUE(SaveManager::In()->realStepLoads.empty());
    EXPECT_EQ(scoreInfo[2], 6);
}

TEST_F(MenuMapTest, ReturningToRetryOrToTheNextStageOpensItsReadyScreen) {
    progress(20, 6);
    // The map reads nextScene once and resets it to -1, otherwise the next visit would open a
    // ready screen again. 18 reopens the current stage without a hop, and 17 hops on to the
    // following one, here from 6 to 7.
    MenuLayer::nextScene = 18;
    ASSERT_TRUE(runMap(1));
    EXPECT_EQ(MenuLayer::nextScene, -1);
    ASSERT_TRUE(readyWithin(3));
    EXPECT_EQ(scoreInfo[2], 6);
    EXPECT_EQ(SaveManager::In()->realStepLoads.back(), 10007);
    MenuLayer::clearPopup(true);

    MenuLayer::nextScene = 17;
    ASSERT_TRUE(runMap(1));
    EXPECT_EQ(MenuLayer::nextScene, -1);
    EXPECT_TRUE(map->m_bPlaneMoving);
    // Five frames before the hop ends the ready screen must not be there yet; readyWithin() then
    // covers the landing.
    step(kHopFrames - 5);
    EXPECT_EQ(topAs<PopupReady2>(), nullptr);
    ASSERT_TRUE(readyWithin(10));
    EXPECT_EQ(scoreInfo[2], 7);
    EXPECT_EQ(SaveManager::In()->realStepLoads.back(), 10008);
}

TEST_F(MenuMapTest, CrossingIntoTheNextAreaAsksForItsRanking) {
    progress(20, 14);
    ASSERT_TRUE(runMap(1));
    step(30);
    // A count other than 0 makes the reset visible when the plane enters a new area.
    MenuMapMain::rankCnt = 3;
    platform::clearLog();
    map->animatedNext(15);
    step(kHopFrames + 1);
    EXPECT_TRUE(has(mapCalls(), "FirebaseManager.readAreasScore 15 0"));
    EXPECT_EQ(MenuMapMain::rankCnt, 0);
    auto* main = dynamic_cast<MenuMapMain*>(map->getChildByTag(2021));
    ASSERT_TRUE(main);
    // Areas are counted from 1 here: stage 15 gives 15 / 15 + 1 = 2. Stage 16 gives 2 as well, so
    // the second hop below sends no request and keeps the count.
    EXPECT_EQ(main->m_nArea, 2);

    // Within an area nothing is asked.
    MenuLayer::clearPopup(true);
    map->m_bPlaneMoving = false;
    MenuMapMain::rankCnt = 3;
    platform::clearLog();
    map->animatedNext(16);
    step(kHopFrames + 1);
    EXPECT_FALSE(has(mapCalls(), "FirebaseManager.readAreasScore 16 0"));
    EXPECT_EQ(MenuMapMain::rankCnt, 3);
    // rankCnt is static, so it is put back to 0 for the tests that follow.
    MenuMapMain::rankCnt = 0;
}

TEST_F(MenuMapTest, HardModeLoadsTheHardDefinitionAndAMissingOneKeepsTheStageNumber) {
    for (int hard : {0, 1}) {
        userInfo[17] = hard;
        progress(20, 0);
        ASSERT_TRUE(runMap(1));
        // The plane already stands on mark 0, so this opens the ready screen without a hop.
        map->animatedNext(0);
        ASSERT_TRUE(readyWithin(3));
        EXPECT_EQ(SaveManager::In()->realStepLoads.back(), hard ? 20001 : 10001);
        // No definition is packaged here: the record still names stage 1.
        EXPECT_EQ(stepU16(step_at::kStage), 1);
        MenuLayer::clearPopup(true);
    }
    progress(40, 33);
    ASSERT_TRUE(runMap(1));
    map->animatedNext(33);
    ASSERT_TRUE(readyWithin(3));
    // The record counts stages from 1, so index 33 is stored as 34 even when no definition could
    // be loaded.
    EXPECT_EQ(stepU16(step_at::kStage), 34);
}

}  // namespace
}  // namespace testing_support
