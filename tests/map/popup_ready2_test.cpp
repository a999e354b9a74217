// The stage-ready screen: title and stars, missions, the mode toggle, the
// special-rule marker and the extra panel, the start and its bookkeeping,
// and the tutorial hooks.
#include "app/core/plist_registry.h"
#include "app/rules/endless.h"
#include "map/menu_map_cash.h"
#include "map/popup_ready_mission.h"
#include "map/popup_tutorial.h"
#include "map/ready_fixture.h"
#include "online/firebase_manager.h"
#include "platform/jni/bridge.h"
#include "save/step_data.h"
#include "shop/popup_cash.h"
#include "support/fake_cloud_db.h"
#include "ui/menu_door.h"

namespace testing_support {
namespace {

// These tests drive the ready screen by calling its button handlers directly and then read the
// results back from the nodes and the shared records. openReady puts the planted stage definition,
// first for normal and then for hard mode, under the screen, so whatever a test needs in userInfo,
// itemInfo or scoreInfo is normally set before it. Counters on SaveManager show whether a step
// saved, and the recorded calls show what was called. A test that opens the screen more than once
// clears the popups in between, and puts the mode in userInfo[17] back when a toggle has changed
// it.
class PopupReady2Test : public ReadyFixture {
protected:
    static PopupDoorClose* door() {
        // The door is looked for among the direct children of the running scene, not on the popup
        // stack. Null means either no scene or no door.
        eng::Scene* s = eng::Director::getInstance()->getRunningScene();
        if (!s) return nullptr;
        for (eng::Node* child : s->getChildren())
            if (auto* d = dynamic_cast<PopupDoorClose*>(child)) return d;
        return nullptr;
    }
    // The star sprites inside the title's star box.
    int starsShown() const {
        // A missing star box gives -1, so a result of 0 means that the box is there and holds no
        // star.
        CRSprite* box = button(ready->starTag());
        if (!box) return -1;
        int n = 0;
        // The star sprites carry the tags 0 to 2 inside the box.
        for (int k = 0; k < 3; ++k)
            if (box->getChildByTag(k)) ++n;
        return n;
    }
    bool missionIcon(int i, const std::string& frame) const {
        // The icon's tag inside its box is the mission's own index.
        return shows(inside(ready->missionBoxTag(i), i), frame);
    }
    // This calls the handler with the start button as sender, without a touch. The tests step at
    // least one frame before they look at the result.
    void start() { ready->onStart_B(button(ready->startTag())); }
    // Map marks holding a tutorial arrow.
    int mapArrows() const {
        // Marks are counted, not arrows: a mark with the arrow tag adds one.
        int n = 0;
        for (eng::Node* c : content()->getChildren())
            if (c->getChildByTag(MenuMap::kTagTutoArrow)) ++n;
        return n;
    }
};

TEST_F(PopupReady2Test, TheScreenOpensOverTheMapWithTheStageNumberAndTheEndOfItsPopInFreesThePlane) {
    // Stages are opened by a zero-based index and shown one higher, padded to three digits: index
    // 6 gives "007" below.
    ASSERT_TRUE(openReady(6, R"("star0":1,"star0_val":100)"));
    EXPECT_EQ(ready->getLocalZOrder(), 10011);
    EXPECT_EQ(ready->layerId(), 10011);
    EXPECT_FALSE(ready->noInit());
    EXPECT_TRUE(ready->getChildByTag(CoreLayer::kTagFilm));
    eng::Node* title = ready->getChildByTag(ready->titleTag());
    ASSERT_TRUE(title);
    EXPECT_TRUE(shows(title->getChildByTag(CoreLayer::kTagPicture), "ready_txt_stage"));
    std::string number;
    // The title's number is a plain label among its direct children, so it is found by type. If
    // there were several labels, the last one would win.
    for (eng::Node* l : title->getChildren())
        if (auto* text = dynamic_cast<eng::Label*>(l)) number = text->getString();
    EXPECT_EQ(number, "007");
    // The map's stage move ends only when the pop-in has finished.
    map->m_bPlaneMoving = true;
    // The flag was raised by hand and the callback is called directly, so nothing but postPopping
    // can account for the drop.
    ready->postPopping();
    EXPECT_FALSE(map->m_bPlaneMoving);
}

// A stage's word in scoreInfo[76 + index] holds the normal stars in bits 28 and 29 and the hard
// stars in bits 30 and 31. The planted word therefore reads (word >> 28) & 3 = 2 and (word >> 30)
// & 3 = 1, while 500 stays in the low bits.
TEST_F(PopupReady2Test, StarsFollowTheModeAndAStagePastTheHighestReachedShowsNone) {
    // Normal-mode stars 2, hard-mode stars 1.
    scoreInfo[76 + 6] = std::int32_t((2u << 28) | (1u << 30) | 500u);
    // The highest stage reached is 10, above index 6, so the limit does not hide these stars.
    scoreInfo[0] = 10;
    ASSERT_TRUE(openReady(6));
    EXPECT_EQ(starsShown(), 2);
    EXPECT_TRUE(shows(inside(ready->starTag(), 0), "+/ready_icon_star00"));
    // The toggle redraws the star box for hard mode, which has its own star picture as well as its
    // own count.
    ready->onToggle_B(nullptr);
    EXPECT_EQ(starsShown(), 1);
    EXPECT_TRUE(shows(inside(ready->starTag(), 0), "+/ready_icon_star10"));
    MenuLayer::clearPopup(true);

    // Index 12 with a stored word, but the highest stage reached is 11.
    userInfo[17] = 0;
    scoreInfo[76 + 12] = std::int32_t(3u << 28);
    ASSERT_TRUE(openReady(12));
    // The limit is lowered after opening, so it is the redraws by the toggle that must respect it.
    scoreInfo[0] = 11;
    ready->onToggle_B(nullptr);
    // The second toggle matters: the hard bits of this word are 0 and would show no star anyway.
    // Back in normal mode the word says 3, so a count of 0 can come only from the limit.
    ready->onToggle_B(nullptr);
    EXPECT_EQ(starsShown(), 0);
}

TEST_F(PopupReady2Test, MissionsShowTheirIconsAndGoalsAndMissingOnesTheNoMissionPictures) {
    // In the normal definition, star1 is 0 and star2 is -1; both count as no mission. The hard
    // definition fills all three slots.
    ASSERT_TRUE(openReady(7, R"("star0":2,"star0_val":50,"star1":0,"star2":-1)",
                          R"("star0":4,"star0_val":9,"star1":5,"star1_val":3,"star2":6,"star2_val":7)"));
    EXPECT_TRUE(missionIcon(0, "mission_02"));
    EXPECT_EQ(label(ready->missionTextTag(0), ready->missionLabel(0)), fMissionText(2, 50));
    // An empty slot has the no-mission picture under tag i + 10 and an empty goal label.
    for (int i : {1, 2}) {
        EXPECT_TRUE(missionIcon(i, "+/ready_icon_nomissson")) << i;
        EXPECT_TRUE(shows(inside(ready->missionTextTag(i), i + 10), "+/ready_txt_nomission")) << i;
        EXPECT_EQ(label(ready->missionTextTag(i), ready->missionLabel(i)), "") << i;
    }

    // Hard mode: the hard definition, missions redrawn, the profile saved.
    const int saves = SaveManager::In()->dataStructSaves;
    ready->onToggle_B(nullptr);
    EXPECT_EQ(userInfo[17], 1);
    EXPECT_TRUE(ready->hard());
    // The number loaded is a base for the mode plus the stage number: 20000 + 7 + 1 for hard here,
    // and 10000 + 7 + 1 after toggling back.
    EXPECT_EQ(SaveManager::In()->realStepLoads.back(), 20008);
    EXPECT_EQ(SaveManager::In()->dataStructSaves, saves + 1);
    EXPECT_EQ(stepU16(step_at::kStage), 8);
    // Kinds and goals differ from slot to slot, so a swapped slot or a leftover from normal mode
    // would show.
    const int kinds[] = {4, 5, 6}, goals[] = {9, 3, 7};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(missionIcon(i, name("mission_%02d", kinds[i]))) << i;
        // The redraw has to remove the no-mission picture of slots 1 and 2, not just draw over it.
        EXPECT_FALSE(inside(ready->missionTextTag(i), i + 10)) << i;
        EXPECT_EQ(label(ready->missionTextTag(i), ready->missionLabel(i)), fMissionText(kinds[i], goals[i])) << i;
    }
    EXPECT_TRUE(shows(button(ready->startTag()), "ready_btn_start01"));
    EXPECT_TRUE(shows(button(ready->toggleTag()), "ready_btn_toggle01"));

