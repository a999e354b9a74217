/*
 * Checks how the owned operators and planes become the filtered, sorted lists that the popups
 * show. A test fills the owned lists in SaveManager, sets the static filter and sort fields of the
 * popups, calls hOperatorSetList or hPlaneSetList, and reads the filter lists back. Those lists
 * hold plain pointers to the owned records, so a position in one list differs from a position in
 * the other, and several tests cover the translation between them. Settings and lists are shared
 * by the whole process, so the fixture saves, clears and restores them around each test.
 */
#include "app/rules/list_views.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/core_fixture.h"
#include "app/sound/sound.h"
#include "hangar/popup_deck_list.h"
#include "hangar/popup_operator_list.h"
#include "platform/base/handover.h"
#include "platform/engine/audio_engine.h"
#include "save/save_manager.h"
#include "ui/menu_layer.h"

namespace {

// The first row of a skill table with that kind.
template <class Table>
std::int16_t rowOfKind(const Table& table, int kind) {
    for (std::size_t r = 0; r < table.size(); ++r)
        if (table[r].kind == kind) return static_cast<std::int16_t>(r);
    // This failure does not stop the test, so a value must still be returned; -1 is what the tests
    // use for an empty skill slot.
    ADD_FAILURE() << "no skill of kind " << kind;
    return -1;
}
std::int16_t attack(int kind) { return rowOfKind(skillAttack, kind); }
std::int16_t make(int kind) { return rowOfKind(skillMake, kind); }

class ListViewsTest : public testing_support::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        platform::setEngineThread(std::this_thread::get_id());
        resetSound();
        clear();
        // The popup settings are static and outlive the test. Copies taken here let a test change
        // them freely, and TearDown puts them back.
        grades_ = PopupOperatorList::m_anGrade;
        skills_ = PopupOperatorList::m_anSkillBtEnable;
        opLock_ = PopupOperatorList::m_nLock;
        levelUpdown_ = PopupOperatorList::m_nLevelUpdown;
        classes_ = PopupDeckList::m_baList;
        planeLock_ = PopupDeckList::m_nLock;
        upgradeUpdown_ = PopupDeckList::m_nUpgradeUpdown;
    }
    void TearDown() override {
        PopupOperatorList::m_anGrade = grades_;
        PopupOperatorList::m_anSkillBtEnable = skills_;
        PopupOperatorList::m_nLock = opLock_;
        PopupOperatorList::m_nLevelUpdown = levelUpdown_;
        PopupDeckList::m_baList = classes_;
        PopupDeckList::m_nLock = planeLock_;
        PopupDeckList::m_nUpgradeUpdown = upgradeUpdown_;
        clear();
        resetSound();
        CoreFixture::TearDown();
    }
    // The filter lists point at records that the owned lists own, so the two kinds must be emptied
    // together. Clearing only the owned lists would leave pointers to destroyed records.
    static void clear() {
        SaveManager* save = SaveManager::In();
        save->operatorList.clear();
        save->planeList.clear();
        save->operatorFilterList.clear();
        save->planeFilterList.clear();
        MenuLayer::popupArray.clear();
    }

    // An owned card; by default with one active skill that every button set passes.
    static OperatorInfo* card(int id, int level = 1, int lock = 0, std::initializer_list<std::int16_t> askill = {-2},
                              std::initializer_list<std::int16_t> mskill = {}) {
        auto c = std::make_unique<OperatorInfo>();
        c->id = static_cast<std::int16_t>(id);
        c->level = static_cast<std::int8_t>(level);
        c->lock = static_cast<std::int8_t>(lock);
        std::size_t k = 0;
        // The value -2 is a placeholder for the first attack row of kind 3, the kind that button 1
        // looks for. Other values, such as -1 or a row past the table, go in unchanged.
        for (std::int16_t row : askill) c->askill[k++] = row == -2 ? attack(3) : row;
        k = 0;
        for (std::int16_t row : mskill) c->mskill[k++] = row;
        // The pointer is taken before the move, because the unique_ptr is null afterwards. It
        // stays valid when the owned list grows, since only the unique_ptr moves and not the
        // record.
        OperatorInfo* raw = c.get();
        SaveManager::In()->operatorList.push_back(std::move(c));
        return raw;
    }
    static PlaneInfo* plane(int id, int level, int lock = 0, int index = -1) {
        auto p = std::make_unique<PlaneInfo>();
        auto& owned = SaveManager::In()->planeList;
        p->id = static_cast<std::int16_t>(id);
        p->level = static_cast<std::int8_t>(level);
        p->lock = static_cast<std::int8_t>(lock);
        // Without an explicit index the plane gets the position it is about to take, so the size
        // is read before the push. Tests pass an index to make field and position differ.
        p->index = index >= 0 ? index : static_cast<std::int32_t>(owned.size());
        PlaneInfo* raw = p.get();
        owned.push_back(std::move(p));
        return raw;
    }
    static std::vector<OperatorInfo*>& shownCards() { return SaveManager::In()->operatorFilterList; }
    static std::vector<PlaneInfo*>& shownPlanes() { return SaveManager::In()->planeFilterList; }
    static std::vector<int> shownIds() {
        std::vector<int> out;
        for (const OperatorInfo* c : shownCards()) out.push_back(c->id);
        return out;
    }
    static std::vector<int> shownPlaneIds() {
        std::vector<int> out;
        for (const PlaneInfo* p : shownPlanes()) out.push_back(p->id);
        return out;
    }
    // Turns every button off and then at most one on. With b = 0 no button is on, and entry 0 of
    // the array is never set.
    static void onlySkillButton(int b) {
        PopupOperatorList::m_anSkillBtEnable.fill(0);
        if (b > 0) PopupOperatorList::m_anSkillBtEnable[std::size_t(b)] = 1;
    }
    template <class Popup>
    static void openPopup() {
        // The new popup goes to the end of the array, which the sound test relies on as the top of
        // the stack.
        MenuLayer::popupArray.emplace_back(eng::createAutoreleased<Popup>());
    }
    static int listSounds() {
        int n = 0;
        // Calling rfind with position 0 tests for a prefix, so calls with further text after the
        // file name count too. Each match adds 1.
        for (const std::string& call : eng::AudioEngine::calls()) n += call.rfind("play2d snd2/eff_show.ogg", 0) == 0;
        return n;
    }

