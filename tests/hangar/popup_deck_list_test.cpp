// The plane list popup's filters and its two-tap choice, and the plane
// detail popup's level lines and lock.
#include "app/texts/texts.h"
#include "hangar/deck_fixture.h"
#include "hangar/popup_deck_list.h"
#include "hangar/popup_show_plane.h"
#include "platform/engine/label.h"
#include "platform/engine/scroll_view.h"

namespace testing_support {
namespace {

// Adds the pictures the list and detail popups use, and drives the list through its own handlers.
// The filter switches are static members of PopupDeckList and outlive each popup, so TearDown sets
// them back; otherwise one test's filters would shape the list of the next.
class PopupDeckListTest : public DeckFixture {
protected:
    void SetUp() override {
        DeckFixture::SetUp();
        for (const char* f : {"plane_list_box", "plane_list_btn_upgrade9_0", "plane_list_btn_upgrade9_1",
                              "plane_list_btn_upgrade0_0", "plane_list_btn_upgrade0_1", "plane_list_btn_max0",
                              "plane_list_btn_max1", "plane_list_btn_lock0", "plane_list_btn_lock1",
                              "plane_list_btn_upgrade_up", "plane_list_btn_upgrade_down", "deck_list_btn_close",
                              "deck_list_bar", "deck_list_bar_sel", "plane_box", "plane_unlock", "plane_lock",
                              "plane_btn_close", "plane_imag"})
            sized(f, 100, 60);
    }
    void TearDown() override {
        PopupDeckList::m_baList = {1, 1, 1};
        PopupDeckList::m_nLock = 1;
        PopupDeckList::m_nUpgradeUpdown = 1;
        DeckFixture::TearDown();
    }
    PopupDeckList* openList() {
        auto* list = eng::createAutoreleased<PopupDeckList>();
        MenuLayer::addPopup(list, 10260);
        step(40);
        return list;
    }
    // The rows sit in the layer inside the scroll view, not in the popup itself. The tag is read
    // on each call because a filter can change it: it is 0 when the list is empty.
    static CoreLayer* rows(PopupDeckList* l) {
        return CoreLayer::innerLayerOf(dynamic_cast<eng::ScrollView*>(l->getChildByTag(l->m_nListTag)));
    }
    // Turns a list index into a touch point: two columns, rows 130 high after a margin of 10, and
    // 50 into the row. Entry 5 is the right cell of row 2, at x 400 and y 320.
    static void tapEntry(PopupDeckList* l, int entry) {
        l->pushRow(eng::Vec2(entry % 2 ? 400.0f : 100.0f, float(entry / 2 * 130 + 10 + 50)));
    }
};

TEST_F(PopupDeckListTest, TheFiltersRebuildTheListAndSoundWhenTheCountChanges) {
    for (int id : {1, 2, 3}) fPlaneAddInfo(id);
    // The locks are set before the popup opens, so its first list is already built from them.
    owned(1).lock = owned(2).lock = 1;
    ASSERT_TRUE(runDeck());
    auto* l = openList();
    EXPECT_EQ(l->m_nCount, 4);
    clearSounds();
    l->onLock_B(nullptr);
    EXPECT_EQ(l->m_nCount, 2);
    EXPECT_EQ(played(814), 1);
    l->onLock_B(nullptr);
    EXPECT_EQ(l->m_nCount, 4);
    EXPECT_EQ(played(814), 2);

    // One handler serves the three groups and gets the tapped button as its sender. With every
    // group switched off, no plane is left and the empty label takes the list's place.
    for (int g = 0; g < 3; ++g) l->onGroup_B(l->getButton(l->m_nGroupTag + g));
    EXPECT_EQ(l->m_nCount, 0);
    EXPECT_EQ(l->m_nListTag, 0);
    eng::Label* empty = l->getLabel(l->m_nFrameTag, l->m_nEmptyLabel);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->isVisible());
    EXPECT_EQ(empty->getString(), MessageText[153]);
    EXPECT_TRUE(shows(l->getButton(l->m_nGroupTag), "plane_list_btn_upgrade9_0"));
}

TEST_F(PopupDeckListTest, FivePlanesMakeThreeRowsAndOnlyFreePlanesTakeTheTwoTaps) {
    for (int id : {1, 2, 3, 4}) fPlaneAddInfo(id);
    // 38 is one of the job slot items, 34 to 42, so this plane counts as busy and can't be chosen.
    owned(2).use = 38;
    ASSERT_TRUE(runDeck());
    auto* l = openList();
    ASSERT_EQ(l->m_nCount, 5);
    CoreLayer* inner = rows(l);
    ASSERT_TRUE(inner);
    // Five planes at two to a row need three rows, so the height is 400.
    EXPECT_EQ(inner->getContentSize().height, 3 * 130 + 10);
    inner->fateItem(true);
    eng::Node* last = inner->getChildByTag(2);
    ASSERT_TRUE(last);
    EXPECT_FALSE(last->getChildByTag(3)->isVisible());

    // Entries run from 0 to 4, so this taps the empty cell beside the fifth plane.
    tapEntry(l, 5);
    EXPECT_EQ(l->m_pSelected, nullptr);
    const auto& list = SaveManager::In()->planeFilterList;
    // A plane's place in the filtered list need not match its id, so the index is looked up.
    const int job = int(std::find(list.begin(), list.end(), &owned(2)) - list.begin());
    tapEntry(l, job);
    EXPECT_EQ(l->m_pSelected, nullptr);

    const int free = int(std::find(list.begin(), list.end(), &owned(3)) - list.begin());
    const int saves = SaveManager::In()->planeSaves;
    // The first tap only marks the plane. The second makes it the active one, with a single save,
    // and leaves the popup open.
    tapEntry(l, free);
    EXPECT_EQ(l->m_pSelected, &owned(3));
    EXPECT_EQ(SaveManager::In()->planeSaves, saves);
    tapEntry(l, free);
    EXPECT_EQ(SaveManager::In()->planeSaves, saves + 1);
    EXPECT_EQ(owned(3).use, 1);
    EXPECT_EQ(owned(0).use, 0);
    EXPECT_EQ(g_nSelPlane, 3);
    EXPECT_EQ(top(), l);
}

TEST_F(PopupDeckListTest, TheDetailGreysTheStepsNotReachedAndKeepsADismantledPlanesLock) {
    ASSERT_TRUE(runDeck());
    struct Case {
        int level, grey;
        const char* line;
    };
    // Each level lights one of the ten bonus lines, so 10 - level stay grey: level 4 leaves 6. At
    // level 0 the heading has no number.
    for (const Case& c : {Case{0, 10, "Upgrade Step"}, Case{4, 6, "Upgrade Step 4"}, Case{10, 0, "Upgrade Step 10"}}) {
        SCOPED_TRACE(c.level);
        owned(0).level = std::int8_t(c.level);
        auto* d = eng::createAutoreleased<PopupShowPlane>(&owned(0));
        MenuLayer::addPopup(d, 10031);
        step(40);
        EXPECT_EQ(d->getLabel(d->m_nLevelTag, d->m_nLevelLabel)->getString(), c.line);
        int grey = 0;
        for (int k = 0; k < 10; ++k)
            if (d->getLabel(d->m_nLevelTag, d->m_nFirstBonus + k)->getTextColor() == eng::Color4B(100, 100, 100, 255)) ++grey;
        EXPECT_EQ(grey, c.grey);
        closeTop();
    }

    auto* d = eng::createAutoreleased<PopupShowPlane>(&owned(0));
    MenuLayer::addPopup(d, 10031);
    step(40);
    // Each press of the lock on a free plane saves once, so the two presses below account for both
    // saves in the final count.
    const int saves = SaveManager::In()->planeSaves;
    d->onLock_B(nullptr);
    EXPECT_EQ(owned(0).lock, 1);
    EXPECT_EQ(SaveManager::In()->planeSaves, saves + 1);
    EXPECT_TRUE(shows(d->getButton(d->m_nLockTag), "plane_lock"));
    d->onLock_B(nullptr);
    EXPECT_TRUE(shows(d->getButton(d->m_nLockTag), "plane_unlock"));
    closeTop();

    // 41 is a job slot item too. The lock must now stay at 0, and the count must stay at the two
    // earlier saves.
    owned(0).use = 41;
    d = eng::createAutoreleased<PopupShowPlane>(&owned(0));
    MenuLayer::addPopup(d, 10031);
    step(40);
    d->onLock_B(nullptr);
    EXPECT_EQ(owned(0).lock, 0);
    EXPECT_EQ(SaveManager::In()->planeSaves, saves + 2);
}

}  // namespace
}  // namespace testing_support