    // And back to normal mode.
    ready->onToggle_B(nullptr);
    EXPECT_EQ(userInfo[17], 0);
    EXPECT_EQ(SaveManager::In()->realStepLoads.back(), 10008);
    EXPECT_TRUE(missionIcon(1, "+/ready_icon_nomissson"));
    EXPECT_TRUE(shows(button(ready->startTag()), "ready_btn_start00"));
}

// The rules are tried in order: shot 16 gives kind 1, then bomb 1 gives kind 2, then special -1
// gives kind 3. The first case meets all three and is kind 1; the second, with shot 15, falls
// through to kind 2. Shot 15 alone gives no marker.
TEST_F(PopupReady2Test, TheMarkerFollowsTheStagesSpecialRuleAndTheToggleRedrawsIt) {
    struct Case {
        const char* hero;
        int kind;
        const char* anim;
    } cases[] = {
        {R"("hero_list":{"shot":16,"bomb":1,"special":-1})", 1, "anim/ss_bu01.json"},
        {R"("hero_list":{"shot":15,"bomb":1,"special":-1})", 2, "anim/ss_bu03.json"},
        {R"("hero_list":{"special":-1})", 3, "anim/ss_bu02.json"},
        {R"("hero_list":{"shot":15})", 0, ""},
    };
    for (const Case& c : cases) {
        // The hard definition is the same in each round and is of kind 1, so the toggle must end
        // on one animation whatever the normal stage showed, including no marker at all.
        ASSERT_TRUE(openReady(8, c.hero, R"("hero_list":{"shot":16})")) << c.hero;
        EXPECT_EQ(ready->unusualKind(), c.kind) << c.hero;
        EXPECT_EQ(markerAnimation(), c.anim) << c.hero;
        ready->onToggle_B(nullptr);
        EXPECT_EQ(markerAnimation(), "anim/ss_bu01.json") << c.hero;
        // The toggle left hard mode on in the profile; without this the next round would open in
        // hard mode.
        userInfo[17] = 0;
        MenuLayer::clearPopup(true);
    }
}

TEST_F(PopupReady2Test, TheExtraPanelTogglesItsCloseButtonAndTheMarkerOpensItOnlyForKindOne) {
    ASSERT_TRUE(openReady(8, R"("extra_text":5,"hero_list":{"bomb":1})"));
    eng::Node* panel = ready->getChildByTag(ready->extraTag());
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->isVisible());
    ASSERT_TRUE(button(ready->extraCloseTag()));
    // The close button exists from the start but stays disabled while the panel is hidden.
    EXPECT_FALSE(button(ready->extraCloseTag())->isEnable());