private:
    std::array<std::uint8_t, 5> grades_{};
    std::array<std::uint8_t, 17> skills_{};
    std::uint8_t opLock_ = 0, levelUpdown_ = 0;
    std::array<std::uint8_t, 3> classes_{};
    std::uint8_t planeLock_ = 0, upgradeUpdown_ = 0;
};

// ---- Operators ---------------------------------------------------------------

TEST_F(ListViewsTest, StartSettingsShowEveryCardHighestLevelFirst) {
    OperatorInfo* a = card(1001, 5);
    // This card is locked but still shown, as the start settings hide nothing by lock.
    OperatorInfo* b = card(2003, 10, 1);
    OperatorInfo* c = card(3002, 10);
    OperatorInfo* d = card(2001, 10);
    card(9016, 1);
    hOperatorSetList();
    // Equal level: higher grade first; equal grade: lower id first.
    EXPECT_EQ(shownIds(), (std::vector<int>{3002, 2001, 2003, 1001, 9016}));
    // The entries are the owned records themselves.
    EXPECT_EQ(shownCards()[0], c);
    EXPECT_EQ(shownCards()[1], d);
    EXPECT_EQ(shownCards()[2], b);
    EXPECT_EQ(shownCards()[3], a);
    EXPECT_EQ(SaveManager::In()->operatorList.size(), 5u);

    // Only the direction changes, so sorting the present list is enough and no rebuild is needed.
    // The result is the exact reverse because no two cards here are equal.
    PopupOperatorList::m_nLevelUpdown = 1;
    hOperatorSetSort();
    EXPECT_EQ(shownIds(), (std::vector<int>{9016, 1001, 2003, 2001, 3002}));
}

