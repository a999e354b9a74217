// The tutorial keeper's course check: the chapter it offers and the repair of
// the operator and plane lists a half-done course left behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>

#include "app/core/records.h"
#include "app/core/values.h"
#include "app/rules/list_views.h"
#include "app/rules/operators.h"
#include "app/rules/planes.h"
#include "app/rules/purse.h"
#include "app/rules_fixture.h"
#include "map/tutorial_data.h"
#include "save/save_manager.h"

namespace {

using testing_support::RulesFixture;

// Each test sets up a profile by hand, runs setData on the keeper and compares flags, lists and
// save counters. Chapter n's done flag is userInfo[23 + n], so chapter 9 sits at index 32. The
// keeper, the save manager and the value arrays are shared globals, which is why both ends of a
// test reset them.
class TutorialCourseTest : public RulesFixture {
protected:
    void SetUp() override {
        RulesFixture::SetUp();
        SaveManager::resetForTests();
        PopupTutorialDataManager::In()->reset();
        // Clears the flags of chapters 0 to 33 (23 + 33 = 56), so a flag set by an earlier test
        // can't close a chapter here.
        for (int n = 23; n <= 56; ++n) userInfo[n] = 0;
    }
    void TearDown() override {
        PopupTutorialDataManager::In()->reset();
        SaveManager::resetForTests();
        RulesFixture::TearDown();
    }

    static SaveManager* save() { return SaveManager::In(); }
    static PopupTutorialDataManager* keeper() { return PopupTutorialDataManager::In(); }
    // Only raises flags and never clears one, so several calls add up. A loop over cases has to
    // zero the range itself first.
    static void setDone(std::initializer_list<int> chapters) {
        for (int c : chapters) userInfo[23 + c] = 1;
    }
    static void setDoneRange(int first, int last) {
        for (int c = first; c <= last; ++c) userInfo[23 + c] = 1;
    }
    static bool done(int chapter) { return userInfo[23 + chapter] != 0; }