    // Kind 2: the marker does nothing.
    ready->onExtra_B2(nullptr);
    EXPECT_FALSE(ready->isVisibled(ready->extraTag()));
    ready->onExtra_B(nullptr);
    EXPECT_TRUE(ready->isVisibled(ready->extraTag()));
    EXPECT_TRUE(button(ready->extraCloseTag())->isEnable());
    // The steps give the fade time to end before the opacity is read.
    step(25);
    EXPECT_EQ(panel->getOpacity(), 255);

    // Start does nothing while the panel shows.
    const int writes = SaveManager::In()->itemFileWrites;
    start();
    step();
    EXPECT_EQ(fItemCountFast(0), 3);
    EXPECT_EQ(SaveManager::In()->itemFileWrites, writes);
    EXPECT_FALSE(door());

    ready->onExtraClose_B(nullptr);
    // isVisibled changes at once with the handler, while the panel node's own visibility is
    // checked only after the fade has had its frames.
    EXPECT_FALSE(ready->isVisibled(ready->extraTag()));
    EXPECT_FALSE(button(ready->extraCloseTag())->isEnable());
    step(25);
    EXPECT_FALSE(panel->isVisible());
    MenuLayer::clearPopup(true);

    // Kind 1: the marker opens and closes it.
    ASSERT_TRUE(openReady(8, R"("extra_text":5,"hero_list":{"shot":16})"));
    // With kind 1 the same handler acts as a switch: the first call opens the panel and the second
    // closes it.
    ready->onExtra_B2(nullptr);
    EXPECT_TRUE(ready->isVisibled(ready->extraTag()));
    ready->onExtra_B2(nullptr);
    EXPECT_FALSE(ready->isVisibled(ready->extraTag()));
}