TEST_F(ListViewsTest, EqualCardsKeepTheirOwnedOrderInBothDirections) {
    OperatorInfo* first = card(2005, 7);
    card(3001, 9);
    OperatorInfo* second = card(2005, 7);
    OperatorInfo* third = card(2005, 7);
    // The sort has to be stable in both directions. Reversing a finished list instead would give
    // third, second, first for one of them.
    for (int updown : {0, 1}) {
        PopupOperatorList::m_nLevelUpdown = static_cast<std::uint8_t>(updown);
        hOperatorSetList();
        std::vector<OperatorInfo*> equal;
        for (OperatorInfo* c : shownCards())
            if (c->id == 2005) equal.push_back(c);
        EXPECT_EQ(equal, (std::vector<OperatorInfo*>{first, second, third})) << updown;
    }
}

TEST_F(ListViewsTest, EachSkillButtonKeepsTheCardsWithItsKind) {
    // Indexed by button number, with entry 0 as filler. Buttons 1 to 14 look at attack skills, 15
    // and 16 at make skills. Buttons 9 and 15 share kind 0, and 13 and 16 share kind 1, so a
    // button that searched the wrong table would show an extra card.
    const int kinds[17] = {-1, 3, 5, 4, 9, 6, 14, 17, 15, 0, 13, 7, 12, 1, 2, 0, 1};
    // Card b has only the skill of button b's kind, of the button's sort, in a later slot.
    for (int b = 1; b <= 16; ++b) {
        if (b <= 14)
            card(1000 + b, 1, 0, {-1, -1, attack(kinds[b])});
        else
            card(1000 + b, 1, 0, {-1, -1, -1, -1}, {-1, -1, make(kinds[b])});
    }
    for (int b = 1; b <= 16; ++b) {
        onlySkillButton(b);
        hOperatorSetList();
        EXPECT_EQ(shownIds(), std::vector<int>{1000 + b}) << "button " << b;
    }
    // With all buttons off no card can match, so the list is empty rather than unfiltered.
    onlySkillButton(0);
    hOperatorSetList();
    EXPECT_TRUE(shownCards().empty());

    PopupOperatorList::m_anSkillBtEnable.fill(1);
    hOperatorSetList();
    EXPECT_EQ(shownCards().size(), 16u);
}

TEST_F(ListViewsTest, CardsWithoutKnownSkillsPassNoButton) {
    card(1001, 1, 0, {-1, -1, -1, -1}, {-1, -1, -1});
    // Rows that a table does not have must count as no skill and must not be used as an index into
    // it.
    card(1002, 1, 0, {500, -7, 157, -1}, {60, 99, -1});  // rows past the tables
    card(1003);
    hOperatorSetList();
    EXPECT_EQ(shownIds(), std::vector<int>{1003});
}

TEST_F(ListViewsTest, HiddenCardsInARowAreAllRemoved) {
    // Neighbouring hidden cards are the hard case: a loop that steps forward after each erase
    // would skip the entry that moved into the gap. In the first case grade 2 removes 2001 and
    // 2002, the lock removes 1003 and 3001, and 3004 and 1005 remain.
    struct Case {
        const char* name;
        std::vector<int> hiddenGrades;
        bool hideLocked;
        std::vector<std::pair<int, int>> owned;  // id, lock
        std::vector<int> shown;
    };
    const Case cases[] = {
        {"grade then lock", {2}, true, {{2001, 0}, {1003, 1}, {1005, 0}, {2002, 1}, {3004, 0}, {3001, 1}}, {3004, 1005}},
        {"five at the front", {2}, false, {{2001, 0}, {2002, 1}, {2003, 0}, {2004, 0}, {2005, 0}, {1001, 0}}, {1001}},
        {"all hidden", {1, 2}, true, {{1001, 0}, {2001, 0}, {3001, 1}}, {}},
        {"locked shown", {}, false, {{1001, 1}, {4001, 1}}, {4001, 1001}},
        // 9016 is grade 1 by its row; an id without a row goes by its thousands.
        {"special and unknown ids", {1, 4}, false, {{9016, 0}, {4999, 0}, {5001, 0}, {3001, 0}}, {5001, 3001}},
    };
    for (const Case& c : cases) {
        clear();
        // Every grade is switched on again first, so that the hidden grades of one case do not
        // carry over to the next.
        PopupOperatorList::m_anGrade.fill(1);
        for (int g : c.hiddenGrades) PopupOperatorList::m_anGrade[std::size_t(g)] = 0;
        PopupOperatorList::m_nLock = c.hideLocked ? 0 : 1;
        for (auto [id, lock] : c.owned) card(id, 1, lock);
        hOperatorSetList();
        // Equal levels: grade down (unknown ids by their thousands), then id up.
        EXPECT_EQ(shownIds(), c.shown) << c.name;
    }
}

