// The planes tab: the strip and its scrolling, the job buttons and the popups
// they open, putting a plane in use, the new marks, the hangar popups' calls
// and the plane picture.
#include <algorithm>

#include "app/core/plist_registry.h"
#include "app/core/values.h"
#include "app/rules/deck_state.h"
#include "app/rules/list_views.h"
#include "hangar/plane_picture.h"
#include "hangar/popup_deck_development.h"
#include "hangar/popup_deck_list.h"
#include "hangar/popup_deck_progress.h"
#include "hangar/popup_deck_remodeling_decomposition.h"
#include "map/map_fixture.h"
#include "map/menu_map_deck.h"
#include "platform/engine/skeleton.h"
#include "shop/popup_show_lock.h"

namespace testing_support {
namespace {

// Runs the planes tab on a real map scene with a small list of owned planes, presses its buttons
// through their handlers and checks the selection, the globals handed to the popups, the save
// counters and the pictures. Two orders matter throughout: owned(i) is the position in planeList,
// while a strip row is the position in planeFilterList, which is sorted and filtered with the
// plane in use at row 0. Planes, job slots and filters are set before runDeck() builds the tab.
// Popups and scrolling take frames, so the step counts decide which state is seen. The two
// constants are userInfo indexes, 32 and 34.
constexpr int kTutorial9 = 23 + 9, kTutorial11 = 23 + 11;

// Starts every test with the lessons done, all job slots idle and locked, and one plane in use.
// The helpers then add planes, open the tab and act on it, and deck points into the map most
// recently opened by runDeck().
class MenuMapDeckTest : public MapFixture {
protected:
    void SetUp() override {
        MapFixture::SetUp();
        // These flags must be set after MapFixture::SetUp, which clears userInfo 23 to 42. With 0
        // in them the job buttons answer with a toast instead of opening a popup.
        userInfo[kTutorial9] = 1;
        userInfo[kTutorial11] = 1;
        userInfo[23 + 10] = 1;  // the development lesson would open over the development popup
        // Items 34 to 42 are the nine job slots, three for each of the three jobs. In these tests
        // 0 means idle, a positive value running and -1 finished.
        for (int s = 34; s <= 42; ++s) setNMS64(itemInfo[s], 0);
        SaveManager::In()->slotOpen.fill(0);
        g_nSelPlane = -1;
        g_nDeckType = 0;
        g_nSelSlot = 0;
        // The toast method is defined on the Java side so that its calls are recorded; toasts()
        // reads them back.
        defineJava("JniToastCenterMessage", "(Ljava/lang/String;)V");
        for (const char* f : {"deck_btn_func1", "deck_btn_func2", "deck_btn_func3", "deck_btn_left", "deck_btn_right",
                              "deck_img_inuse", "deck_btn_use", "deck_btn_list", "deck_box_ticket", "deck_btn_up",
                              "deck_new_sundry_func1", "deck_new_sundry_func2", "deck_new_sundry_func3",
                              "deck_btn_close"})
            sized(f, 80, 60);
        sized("deck_list_frame", 106, 104);
        for (const char* f : {"+/deck_img_use", "deck_list_select", "+/deck_img_making"}) sized(f, 20, 20);
        for (int id : {0, 1, 2, 3, 4, 5, 12, 21}) {
            sized(name("deck_icon_pname_%02d", id), 90, 90);
            sized(name("deck_txt_pname_%02d", id), 90, 20);
        }
        sized("deck_plane03", 200, 200);
            for (int i = 1; i <= 3; ++i) sized(name("deck_plane_ani04_%d", i), 50, 50);
        platform::clearLog();
    }
    void TearDown() override {
        // The list filters are static and would carry over into the next test, so they go back to
        // showing everything.
        PopupDeckList::m_baList = {1, 1, 1};
        PopupDeckList::m_nLock = 1;
        g_nSelPlane = -1;
        BoxFixture::settle();
        MapFixture::TearDown();
    }