// Both modes run through the same start. The bookkeeping must not depend on the mode, apart from
// the letter in the first analytics property.
TEST_F(PopupReady2Test, StartSpendsAWingBooksTheStageAndClosesTheDoorsOntoPlay) {
    testing_support::FakeCloudDb db;  // the analytics calls reach its Java side
    for (int hard : {1, 0}) {
        userInfo[17] = hard;
        scoreInfo[2] = 0;
        setNMS(itemInfo[0], 3);
        // Endless mode is switched on beforehand so that its reset by the start can be seen.
        endlessMode = 1;
        ASSERT_TRUE(openReady(6)) << hard;
        scoreInfo[2] = 0;  // the start books the stage itself
        SaveManager* save = SaveManager::In();
        const int writes = save->itemFileWrites, scores = save->scoreSaves;
        FirebaseManager::In()->analyticsMapView();  // the map is the screen the start leaves
        // The log and the Java calls are cleared after the map view has been reported, so the
        // counts below belong to the start alone.
        platform::clearLog();
        auto& java = platform::jni::Bridge::instance();
        java.clearCalls();
        start();
        step();
        const auto calls = readyCalls();
        const auto events = java.callsTo("JniFirebaseAnalyticsEvent");
        ASSERT_EQ(events.size(), 1u) << hard;
        EXPECT_EQ(events[0].stringArg(0), "ingame");
        const auto properties = java.callsTo("JniFirebaseAnalyticsUserProperty");
        ASSERT_EQ(properties.size(), 2u);
        // The property joins the one-based stage number and the mode: index 6 gives "7 h" in the
        // first round and "7 n" in the second.
        EXPECT_EQ(properties[0].stringArg(1), std::string("7 ") + (hard ? "h" : "n"));
        EXPECT_EQ(properties[1].stringArg(1), "1");
        // rfind with position 0 is a prefix test, so the call matches whatever arguments were
        // recorded. The wing display must be redrawn exactly once.
        EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                                [](const std::string& c) { return c.rfind("MenuMapCash.drawWing", 0) == 0; }),
                  1);
        EXPECT_EQ(fItemCountFast(0), 2) << hard;
        // The item file may be written more than once during a start, so only growth is required;
        // the score is saved exactly once.
        EXPECT_GT(save->itemFileWrites, writes);
        EXPECT_EQ(save->scoreSaves, scores + 1);
        EXPECT_EQ(scoreInfo[2], 6);
        EXPECT_EQ(endlessMode, 0);
        ASSERT_TRUE(door()) << hard;
        EXPECT_EQ(door()->sceneId(), 2);
        EXPECT_TRUE(ready->noInit());
        // The door hangs on the scene, so it is removed by hand. Otherwise door() could find this
        // one in the next round.
        door()->removeFromParent();
        MenuLayer::clearPopup(true);
    }
}

TEST_F(PopupReady2Test, StartWithoutAWingToastsAndOpensTheWingShopOnly) {
    setNMS(itemInfo[0], 0);
    ASSERT_TRUE(openReady(6));
    SaveManager* save = SaveManager::In();
    // All three save counters are taken first, because a refused start must leave items, score and
    // profile unsaved.
    const int writes = save->itemFileWrites, scores = save->scoreSaves, profiles = save->dataStructSaves;
    platform::jni::Bridge::instance().clearCalls();
    start();
    step(2);
    EXPECT_EQ(javaCalls("JniToastMessage"), 1);
    auto* shop = topAs<PopupCash>();
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->tab(), 0);
    EXPECT_EQ(save->itemFileWrites, writes);
    EXPECT_EQ(save->scoreSaves, scores);
    EXPECT_EQ(save->dataStructSaves, profiles);
    EXPECT_FALSE(door());
    // A start that goes through sets noInit; here the ready screen stays in use beneath the shop.
    EXPECT_FALSE(ready->noInit());
}