TEST_F(ListViewsTest, EraseFunctionsReportWhatTheyRemoved) {
    card(1001);
    card(2001, 1, 1, {-1, -1, -1, -1});
    hOperatorSetList();  // the skill-less card is gone already
    ASSERT_EQ(shownIds(), std::vector<int>{1001});
    // This card goes straight into the shown list, past the filter, so that the erase functions
    // have an entry to remove. The list is now 1001 at position 0 and 2001 at position 1.
    card(2001, 1, 1, {-1, -1, -1, -1});
    SaveManager::In()->operatorFilterList.push_back(SaveManager::In()->operatorList.back().get());

    PopupOperatorList::m_anGrade[2] = 0;
    PopupOperatorList::m_nLock = 0;
    // Positions outside the list, grades outside 1..4, and entries the settings show remove nothing.
    EXPECT_EQ(hOperatorEraseListGrade(2, 2, 2), 0);
    EXPECT_EQ(hOperatorEraseListGrade(2, 2, -1), 0);
    EXPECT_EQ(hOperatorEraseListGrade(7, 7, 0), 0);
    EXPECT_EQ(hOperatorEraseListGrade(0, 0, 0), 0);
    EXPECT_EQ(hOperatorEraseListGrade(1, 1, 0), 0);
    EXPECT_EQ(hOperatorEraseListLock(0, 1), 0);
    EXPECT_EQ(hOperatorEraseListLock(1, 5), 0);
    EXPECT_EQ(hOperatorEraseListSkill(0), 0);
    EXPECT_EQ(hOperatorEraseListSkill(9), 0);
    EXPECT_EQ(shownIds(), (std::vector<int>{1001, 2001}));

    // Position 1 holds the card without skills, which no button can match, so it is removed and
    // 1001 stays.
    EXPECT_EQ(hOperatorEraseListSkill(1), 1);
    EXPECT_EQ(shownIds(), std::vector<int>{1001});
    // The first argument gives the lock state; the card's own field does not decide. Card 1001 is
    // unlocked, yet it is removed because locked entries are hidden and the caller passed 1.
    EXPECT_EQ(hOperatorEraseListLock(1, 0), 1);
    EXPECT_TRUE(shownCards().empty());
    EXPECT_EQ(hOperatorEraseListGrade(2, 2, 0), 0);
}

TEST_F(ListViewsTest, OrderFunctions) {
    // Builds a bare record with just the two fields these orders compare; it never enters the
    // owned list.
    const auto op = [](int id, int level) {
        OperatorInfo c;
        c.id = static_cast<std::int16_t>(id);
        c.level = static_cast<std::int8_t>(level);
        return c;
    };
    struct Case {
        OperatorInfo a, b;
        bool upLevel, downLevel, upSeries, downSeries;
    };
    // True means that a goes before b. The "Up" orders put the higher level or grade first but the
    // lower card number first, and the "Down" orders do the opposite.
    const Case cases[] = {
        {op(1001, 5), op(4001, 4), true, false, false, true},    // level decides the level orders
        {op(3002, 5), op(2002, 5), true, false, true, false},    // then grade
        {op(2002, 5), op(2007, 5), true, false, true, false},    // then id; card number first
        {op(2007, 5), op(2007, 5), false, false, false, false},  // equal: neither goes first
        {op(3007, 9), op(3007, 2), true, false, true, false},    // series ends on level
    };
    // For equal records both directions must say false, as standard sorting requires of a
    // comparator.
    for (const Case& c : cases) {
        EXPECT_EQ(hOperatorCmpUpLevel(c.a, c.b), c.upLevel) << c.a.id << " " << c.b.id;
        EXPECT_EQ(hOperatorCmpDownLevel(c.a, c.b), c.downLevel) << c.a.id << " " << c.b.id;
        EXPECT_EQ(hOperatorCmpUpSeries(c.a, c.b), c.upSeries) << c.a.id << " " << c.b.id;
        EXPECT_EQ(hOperatorCmpDownSeries(c.a, c.b), c.downSeries) << c.a.id << " " << c.b.id;
    }
    const auto pl = [](int id, int level) {
        PlaneInfo p;
        p.id = static_cast<std::int16_t>(id);
        p.level = static_cast<std::int8_t>(level);
        return p;
    };
    // Level is compared before id, so plane 20 at level 5 goes ahead of plane 1 at level 4. At
    // equal levels the lower id leads here, while the down order puts the higher id first.
    EXPECT_TRUE(hPlaneCmpUpLevel(pl(20, 5), pl(1, 4)));
    EXPECT_TRUE(hPlaneCmpUpLevel(pl(1, 5), pl(20, 5)));
    EXPECT_FALSE(hPlaneCmpUpLevel(pl(1, 5), pl(1, 5)));
    EXPECT_TRUE(hPlaneCmpDownLevel(pl(1, 4), pl(20, 5)));
    EXPECT_TRUE(hPlaneCmpDownLevel(pl(20, 5), pl(1, 5)));
    EXPECT_FALSE(hPlaneCmpDownLevel(pl(1, 5), pl(1, 5)));
}

