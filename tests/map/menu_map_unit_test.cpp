// The world map's operators tab: the grade filter and its rows, selection and
// putting an operator in use, the in-use panel's regions, the popups it opens
// and its rebuild when they close.
#include <algorithm>

#include "hangar/operator_texts.h"
#include "hangar/popup_gacha.h"
#include "hangar/popup_operator_list.h"
#include "hangar/popup_operator_sell.h"
#include "hangar/popup_operator_skill_changer.h"
#include "hangar/popup_operator_up.h"
#include "hangar/popup_show_card.h"
#include "map/menu_map_ui.h"
#include "map/popup_tutorial.h"
#include "map/unit_fixture.h"
#include "shop/popup_show_lock.h"

namespace testing_support {
namespace {

// The helpers ask the live tab for its tags, rows and filter entries on every call, because
// closing a popup or changing the filter can rebuild what they read. In the lists given to own(),
// an operator is written as id, level, use and lock. The thousands digit of the id is its grade: 4
// is SS, 3 is S, 2 is A and 1 is B.
class MenuMapUnitTest : public UnitFixture {
protected:
    // Points inside a row or the panel, measured from its top left corner with y growing
    // downwards, so kUpper has the smaller y. The tests also tap a row at (300, 60), which lies on
    // no button and just selects.
    static constexpr eng::Vec2 kFace{50, 50}, kLower{500, 80}, kUpper{500, 20};
    // The grade button's frame.
    std::string gradeFrame() const { return unit()->getButton(unit()->m_nGradeTag)->getFrameName(); }
    bool sellEnabled() const { return unit()->isEnabled(unit()->m_nSellTag); }
    // The operators of the list's rows, in row order.
    std::vector<OperatorInfo*> rows() const {
        // A row number is no index into operatorFilterList: rowEntry() translates it. The operator
        // in use has an entry in that list too, found through m_nUseRow, but gets no row.
        std::vector<OperatorInfo*> out;
        for (int k = 0; k < unit()->m_nRowCount; ++k)
            out.push_back(SaveManager::In()->operatorFilterList[std::size_t(unit()->rowEntry(k))]);
        return out;
    }
    // The popup the tap opened is taken off again; its z, or 0 for none.
    static int openedZ() {
        // The z is read before the close calls, as the popup must not be touched after them.
        // Closing also brings a folded tab back, so callers that go on to open something else run
        // some frames first.
        MenuLayer* p = top();
        if (!p) return 0;
        const int z = p->getLocalZOrder();
        p->onClose_B(nullptr);
        p->onClose_P(nullptr);
        return z;
    }
};

// Three operators are owned but there are two rows, since the one in use is shown in the panel
// instead.
TEST_F(MenuMapUnitTest, TheGradeFilterCyclesAndPicksTheRowsOfItsGrade) {
    const auto cards = own({{3001, 5, 1}, {3002}, {3003}});
    ASSERT_TRUE(runUnit());
    EXPECT_EQ(unit()->m_nRowCount, 2);
    EXPECT_EQ(gradeFrame(), "oper_btn_grade_all");
    const char* cycle[] = {"oper_btn_grade_ss", "oper_btn_grade_s", "oper_btn_grade_a", "oper_btn_grade_b",
                           "oper_btn_grade_all"};
    // Both rows are grade S (3002 and 3003), so of the four grades S alone has rows, and the fifth
    // press is back at all with 2.
    const int counts[] = {0, 2, 0, 0, 2};
    for (int n = 0; n < 5; ++n) {
        unit()->onGrade_B(nullptr);
        EXPECT_EQ(gradeFrame(), cycle[n]) << n;
        EXPECT_EQ(unit()->m_nRowCount, counts[n]) << n;
        // The operator in use stays in the panel whatever the filter.
        EXPECT_EQ(texts(panelDrawing()).front(), nameOf(cards[0])) << n;
    }
    // Filter B with only grade-S operators besides the one in use.
    unit()->onGrade_B(nullptr);
    unit()->onGrade_B(nullptr);
    unit()->onGrade_B(nullptr);
    unit()->onGrade_B(nullptr);
    // Four presses from all pass SS, S and A and stop at B, which is stored as 1. The panel must
    // go on drawing the grade 3 face of the operator in use although the filter leaves no row.
    EXPECT_EQ(MenuMapUnit::m_nNowGrade, 1);
    EXPECT_EQ(unit()->m_nRowCount, 0);
    EXPECT_TRUE(drawn(panelDrawing(), "oper_face_grade3"));
}

TEST_F(MenuMapUnitTest, TheTutorialOperatorCountsAsGradeBAndTheFilterOutlivesTheTab) {
    own({{2001, 5, 1}, {9016}, {1003}, {2004}});
    // The filter is a static member, so a value set before the tab exists is what the new tab
    // starts with. 9016 has no grade digit from 1 to 4 and must be listed together with 1003.
    MenuMapUnit::m_nNowGrade = 1;
    ASSERT_TRUE(runUnit());
    EXPECT_EQ(gradeFrame(), "oper_btn_grade_b");
    ASSERT_EQ(unit()->m_nRowCount, 2);
    std::vector<int> ids;
    for (OperatorInfo* c : rows()) ids.push_back(c->id);
    // Sorted because the order of the rows is not what is checked here.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int>{1003, 9016}));
}

TEST_F(MenuMapUnitTest, ASelectionStaysUnderAFilterItDoesNotMatchWithTheSaleRefused) {
    own({{3001, 5, 1}, {2002}, {1003}});
    ASSERT_TRUE(runUnit());
    ASSERT_EQ(rows().size(), 2u);
    // The row order is not assumed: a is the row of 2002 and 1 - a that of 1003.
    const int a = rows()[0]->id == 2002 ? 0 : 1;
    OperatorInfo* card = rows()[std::size_t(a)];
    EXPECT_FALSE(sellEnabled());
    pushRow(a, 300, 60);
    EXPECT_EQ(unit()->m_pSelOperator, card);
    EXPECT_TRUE(sellEnabled());
    EXPECT_TRUE(drawn(rowDrawing(a), "+/oper_btn_select"));
    // The selection mark and the plain box take turns: one is hidden while the other is visible.
    EXPECT_TRUE(row(a)->getChildByTag(MenuMapUnit::kTagRowSel)->isVisible());
    EXPECT_FALSE(row(a)->getChildByTag(MenuMapUnit::kTagRowBox)->isVisible());
    // all -> SS -> S -> A -> B
    for (int n = 0; n < 3; ++n) unit()->onGrade_B(nullptr);
    // Three presses reach grade A, which 2002 matches, so it can still be sold. The fourth reaches
    // B: the selection pointer stays, but the sale must be refused because the operator is no
    // longer among the rows.
    EXPECT_TRUE(sellEnabled());
    unit()->onGrade_B(nullptr);
    EXPECT_EQ(unit()->m_pSelOperator, card);
    EXPECT_FALSE(sellEnabled());

    // Another row takes the selection.
    unit()->onGrade_B(nullptr);
    // The press before this one returned the filter to all, so both rows are back under the
    // numbers a and 1 - a.
    pushRow(1 - a, 300, 60);
    EXPECT_EQ(unit()->m_pSelOperator, rows()[std::size_t(1 - a)]);
    EXPECT_FALSE(drawn(rowDrawing(a), "+/oper_btn_select"));
    EXPECT_TRUE(row(a)->getChildByTag(MenuMapUnit::kTagRowBox)->isVisible());
}

TEST_F(MenuMapUnitTest, ATapOnTheSelectedRowsLowerButtonPutsItInUseAndSavesOnce) {
    const auto cards = own({{3001, 5, 1}, {2002, 3}, {1003}});
    ASSERT_TRUE(runUnit());
    const int k = rows()[0] == cards[1] ? 0 : 1;
    // Not selected yet: the same tap selects.
    pushRow(k, kLower.x, kLower.y);
    EXPECT_EQ(unit()->m_pSelOperator, cards[1]);
    EXPECT_EQ(cards[1]->use, 0);
    // With the row selected, the same point now acts as the button. The use mark moves from
    // cards[0] to cards[1], one save covers both changes, and the selection is dropped because its
    // operator has left the rows.
    pushRow(k, kLower.x, kLower.y);
    EXPECT_EQ(cards[1]->use, 1);
    EXPECT_EQ(cards[0]->use, 0);
    EXPECT_EQ(SaveManager::In()->operatorSaves, 1);
    EXPECT_EQ(unit()->m_pSelOperator, nullptr);
    EXPECT_FALSE(sellEnabled());
    EXPECT_EQ(texts(panelDrawing()).front(), nameOf(cards[1]));
    // The rows are read again after the swap: the operator that was in use has become a row and
    // the new one has gone from them.
    const auto now = rows();
    EXPECT_NE(std::find(now.begin(), now.end(), cards[0]), now.end());
    EXPECT_EQ(std::find(now.begin(), now.end(), cards[1]), now.end());
}

TEST_F(MenuMapUnitTest, AnOperatorAtWorkShowsItsMarkAndCanBeNeitherPutInUseNorUpgraded) {
    // A use of 35 is neither 0, free, nor 1, in use. Such an operator keeps its row and can be
    // selected, but gets no select button and cannot be sold.
    const auto cards = own({{3001, 5, 1}, {2002, 3, 35}});
    ASSERT_TRUE(runUnit());
    ASSERT_EQ(unit()->m_nRowCount, 1);
    EXPECT_TRUE(drawn(rowDrawing(0), "+/oper_icon_making"));
    pushRow(0, 300, 60);
    EXPECT_EQ(unit()->m_pSelOperator, cards[1]);
    EXPECT_FALSE(drawn(rowDrawing(0), "+/oper_btn_select"));
    EXPECT_FALSE(sellEnabled());
    // Both buttons are tried on the selected row. Neither may change use, open a popup or cause a
    // save.
    for (eng::Vec2 p : {kLower, kUpper}) {
        pushRow(0, p.x, p.y);
        EXPECT_EQ(cards[1]->use, 35);
        EXPECT_EQ(top(), nullptr);
    }
    EXPECT_EQ(SaveManager::In()->operatorSaves, 0);
}

TEST_F(MenuMapUnitTest, TheSelectedRowsFaceAndUpgradeButtonOpenTheirPopups) {
    const auto cards = own({{3001, 5, 1}, {2002, 10}, {1003, 4}});
    ASSERT_TRUE(runUnit());
    for (OperatorInfo* card : {cards[1], cards[2]}) {
        // Read again on each pass, since the popups closed in the pass before may have rebuilt the
        // rows.
        const auto r = rows();
        const int k = int(std::find(r.begin(), r.end(), card) - r.begin());
        pushRow(k, 300, 60);
        ASSERT_EQ(unit()->m_pSelOperator, card);
        // Level 10 is where a grade A operator changes from the ordinary upgrade (popup 10280) to
        // the other one (10290). The level 4 operator shows the ordinary button.
        EXPECT_TRUE(drawn(rowDrawing(k), card->level == 10 ? "+/oper_btn_upgrade02" : "+/oper_btn_upgrade00"));
        pushRow(k, kFace.x, kFace.y);
        EXPECT_EQ(openedZ(), 10093);
        // No new selecting tap is needed: the selection has outlived the closing of the card
        // popup.
        pushRow(k, kUpper.x, kUpper.y);
        EXPECT_EQ(openedZ(), card->level == 10 ? 10290 : 10280);
    }
    // Rows outside every region or past the last row do nothing.
    platform::clearLog();
    pushRow(5, 300, 60);
    unit()->pushItem(eng::Vec2(300, 126 * 0 + 120));
    EXPECT_EQ(top(), nullptr);
}

TEST_F(MenuMapUnitTest, ThePanelsRegionsOpenTheCardTheChangerAndTheUpgrades) {
    struct Case {
        int id, level, tickets;
        eng::Vec2 at;
        int z;
    };
    // A z of 0 means that nothing opens. The lower button needs one of item 18 and a grade above
    // B, so 2001 without a ticket and 1001 with one are both refused. On the upper button, level
    // 10 leads to 10290 for grade A, still to 10280 for S, and to nothing for SS. The point (400,
    // 80) is on no region.
    const Case cases[] = {
        {2001, 5, 0, kFace, 10093},  {2001, 5, 1, kLower, 10320}, {2001, 5, 0, kLower, 0},
        {1001, 5, 1, kLower, 0},     {2001, 5, 0, kUpper, 10280}, {2001, 10, 0, kUpper, 10290},
        {3001, 10, 0, kUpper, 10280}, {4001, 10, 0, kUpper, 0},   {2001, 5, 1, {400, 80}, 0},
    };
    for (const Case& c : cases) {
        own({{c.id, c.level, 1}, {1002}});
        while (fItemCountFast(18) > 0) fItemSub(18);
        if (c.tickets) fItemAdd(18, c.tickets);
        ASSERT_TRUE(runUnit());
        unit()->selectPanel(c.at);
        EXPECT_EQ(openedZ(), c.z) << c.id << " " << c.level << " " << c.at.x << "," << c.at.y;
        // Lets the tab finish coming back before the next case builds a new one.
        step(40);
    }
}

TEST_F(MenuMapUnitTest, ATapThroughTheScreenOnThePanelsFaceOpensTheCardWithoutFoldingTheTab) {
    const auto cards = own({{2001, 5, 1}, {1002}});
    ASSERT_TRUE(runUnit());
    eng::Node* panel = unit()->getChildByTag(unit()->m_nPanelTag);
    // The panel's top left corner, from its position. Node coordinates grow upwards, so the -50 in
    // the tap goes down from the corner and lands on the same spot as kFace.
    const eng::Vec2 corner = panel->getPosition() + eng::Vec2(-289, 58.5f);
    tap(unit()->convertToWorldSpace(corner + eng::Vec2(50, -50)));
    step(40);
    auto* card = topAs<PopupShowCard>();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->m_pOperator, cards[0]);
    EXPECT_EQ(card->layerId(), 10093);
    EXPECT_TRUE(unit()->isVisible());
    EXPECT_FALSE(unit()->m_bFolded);
}

TEST_F(MenuMapUnitTest, TheButtonsOpenTheirPopupsAndALockedOperatorOnlyItsLockNotice) {
    const auto cards = own({{3001, 5, 1}, {2002, 3, 0, 1}, {1003}});
    ASSERT_TRUE(runUnit());
    unit()->onGacha_B(nullptr);
    EXPECT_TRUE(topAs<PopupGacha>());
    EXPECT_EQ(openedZ(), 10091);
    // Nothing opens while the tab comes back.
    unit()->onList_B(nullptr);
    EXPECT_EQ(top(), nullptr);
    step(40);
    unit()->onList_B(nullptr);
    ASSERT_TRUE(topAs<PopupOperatorList>());
    EXPECT_EQ(top()->layerId(), 10270);
    EXPECT_EQ(openedZ(), 10270);
    step(40);
    // Taken after the popups have closed; r and k then serve for both the locked and the unlocked
    // operator.
    const auto r = rows();
    const int k = r[0] == cards[1] ? 0 : 1;
    pushRow(k, 300, 60);
    EXPECT_TRUE(drawn(rowDrawing(k), "oper_face_lock"));
    // The locked operator is selected, so the sell button leads to the lock notice and never
    // reaches the sale popup.
    unit()->onSell_B(nullptr);
    EXPECT_TRUE(topAs<PopupShowLock>());
    EXPECT_EQ(openedZ(), 11140);
    step(40);
    pushRow(1 - k, 300, 60);
    unit()->onSell_B(nullptr);
    auto* sell = topAs<PopupOperatorSell>();
    ASSERT_TRUE(sell);
    EXPECT_EQ(sell->m_pOperator, r[std::size_t(1 - k)]);
}

TEST_F(MenuMapUnitTest, APopupFoldsTheTabAndItsCloseRebuildsIt) {
    own({{3001, 5, 1}, {2002}});
    ASSERT_TRUE(runUnit());
    unit()->onGacha_B(nullptr);
    EXPECT_TRUE(unit()->m_bFolded);
    // The folded flag is set at once, but the tab stays visible until its way out has ended, hence
    // the frames before the next checks.
    step(30);
    EXPECT_FALSE(unit()->isVisible());
    EXPECT_FALSE(unit()->getChildByTag(CoreLayer::kTagFilm));
    openedZ();
    // Closing undoes the fold within the same call: the tab is visible, unfolded and has its film
    // again before a frame has run.
    EXPECT_TRUE(unit()->isVisible());
    EXPECT_FALSE(unit()->m_bFolded);
    EXPECT_TRUE(unit()->getChildByTag(CoreLayer::kTagFilm));
    step(40);
    EXPECT_TRUE(unit()->isVisible());
    EXPECT_EQ(unit()->m_nRowCount, 1);
}

TEST_F(MenuMapUnitTest, ARecruitClosingWithTheSignalShowsTheNewOperatorMarkedUntilTheTabIsBuiltAgain) {
    own({{3001, 5, 1}, {2002}});
    ASSERT_TRUE(runUnit());
    unit()->onGacha_B(nullptr);
    step(30);
    fOperatorAddInfo(1005);
    // The operator is added and the signal raised while the popup is still open, because the tab
    // reads the signal as it comes back and sets it to 0 again. The log is cleared next, so the
    // calls compared below come from the return alone.
    MenuMapUnit::updateSignal = 1;
    platform::clearLog();
    openedZ();
    EXPECT_EQ(MenuMapUnit::updateSignal, 0);
    ASSERT_EQ(unit()->m_nRowCount, 2);
    const auto r = rows();
    const int k = r[0]->id == 1005 ? 0 : 1;
    EXPECT_TRUE(drawn(rowDrawing(k), "oper_face_new"));
    EXPECT_FALSE(drawn(rowDrawing(1 - k), "oper_face_new"));
    const auto calls = recordedCalls({"PopupTutorialDataManager"});
    EXPECT_EQ(calls, (std::vector<std::string>{"PopupTutorialDataManager.getTutorialDataComapre 6 1",
                                               "PopupTutorialDataManager.getTutorialDataComapre 6 9",
                                               "PopupTutorialDataManager.getTutorialDataComapre 7 5"}));
    // Going to sub layer 1 and back to 3 builds the tab anew. The signal is 0 by then, so no row
    // may carry the mark.
    map->viewSubLayer(1, false);
    map->viewSubLayer(3, false);
    step(40);
    for (int n = 0; n < unit()->m_nRowCount; ++n) EXPECT_FALSE(drawn(rowDrawing(n), "oper_face_new"));
}

TEST_F(MenuMapUnitTest, TheSkillSwitchShowsMakeSkillsAndTheSpecialSkillLeadsAnSSCard) {
    const auto cards = own({{4001, 5, 1}, {2002}});
    ASSERT_TRUE(runUnit());
    auto has = [](const std::vector<std::string>& lines, const std::string& text) {
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    };
    auto lines = texts(panelDrawing());
    EXPECT_EQ(lines.front(), nameOf(cards[0]));
    // On this SS operator the panel shows askill[2] and askill[0] but leaves askill[1] out.
    EXPECT_TRUE(has(lines, attackSkillText(cards[0]->askill[0])));
    EXPECT_FALSE(has(lines, attackSkillText(cards[0]->askill[1])));
    EXPECT_TRUE(has(lines, attackSkillText(cards[0]->askill[2])));
    // The switch changes the panel and the rows together, from attack skills to make skills.
    unit()->onSkill_B(nullptr);
    EXPECT_EQ(MenuMapUnit::m_nNowSkill, 1);
    ASSERT_TRUE(unit()->getButton(unit()->m_nSkillTag));
    EXPECT_EQ(unit()->getButton(unit()->m_nSkillTag)->getFrameName(), "oper_btn_skill1");
    lines = texts(panelDrawing());
    EXPECT_TRUE(has(lines, makeSkillText(cards[0]->mskill[0])));
    EXPECT_FALSE(has(lines, attackSkillText(cards[0]->askill[0])));
    EXPECT_TRUE(has(texts(rowDrawing(0)), makeSkillText(cards[1]->mskill[0])));
}

TEST_F(MenuMapUnitTest, AnInUseOperatorTheFiltersNowHideStaysInThePanelUnderASelection) {
    const auto cards = own({{3001, 9, 1}, {2002, 5}, {1003, 3}});
    // With this lock filter at 0, locking the operator in use takes it out of the filter's own
    // choice, which is the state the test needs.
    PopupOperatorList::m_nLock = 0;
    ASSERT_TRUE(runUnit());
    ASSERT_EQ(unit()->m_nUseRow, 0);
    pushRow(0, 300, 60);
    ASSERT_EQ(unit()->m_pSelOperator, cards[1]);
    unit()->selectPanel(kFace);
    auto* card = topAs<PopupShowCard>();
    ASSERT_TRUE(card);
    step(40);
    // The lock is changed while the card is open; closing the card makes the tab filter again.
    card->onLock_B(nullptr);
    card->onClose(nullptr);
    // m_nUseRow is read afresh, as the filter may have moved the entry. It must lead to the
    // operator in use and not to the selected one, which is still in the list.
    OperatorInfo* shown = SaveManager::In()->operatorFilterList[std::size_t(unit()->m_nUseRow)];
    EXPECT_EQ(shown, cards[0]);
    EXPECT_EQ(texts(panelDrawing()).front(), nameOf(cards[0]));
    EXPECT_TRUE(drawn(panelDrawing(), "oper_face_lock"));
    EXPECT_EQ(unit()->m_nRowCount, 2);
}

TEST_F(MenuMapUnitTest, TheTabsTutorialOpensTheOverlayAndItsArrowIsShownOnce) {
    own({{3001, 5, 1}});
    // Entry 23 + 5 = 28 at 0 leaves tutorial chapter 5 open, so showing the tab starts it at step
    // 1. Entry 43 + 1 = 44 at 0 says that the arrow has not been shown; the run sets it to 1 and
    // saves once.
    userInfo[23 + 5] = 0;
    userInfo[43 + 1] = 0;
    const int saves = SaveManager::In()->dataStructSaves;
    ASSERT_TRUE(runMap(3));
    EXPECT_TRUE(topAs<PopupTutorial>());
    EXPECT_EQ(PopupTutorialDataManager::In()->chapter, 5);
    EXPECT_EQ(PopupTutorialDataManager::In()->step, 1);
    EXPECT_EQ(userInfo[43 + 1], 1);
    EXPECT_EQ(SaveManager::In()->dataStructSaves, saves + 1);
    const auto calls = mapCalls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "MenuMapUi.clearTutoArrow 2"), 2);
    // The overlay leaves the tab shown.
    EXPECT_FALSE(unit()->m_bFolded);
}

}  // namespace
}  // namespace testing_support