// onStart_Last2 is called on its own, without a ready screen. With userInfo[12] at 0 it clears
// userInfo[9] and saves the profile once; the flag comes back on for counts 9 and 0 but not for
// 10, so the boundary lies between 9 and 10.
TEST_F(PopupReady2Test, TheDailyVideoStateIsClearedAtStartWhileVideosAreOff) {
    struct Case {
        int videos, vungleAfter;
    } cases[] = {{10, 0}, {9, 1}, {0, 1}};
    for (const Case& c : cases) {
        userInfo[12] = 0;
        setNMS(userInfo[9], 12345);
        setNMS(userInfo[7], c.videos);
        setNMS(itemInfo[0], 3);
        const int profiles = SaveManager::In()->dataStructSaves;
        onStart_Last2();
        EXPECT_EQ(getNMS(userInfo[9]), 0) << c.videos;
        EXPECT_EQ(userInfo[12], c.vungleAfter) << c.videos;
        EXPECT_EQ(SaveManager::In()->dataStructSaves, profiles + 1) << c.videos;
    }
    // Videos on: nothing of the video state changes, the profile is not saved.
    userInfo[12] = 1;
    setNMS(userInfo[9], 777);
    const int profiles = SaveManager::In()->dataStructSaves;
    onStart_Last2();
    EXPECT_EQ(getNMS(userInfo[9]), 777);
    EXPECT_EQ(SaveManager::In()->dataStructSaves, profiles);
}

TEST_F(PopupReady2Test, TheMissionListIsAChildAndTheBackKeyClosesTheReadyScreen) {
    ASSERT_TRUE(openReady(6, R"("extra_text":5,"star0":1,"star0_val":10)"));
    ready->onMission_B(nullptr);
    // The list belongs to the ready screen and is not on the popup stack, so it has to be reached
    // through missionList().
    PopupReadyMission* list = ready->missionList();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->getParent(), ready);
    EXPECT_EQ(list->getLocalZOrder(), 1004);
    EXPECT_FALSE(onStack(list));
    // With an extra text the panel comes with the list.
    EXPECT_TRUE(ready->isVisibled(ready->extraTag()));
    // A second press while the list is open must not build another one; the pointer stays the
    // same.
    ready->onMission_B(nullptr);
    EXPECT_EQ(ready->missionList(), list);

    // The list's own close goes through the ready screen.
    list->onCloseMission_B(nullptr);
    EXPECT_FALSE(ready->missionList());
    EXPECT_FALSE(ready->isVisibled(ready->extraTag()));

    ready->onMission_B(nullptr);
    ASSERT_TRUE(ready->missionList());
    // The extra reference keeps the screen alive after it leaves the stack, so its parent can
    // still be read.
    eng::RefPtr<PopupReady2> held(ready);
    // The back key goes to the ready screen even with the list open, and closes both together.
    back();
    step(40);
    EXPECT_FALSE(onStack(ready));
    EXPECT_FALSE(held->getParent());
}

TEST_F(PopupReady2Test, EachScreenGivesBackTheSheetsItTook) {
    ASSERT_TRUE(openReady(6));
    const char* const ready_sheets[] = {"ihd/31_ready", "ihd/31_readyani", "ihd/93_mission"};
    const char* const list_sheets[] = {"ihd/22_inpause", "ihd/19_result"};
    int open[3], list[2];
    // These counts already include the open ready screen's own use, which is why the last check
    // expects one less.
    for (int i = 0; i < 3; ++i) open[i] = plistUseCount(ready_sheets[i]);
    for (int i = 0; i < 2; ++i) list[i] = plistUseCount(list_sheets[i]);
    ready->onMission_B(nullptr);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(plistUseCount(list_sheets[i]), list[i] + 1) << list_sheets[i];
    ready->onCloseMission_B(nullptr);
    step();
    for (int i = 0; i < 2; ++i) EXPECT_EQ(plistUseCount(list_sheets[i]), list[i]) << list_sheets[i];
    // The list is opened again and this time goes down with its parent, without its own close; its
    // sheets must be given back on that path too.
    ready->onMission_B(nullptr);
    MenuLayer::clearPopup(true);
    // The fixture's pointer is dropped before the counts are read, so nothing here refers to the
    // closed screen.
    ready = nullptr;
    step();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(plistUseCount(ready_sheets[i]), open[i] - 1) << ready_sheets[i];
    for (int i = 0; i < 2; ++i) EXPECT_EQ(plistUseCount(list_sheets[i]), list[i]) << list_sheets[i];
}

