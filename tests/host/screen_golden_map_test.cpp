// Golden screens of the world map: the home tab with the tab bar and the
// currency bar, the bars with their marks raised and the wing count-down
// running, the stage-map tab with its area ranking, the tutorial prompt and
// the tutorial overlay on a narration step and on a hand step. Each is drawn
// by the screen pictures and compared with its baseline under
// tests/golden/screens/ (GOLDEN_UPDATE=1 rewrites them; look at each).
//
// The screens are set up as their own tests set them up (the tab bar's
// fixture), their frames given places of their own on the 640 x 1024 canvas,
// the clock pinned and the shared random sequence seeded, so a picture is the
// same in every run and in any order.
#include <gtest/gtest.h>

#include "app/core/random.h"
#include "app/rules/purse.h"
#include "app/rules/tutorial_data.h"
#include "map/bars_fixture.h"
#include "map/popup_tutorial.h"
#include "map/popup_tutorial_proceeding.h"
#include "map/tutorial_data.h"
#include "support/golden.h"
#include "support/golden_screens.h"

namespace testing_support {
namespace {

class MapGoldenTest : public BarsFixture {
protected:
    void SetUp() override {
        BarsFixture::SetUp();
        startGoldenScreen();
        Seed(7);
        // Three wings of five, the next one due in 2:05; the bar shows what is held.
        const auto now = std::int32_t(kGoldenMillis / 1000);
        setNMS(itemInfo[kItemWings], 3);
        setNMS(itemInfo[kItemNextWing], now + 125);
        setNMS(itemInfo[kItemGold], 12345);
        setNMS(itemInfo[kItemRubies], 42);
        for (int k = 0; k < 3; ++k) userInfo[kUserShownWings + k] = fItemCountFast(k);
        homeFrames();
        tutorialFrames();
        platform::clearLog();
    }
    void TearDown() override {
        keeper()->setTable(nullptr);
        keeper()->reset();
        screen::ResetScreenView();
        RandomClear();
        BarsFixture::TearDown();
    }

    static PopupTutorialDataManager* keeper() { return PopupTutorialDataManager::In(); }
    static PngImage shot() { return goldenShot(); }

    // The home tab's buttons and panels, each where a reviewer can tell it apart.
    static void homeFrames() {
        const PlacedFrame frames[] = {
            {"home_level", {20, 880}, {80, 60}},
            {"home_btn_more", {560, 880}, {60, 60}},
            {"home_btn_sundry_luckybox", {20, 780}, {80, 80}},
            {"home_btn_sundry_dailyevent", {20, 690}, {80, 80}},
            {"home_btn_sundry_fb_like", {20, 600}, {80, 80}},
            {"home_btn_sundry_friend", {480, 510}, {60, 60}},
            {"home_box_center", {120, 240}, {400, 300}},
            {"home_btn_center_show", {280, 550}, {80, 40}},
            {"home_btn_center_hide", {280, 550}, {80, 40}},
            {"home_btn_center_leader", {140, 260}, {170, 60}},
            {"home_btn_center_achieve", {330, 260}, {170, 60}},
            {"home_btn_starter", {20, 110}, {140, 80}},
            {"home_btn_luckypack", {170, 110}, {140, 80}},
            {"home_btn_luckypack_2", {170, 110}, {140, 80}},
            {"home_btn_freeruby", {320, 110}, {140, 80}},
            {"home_btn_featured_event", {470, 110}, {150, 80}},
            {"deck_plane00", {220, 380}, {200, 160}},
            {"deck_img_00", {220, 380}, {200, 160}},
        };
        for (const auto& f : frames) addFrame(f.name, f.at, f.size);
    }
    // The tutorial prompt's and overlay's pictures.
    static void tutorialFrames() {
        const PlacedFrame frames[] = {
            {"tuto_img_ticket", {270, 560}, {100, 40}}, {"tuto_textbox", {40, 120}, {560, 200}},
            {"tuto_bg_name", {40, 320}, {200, 40}},     {"tuto_txt_img_name", {50, 325}, {180, 30}},
            {"tuto_txt_img_sho", {50, 325}, {180, 30}}, {"tuto_icon_next", {550, 130}, {40, 30}},
            {"tuto_box_s", {100, 350}, {440, 320}},     {"tuto_mdk_00", {440, 300}, {160, 220}},
            {"tuto_focus", {288, 480}, {64, 64}},       {"unit_card15", {440, 300}, {160, 220}},
            {"unit_card09", {440, 300}, {160, 220}},
        };
        for (const auto& f : frames) addFrame(f.name, f.at, f.size);
    }