TEST_F(ListViewsTest, ListSoundWhenTheCountChangesUnderTheList) {
    card(1001);
    card(2001);
    struct Case {
        const char* name;
        int top;  // 0 none, 1 operator list, 2 its skill popup, 3 deck list
        bool hideGrade2;
        int sounds;
    };
    const Case cases[] = {
        {"operator list", 1, true, 1},   {"skill popup", 2, true, 1},  {"unchanged", 1, false, 0},
        {"deck list on top", 3, true, 0}, {"no popup", 0, true, 0},
    };
    for (const Case& c : cases) {
        // The popups are removed before the baseline list of two cards is built, so each case
        // starts from the same count whatever the last one opened.
        MenuLayer::popupArray.clear();
        PopupOperatorList::m_anGrade[2] = 1;
        hOperatorSetList();
        if (c.top == 1) openPopup<PopupOperatorList>();
        if (c.top == 2) openPopup<PopupOperatorListSkill>();
        if (c.top == 3) openPopup<PopupDeckList>();
        PopupOperatorList::m_anGrade[2] = c.hideGrade2 ? 0 : 1;
        // Dropping the calls recorded so far means that only the next rebuild is counted. Hiding
        // grade 2 takes the list from two cards to one; the unchanged case stays at two and must
        // be silent.
        eng::AudioEngine::clearCalls();
        hOperatorSetList();
        EXPECT_EQ(listSounds(), c.sounds) << c.name;
    }

    // Planes sound under the deck list only.
    plane(0, 3);
    for (bool deckOnTop : {true, false}) {
        MenuLayer::popupArray.clear();
        // Starting from an empty shown list makes the first rebuild go from 0 to 1 planes. The
        // second finds 1 again, so it makes no sound even under the deck list.
        SaveManager::In()->planeFilterList.clear();
        if (deckOnTop)
            openPopup<PopupDeckList>();
        else
            openPopup<PopupOperatorList>();
        eng::AudioEngine::clearCalls();
        hPlaneSetList();
        EXPECT_EQ(listSounds(), deckOnTop ? 1 : 0);
        eng::AudioEngine::clearCalls();
        hPlaneSetList();
        EXPECT_EQ(listSounds(), 0);
    }
}