TEST_F(PopupReady2Test, TutorialHooksOpenTheOverlayAndResumeTheCourse) {
    // Row (2, 3) with chapter 2 open: the overlay.
    PopupTutorialDataManager* t = PopupTutorialDataManager::In();
    t->chapter = 2;
    t->step = 3;
    ASSERT_TRUE(openReady(6));
    EXPECT_TRUE(topAs<PopupTutorial>());
    MenuLayer::clearPopup(true);

    // Chapter 2 done: none.
    userInfo[25] = 1;
    // Flag 25 is 23 + 2, the done flag of chapter 2. The row is still (2, 3), so the flag alone
    // keeps the overlay away.
    ASSERT_TRUE(openReady(6));
    EXPECT_EQ(top(), ready);
    MenuLayer::clearPopup(true);

    // Resuming chapter 3: the stage starts without a touch.
    t->chapter = 3;
    t->step = 1;
    t->resume = 1;
    ASSERT_TRUE(openReady(6));
    step();
    // The screen takes the resume flag as it starts, so the stage is not started a second time.
    // One of the three wings is gone.
    EXPECT_EQ(t->resume, 0);
    EXPECT_EQ(fItemCountFast(0), 2);
    ASSERT_TRUE(door());
    EXPECT_EQ(door()->sceneId(), 2);
}

// Chapter n has its done flag at userInfo[23 + n] and arrow n at userInfo[43 + n].
TEST_F(PopupReady2Test, TheStageIndexStartsItsChaptersAndMarksTheMapsArrows) {
    // Stage index 1: chapter 14; with chapter 8 and arrow 2, arrow 7 is set.
    userInfo[23 + 8] = 1;
    userInfo[43 + 2] = 1;
    const int profiles = SaveManager::In()->dataStructSaves;
    ASSERT_TRUE(openReady(1));
    EXPECT_TRUE(has(readyCalls(), "PopupTutorialDataManager.setTutorialData 14 1"));
    EXPECT_TRUE(topAs<PopupTutorial>());
    EXPECT_EQ(PopupTutorialDataManager::In()->chapter, 14);
    EXPECT_EQ(userInfo[43 + 7], 1);
    EXPECT_GT(SaveManager::In()->dataStructSaves, profiles);
    MenuLayer::clearPopup(true);

    // Arrow 7 set already: nothing more is saved; chapter 14 done: no overlay.
    userInfo[23 + 14] = 1;
    const int again = SaveManager::In()->dataStructSaves;
    // Everything is already marked, so this second opening must neither save the profile nor
    // change the popup on top.
    ASSERT_TRUE(openReady(1));
    EXPECT_EQ(SaveManager::In()->dataStructSaves, again);
    EXPECT_EQ(top(), ready);
    MenuLayer::clearPopup(true);

    // Stage index 2: arrow 6 first, then chapter 18 and, once 18 is done, 15.
    userInfo[43 + 5] = 1;
    userInfo[23 + 18] = 1;
    platform::clearLog();
    ASSERT_TRUE(openReady(2));
    const auto calls = readyCalls();
    // Chapter 18 is asked for first but is flagged done, so the keeper does not take it and 15
    // becomes the current chapter.
    EXPECT_TRUE(has(calls, "PopupTutorialDataManager.setTutorialData 18 1"));
    EXPECT_TRUE(has(calls, "PopupTutorialDataManager.setTutorialData 15 1"));
    EXPECT_EQ(userInfo[43 + 6], 1);
    EXPECT_EQ(PopupTutorialDataManager::In()->chapter, 15);
}

TEST_F(PopupReady2Test, TheMapsArrowIsClearedWhenTheReadyScreenMarksIt) {
    userInfo[23 + 8] = 1;
    userInfo[43 + 2] = 1;
    // With chapter 14 done, no overlay comes up over the ready screen.
    userInfo[23 + 14] = 1;
    ASSERT_TRUE(openReady(1));
    MenuLayer::clearPopup(true);
    userInfo[43 + 7] = 0;
    // Flag 7 was put back to 0 after the first opening, so the arrow can be placed and the next
    // opening has something to mark.
    map->setTutoArrow(7);
    ASSERT_EQ(mapArrows(), 1);
    // Here the map opens the ready screen itself, so the arrow has to go on that path as well.
    map->animatedNext(1);
    step(5);
    settle();
    EXPECT_EQ(userInfo[43 + 7], 1);
    EXPECT_EQ(mapArrows(), 0);
}

}  // namespace
}  // namespace testing_support
