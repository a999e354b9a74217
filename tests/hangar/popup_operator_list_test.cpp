// The operator list: its filters and empty state, the two-column rows, the
// taps that select, open the card and put an operator in use, and the grade
// and skill panels.
#include <algorithm>

#include "app/sound/sound_tables.h"
#include "hangar/popup_operator_list.h"
#include "hangar/popup_show_card.h"
#include "map/unit_fixture.h"
#include "platform/engine/scroll_view.h"

namespace testing_support {
namespace {

constexpr int kSoundList = 814;

// Opens the operator list over its tab and checks which operators it holds, in what order, and
// what a tap on each part does. Tests own a few cards, open the list through the tab's handler and
// read the result from SaveManager's operatorFilterList, which the filters rebuild and the rows
// follow. Taps are sent to pushItem in list coordinates by tapEntry, so the entry number is a
// place in that filtered list. The skill flag and update signal are static and are set to their
// closed-panel values before and after each test.
class PopupOperatorListTest : public UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        PopupOperatorList::m_nSkill = 1;
        PopupOperatorList::updateSignal = 0;
        for (const char* f : {"oper_list_bar", "oper_list_bar_sel", "oper_list_box", "oper_list_btn_grade1",
                              "oper_list_btn_skill0", "oper_list_btn_skill1", "oper_list_btn_lock0",
                              "oper_list_btn_lock1", "oper_list_btn_level_down", "oper_list_btn_level_up",
                              "oper_list_btn_home", "oper_list_btn_grade0", "oper_list_box_grade", "oper_skill_box_",
                              "oper_skill_btn_home"})
            sized(f, 40, 40);
        // Gives eight names, from oper_list_btn_grade_b0 to oper_list_btn_grade_ss1; the digit is
        // the off or on picture.
        for (const char* g : {"b", "a", "s", "ss"})
            for (int d = 0; d < 2; ++d) sized(std::string("oper_list_btn_grade_") + g + char('0' + d), 40, 40);
        for (int b = 1; b <= 16; ++b) sized(name("oper_skill_btn_%02d", b), 40, 40);
    }
    void TearDown() override {
        PopupOperatorList::m_nSkill = 1;
        PopupOperatorList::updateSignal = 0;
        UnitFixture::TearDown();
    }
    // The list over the operators tab, past its opening.
    PopupOperatorList* openList() {
        if (!runUnit()) return nullptr;
        unit()->onList_B(nullptr);
        step(40);
        return topAs<PopupOperatorList>();
    }
    PopupOperatorList* list() const { return topAs<PopupOperatorList>(); }
    // Rows are tagged by their number inside the scroll view's layer. Without that layer, as with
    // an empty list, the result is null.
    eng::Node* listRow(int i) const {
        CoreLayer* inner = list()->getScrollViewLayer();
        return inner ? inner->getChildByTag(i) : nullptr;
    }
    // A tap on entry e: x' and y' within it.
    void tapEntry(PopupOperatorList* l, int e, float x, float y = 60) const {
        // Entries fill the rows from left to right. Entry 5 with x 100 and y 60 is in row 5 / 2 =
        // 2, right column: x = 15 + 100 + 287 = 402, y = 270 + 15 + 60 = 345.
        l->pushItem(eng::Vec2(15 + x + (e % 2 ? 287 : 0), float(135 * (e / 2)) + 15 + y));
    }
    static std::vector<int> ids() {
        std::vector<int> out;
        for (OperatorInfo* c : SaveManager::In()->operatorFilterList) out.push_back(c->id);
        return out;
    }
};

TEST_F(PopupOperatorListTest, EveryGradeOffShowsTheEmptyMessageAndNoList) {
    own({{2001, 5, 1}, {1002}, {3003}});
    PopupOperatorList* l = openList();
    ASSERT_TRUE(l);
    EXPECT_TRUE(l->getScrollView());
    EXPECT_FALSE(l->getLabel(l->m_nBoxTag, l->m_nEmptyLabel)->isVisible());
    // Each call flips one grade, so four calls from the all-on state turn everything off.
    for (int g = 1; g <= 4; ++g) l->setAnGrade(g);
    EXPECT_EQ(l->m_nCount, 0);
    EXPECT_FALSE(l->getScrollView());
    EXPECT_TRUE(l->getLabel(l->m_nBoxTag, l->m_nEmptyLabel)->isVisible());
    // Flipping grade 1 back brings in the one grade B card, and the scroll view is made again.
    l->setAnGrade(1);
    EXPECT_EQ(ids(), (std::vector<int>{1002}));
    EXPECT_TRUE(l->getScrollView());
}