    // Three players of area 1 in the area ranking.
    static void areaRanking() {
        addEntry(1, 3000, "Ace", "kr");
        addEntry(1, 2000, "Bravo", "zz");
        addEntry(1, 1000, "Charlie", "kr");
    }
};

TEST_F(MapGoldenTest, TheHomeTabUnderTheCurrencyBarOverTheTabBar) {
    areaRanking();
    MenuLayer::onceIn |= 8;
    ASSERT_TRUE(runMap(0));
    step(60);
    EXPECT_TRUE(GoldenPicture("screens/map_home", shot()));
}

// The bars as a returning player sees them with something new: the mail and
// mission marks raised on the tab bar and the wings short of full.
TEST_F(MapGoldenTest, TheBarsWithTheirNewMarksAndTheWingCountDown) {
    optionInfo.mailNew = 1;
    rewardReady();
    setNMS(itemInfo[43], 1);
    ASSERT_TRUE(runMap(0));
    ui()->showUiLow(2, false);
    step(60);
    ASSERT_NE(cash(), nullptr);
    EXPECT_TRUE(GoldenPicture("screens/map_bars", shot()));
}

TEST_F(MapGoldenTest, TheStageMapTabWithTheAreaRanking) {
    areaRanking();
    scoreInfo[0] = 3;
    scoreInfo[2] = 3;
    ASSERT_TRUE(runMap(1));
    step(60);
    ASSERT_NE(mainTab(), nullptr);
    EXPECT_TRUE(GoldenPicture("screens/map_stage_tab", shot()));
}

TEST_F(MapGoldenTest, TheTutorialPromptOverTheHomeTab) {
    MenuLayer::onceIn |= 8;
    ASSERT_TRUE(runMap(0));
    eng::RefPtr<PopupTutorialProceeding> prompt = eng::createAutoreleased<PopupTutorialProceeding>(true);
    MenuLayer::addPopup(prompt.get(), PopupTutorialProceeding::kId);
    settle();
    EXPECT_TRUE(GoldenPicture("screens/tutorial_prompt", shot()));
}

// A narration step of a script of its own, so the box shows a table text.
TEST_F(MapGoldenTest, TheTutorialOverlayOnANarrationStep) {
    static const TutorialRow script[] = {
        {1, 1, 3, 0, 16, 0},
        {1, 2, 2, 0, -1, 1},
        {-1, 0, 0, 0, 0, 0},
    };
    keeper()->setTable(script);
    ASSERT_TRUE(runMap(1));
    PopupTutorial::openAt(1, 1);
    ASSERT_NE(topAs<PopupTutorial>(), nullptr);
    step(50);
    EXPECT_TRUE(GoldenPicture("screens/tutorial_narration", shot()));
}

// The built-in course's step that points the hand at the first stage.
TEST_F(MapGoldenTest, TheTutorialOverlayOnAHandStep) {
    keeper()->chapter = 2;
    keeper()->step = 2;
    ASSERT_TRUE(runMap(1));
    auto* overlay = topAs<PopupTutorial>();
    ASSERT_NE(overlay, nullptr);
    step(50);
    ASSERT_NE(overlay->m_nHandTag, 0);
    EXPECT_TRUE(GoldenPicture("screens/tutorial_hand", shot()));
}

}  // namespace
}  // namespace testing_support