    // Planes of these ids after the plane in use (id 5), each level and mark as given.
    static void addPlanes(std::initializer_list<int> ids) {
        // New records go after the existing ones, so with one plane in use the first id given
        // becomes owned(1). A negative result means the plane was not added.
        for (int id : ids) ASSERT_GE(fPlaneAddInfo(id), 0);
    }
    // The list holds its records by pointer, so a reference stays good when other planes are added
    // or erased, but not once its own record goes.
    static PlaneInfo& owned(int i) { return *SaveManager::In()->planeList[std::size_t(i)]; }

    MenuMapDeck* runDeck() {
        if (!runMap(2)) return nullptr;
        step(40);
        // A second call in one test opens a new scene, and deck is then set to that scene's tab;
        // pointers taken from the earlier tab must not be used.
        deck = dynamic_cast<MenuMapDeck*>(map->getChildByTag(2031));
        return deck;
    }
    eng::ScrollView* strip() const { return dynamic_cast<eng::ScrollView*>(deck->getChildByTag(deck->m_nStripTag)); }
    CoreLayer* stripLayer() const { return CoreLayer::innerLayerOf(strip()); }
    // A tap on strip row r, as the strip hands it over.
    void tapRow(int r, int frames = 30) {
        // Cells are 118 wide, so x falls inside cell r: row 6 gives 6 * 118 + 50 = 758, between
        // 708 and 826.
        deck->pushPlaneCell(eng::Vec2(float(r * 118 + 50), 40));
        step(frames);
    }
    static std::vector<std::string> toasts() {
        std::vector<std::string> out;
        for (const auto& c : java().callsTo("JniToastCenterMessage")) out.push_back(c.stringArg(0));
        return out;
    }
    // The top popup taken off the stack and closed, as its close button does.
    static void closeTop() {
        // The extra reference keeps the popup alive after removePopup takes it off the stack,
        // since onClose_P is still to be called on it.
        eng::RefPtr<MenuLayer> popup(top());
        ASSERT_TRUE(popup);
        popup->removePopup();
        popup->onClose_P(nullptr);
    }
    // Job 0 is development, 1 upgrade and 2 dismantle. The handler is called directly, so a button
    // that is not enabled can be pressed too and its toast checked.
    void pressJob(int p) { deck->onHammer_B(deck->getButton(deck->m_anJobTag[std::size_t(p)])); }
    static bool cellShows(eng::Node* cell, const std::string& frame) {
        for (eng::Node* c : cell->getChildren())
            if (shows(c, frame)) return true;
        return false;
    }
    // Looked up on each call, so a test that has changed the selection gets the picture that
    // stands there now.
    eng::Node* plane() const { return deck->getChildByTag(deck->m_nPictureTag)->getChildByTag(MenuMapDeck::kTagPlane); }