TEST_F(PopupOperatorListTest, AllSkillFiltersOffHideEveryOperator) {
    own({{2001, 5, 1}, {1002}, {3003}});
    PopupOperatorList* l = openList();
    ASSERT_TRUE(l);
    // An operator stays listed only through a skill filter that is on, so with all sixteen off
    // none is left.
    for (int b = 1; b <= 16; ++b) l->setAnSkill(b);
    EXPECT_EQ(l->m_nCount, 0);
    EXPECT_TRUE(SaveManager::In()->operatorFilterList.empty());
}

TEST_F(PopupOperatorListTest, FiveEntriesTakeThreeRowsWithTheLastRightBarHiddenAndDead) {
    own({{2001, 5, 1}, {1002}, {1003}, {1004}, {1005}});
    PopupOperatorList* l = openList();
    ASSERT_TRUE(l);
    EXPECT_EQ(l->m_nCount, 5);
    // Five entries need three rows: 3 * 135 + 15 = 420, where the 15 is the margin.
    EXPECT_EQ(l->getScrollView()->getContentSize().height, 3 * 135 + 15);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(listRow(i)) << i;
    EXPECT_FALSE(listRow(3));
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(listRow(i)->isVisible()) << i;
        // The last row exists for entry 4, and just its right bar is hidden.
        EXPECT_EQ(listRow(i)->getChildByTag(1)->isVisible(), i < 2) << i;
    }
    // The sixth place takes no tap; neither do the gaps and the rows' margins.
    platform::clearLog();
    tapEntry(l, 5, 100);
    // x = 295 lies between the columns: the right one starts at 15 + 287 = 302. Below, y = 140
    // lies above the second row's start at 150.
    l->pushItem(eng::Vec2(15 + 280, 75));
    l->pushItem(eng::Vec2(100, 135 + 5));
    EXPECT_EQ(l->m_pSelOperator, nullptr);
    // A tap on the left bar of the same row does select, so the dead places are not due to the row
    // itself.
    tapEntry(l, 4, 100);
    EXPECT_EQ(l->m_pSelOperator, SaveManager::In()->operatorFilterList[4]);
}

TEST_F(PopupOperatorListTest, AFaceTapSelectsAndOnlyASecondOneOpensTheCard) {
    own({{2001, 5, 1}, {1002}, {1003}});
    PopupOperatorList* l = openList();
    ASSERT_TRUE(l);
    OperatorInfo* right = SaveManager::In()->operatorFilterList[1];
    // x = 50 falls on the face and x = 200, used in other tests, falls beside it; the two parts
    // answer a second tap differently.
    tapEntry(l, 1, 50);
    EXPECT_EQ(l->m_pSelOperator, right);
    EXPECT_EQ(top(), l);
    EXPECT_TRUE(shows(listRow(0)->getChildByTag(1), "oper_list_bar_sel"));
    EXPECT_TRUE(shows(listRow(0)->getChildByTag(0), "oper_list_bar"));
    tapEntry(l, 1, 50);
    auto* card = topAs<PopupShowCard>();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->m_pOperator, right);
    EXPECT_EQ(card->getLocalZOrder(), 10093);
    // Looking at the card must not put the operator in use.
    EXPECT_EQ(right->use, 0);
}

TEST_F(PopupOperatorListTest, ASecondTapOffTheFacePutsTheSelectedOperatorInUseAndSavesOnce) {
    const auto cards = own({{2001, 9, 1}, {1002, 5}, {1003, 3, 35}});
    PopupOperatorList* l = openList();
    ASSERT_TRUE(l);
    // The taps below go by place, so the order has to be certain first.
    ASSERT_EQ(ids(), (std::vector<int>{2001, 1002, 1003}));
    // Working: neither selected nor put in use.
    tapEntry(l, 2, 200);
    tapEntry(l, 2, 200);
    // Two taps were sent because a single one could at most select; even the pair leaves the
    // operator with use 35 alone.
    EXPECT_EQ(l->m_pSelOperator, nullptr);
    EXPECT_EQ(cards[2]->use, 35);
    // The face of a working operator can still be selected, and as a first tap it opens no card.
    tapEntry(l, 2, 50);
    EXPECT_EQ(top(), l);
    tapEntry(l, 1, 200);
    // The first tap beside the face selects and writes nothing.
    EXPECT_EQ(SaveManager::In()->operatorSaves, 0);
    tapEntry(l, 1, 200);
    EXPECT_EQ(cards[1]->use, 1);
    // Use moves from one card to the other: the former one drops to 0, and both changes go out in
    // a single save.
    EXPECT_EQ(cards[0]->use, 0);
    EXPECT_EQ(SaveManager::In()->operatorSaves, 1);
    // Closing shows the change on the tab.
    l->onClose_B(nullptr);
    l->onClose_P(nullptr);
    EXPECT_EQ(texts(panelDrawing()).front(), nameOf(cards[1]));
}

