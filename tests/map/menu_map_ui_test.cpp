// The world map's tab bar: selection, slides, new marks and tutorial arrows.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "map/bars_fixture.h"

namespace testing_support {
namespace {

class MenuMapUiTest : public BarsFixture {
protected:
    // Starts on the home tab with the bar at rest. The log is cleared last, so the calls made
    // while the map was built are not taken for those of a test.
    void SetUp() override {
        BarsFixture::SetUp();
        ASSERT_TRUE(runMap(0));
        step(40);  // past the new buttons' guard
        platform::clearLog();
    }
    // Buttons, labels and new marks are three runs of tags, each a base held by the bar plus the
    // tab's index. They must be looked up on the current bar, as the bases are its own fields.
    eng::Node* button(int i) const { return ui()->getChildByTag(ui()->m_nLowButton + i); }
    eng::Node* label(int i) const { return ui()->getChildByTag(ui()->m_nLowLabel + i); }
    eng::Node* mark(int i) const { return ui()->getChildByTag(ui()->m_nLowMark + i); }
    bool markShown(int i) const { return mark(i)->isVisible(); }
    // The arrow holders on the bar (each carries the arrow animation).
    int arrows() const {
        int n = 0;
        for (eng::Node* c : ui()->getChildren()) n += c->getChildByTag(CoreLayer::kTagArrow) != nullptr;
        return n;
    }
};

TEST_F(MenuMapUiTest, ShowingATabSelectsItAndLeavesThePlaceholderMarkAlone) {
    eng::Node* placeholder = mark(1);
    const eng::Vec2 before = placeholder->getPosition();
    // The nudge of 3 makes a silent reset visible: if showUiLow() placed mark 1 like the others,
    // it would move back and the later comparison would fail.
    placeholder->setPosition(before + eng::Vec2(3, 3));  // not where showUiLow would put it
    ui()->showUiLow(1, false);

    for (int i = 0; i < MenuMapUi::kTabs; ++i) {
        const bool selected = i == 1;
        CRSprite* b = ui()->getButton(ui()->m_nLowButton + i);
        EXPECT_EQ(b->isEnable(), !selected) << i;
        // The first digit in a frame name is the tab and the second whether it is selected, so
        // with tab 1 shown the buttons use ui_btn_low11 and, for tab 3, ui_btn_low30.
        EXPECT_EQ(b->getFrameName(), name("ui_btn_low%d%d", i, selected)) << i;
        EXPECT_EQ(ui()->getButton(ui()->m_nLowLabel + i)->getFrameName(), name("ui_txt_low%d%d", i, selected)) << i;
        EXPECT_EQ(button(i)->getChildByTag(MenuMapUi::kTagSpot)->isVisible(), selected) << i;
        EXPECT_EQ(button(i)->getPosition(), home(button(i))) << i;
        // The selected label is raised by 7 from its home place and not from where it happens to
        // be, so selecting a tab repeatedly cannot push it higher.
        const eng::Vec2 lift = selected ? eng::Vec2(0, 7) : eng::Vec2::ZERO;
        EXPECT_EQ(label(i)->getPosition(), home(label(i)) + lift) << i;
    }
    EXPECT_EQ(placeholder->getPosition(), before + eng::Vec2(3, 3));
    EXPECT_TRUE(ui()->getButton(ui()->m_nLowMark + 1)->isEmpty());
    // Only the selected icon hovers; the others stand still in the middle.
    step(30);
    EXPECT_NE(button(1)->getChildByTag(MenuMapUi::kTagIcon)->getPosition(), eng::Vec2::ZERO);
    EXPECT_EQ(button(3)->getChildByTag(MenuMapUi::kTagIcon)->getPosition(), eng::Vec2::ZERO);
    // Selecting it again restarts the hover instead of stacking a second one.
    ui()->showUiLow(1, false);
    // A second hover on the same icon would move it twice as far, so the old action has to stop
    // before the new one starts.
    EXPECT_EQ(button(1)->getChildByTag(MenuMapUi::kTagIcon)->getNumberOfRunningActions(), 1u);
}

TEST_F(MenuMapUiTest, ATapOnATabShowsItAndTheBarWaitsATenthOfASecond) {
    ui()->showUiLow(0, false);
    tap(where(ui(), ui()->m_nLowButton + 3));
    EXPECT_EQ(map->viewTab(), 3);
    EXPECT_TRUE(has(screenCalls(), "MenuMapUi.showUiLow 3 1"));
    // After a tap the bar refuses presses for six frames: noInit() still holds after the fifth and
    // is released by the sixth.
    step(5);
    EXPECT_TRUE(ui()->noInit()) << "presses refused";
    step(1);
    EXPECT_FALSE(ui()->noInit());
    // The selected tab's button is disabled: a tap on it changes nothing.
    step(40);
    platform::clearLog();
    tap(where(ui(), ui()->m_nLowButton + 3));
    EXPECT_FALSE(has(screenCalls(), "MenuMapUi.showUiLow 3 1"));
    EXPECT_FALSE(ui()->noInit());
}

TEST_F(MenuMapUiTest, HidingSlidesEverythingDownAndAwayAndShowingBringsItBack) {
    ui()->showUiLow(0, false);
    ui()->hideUiLow(true);
    // The nodes stay visible during the slide and are hidden once it ends, so 10 frames find them
    // on the way and 20 find them gone, 128 below home.
    step(10);
    EXPECT_TRUE(button(0)->isVisible()) << "still sliding";
    step(10);
    for (int i = 0; i < MenuMapUi::kTabs; ++i) {
        for (eng::Node* n : {button(i), label(i)}) {
            EXPECT_EQ(n->getPosition(), home(n) + eng::Vec2(0, -128)) << i;
            EXPECT_FALSE(n->isVisible()) << i;
        }
        if (i != 1) {
            EXPECT_FALSE(mark(i)->isVisible()) << i;
        }
    }
    EXPECT_TRUE(mark(1)->isVisible()) << "the placeholder stays";

    ui()->showUiLow(2, true);
    step(30);
    for (int i = 0; i < MenuMapUi::kTabs; ++i) {
        EXPECT_TRUE(button(i)->isVisible()) << i;
        EXPECT_EQ(button(i)->getPosition(), home(button(i))) << i;
    }
    // Coming back from the slide must restore the raised place of the selected label, not its
    // plain home.
    EXPECT_EQ(label(2)->getPosition(), home(label(2)) + eng::Vec2(0, 7));

    // Hidden at once without the slide.
    ui()->hideUiLow(false);
    // No frame is stepped here: without the slide both the position and the visibility have to
    // change within the call.
    EXPECT_FALSE(button(4)->isVisible());
    EXPECT_EQ(button(4)->getPosition(), home(button(4)) + eng::Vec2(0, -128));
}

// The marks sit at tabs 0, 2, 3 and 4; index 1 is the placeholder and is not checked. Blueprint
// pieces count from 12 upwards, with 11 as the case just below. A job slot holding a negative
// value is finished, and one holding a positive value is still running.
TEST_F(MenuMapUiTest, TheNewMarksFollowWhatIsWaiting) {
    struct Case {
        const char* what;
        std::function<void()> set;
        bool home, planes, operators, items;
    };
    const Case cases[] = {
        {"a new mail", [] { optionInfo.mailNew = 1; }, true, false, false, false},
        {"nothing", [] {}, false, false, false, false},
        {"an achievement's reward", [] { rewardReady(); }, true, false, false, false},
        {"12 blueprint pieces", [] { setNMS(itemInfo[20], 12); }, false, true, false, false},
        {"11 pieces, no finished job", [] { setNMS(itemInfo[20], 11); }, false, false, false, false},
        {"a finished job in slot 36", [] { setNMS64(itemInfo[36], -1); }, false, true, false, false},
        {"a running job", [] { setNMS64(itemInfo[42], 5000); }, false, false, false, false},
        {"a recruit ticket", [] { setNMS(itemInfo[10], 1); }, false, false, true, false},
        {"a lucky box", [] { setNMS(itemInfo[43], 1); }, false, false, false, true},
    };
    for (const Case& c : cases) {
        // Clears what the previous case left waiting, since every case writes to the same global
        // arrays.
        quiet();
        c.set();
        ui()->changeSundryNewMark();
        EXPECT_EQ(markShown(0), c.home) << c.what;
        EXPECT_EQ(markShown(2), c.planes) << c.what;
        EXPECT_EQ(markShown(3), c.operators) << c.what;
        EXPECT_EQ(markShown(4), c.items) << c.what;
    }
    // While the bar is being built or closed nothing changes.
    ui()->initOn();
    optionInfo.mailNew = 1;
    ui()->changeSundryNewMark();
    ui()->showUiLow(0, false);
    EXPECT_FALSE(markShown(0));
    ui()->initOff();
    ui()->showUiLow(0, false);
    EXPECT_TRUE(markShown(0)) << "showing the bar refreshes them";
}

TEST_F(MenuMapUiTest, TheOperatorsArrowComesOnceAndGoesOnlyWhenAskedFor) {
    scoreInfo[0] = 0;  // lim_stage
    // userInfo[43 + 1] is the done flag of the operators arrow, so it must be clear for the arrow
    // to appear.
    userInfo[43 + 1] = 0;
    const int before = arrows();
    ui()->clearTutoArrow(1);
    ui()->setTutoArrow();
    ui()->setTutoArrow();
    EXPECT_EQ(arrows(), before + 1);
    // The field holds the tag of the arrow on the bar, with 0 meaning that there is none. This is
    // how the second setTutoArrow() can leave the first arrow in place.
    ASSERT_NE(ui()->m_nArrowOperators, 0);
    EXPECT_EQ(ui()->m_nArrowMap, 0);
    // Over the operators button, as high as its icon.
    eng::Node* arrow = ui()->getChildByTag(ui()->m_nArrowOperators);
    EXPECT_EQ(home(arrow), home(button(3)) + eng::Vec2(0, 30));
    EXPECT_EQ(arrow->getLocalZOrder(), 999);

    ui()->hideUiLow(false);
    EXPECT_FALSE(arrow->isVisible());
    ui()->showUiLow(0, false);
    // Hiding the bar hides the arrow but keeps it, so it returns with the bar. It is removed by
    // clearTutoArrow(2) alone, as the other numbers tried here leave it standing.
    EXPECT_TRUE(arrow->isVisible());

    for (int other : {1, 0, 4, 3}) ui()->clearTutoArrow(other);
    EXPECT_EQ(arrows(), before + 1) << "3 is the stage-map arrow, which is not there";
    ui()->clearTutoArrow(2);
    EXPECT_EQ(arrows(), before);
    EXPECT_EQ(ui()->m_nArrowOperators, 0);
}

TEST_F(MenuMapUiTest, TheStageMapArrowFollowsTheTutorialRulesInOrder) {
    struct Case {
        int lim;
        std::vector<int> tutorial, arrow;
        bool shown;
    };
    // The cleared stage picks the rule, and the flags decide it. Up to stage 0, tutorial 5 must be
    // done and arrow 2 not. At 1, tutorial 10 and arrow 4 must be done and arrow 5 not. At 2,
    // tutorial 11 must be done and arrow 12 not. At 3, arrow 9 must be done and arrow 10 not. The
    // last two cases meet the flags of one rule at the stage of another, so no arrow comes.
    const Case cases[] = {
        {0, {5}, {}, true},       {0, {5}, {2}, false},      {-1, {5}, {}, true},
        {1, {10}, {4}, true},     {1, {10}, {4, 5}, false},  {1, {10}, {}, false},
        {2, {11}, {}, true},      {2, {11}, {12}, false},    {3, {}, {9}, true},
        {3, {}, {9, 10}, false},  {2, {}, {9}, false},       {1, {5}, {}, false},
    };
    for (const Case& c : cases) {
        // The two flag ranges lie side by side: tutorials in userInfo[23] to [42], arrows in [43]
        // to [56]. Both are wiped so that no case inherits flags from the one before.
        for (int n = 0; n < 20; ++n) userInfo[23 + n] = 0;
        for (int k = 0; k < 14; ++k) userInfo[43 + k] = 0;
        userInfo[43 + 1] = 1;  // no operators arrow
        for (int n : c.tutorial) userInfo[23 + n] = 1;
        for (int k : c.arrow) userInfo[43 + k] = 1;
        scoreInfo[0] = c.lim;
        ui()->setTutoArrow();
        EXPECT_EQ(ui()->m_nArrowMap != 0, c.shown) << c.lim << " " << c.tutorial.size() << " " << c.arrow.size();
        EXPECT_EQ(ui()->m_nArrowOperators, 0);
        if (c.shown) {
            EXPECT_EQ(home(ui()->getChildByTag(ui()->m_nArrowMap)), home(button(1)) + eng::Vec2(0, 30));
            ui()->clearTutoArrow(2);
            EXPECT_NE(ui()->m_nArrowMap, 0) << "2 is the operators arrow";
            // Besides testing the number 3, this removes the arrow, so a following case that
            // expects none does not find this one.
            ui()->clearTutoArrow(3);
            EXPECT_EQ(ui()->m_nArrowMap, 0);
        }
    }
}

}  // namespace
}  // namespace testing_support