    MenuMapDeck* deck = nullptr;
};

TEST_F(MenuMapDeckTest, TheStripKeepsTheSelectionInTheMiddleOfTheFiveCellsShown) {
    addPlanes({0, 1, 2, 3, 4, 10, 11, 12, 13, 14, 15});
    ASSERT_TRUE(runDeck());
    ASSERT_EQ(deck->m_nPlaneCount, 12);
    // Twelve cells make 1416 of content, and the five in view take 590, so the offset can run from
    // 0 to -826.
    EXPECT_EQ(strip()->getContentSize().width, 12 * 118);
    EXPECT_EQ(strip()->getContentOffset().x, 0);

    tapRow(6, 18);
    EXPECT_EQ(deck->m_nSelRow, 6);
    // Two cells stay to the left of the selection: -(6 - 2) * 118 = -472. Row 11 would need -1062
    // and is held at the end, -826.
    EXPECT_FLOAT_EQ(strip()->getContentOffset().x, -472);
    step(12);
    tapRow(11, 18);
    EXPECT_FLOAT_EQ(strip()->getContentOffset().x, -826);
    EXPECT_EQ(deck->m_pSelPlane, MenuMapDeck::rowPlane(11));
    EXPECT_FALSE(deck->isVisibled(deck->m_nRightTag));
    EXPECT_TRUE(deck->isVisibled(deck->m_nLeftTag));
    EXPECT_TRUE(cellShows(stripLayer()->getChildByTag(11), "deck_list_select"));
    EXPECT_FALSE(cellShows(stripLayer()->getChildByTag(6), "deck_list_select"));

    // While the scroll runs, the screen refuses touches; a tap then moves nothing.
    tapRow(5, 0);
    // Row 5 wants offset -354 from -826, so a scroll has just begun when the next tap comes, and
    // row 9 is refused.
    step(1);
    EXPECT_EQ(deck->m_nSelRow, 5);
    tapRow(9, 2);
    EXPECT_EQ(deck->m_nSelRow, 5);
    step(30);
    // Once the scroll has ended the block on touches must be lifted again, or the screen would
    // stay dead.
    EXPECT_FALSE(MenuLayer::noBack());
}

TEST_F(MenuMapDeckTest, FivePlanesNeverScrollAndTheArrowsStopAtTheEnds) {
    addPlanes({0, 1, 2, 3});
    ASSERT_TRUE(runDeck());
    EXPECT_FALSE(deck->isVisibled(deck->m_nLeftTag));
    deck->onArrow_B(deck->getButton(deck->m_nLeftTag));
    EXPECT_EQ(deck->m_nSelRow, 0);
    tapRow(4);
    EXPECT_EQ(deck->m_nSelRow, 4);
    // Five cells take 590, just the width in view, so choosing the last row leaves the offset at
    // 0.
    EXPECT_EQ(strip()->getContentOffset().x, 0);
    deck->onArrow_B(deck->getButton(deck->m_nRightTag));
    EXPECT_EQ(deck->m_nSelRow, 4);
    deck->onArrow_B(deck->getButton(deck->m_nLeftTag));
    step(30);
    EXPECT_EQ(deck->m_nSelRow, 3);
    // The place text counts from one: row 3 of five planes reads "4 / 5".
    EXPECT_EQ(deck->getLabel(deck->m_nPlaceTag, deck->m_nPlaceLabel)->getString(), "4 / 5");
}

TEST_F(MenuMapDeckTest, ThePlaneInUseIsRowZeroEvenWhenTheFiltersHideIt) {
    addPlanes({0, 1});
    // The plane in use fails both filters, being locked while m_nLock is 0 and at level 3 in a
    // hidden range. It still counts among the three rows and stays selected.
    owned(0).lock = 1;
    owned(0).level = 3;
    PopupDeckList::m_nLock = 0;
    PopupDeckList::m_baList = {0, 1, 1};  // levels 1..9 hidden as well
    ASSERT_TRUE(runDeck());
    ASSERT_EQ(deck->m_nPlaneCount, 3);
    EXPECT_EQ(MenuMapDeck::rowPlane(0), &owned(0));
    EXPECT_EQ(deck->m_pSelPlane, &owned(0));
    EXPECT_TRUE(cellShows(stripLayer()->getChildByTag(0), "+/deck_img_use"));
    EXPECT_FALSE(cellShows(stripLayer()->getChildByTag(1), "+/deck_img_use"));
}

TEST_F(MenuMapDeckTest, TheJobButtonsFollowTheSelectedPlane) {
    struct Case {
        int use, level;
        bool upgrade, dismantle;
    };
    // In order: the plane in use allows neither job; use 38 is a plane in an upgrade slot and 41
    // one in a dismantle slot, each with just its own job open; a free plane at level 10 can be
    // dismantled but not upgraded; one at level 3 can do both.
    const Case cases[] = {{1, 0, false, false}, {38, 0, true, false}, {41, 0, false, true},
                          {0, 10, false, true},  {0, 3, true, true}};
    for (const Case& c : cases) {
        // The trace number tells the cases apart: use 38 at level 0 prints 3800, a free plane at
        // level 10 prints 10.
        SCOPED_TRACE(c.use * 100 + c.level);
        flyPlane(5);
        addPlanes({1});
        owned(1).level = std::int8_t(c.level);
        if (c.use == 1) {
            // Writing use = 1 into the record alone would leave owned(0) in use as well, so the
            // change goes through the rule function.
            fPlaneMakeToUse(1, 1);
        } else {
            owned(1).use = std::int8_t(c.use);
        }
        ASSERT_TRUE(runDeck());
        // The plane in use is already selected as row 0; any other case has to be chosen on the
        // strip first.
        if (c.use != 1) tapRow(1);
        EXPECT_EQ(deck->m_pSelPlane, &owned(1));
        EXPECT_TRUE(deck->m_abJobEnable[0]);
        EXPECT_EQ(deck->m_abJobEnable[1], c.upgrade);
        EXPECT_EQ(deck->m_abJobEnable[2], c.dismantle);
        EXPECT_EQ(deck->isEnabled(deck->m_nUseTag), c.use == 0);
    }
}

TEST_F(MenuMapDeckTest, APlaneInAJobOpensItsOwnSlotAndTheOtherJobAnswersWithAToast) {
    addPlanes({1, 2});
    owned(1).use = 38;
    owned(2).use = 41;
    ASSERT_TRUE(runDeck());
    // Rows follow the sorted list, so they are looked up from the owned positions 1 and 2 instead
    // of being assumed equal to them.
    const int row38 = hPlaneBaseToPlaneFilterFindForIndex(1), row41 = hPlaneBaseToPlaneFilterFindForIndex(2);
    tapRow(row38);
    pressJob(2);
    EXPECT_EQ(toasts(), std::vector<std::string>{"Select an aircraft that is not in use/upgrade/dismantle."});
    EXPECT_FALSE(top());
    pressJob(1);
    step(40);
    auto* progress = topAs<PopupDeckProgress>();
    ASSERT_TRUE(progress);
    EXPECT_FALSE(progress->m_bPopping);
    EXPECT_TRUE(progress->m_bLockIdle);
    EXPECT_EQ(progress->getTag(), 10250);
    EXPECT_EQ(g_nDeckType, 2);
    // The slot comes from the plane's use value: 38 is upgrade slot 1 and 41 dismantle slot 1, so
    // both halves expect slot 1 with deck types 2 and 3.
    EXPECT_EQ(g_nSelSlot, 1);
    EXPECT_EQ(g_nSelPlane, 1);
    closeTop();
    step(40);
    ASSERT_TRUE(deck->isVisible());

    // Drops the first half's toast, so the size of 1 below counts just the refused upgrade.
    java().clearCalls();
    tapRow(row41);
    pressJob(1);
    EXPECT_EQ(toasts().size(), 1u);
    pressJob(2);
    step(2);
    ASSERT_TRUE(topAs<PopupDeckProgress>());
    EXPECT_EQ(g_nDeckType, 3);
    EXPECT_EQ(g_nSelSlot, 1);
    EXPECT_EQ(g_nSelPlane, 2);
}

TEST_F(MenuMapDeckTest, TheTutorialGatesToastTheStageThatOpensThem) {
    addPlanes({1});
    userInfo[kTutorial9] = 0;
    userInfo[kTutorial11] = 0;
    ASSERT_TRUE(runDeck());
    tapRow(1);
    EXPECT_FALSE(deck->m_abJobEnable[0]);
    EXPECT_FALSE(deck->m_abJobEnable[1]);
    EXPECT_FALSE(deck->m_abJobEnable[2]);
    pressJob(0);
    pressJob(1);
    pressJob(2);
    EXPECT_EQ(toasts(), (std::vector<std::string>{"Open - Stage 3 Clear!", "Open - Stage 4 Clear!",
                                                  "Open - Stage 4 Clear!"}));
    EXPECT_FALSE(top());
    // In chapter 11 the upgrade lesson may run.
    PopupTutorialDataManager::In()->chapter = 11;
    // The enable flags are worked out when the deck is updated, so the chapter set above has no
    // effect on them until this call. Dismantling stays shut because the chapter opens the upgrade
    // alone.
    deck->updatePlaneDeck();
    EXPECT_TRUE(deck->m_abJobEnable[1]);
    EXPECT_FALSE(deck->m_abJobEnable[2]);
    deck->showTutoDevBtn();
    EXPECT_TRUE(deck->m_abJobEnable[0]);
}

TEST_F(MenuMapDeckTest, AFreePlaneOpensTheSetUpOfAnIdleOpenSlotOrTheProgress) {
    addPlanes({1});
    owned(1).lock = 1;
    auto& open = SaveManager::In()->slotOpen;
    // slotOpen counts jobs from 0 with three slots each, so upgrade slot 2 is 1 * 3 + 2 = 5.
    // deckSlotItem and g_nDeckType count the same jobs from 1.
    open[2 * 3 + 0] = 1;  // dismantle slot 0
    open[1 * 3 + 2] = 1;  // upgrade slot 2
    setNMS64(itemInfo[deckSlotItem(kDeckUpgrade, 2)], 5);  // running
    ASSERT_TRUE(runDeck());
    tapRow(1);

    // Slot 0 is open and idle, but the plane itself is locked, so the lock popup comes up in place
    // of the dismantle set-up.
    pressJob(2);
    step(2);
    ASSERT_TRUE(topAs<PopupShowLock>());
    EXPECT_EQ(top()->getTag(), 11140);
    closeTop();
    step(40);

    // The one open upgrade slot is running, so there is none to set up and the progress popup
    // opens instead.
    pressJob(1);
    step(2);
    auto* progress = topAs<PopupDeckProgress>();
    ASSERT_TRUE(progress);
    EXPECT_FALSE(progress->m_bPopping);
    EXPECT_FALSE(progress->m_bLockIdle);
    closeTop();
    step(40);

    // With slot 2 idle again the same press opens the set-up. Slots 0 and 1 are idle too but not
    // open, so they are passed over.
    setNMS64(itemInfo[deckSlotItem(kDeckUpgrade, 2)], 0);
    pressJob(1);
    step(2);
    auto* setUp = topAs<PopupDeckRemodelingDecomposition>();
    ASSERT_TRUE(setUp);
    EXPECT_TRUE(setUp->m_bPopping);
    EXPECT_EQ(g_nSelSlot, 2);
    EXPECT_EQ(setUp->getTag(), 10250);
    closeTop();
    step(40);

    // No development slot was opened in slotOpen, yet slot 0 is taken, as this job does not ask
    // for an open slot.
    pressJob(0);
    step(2);
    auto* develop = topAs<PopupDeckDevelopment>();
    ASSERT_TRUE(develop);
    EXPECT_TRUE(develop->m_bPopping);
    EXPECT_EQ(g_nDeckType, 1);
    EXPECT_EQ(g_nSelSlot, 0);
    closeTop();
    step(40);

    setNMS64(itemInfo[deckSlotItem(kDeckDevelop, 0)], -1);
    pressJob(0);
    step(2);
    progress = topAs<PopupDeckProgress>();
    ASSERT_TRUE(progress);
    EXPECT_TRUE(progress->m_bPopping);
    EXPECT_FALSE(progress->m_bLockIdle);  // development slots are never locked
}

TEST_F(MenuMapDeckTest, TheUseButtonPutsAFreePlaneInUseOnce) {
    addPlanes({21});
    ASSERT_TRUE(runDeck());
    SaveManager* save = SaveManager::In();
    int saves = save->planeSaves;
    // The plane in use is selected, so the press must neither change nor save anything.
    deck->onUse_B(nullptr);
    EXPECT_EQ(save->planeSaves, saves);

    tapRow(1);
    EXPECT_TRUE(deck->isEnabled(deck->m_nUseTag));
    deck->onUse_B(nullptr);
    EXPECT_EQ(save->planeSaves, saves + 1);
    EXPECT_EQ(owned(1).use, 1);
    EXPECT_EQ(owned(0).use, 0);
    // The owned order stays as it was, with plane 21 still owned(1). The strip order changes, and
    // the selection follows the plane to row 0.
    EXPECT_EQ(deck->m_nSelRow, 0);
    EXPECT_EQ(deck->m_pSelPlane, &owned(1));
    EXPECT_EQ(MenuMapDeck::rowPlane(0), &owned(1));
    EXPECT_TRUE(shows(map->m_pPlane, "map_plane21"));
    EXPECT_FALSE(deck->isEnabled(deck->m_nUseTag));
    saves = save->planeSaves;
    deck->onUse_B(nullptr);
    EXPECT_EQ(save->planeSaves, saves);
}

TEST_F(MenuMapDeckTest, TheNewMarksShowFinishedJobsAndAFullBlueprint) {
    ASSERT_TRUE(runDeck());
    auto marks = [&] {
        std::vector<bool> out;
        for (int t : deck->m_anJobNewTag) out.push_back(deck->isVisibled(t));
        return out;
    };
    deck->changeSundryNewMark();
    EXPECT_EQ(marks(), (std::vector<bool>{false, false, false}));
    // The blueprint mark needs 12 of item 20, so 11 is the last count without it.
    setNMS(itemInfo[20], 11);
    deck->changeSundryNewMark();
    EXPECT_EQ(marks(), (std::vector<bool>{false, false, false}));
    setNMS(itemInfo[20], 12);
    deck->changeSundryNewMark();
    EXPECT_EQ(marks(), (std::vector<bool>{true, false, false}));
    setNMS(itemInfo[20], 0);
    for (int k = 1; k <= 3; ++k) {
        // Setting all nine slots to running each round also wipes the -1 left by the round before.
        // The finished slot moves along with the job: slot 0 of job 1, slot 1 of job 2, slot 2 of
        // job 3.
        for (int s = 34; s <= 42; ++s) setNMS64(itemInfo[s], 7);  // running jobs show no mark
        setNMS64(itemInfo[deckSlotItem(k, k - 1)], -1);
        deck->changeSundryNewMark();
        std::vector<bool> want(3, false);
        want[std::size_t(k - 1)] = true;
        EXPECT_EQ(marks(), want) << k;
    }
}

TEST_F(MenuMapDeckTest, ADismantledPlaneLeavesNoPointerToItsRecord) {
    addPlanes({1, 2, 3});
    ASSERT_TRUE(runDeck());
    SaveManager* save = SaveManager::In();
    tapRow(2);
    // Addresses of the three planes that must survive, leaving out owned(2). Erasing moves the
    // list's entries but not the records, so the addresses still hold afterwards.
    const PlaneInfo* kept[3] = {&owned(0), &owned(1), &owned(3)};
    const int saves = save->planeSaves;

    // Position 7 is outside a list of four, so nothing is erased or saved and the selection stays.
    g_nSelPlane = 7;
    deck->erasePlaneInfo();
    EXPECT_EQ(save->planeList.size(), 4u);
    EXPECT_EQ(save->planeSaves, saves);
    EXPECT_EQ(deck->m_nSelRow, 2);

    g_nSelPlane = 2;
    deck->erasePlaneInfo();
    ASSERT_EQ(save->planeList.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(&owned(i), kept[i]);
        // Each record carries its own position; after the erase the last plane must go from 3 to
        // 2.
        EXPECT_EQ(owned(i).index, i);
    }
    EXPECT_EQ(save->planeSaves, saves + 1);
    EXPECT_EQ(g_nSelPlane, 0);
    // The filter list holds plain pointers. They are compared with the survivors and not followed,
    // so one left on the erased record would be caught without reading it.
    for (PlaneInfo* p : save->planeFilterList)
        EXPECT_TRUE(std::find(kept, kept + 3, p) != kept + 3);
    EXPECT_EQ(save->planeFilterList.size(), 3u);
    EXPECT_EQ(deck->m_nSelRow, 0);
    EXPECT_EQ(deck->m_pSelPlane, MenuMapDeck::rowPlane(0));
}

TEST_F(MenuMapDeckTest, ADevelopedPlaneIsSelectedWhenTheFiltersShowIt) {
    for (bool hidden : {false, true}) {
        SCOPED_TRACE(hidden);
        flyPlane(5);
        owned(0).level = 4;
        addPlanes({1});
        owned(1).level = 6;
        // With the second entry at 0 the newly developed plane is filtered out, so there is no row
        // to select for it and the selection falls to row 0.
        PopupDeckList::m_baList = {1, std::uint8_t(hidden ? 0 : 1), 1};
        ASSERT_TRUE(runDeck());
        pressJob(0);
        step(40);
        ASSERT_TRUE(topAs<PopupDeckDevelopment>());
        EXPECT_FALSE(deck->isVisible());
        // The plane is added while the tab is folded away under the popup; the selection is
        // checked after the popup has closed and the tab is back.
        deck->addPlaneInfo(21);
        ASSERT_EQ(SaveManager::In()->planeList.size(), 3u);
        closeTop();
        step(40);
        EXPECT_TRUE(deck->isVisible());
        if (hidden) {
            EXPECT_EQ(deck->m_nSelRow, 0);
            EXPECT_EQ(deck->m_pSelPlane, &owned(0));
        } else {
            EXPECT_EQ(deck->m_pSelPlane, &owned(2));
            EXPECT_EQ(MenuMapDeck::rowPlane(deck->m_nSelRow), &owned(2));
        }
        PopupDeckList::m_baList = {1, 1, 1};
    }
}

TEST_F(MenuMapDeckTest, APopupClosedBeforeTheTabFoldedStillGetsTheTabBack) {
    ASSERT_TRUE(runDeck());
    pressJob(0);
    // Two frames are too few for the tab to fold away, so the popup closes during the folding. The
    // tab must still end up visible.
    step(2);
    ASSERT_TRUE(topAs<PopupDeckDevelopment>());
    closeTop();
    step(40);
    EXPECT_TRUE(deck->isVisible());
    EXPECT_TRUE(deck->getChildByTag(CoreLayer::kTagFilm));
}

TEST_F(MenuMapDeckTest, TheDismantleLessonChoosesTheLastFitPlaneOrEndsItself) {
    PopupTutorialDataManager::In()->chapter = 11;
    PopupTutorialDataManager::In()->step = 5;
    userInfo[kTutorial11] = 0;
    addPlanes({21, 0, 1});
    // This puts plane 0 ahead of plane 21 on the strip, so choosing the first fit plane would give
    // a different result from choosing the last. Plane 1 does not count as fit, as the second half
    // shows.
    owned(2).level = 2;  // sorted before plane 21
    const int saves = SaveManager::In()->dataStructSaves;
    ASSERT_TRUE(runDeck());
    EXPECT_EQ(deck->m_pSelPlane, &owned(1));
    EXPECT_EQ(MenuMapDeck::rowPlane(deck->m_nSelRow), &owned(1));
    EXPECT_EQ(userInfo[kTutorial11], 0);
    EXPECT_EQ(SaveManager::In()->dataStructSaves, saves);

    // No plane fit for the lesson: the chapter counts as done.
    flyPlane(5);
    addPlanes({1});
    ASSERT_TRUE(runDeck());
    EXPECT_EQ(deck->m_nSelRow, 0);
    EXPECT_EQ(userInfo[kTutorial11], 1);
    // saves was taken before the first map was opened, so the one extra save belongs to the lesson
    // ending itself here.
    EXPECT_EQ(SaveManager::In()->dataStructSaves, saves + 1);
}

TEST_F(MenuMapDeckTest, UsingTheLessonPlaneMovesTheArrowToTheTabBar) {
    userInfo[43 + 3] = 1;
    addPlanes({1, 21});
    owned(1).level = 3;
    ASSERT_TRUE(runDeck());
    ASSERT_TRUE(deck->m_nTutoArrowTag);
    EXPECT_FALSE(deck->isVisibled(deck->m_nTutoArrowTag));  // the plane in use is selected
    const auto& list = SaveManager::In()->planeFilterList;
    // The row of plane 21 is looked up because the level given to plane 1 affects the sorting.
    tapRow(int(std::find(list.begin(), list.end(), &owned(2)) - list.begin()));
    EXPECT_TRUE(deck->isVisibled(deck->m_nTutoArrowTag));
    platform::clearLog();
    const int saves = SaveManager::In()->dataStructSaves;
    deck->onUse_B(nullptr);
    // Putting the lesson plane in use records the next lesson flag and saves once. The deck drops
    // its own arrow, its tag going to 0, and has the tab bar show one instead.
    EXPECT_EQ(userInfo[43 + 4], 1);
    EXPECT_EQ(SaveManager::In()->dataStructSaves, saves + 1);
    EXPECT_EQ(deck->m_nTutoArrowTag, 0);
    const auto calls = mapCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "MenuMapUi.setTutoArrow"), calls.end());
    EXPECT_EQ(owned(2).use, 1);
}