TEST_F(ListViewsTest, FilteredOperatorLookups) {
    OperatorInfo* low = card(1001, 1);
    card(2001, 1, 0, {-1, -1, -1, -1});  // hidden: no skill
    OperatorInfo* high = card(1002, 9);
    low->use = kUseCockpit;
    high->use = 35;
    // The hidden card carries a mark of its own, to show that lookups and changes on the shown
    // list do not reach it.
    SaveManager::In()->operatorList[1]->use = 36;
    hOperatorSetList();
    ASSERT_EQ(shownIds(), (std::vector<int>{1002, 1001}));

    EXPECT_EQ(hOperatorFilterFindForUse(kUseCockpit), 1);
    EXPECT_EQ(hOperatorFilterFindForUse(35), 0);
    EXPECT_EQ(hOperatorFilterFindForUse(36), -1);
    // Both shown cards are of grade 1, yet the count is 1, so the grade alone does not decide what
    // is counted.
    EXPECT_EQ(hOperatorFilterCountGrade(1), 1);
    EXPECT_EQ(hOperatorFilterCountGrade(2), 0);
    EXPECT_EQ(hOperatorFilterCountGrade(-1), 1);

    // Whatever the name suggests, the argument is a shown position and the result an owned one.
    // Shown position 0 is card 1002, which was added third, hence 2.
    EXPECT_EQ(hOperatorBaseToOperatorFilterFindForIndex(0), 2);
    EXPECT_EQ(hOperatorBaseToOperatorFilterFindForIndex(1), 0);
    EXPECT_EQ(hOperatorBaseToOperatorFilterFindForIndex(2), -1);
    EXPECT_EQ(hOperatorBaseToOperatorFilterFindForIndex(9), -1);
    EXPECT_EQ(hOperatorBaseToOperatorFilterFindForIndex(-1), -1);

    // Giving a mark to one card takes it from the card that had it, so at most one shown card
    // holds the cockpit mark. The former mark 35 of the new holder is overwritten.
    hOperatorFilterMakeToUse(0, kUseCockpit);
    EXPECT_EQ(high->use, kUseCockpit);
    EXPECT_EQ(low->use, kUseNone);
    // Positions outside the shown list change nothing: position 2 is one past the end, although
    // the owned list has a third card.
    hOperatorFilterMakeToUse(2, 35);
    hOperatorFilterMakeToUse(-1, 35);
    EXPECT_EQ(high->use, kUseCockpit);
    EXPECT_EQ(SaveManager::In()->operatorList[1]->use, 36);
}

// ---- Planes ------------------------------------------------------------------

TEST_F(ListViewsTest, LevelClassesHideTheirPlanesOnly) {
    plane(0, 0);
    plane(1, 1);
    plane(2, 9);
    plane(3, 10);
    struct Case {
        int hidden;
        std::vector<int> shown;  // sorted level down
    };
    // The class numbers do not follow the levels. Hiding class 0 drops levels 1 and 9, class 1
    // drops level 0, and class 2 drops level 10.
    const Case cases[] = {{-1, {3, 2, 1, 0}}, {0, {3, 0}}, {1, {3, 2, 1}}, {2, {2, 1, 0}}};
    for (const Case& c : cases) {
        PopupDeckList::m_baList.fill(1);
        if (c.hidden >= 0) PopupDeckList::m_baList[std::size_t(c.hidden)] = 0;
        hPlaneSetList();
        EXPECT_EQ(shownPlaneIds(), c.shown) << c.hidden;
    }
}

TEST_F(ListViewsTest, PlaneLocksAndSortDirection) {
    PlaneInfo* a = plane(10, 5, 1);
    plane(4, 5);
    plane(21, 10, 1);
    plane(2, 0);
    hPlaneSetList();
    EXPECT_EQ(shownPlaneIds(), (std::vector<int>{21, 4, 10, 2}));
    EXPECT_EQ(shownPlanes()[2], a);

    // The direction flag works the other way round from the operators' one: here 0 puts the lowest
    // level first, there 1 does. The tie at level 5 turns round as well, from 4, 10 to 10, 4.
    PopupDeckList::m_nUpgradeUpdown = 0;
    hPlaneSetSort();
    EXPECT_EQ(shownPlaneIds(), (std::vector<int>{2, 10, 4, 21}));

    PopupDeckList::m_nLock = 0;
    hPlaneSetList();
    EXPECT_EQ(shownPlaneIds(), (std::vector<int>{2, 4}));

    // With nothing owned, the rebuild must drop the former entries too, since their planes no
    // longer exist.
    SaveManager::In()->planeList.clear();
    hPlaneSetList();
    EXPECT_TRUE(shownPlanes().empty());
}