    // An owned card through the ordinary add, then given its level and mark.
    static OperatorInfo* addOperator(int id, int level, int use) {
        // The add returns the card's index in operatorList, and a negative index counts as a
        // failure.
        const int i = fOperatorAddInfo(id);
        EXPECT_GE(i, 0) << id;
        // The list keeps ownership. The raw pointer survives later additions, because the list
        // holds pointers rather than the cards themselves, but it must not be dereferenced once
        // setData may have removed the card.
        OperatorInfo* card = save()->operatorList[std::size_t(i)].get();
        card->level = std::int8_t(level);
        card->use = std::int8_t(use);
        return card;
    }
    static PlaneInfo* addPlane(int id, int level, int use) {
        const int i = fPlaneAddInfo(id);
        EXPECT_GE(i, 0) << id;
        PlaneInfo* plane = save()->planeList[std::size_t(i)].get();
        plane->level = std::int8_t(level);
        plane->use = std::int8_t(use);
        return plane;
    }
    static int countOperators(int id) {
        return int(std::count_if(save()->operatorList.begin(), save()->operatorList.end(),
                                 [id](const auto& c) { return c->id == id; }));
    }
    static int countInUse() {
        return int(std::count_if(save()->operatorList.begin(), save()->operatorList.end(),
                                 [](const auto& c) { return c->use == kUseCockpit; }));
    }
    // Compares addresses without dereferencing the filtered pointers, so an entry left pointing at
    // a removed card is reported rather than read. An empty filtered list passes.
    template <class List, class Filtered>
    static bool allOwned(const List& owned, const Filtered& filtered) {
        return std::all_of(filtered.begin(), filtered.end(), [&](const auto* p) {
            return std::any_of(owned.begin(), owned.end(), [p](const auto& o) { return o.get() == p; });
        });
    }
    static bool filteredListsOwned() {
        return allOwned(save()->operatorList, save()->operatorFilterList) &&
               allOwned(save()->planeList, save()->planeFilterList);
    }
    static std::int32_t wings() { return getNMS(itemInfo[kItemWings]); }
};

TEST_F(TutorialCourseTest, TheBasicCourseOffersItsFirstUnfinishedChapter) {
    struct Case {
        const char* name;
        std::initializer_list<int> done;
        int wingsBefore;
        int result;
        int chapter, step;
        int wingsAfter;
        bool itemsSaved;
    };
    // Wings are set to 5 when chapter 3 is offered, not topped up: 2 rises to 5 and 9 drops to 5.
    // The other cases keep their 2 and write no item file. The new profile is offered chapter 2
    // although chapter 1's flag is clear too.
    const Case cases[] = {
        {"new profile", {}, 2, 2, 2, 1, 2, false},
        {"play chapter open", {2}, 2, 3, 3, 1, 5, true},
        {"play chapter open, wings above five", {2}, 9, 3, 3, 1, 5, true},
        {"closing words open", {2, 3}, 2, 4, 4, 1, 2, false},
        {"basic course done", {2, 3, 4, 5, 6, 7, 8, 10, 11}, 2, -1, -1, -1, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int n = 23; n <= 56; ++n) userInfo[n] = 0;
        setDone(c.done);
        // A stale position that no case expects, so the checks below pass only if setData
        // overwrites both values, including with -1 when there is nothing to offer.
        keeper()->chapter = 7;
        keeper()->step = 3;
        setNMS(itemInfo[kItemWings], c.wingsBefore);
        // The counter runs on across the cases, so each one compares against its own starting
        // value.
        const int writes = save()->itemFileWrites;
        EXPECT_EQ(keeper()->setData(), c.result);
        EXPECT_EQ(keeper()->chapter, c.chapter);
        EXPECT_EQ(keeper()->step, c.step);
        EXPECT_EQ(wings(), c.wingsAfter);
        EXPECT_EQ(save()->itemFileWrites > writes, c.itemsSaved);
    }
}

// With chapter 3 still open, setData must stop at the offer. The special card, the level 0 plane
// 21 and the value in slot 34 are all things that the later repairs would otherwise take away.
TEST_F(TutorialCourseTest, AnUnfinishedBasicChapterLeavesTheHangarCoursesAlone) {
    setDone({2});
    OperatorInfo* special = addOperator(kOperatorSpecialId, 1, kUseNone);
    addPlane(21, 0, kUseNone);
    setNMS64(itemInfo[34], 1234);
    EXPECT_EQ(keeper()->setData(), 3);
    EXPECT_EQ(save()->operatorList.front().get(), special);
    EXPECT_EQ(save()->planeList.size(), 1u);
    EXPECT_EQ(getNMS64(itemInfo[34]), 1234);
}

// Chapters 5 and 6 are done and 7 is open. The used level 1 card 2016 goes and the starter takes
// its place in front, so the list still has two cards: the starter and the unused 3001.
TEST_F(TutorialCourseTest, TheEvolutionCourseSwapsTheUsedFreshCardForTheStarter) {
    setDoneRange(2, 6);
    setDone({8, 10, 11});
    addOperator(3001, 5, kUseNone);
    addOperator(2016, 1, kUseCockpit);
    const int profileSaves = save()->dataStructSaves;
    const int operatorSaves = save()->operatorSaves;
    EXPECT_EQ(keeper()->setData(), -1);

    EXPECT_EQ(countOperators(2016), 0);
    ASSERT_EQ(save()->operatorList.size(), 2u);
    const OperatorInfo& first = *save()->operatorList.front();
    EXPECT_EQ(first.id, kOperatorStarterId);
    EXPECT_EQ(first.level, 9);
    EXPECT_EQ(first.use, kUseCockpit);
    EXPECT_EQ(countInUse(), 1);
    // Its base skill sits 8 rows past the table's; its own skill is untouched.
    const OperatorData* data = fOperatorInfoToData(kOperatorStarterId);
    ASSERT_NE(data, nullptr);
    // Both entries are one below the table's numbers, and the base skill moves on by 8 as well: a
    // baseSkill of 10 would give 10 - 1 + 8 = 17.
    EXPECT_EQ(first.askill[0], data->ownSkill - 1);
    EXPECT_EQ(first.askill[1], data->baseSkill - 1 + 8);
    for (int c = 5; c <= 7; ++c) EXPECT_FALSE(done(c)) << c;
    EXPECT_GT(save()->dataStructSaves, profileSaves);
    EXPECT_GT(save()->operatorSaves, operatorSaves);
}

TEST_F(TutorialCourseTest, TheOperatorCourseRemovesItsLeftoversByTheFirstOpenChapter) {
    struct Card {
        int id, level, use;
    };
    struct Case {
        const char* name;
        std::initializer_list<int> done;
        std::initializer_list<Card> cards;
        std::size_t remaining;
        int starters;  // starting cards put in front
    };
    // The second case in numbers: of four cards, the used 1005 at level 10 and the special 9016
    // go, 1006 stays because it is not in use, 2004 stays too, and the starter makes three. In the
    // last case 9016 stays, since with chapters 5 and 6 done it is no longer a leftover to remove.
    const Case cases[] = {
        {"recruit open: every special card goes", {}, {{9016, 1, 0}, {1003, 2, 1}, {9016, 4, 0}}, 1, 0},
        {"enhancement open: the used grown course card and the special card go",
         {5},
         {{1005, 10, 1}, {1006, 10, 0}, {9016, 1, 0}, {2004, 10, 0}},
         3,
         1},
        {"enhancement open: a used card of grade 2 stays", {5}, {{2005, 10, 1}, {1006, 3, 0}}, 2, 0},
        {"evolution open: a used grown course card goes", {5, 6}, {{1002, 10, 1}, {2001, 1, 0}}, 2, 1},
        {"evolution open: a used grade 3 card stays", {5, 6}, {{3002, 1, 1}, {9016, 1, 0}}, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int n = 23; n <= 56; ++n) userInfo[n] = 0;
        // The cases share one save manager, so cards from the previous case would spoil the count
        // of remaining ones.
        save()->operatorList.clear();
        // Closes the basic chapters and 8, 10 and 11, leaving the state of 5 to 7 to the case's
        // own list.
        setDone({2, 3, 4, 8, 10, 11});
        setDone(c.done);
        for (const Card& card : c.cards) addOperator(card.id, card.level, card.use);
        keeper()->setData();
        EXPECT_EQ(save()->operatorList.size(), c.remaining);
        int starters = 0;
        for (const auto& card : save()->operatorList)
            if (card->id == kOperatorStarterId && card->level == 9) ++starters;
        EXPECT_EQ(starters, c.starters);
        for (int k = 0; k < c.starters; ++k) EXPECT_EQ(save()->operatorList[std::size_t(k)]->level, 9);
        // Whichever cards go, exactly one must be left in the cockpit: the card already there, or
        // the starter that replaced it.
        EXPECT_EQ(countInUse(), 1);
        // An unfinished operator course starts over, so flags 5 and 6 are cleared even where the
        // case had set them.
        for (int ch = 5; ch <= 7; ++ch) EXPECT_FALSE(done(ch)) << ch;
    }
}

// Chapter 5 is open and no starter is handed out here, so the cockpit passes to the first card
// left, 2003, which was not in use before.
TEST_F(TutorialCourseTest, ARemovedSpecialCardInUseHandsTheCockpitToTheFirstCard) {
    setDone({2, 3, 4, 8, 10, 11});
    addOperator(2003, 4, kUseNone);
    addOperator(9016, 1, kUseCockpit);
    addOperator(1007, 2, kUseNone);
    hOperatorSetList();
    const int operatorSaves = save()->operatorSaves;
    keeper()->setData();
    EXPECT_EQ(countOperators(9016), 0);
    EXPECT_EQ(countInUse(), 1);
    EXPECT_EQ(save()->operatorList.front()->use, kUseCockpit);
    EXPECT_GT(save()->operatorSaves, operatorSaves);
    // Fails if the filtered list still holds the address of the removed card.
    EXPECT_TRUE(filteredListsOwned());
}

// With 5 to 7 done and only 8 missing from the operator chapters, the special card is kept even
// though it is in use. The exact + 1 also rules out a second profile save.
TEST_F(TutorialCourseTest, AFinishedOperatorCourseSetsTheAwakeningFlagOnly) {
    setDone({2, 3, 4, 5, 6, 7, 10, 11});
    addOperator(9016, 1, kUseCockpit);
    const int profileSaves = save()->dataStructSaves;
    keeper()->setData();
    EXPECT_TRUE(done(8));
    for (int c = 5; c <= 7; ++c) EXPECT_TRUE(done(c)) << c;
    EXPECT_EQ(countOperators(9016), 1);
    EXPECT_EQ(save()->dataStructSaves, profileSaves + 1);
}

// Chapters 10 and 11 are both open. The number 34 links the pieces of one job: the operator's use
// value and the itemInfo entry with the 64-bit value. The upgrade job uses 37 in the same way.
TEST_F(TutorialCourseTest, AnOpenDevelopmentCourseTakesBackItsPlaneSlotAndOperator) {
    setDone({2, 3, 4, 5, 6, 7, 8, 9, 18});
    addOperator(2003, 4, kUseCockpit);
    OperatorInfo* worker = addOperator(1004, 3, 34);
    addPlane(5, 2, kUseCockpit);
    addPlane(21, 3, kUseNone);             // grown: not the one handed out
    // Same id as the plane above but at level 0, and that difference decides which of the two is
    // taken back.
    PlaneInfo* given = addPlane(21, 0, kUseNone);
    PlaneInfo* upgrading = addPlane(12, 4, 37);
    setNMS64(itemInfo[34], 987654321);
    hOperatorSetList();
    hPlaneSetList();
    const int itemWrites = save()->itemFileWrites;
    const int planeSaves = save()->planeSaves;
    EXPECT_EQ(keeper()->setData(), -1);

    // Four planes went in and one is taken back: 5, the grown 21 and 12 remain.
    ASSERT_EQ(save()->planeList.size(), 3u);
    // The plane behind given may be gone by now, so only its address is compared.
    for (const auto& p : save()->planeList) EXPECT_NE(p.get(), given);
    EXPECT_EQ(getNMS64(itemInfo[34]), 0);
    EXPECT_EQ(worker->use, kUseNone);
    // Flags 9 and 18 were set at the start, so the repair has to clear them for the course to be
    // played again.
    EXPECT_FALSE(done(9));
    EXPECT_FALSE(done(18));
    // The upgrade course is open as well: its plane is freed.
    EXPECT_EQ(upgrading->use, kUseNone);
    EXPECT_GT(save()->itemFileWrites, itemWrites);
    EXPECT_GT(save()->planeSaves, planeSaves);
    EXPECT_TRUE(filteredListsOwned());
}

// Chapter 11 is done while 10 is open, so the development repair runs without touching slot 37,
// the plane on it or its operator.
TEST_F(TutorialCourseTest, TheUpgradeCourseIsLeftWhenItIsDone) {
    setDone({2, 3, 4, 5, 6, 7, 8, 11});
    PlaneInfo* upgrading = addPlane(12, 4, 37);
    OperatorInfo* helper = addOperator(1004, 3, 37);
    setNMS64(itemInfo[37], 55);
    keeper()->setData();
    EXPECT_EQ(upgrading->use, 37);
    EXPECT_EQ(helper->use, 37);
    EXPECT_EQ(getNMS64(itemInfo[37]), 55);
}

TEST_F(TutorialCourseTest, AnOpenUpgradeCourseFreesItsSlotAndTheOperatorOnIt) {
    setDone({2, 3, 4, 5, 6, 7, 8, 10});
    addOperator(2003, 4, kUseCockpit);
    OperatorInfo* helper = addOperator(1004, 3, 37);
    PlaneInfo* upgrading = addPlane(12, 4, 37);
    // On slot 35, to show that only the plane on slot 37 is freed.
    PlaneInfo* other = addPlane(13, 4, 35);
    setNMS64(itemInfo[37], 55);
    const int operatorSaves = save()->operatorSaves;
    keeper()->setData();
    EXPECT_EQ(upgrading->use, kUseNone);
    EXPECT_EQ(other->use, 35);
    EXPECT_EQ(helper->use, kUseNone);
    EXPECT_EQ(getNMS64(itemInfo[37]), 0);
    EXPECT_GT(save()->operatorSaves, operatorSaves);

    // With no operator on the slot the operators are not written again.
    const int again = save()->operatorSaves;
    // The first run already freed the helper, so this one finds no operator whose use is 37.
    keeper()->setData();
    EXPECT_EQ(save()->operatorSaves, again);
}

// The insert alone writes nothing, so a caller has to save the operators afterwards. The starter
// arrives already marked for the cockpit, and the card it is put in front of is unused here, so
// the two don't compete.
TEST_F(TutorialCourseTest, TheStarterGoesInFrontUnsaved) {
    addOperator(3001, 5, kUseNone);
    const int operatorSaves = save()->operatorSaves;
    keeper()->newOperatorInfoFirstInsert();
    ASSERT_EQ(save()->operatorList.size(), 2u);
    EXPECT_EQ(save()->operatorList.front()->id, kOperatorStarterId);
    EXPECT_EQ(save()->operatorList.front()->use, kUseCockpit);
    EXPECT_EQ(save()->operatorSaves, operatorSaves);
}

}  // namespace