TEST_F(MenuMapDeckTest, ThePlaneListSetsTheSelectionByOwnedPosition) {
    addPlanes({1, 2});
    owned(2).level = 9;
    ASSERT_TRUE(runDeck());
    g_nSelPlane = -1;
    deck->setPlaneInfo();
    EXPECT_EQ(deck->m_nSelRow, 0);
    g_nSelPlane = 2;
    deck->setPlaneInfo();
    // Owned position 2 lands on row 1: its level 9 sorts it ahead of plane 1, right behind the
    // plane in use. The -1 before stands for no choice and gives row 0.
    EXPECT_EQ(deck->m_nSelRow, 1);
}

TEST_F(MenuMapDeckTest, ThePictureFollowsThePlaneIdAndReleasesItsSheet) {
    addPlanes({21, 4, 3, 12});
    ASSERT_TRUE(runDeck());
    // Turns an owned position into its strip row. The plane must be on the filtered list, or the
    // row would be one past the end.
    auto selectOwned = [&](int i) {
        const auto& list = SaveManager::In()->planeFilterList;
        const int row = int(std::find(list.begin(), list.end(), &owned(i)) - list.begin());
        tapRow(row);
    };
    selectOwned(1);
    auto* skeleton = dynamic_cast<eng::SkeletonAnimation*>(plane()->getChildByTag(kTagPlaneEffect));
    ASSERT_TRUE(skeleton);
    EXPECT_EQ(skeleton->getJsonFile(), "anim/deck_ani_21.json");
    EXPECT_EQ(plane()->getPositionY(), 50);

    selectOwned(2);
    eng::Node* centre = plane()->getChildByTag(kTagPlaneCentre);
    ASSERT_TRUE(centre);
    EXPECT_EQ(centre->getLocalZOrder(), 9);
    EXPECT_FALSE(plane()->getChildByTag(kTagPlaneLeft));
    EXPECT_EQ(plane()->getPositionY(), 30);

    selectOwned(3);
    EXPECT_TRUE(shows(plane()->getChildByTag(kTagPlaneSprite), "deck_plane03"));
    // Plane 4's sheet must be released when plane 3 is chosen, and plane 3's held exactly once.
    EXPECT_EQ(plistUseCount("ihd/94_deck_plane_ani04"), 0);
    EXPECT_EQ(plistUseCount("ihd/94_deck_plane_ani03"), 1);
    deck->unLoadImg();
    EXPECT_EQ(plistUseCount("ihd/94_deck_plane_ani03"), 0);
    // A repeated unload has no sheet left to release. The count checked after plane 12, which
    // shows no sheet sprite, must still be 0 and not below.
    deck->unLoadImg();

    selectOwned(4);
    skeleton = dynamic_cast<eng::SkeletonAnimation*>(plane()->getChildByTag(kTagPlaneEffect));
    ASSERT_TRUE(skeleton);
    EXPECT_EQ(skeleton->getJsonFile(), "anim/plane_ef_2.json");
    EXPECT_FALSE(plane()->getChildByTag(kTagPlaneSprite));
    EXPECT_EQ(plane()->getPositionY(), 10);
    platform::clearLog();
    deck->unLoadImg();
    EXPECT_EQ(plistUseCount("ihd/94_deck_plane_ani03"), 0);

    // Leaving the tab lets the sheets go.
    selectOwned(3);
    // Plane 3 is chosen again so that a sheet is held when the tab is left; both that sheet and
    // the tab's own must then drop to 0.
    map->viewSubLayer(1, false);
    step(2);
    EXPECT_EQ(plistUseCount("ihd/94_deck_plane_ani03"), 0);
    EXPECT_EQ(plistUseCount("ihd/61_deck"), 0);
}

}  // namespace
}  // namespace testing_support