TEST_F(ListViewsTest, PlaneEraseFunctions) {
    plane(0, 0);
    plane(1, 10, 1);
    hPlaneSetList();
    // The settings change after the list was built, so both planes are still in it and the erase
    // functions can be tried one at a time.
    PopupDeckList::m_baList = {1, 0, 1};
    PopupDeckList::m_nLock = 0;
    // Nothing outside the list, the classes or the shown settings is removed.
    EXPECT_EQ(hPlaneEraseListLevel(0, 1, 2), 0);
    EXPECT_EQ(hPlaneEraseListLevel(0, 0, 0), 0);
    EXPECT_EQ(hPlaneEraseListLevel(5, 3, 0), 0);
    EXPECT_EQ(hPlaneEraseListLevel(11, -1, 0), 0);
    EXPECT_EQ(hPlaneEraseListLock(1, -1), 0);
    EXPECT_EQ(hPlaneEraseListSeries(2, 0, 0), 0);
    EXPECT_EQ(hPlaneEraseListSeries(4, 3, 0), 0);
    EXPECT_EQ(hPlaneEraseListSeries(2, 1, 9), 0);
    EXPECT_EQ(shownPlaneIds(), (std::vector<int>{1, 0}));

    // Plane 0 has level 0 and so belongs to the hidden class 1. It sits at position 1, behind the
    // level 10 plane.
    EXPECT_EQ(hPlaneEraseListSeries(2, 1, 1), 1);
    EXPECT_EQ(shownPlaneIds(), std::vector<int>{1});
    EXPECT_EQ(hPlaneEraseListLock(1, 0), 1);
    EXPECT_TRUE(shownPlanes().empty());
}

TEST_F(ListViewsTest, PlaneTranslationsGoByPosition) {
    // Index fields as a cloud section keeps them, not positions.
    PlaneInfo* first = plane(0, 5, 0, 5);
    PlaneInfo* second = plane(1, 3, 0, 2);
    hPlaneSetList();
    ASSERT_EQ(shownPlanes(), (std::vector<PlaneInfo*>{first, second}));
    EXPECT_EQ(hPlaneFilterToPlaneBaseFindForIndex(0), 0);
    EXPECT_EQ(hPlaneFilterToPlaneBaseFindForIndex(1), 1);
    EXPECT_EQ(hPlaneBaseToPlaneFilterFindForIndex(0), 0);
    EXPECT_EQ(hPlaneBaseToPlaneFilterFindForIndex(1), 1);

    // Repeated index fields, a hidden plane and positions outside either list.
    second->index = 5;
    plane(2, 0, 0, 5);
    PopupDeckList::m_baList[1] = 0;
    PopupDeckList::m_nUpgradeUpdown = 0;
    hPlaneSetList();
    ASSERT_EQ(shownPlanes(), (std::vector<PlaneInfo*>{second, first}));
    EXPECT_EQ(hPlaneFilterToPlaneBaseFindForIndex(0), 1);
    EXPECT_EQ(hPlaneFilterToPlaneBaseFindForIndex(1), 0);
    EXPECT_EQ(hPlaneBaseToPlaneFilterFindForIndex(0), 1);
    EXPECT_EQ(hPlaneBaseToPlaneFilterFindForIndex(1), 0);
    // Owned position 2 exists but its plane is hidden, so it has no shown position.
    EXPECT_EQ(hPlaneBaseToPlaneFilterFindForIndex(2), -1);
    for (int i : {-1, 2, 5})
        EXPECT_EQ(hPlaneFilterToPlaneBaseFindForIndex(i), -1) << i;
    EXPECT_EQ(hPlaneBaseToPlaneFilterFindForIndex(3), -1);
    EXPECT_EQ(hPlaneBaseToPlaneFilterFindForIndex(-1), -1);
}

TEST_F(ListViewsTest, FilteredPlaneMarks) {
    PlaneInfo* low = plane(0, 1);
    PlaneInfo* high = plane(1, 9);
    low->use = kUseCockpit;
    hPlaneSetList();
    EXPECT_EQ(hPlaneFilterFindForUse(kUseCockpit), 1);
    EXPECT_EQ(hPlaneFilterFindForUse(40), -1);
    // As with the operators, the mark moves: the plane at shown position 0 gains it and the former
    // holder is set to kUseNone.
    hPlaneFilterMakeToUse(0, kUseCockpit);
    EXPECT_EQ(high->use, kUseCockpit);
    EXPECT_EQ(low->use, kUseNone);
    hPlaneFilterMakeToUse(2, 40);
    EXPECT_EQ(hPlaneFilterFindForUse(40), -1);
}

}  // namespace
