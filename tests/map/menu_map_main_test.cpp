// The world map's stage-map tab: the area ranking panel and its rotation, the
// area arrows, the side menu and its marks, and the tutorial arrows on entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/rules/areas.h"
#include "infinite/popup_home_ranking.h"
#include "map/bars_fixture.h"
#include "platform/engine/sprite.h"
#include "save/save_manager.h"
#include "shop/popup_home_option.h"
#include "shop/popup_mail.h"
#include "shop/popup_stroke.h"

namespace testing_support {
namespace {

// The helpers fetch the tab through mainTab() on every call instead of keeping a pointer, so a
// test can call run() several times in a loop and still read the tab that was opened last.
class MenuMapMainTest : public BarsFixture {
protected:
    // The map on the stage-map tab with the player at that stage index.
    MenuMapMain* run(int stage) {
        // Both stage words get the same index, and the area follows from it: 20 gives area 2 and
        // 95 gives area 0 in the tests below. They have to be set before runMap, which opens the
        // tab on them.
        scoreInfo[0] = stage;
        scoreInfo[2] = stage;
        if (!runMap(1)) return nullptr;
        return mainTab();
    }
    std::string shown(int label) const { return labelText(mainTab(), mainTab()->m_nRanking, label); }
    std::string entryName() const { return shown(mainTab()->m_nNameLabel); }
    bool labelShown(int label) const { return mainTab()->getLabel(mainTab()->m_nRanking, label)->isVisible(); }
    // Null while the panel holds no flag, which the test of the empty area relies on. The panel
    // itself must exist, because its pointer is used unchecked.
    eng::Sprite* flag() const {
        eng::Node* b = mainTab()->getChildByTag(mainTab()->m_nRanking);
        return dynamic_cast<eng::Sprite*>(b->getChildByTag(MenuMapMain::kTagFlag));
    }
    // The names shown at each of n rotation steps (each read after its turn).
    std::vector<std::string> rotate(int n) {
        // The name on show before any step goes in first, so the result has n + 1 names: rotate(4)
        // returns five.
        std::vector<std::string> out{entryName()};
        for (int k = 0; k < n; ++k) {
            step(300);
            out.push_back(entryName());
        }
        return out;
    }
    eng::Node* node(int tag) const { return mainTab()->getChildByTag(tag); }
    // The handler receives the button it belongs to. onRankingArrow_B serves both arrows, so the
    // sender is what tells right from left.
    void press(void (MenuMapMain::*handler)(CRSprite*), int tag) {
        (mainTab()->*handler)(mainTab()->getButton(tag));
    }
};

TEST_F(MenuMapMainTest, TheRankingTurnsToTheNextEntryEveryFiveSeconds) {
    // The area 3 entry has the highest score of the four, so it would come first if the panel did
    // not filter by area.
    addEntry(2, 300, "A");
    addEntry(2, 200, "B");
    addEntry(2, 100, "C");
    addEntry(3, 900, "other area");
    ASSERT_TRUE(run(20));
    EXPECT_EQ(mainTab()->m_nArea, 2);
    step(15);  // the first turns land 12 frames after each step
    // Four turns over three entries pass C and wrap to A, ending on B. The place, score and scale
    // checks that follow all describe that second entry.
    EXPECT_EQ(rotate(4), (std::vector<std::string>{"A", "B", "C", "A", "B"}));
    EXPECT_EQ(shown(mainTab()->m_nAreaLabel), "2");
    EXPECT_EQ(shown(mainTab()->m_nPlaceLabel), "2");
    EXPECT_EQ(shown(mainTab()->m_nScoreLabel), "200");
    EXPECT_TRUE(labelShown(mainTab()->m_nPlaceLabel));
    EXPECT_FALSE(labelShown(mainTab()->m_nOfflineLabel));
    // The text is exchanged in the middle of the flip. Fifteen frames into a turn the new name is
    // already set while the label is still upside down; ten frames later the flip is over.
    EXPECT_LT(mainTab()->getLabel(mainTab()->m_nRanking, mainTab()->m_nNameLabel)->getScaleY(), 0) << "turning";
    step(10);
    EXPECT_FLOAT_EQ(mainTab()->getLabel(mainTab()->m_nRanking, mainTab()->m_nNameLabel)->getScaleY(), 1);
    // The flag is drawn at 0.4 of its size, so that is its upright scale, where a label's is 1.
    EXPECT_FLOAT_EQ(flag()->getScaleY(), 0.4f) << "the new flag turned back upright";
}

TEST_F(MenuMapMainTest, OnlyTheFirstTenEntriesTakeTheirTurn) {
    // Falling scores make the ranking order equal the numbering: p0 has 1000 and p19 has 981.
    for (int k = 0; k < 20; ++k) addEntry(1, 1000 - k, "p" + std::to_string(k));
    ASSERT_TRUE(run(3));
    step(15);
    std::vector<std::string> want;
    for (int k = 0; k < 10; ++k) want.push_back("p" + std::to_string(k));
    // After p9 the turn goes back to p0, not on to p10. The ten turns below therefore give eleven
    // names.
    want.push_back("p0");
    EXPECT_EQ(rotate(10), want);
    // Another area's look-up between the turns does not change whose entries turn.
    hAreaGetScores(3);
    step(300);
    EXPECT_EQ(entryName(), "p1");
}

TEST_F(MenuMapMainTest, AnEntryShowsItsCountrysFlagOrTheUnknownOne) {
    addEntry(1, 500, "Kim", "kr");
    addEntry(1, 400, "Nobody", "xx");
    ASSERT_TRUE(run(0));
    ASSERT_TRUE(flag());
    EXPECT_EQ(flag()->getTexture()->getKey(), "flag/f_kr.png");
    EXPECT_EQ(flag()->getPosition(), eng::Vec2(-65, -27));
    EXPECT_FLOAT_EQ(flag()->getScaleX(), 0.4f);
    // One full interval plus the 15 frames that carry the read past the exchange in mid-flip.
    step(300 + 15);
    EXPECT_EQ(entryName(), "Nobody");
    ASSERT_TRUE(flag());
    EXPECT_EQ(flag()->getTexture()->getKey(), "flag/f_zz.png");
    EXPECT_EQ(flag()->getTag(), MenuMapMain::kTagFlag);
    EXPECT_FLOAT_EQ(flag()->getScaleX(), 0.4f);
    // Counted by hand because getChildByTag returns a single node: a leftover flag with the same
    // tag would go unnoticed.
    int flags = 0;
    for (eng::Node* c : node(mainTab()->m_nRanking)->getChildren()) flags += c->getTag() == MenuMapMain::kTagFlag;
    EXPECT_EQ(flags, 1) << "the old flag replaced";
}

TEST_F(MenuMapMainTest, AnEmptyAreaAsksForItsRankingAndShowsOffline) {
    ASSERT_TRUE(run(95));
    EXPECT_EQ(mainTab()->m_nArea, 0);
    // The first number is (area - 1) * 15, the index of the area's first stage: area 2 gives 15,
    // and area 0 gives -15.
    EXPECT_TRUE(has(screenCalls(), "FirebaseManager.readAreasScore -15 0")) << "area 0 keeps the formula";
    EXPECT_TRUE(labelShown(mainTab()->m_nOfflineLabel));
    EXPECT_FALSE(labelShown(mainTab()->m_nPlaceLabel));
    EXPECT_EQ(shown(mainTab()->m_nOfflineLabel), "OFFLINE");
    EXPECT_EQ(shown(mainTab()->m_nAreaLabel), "0");
    // The rotation goes on over the empty list without showing anything.
    step(320);
    EXPECT_TRUE(labelShown(mainTab()->m_nOfflineLabel));
    EXPECT_FALSE(flag());

    // The answer redraws the panel through the reply handler's call.
    addEntry(0, 50, "Late");
    // The late entry appears at once, with no step in between, so the redraw does not wait for the
    // next turn.
    mainTab()->updateRanking();
    EXPECT_EQ(entryName(), "Late");
    EXPECT_FALSE(labelShown(mainTab()->m_nOfflineLabel));
    EXPECT_TRUE(labelShown(mainTab()->m_nPlaceLabel));

    // The board opens on the area, whatever the list holds.
    mainTab()->onRanking_B(nullptr);
    auto* board = topAs<PopupHomeRanking>();
    ASSERT_TRUE(board);
    // The board's kind is the area number, here 0.
    EXPECT_EQ(board->kind(), 0);
    EXPECT_EQ(board->getLocalZOrder(), PopupHomeRanking::kId);
}

// Each request carries the first stage index of the target area, 15 stages to an area. Index 35
// lies in area 3 (30 to 44), so right asks for 45 and left for 15.
TEST_F(MenuMapMainTest, TheArrowsAskForTheNextAndPreviousArea) {
    struct Case {
        int stage;
        const char* right;
        const char* left;  // null: nothing
    };
    // The ends are uneven: from area 0 the right arrow leads to index 0 and the left one does
    // nothing, while from area 1 the left arrow asks for 90.
    const Case cases[] = {
        {95, "FirebaseManager.readAreasScore 0 0", nullptr},
        {5, "FirebaseManager.readAreasScore 15 0", "FirebaseManager.readAreasScore 90 0"},
        {35, "FirebaseManager.readAreasScore 45 0", "FirebaseManager.readAreasScore 15 0"},
        {80, "FirebaseManager.readAreasScore 90 0", "FirebaseManager.readAreasScore 60 0"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(run(c.stage));
        // Entering an area without entries already asks for its ranking, and that call would break
        // the exact comparison below.
        platform::clearLog();
        press(&MenuMapMain::onRankingArrow_B, mainTab()->m_nRankRight);
        EXPECT_EQ(screenCalls(), (std::vector<std::string>{c.right})) << c.stage;
        platform::clearLog();
        // Pressed on the same tab right after the right arrow, yet the expected index is still
        // counted from the starting area. For index 35 it is 15, not 30: asking for a ranking does
        // not by itself move the panel.
        press(&MenuMapMain::onRankingArrow_B, mainTab()->m_nRankLeft);
        if (c.left) {
            EXPECT_EQ(screenCalls(), (std::vector<std::string>{c.left})) << c.stage;
        } else {
            EXPECT_TRUE(screenCalls().empty()) << c.stage;
        }
    }
}

TEST_F(MenuMapMainTest, TheSideMenuSlidesOutAndBackAndOpeningCutsAClosingShort) {
    ASSERT_TRUE(run(0));
    MenuMapMain* tab = mainTab();
    // Runs parallel to the bases array below, item by item. A node added to one needs its base at
    // the same place in the other, and the count of 6 in expectAt must follow.
    const int sliding[] = {tab->m_nMenu, tab->m_nSundry, tab->m_nSundry + 1, tab->m_nSundry + 2, tab->m_nMarkAchieve,
                           tab->m_nMarkMail};
    const eng::Vec2 bases[] = {tab->m_vMenuBase,       tab->m_avSundryBase[0], tab->m_avSundryBase[1],
                               tab->m_avSundryBase[2], tab->m_vAchieveBase,    tab->m_vMailBase};
    // Only the x part of the offset is applied; y is compared with the base itself, so any
    // vertical drift fails.
    auto expectAt = [&](eng::Vec2 offset, const char* when) {
        for (int k = 0; k < 6; ++k) {
            EXPECT_NEAR(node(sliding[k])->getPosition().x, bases[k].x + offset.x, 0.01) << when << " " << k;
            EXPECT_NEAR(node(sliding[k])->getPosition().y, bases[k].y, 0.01) << when << " " << k;
        }
    };
    // Folded at the start.
    EXPECT_FALSE(tab->m_bMenuOpen);
    // The folded menu stands 88 to the right of its base, and the opening slide takes it back to
    // the base within 45 frames.
    expectAt({88, 0}, "folded");
    for (int k = 0; k < 3; ++k) EXPECT_FALSE(node(tab->m_nSundry + k)->isVisible());

    press(&MenuMapMain::onMenuOnOff_B, tab->m_nMenu);
    EXPECT_TRUE(tab->m_bMenuOpen);
    step(45);
    expectAt({0, 0}, "open");
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(node(tab->m_nSundry + k)->isVisible());

    press(&MenuMapMain::onMenuOnOff_B, tab->m_nMenu);
    // Twenty frames is less than half of the 45-frame slide, so the next press arrives while the
    // closing is still under way.
    step(20);
    EXPECT_GT(node(tab->m_nMenu)->getPosition().x, tab->m_vMenuBase.x) << "closing";
    press(&MenuMapMain::onMenuOnOff_B, tab->m_nMenu);
    step(44);
    EXPECT_LT(node(tab->m_nMenu)->getPosition().x, tab->m_vMenuBase.x + 1);
    step(1);
    expectAt({0, 0}, "reopened");
    // The interrupted closing would have ended by now, and a finished closing hides these buttons,
    // as the last lines show. That they are visible proves it was cut and does not run on beneath
    // the opening.
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(node(tab->m_nSundry + k)->isVisible());

    press(&MenuMapMain::onMenuOnOff_B, tab->m_nMenu);
    step(45);
    expectAt({88, 0}, "closed");
    for (int k = 0; k < 3; ++k) EXPECT_FALSE(node(tab->m_nSundry + k)->isVisible());
}

TEST_F(MenuMapMainTest, TheMarksShowWhatWaitsWhenTheMenuOpens) {
    rewardReady();
    ASSERT_TRUE(run(0));
    MenuMapMain* tab = mainTab();
    EXPECT_FALSE(node(tab->m_nMarkAchieve)->isVisible()) << "folded";
    press(&MenuMapMain::onMenuOnOff_B, tab->m_nMenu);
    // Checked without a step: the marks are set by the press itself, not at the end of the slide.
    EXPECT_TRUE(node(tab->m_nMarkAchieve)->isVisible());
    EXPECT_FALSE(node(tab->m_nMarkMail)->isVisible());
    step(45);
    // The mailbox's change reaches the tab.
    optionInfo.mailNew = 1;
    // Reads the mail state again while the menu stands open; nothing is folded or reopened for it.
    tab->changeSundryNewMark();
    EXPECT_TRUE(node(tab->m_nMarkMail)->isVisible());
    // Not while the tab is being built or closed.
    tab->initOn();
    optionInfo.mailNew = 0;
    tab->changeSundryNewMark();
    // The mark keeps its old state although no mail waits any more, because the call was ignored
    // after initOn.
    EXPECT_TRUE(node(tab->m_nMarkMail)->isVisible());
    tab->initOff();
}

TEST_F(MenuMapMainTest, TheSideButtonsOpenTheirPopups) {
    ASSERT_TRUE(run(0));
    struct Case {
        void (MenuMapMain::*handler)(CRSprite*);
        int z;
    };
    const Case cases[] = {{&MenuMapMain::onSundryOption, 11000},
                          {&MenuMapMain::onSundryMail, 10061},
                          {&MenuMapMain::onSundryAchieve, 10051}};
    for (const Case& c : cases) {
        (mainTab()->*c.handler)(nullptr);
        ASSERT_TRUE(top()) << c.z;
        EXPECT_EQ(top()->getLocalZOrder(), c.z);
        // Without this the next pass would find the previous popup still in the list, and top()
        // might not be the new one.
        MenuLayer::clearPopup(true);
        step(2);
    }
    // The loop compared the z orders; this second round opens the same three again to check their
    // types.
    mainTab()->onSundryOption(nullptr);
    EXPECT_TRUE(topAs<PopupHomeOption>());
    MenuLayer::clearPopup(true);
    mainTab()->onSundryMail(nullptr);
    EXPECT_TRUE(topAs<PopupMail>());
    MenuLayer::clearPopup(true);
    mainTab()->onSundryAchieve(nullptr);
    EXPECT_TRUE(topAs<PopupStroke>());
    MenuLayer::clearPopup(true);
}

// Finished chapters are flags from userInfo[23] on and tutorial arrows are flags from userInfo[43]
// on. In the first row chapter 8 is done and arrow 2 unset, so entering sets userInfo[45], saves
// once, clears the tab bar's arrow and puts the map arrow on mark 1. In the second row arrow 2 is
// already set: nothing is saved, but the map arrow still appears.
TEST_F(MenuMapMainTest, EnteringMovesTheTutorialArrowsOn) {
    struct Case {
        int chapter;
        std::vector<int> arrows;  // set before
        int flag;                 // set on entry, -1 none
        int markStage;            // the map arrow's mark, -1 none
    };
    const Case cases[] = {
        {8, {}, 2, 1}, {8, {2}, -1, 1}, {10, {4}, 5, 2}, {10, {}, -1, -1}, {11, {}, 12, 3}, {16, {}, 10, 4},
    };
    for (const Case& c : cases) {
        // Wipes words 23 to 42 and then 43 to 56, so that no chapter or arrow from an earlier row
        // counts in this one.
        for (int n = 0; n < 20; ++n) userInfo[23 + n] = 0;
        for (int k = 0; k < 14; ++k) userInfo[43 + k] = 0;
        userInfo[23 + c.chapter] = 1;
        for (int k : c.arrows) userInfo[43 + k] = 1;
        const int saves = SaveManager::In()->dataStructSaves;
        platform::clearLog();
        ASSERT_TRUE(run(0));
        const bool setNow = c.flag >= 0;
        if (setNow) {
            EXPECT_EQ(userInfo[43 + c.flag], 1) << c.chapter;
        }
        EXPECT_EQ(SaveManager::In()->dataStructSaves, saves + (setNow ? 1 : 0)) << c.chapter;
        EXPECT_EQ(has(screenCalls(), "MenuMapUi.clearTutoArrow 3"), setNow) << c.chapter;
        // Every one of the five marks is checked, so a second arrow fails too. With markStage -1
        // no j matches and none may have one.
        for (int j = 0; j < 5; ++j)
            EXPECT_EQ(mark(j)->getChildByTag(MenuMap::kTagTutoArrow) != nullptr, j == c.markStage) << c.chapter << " " << j;
    }
}

TEST_F(MenuMapMainTest, AfterAPopupTheTabOffersTheTutorialsSteps) {
    ASSERT_TRUE(run(0));
    platform::clearLog();
    mainTab()->postPopup();
    // The whole list is compared, so the order in which the steps are offered counts as well.
    EXPECT_EQ(screenCalls(), (std::vector<std::string>{"PopupTutorialDataManager.getTutorialDataComapre 18 5",
                                                       "PopupTutorialDataManager.getTutorialDataComapre 11 4",
                                                       "PopupTutorialDataManager.getTutorialDataComapre 19 2"}));
    // After the daily reward, with chapter 18 done, the tab bar's arrows first.
    PopupDaily::m_bShowed = true;
    platform::clearLog();
    mainTab()->postPopup();
    // The daily reward alone is not enough; chapter 18 must be done too, which the next lines add.
    EXPECT_FALSE(has(screenCalls(), "MenuMapUi.setTutoArrow"));
    userInfo[23 + 18] = 1;
    platform::clearLog();
    mainTab()->postPopup();
    // Stops the test here if nothing was logged, since front() on an empty vector is undefined.
    ASSERT_FALSE(screenCalls().empty());
    EXPECT_EQ(screenCalls().front(), "MenuMapUi.setTutoArrow");
}

}  // namespace
}  // namespace testing_support