TEST_F(PopupOperatorListTest, TheLockSwitchHidesLockedOperatorsAndTheLevelSwitchTurnsTheOrder) {
    own({{2001, 9, 1}, {1002, 5, 0, 1}, {1003, 3}});
    PopupOperatorList* l = openList();
    ASSERT_TRUE(l);
    EXPECT_EQ(ids(), (std::vector<int>{2001, 1002, 1003}));
    clearSounds();
    l->onLock_B(nullptr);
    EXPECT_EQ(PopupOperatorList::m_nLock, 0);
    EXPECT_EQ(l->getButton(l->m_nLockTag)->getFrameName(), "oper_list_btn_lock0");
    // 1002 is the card with the lock field set to 1.
    EXPECT_EQ(ids(), (std::vector<int>{2001, 1003}));
    EXPECT_EQ(played(kSoundList), 1);
    l->onLock_B(nullptr);
    l->onLevelUpDown_B(nullptr);
    EXPECT_EQ(PopupOperatorList::m_nLevelUpdown, 1);
    EXPECT_EQ(l->getButton(l->m_nLevelTag)->getFrameName(), "oper_list_btn_level_up");
    // Ascending order is 3, 5, 9, so the operator in use is sorted by its level like the others
    // and comes last.
    EXPECT_EQ(ids(), (std::vector<int>{1003, 1002, 2001}));
    l->onLevelUpDown_B(nullptr);
    EXPECT_EQ(ids(), (std::vector<int>{2001, 1002, 1003}));
}

TEST_F(PopupOperatorListTest, TheGradePanelIsAChildAndItsTogglesRebuildTheList) {
    own({{2001, 9, 1}, {1002}, {3003}});
    PopupOperatorList* l = openList();
    ASSERT_TRUE(l);
    l->onGrade_B(nullptr);
    auto* panel = dynamic_cast<PopupOperatorListGrade*>(l->getChildByTag(400));
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->getLocalZOrder(), 400);
    // The panel hangs on the list as a child and is not a popup of its own, so the list stays on
    // top.
    EXPECT_EQ(top(), l);
    panel->onGradeDetail_B(panel->getButton(panel->m_nToggleTag + 2));  // S
    // The buttons count from 0 and m_anGrade from 1, so button 2 switches entry 3.
    EXPECT_EQ(PopupOperatorList::m_anGrade[3], 0);
    EXPECT_EQ(panel->getButton(panel->m_nToggleTag + 2)->getFrameName(), "oper_list_btn_grade_s0");
    EXPECT_EQ(ids(), (std::vector<int>{2001, 1002}));
    panel->onGrade_B(nullptr);
    EXPECT_FALSE(l->getChildByTag(400));
}

TEST_F(PopupOperatorListTest, TheSkillPanelFiltersTheListBeneathAndItsCloseRestoresTheButton) {
    own({{2001, 9, 1}, {1002}, {3003}});
    PopupOperatorList* l = openList();
    ASSERT_TRUE(l);
    // The grade panel is opened first to show that opening the skill panel removes it.
    l->onGrade_B(nullptr);
    l->onSkill_B(nullptr);
    EXPECT_FALSE(l->getChildByTag(400));
    auto* panel = topAs<PopupOperatorListSkill>();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->getLocalZOrder(), 10310);
    EXPECT_EQ(panel->m_pList, l);
    EXPECT_EQ(PopupOperatorList::m_nSkill, 0);
    // The signal is raised while the skill panel is open and cleared again when it closes.
    EXPECT_EQ(PopupOperatorList::updateSignal, 1);
    EXPECT_EQ(l->getButton(l->m_nSkillTag)->getFrameName(), "oper_list_btn_skill0");
    step(40);
    clearSounds();
    // Every toggle acts on the list beneath at once, so the count is already 0 while the panel is
    // still open.
    for (int k = 0; k < 16; ++k) panel->on_Skill_B(panel->getButton(panel->m_nFirstTag + k));
    EXPECT_EQ(l->m_nCount, 0);
    EXPECT_GE(played(kSoundList), 1);
    EXPECT_EQ(panel->getButton(panel->m_nFirstTag)->getShaderName(), eng::kShaderGrey);
    // A second round flips all filters back on, which restores the three operators and the normal
    // shader.
    for (int k = 0; k < 16; ++k) panel->on_Skill_B(panel->getButton(panel->m_nFirstTag + k));
    EXPECT_EQ(l->m_nCount, 3);
    EXPECT_EQ(panel->getButton(panel->m_nFirstTag)->getShaderName(), eng::kShaderNormal);
    panel->onClose_B(nullptr);
    panel->onClose_P(nullptr);
    EXPECT_EQ(top(), l);
    EXPECT_EQ(PopupOperatorList::m_nSkill, 1);
    EXPECT_EQ(PopupOperatorList::updateSignal, 0);
    EXPECT_EQ(l->getButton(l->m_nSkillTag)->getFrameName(), "oper_list_btn_skill1");
}

}  // namespace
}  // namespace testing_support
