// The tutorial prompt on the home tab and the keeper's overlay openings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/records.h"
#include "app/rules/tutorial_data.h"
#include "map/popup_tutorial.h"
#include "map/popup_tutorial_proceeding.h"
#include "map/ready_fixture.h"
#include "map/tutorial_data.h"
#include "play/main_layer.h"
#include "save/option_info.h"
#include "shop/popup_first_gift.h"

namespace {

using testing_support::ReadyFixture;

// The prompt offers or resumes the tutorial, and these tests follow its answer into the keeper,
// the overlay and the ready screen. The keeper's chapter and step form the current row, with -1
// for none, and userInfo[23 + chapter] says whether a chapter is done; the overlay needs a
// matching row in an open chapter. A test calls runHome first, sets the row, opens the prompt and
// then answers it. The keeper and MainLayer::touchPause are shared by all tests, so both are reset
// before and after each one.
class TutorialPromptTest : public ReadyFixture {
protected:
    void SetUp() override {
        ReadyFixture::SetUp();
        keeper()->reset();
        MainLayer::touchPause = false;
        addFrame("tuto_img_ticket", {270, 560}, {100, 40});
    }
    void TearDown() override {
        // The prompt is let go before the base fixture takes down what it lived in.
        prompt = nullptr;
        MainLayer::touchPause = false;
        keeper()->reset();
        ReadyFixture::TearDown();
    }

    static PopupTutorialDataManager* keeper() { return PopupTutorialDataManager::In(); }
    static void setRow(int chapter, int step) {
        // The row is held in eight-bit fields; the signed type lets -1 stand for no row.
        keeper()->chapter = std::int8_t(chapter);
        keeper()->step = std::int8_t(step);
    }

    // The home tab running over stage index 0, the log cleared.
    void runHome() {
        // Stage index 0 is planted for both modes, so it can be loaded whichever one is on.
        plant(0, "", false);
        plant(0, "", true);
        scoreInfo[2] = 0;
        // The home tab's own first-entry offer is behind it, and the end of
        // the basic course, which a later entry opens, is held off while it enters.
        MenuLayer::onceIn |= 8;
        const int basicDone = userInfo[23 + 4];
        userInfo[23 + 4] = 1;
        ASSERT_TRUE(runMap(0));
        // The flag goes back to the test's own value. Left at 1 it would mark chapter 4 done, and
        // resuming that chapter could no longer open the overlay.
        userInfo[23 + 4] = basicDone;
        // Entering the map records calls too; clearing the log leaves the prompt's own calls for
        // the checks.
        platform::clearLog();
    }
    // The prompt as the home tab opens it, past its opening.
    PopupTutorialProceeding* openPrompt(bool firstOffer) {
        // The member keeps a reference, so a test can still ask for the prompt's parent after the
        // prompt has left the stack.
        prompt = eng::createAutoreleased<PopupTutorialProceeding>(firstOffer);
        MenuLayer::addPopup(prompt.get(), PopupTutorialProceeding::kId);
        settle();
        return prompt.get();
    }
    static bool readyWithinFrames(int frames) {
        // The stack is looked at before each step, so no frame is spent once the ready screen is
        // on top.
        for (int i = 0; i < frames && !topAs<PopupReady2>(); ++i) step();
        return topAs<PopupReady2>() != nullptr;
    }
    static std::vector<std::string> promptCalls() {
        return testing_support::recordedCalls({"MenuMapHome", "MenuMapUi"});
    }

    eng::RefPtr<PopupTutorialProceeding> prompt;
};

TEST_F(TutorialPromptTest, TheOverlayOpensOnlyOnTheCurrentRowOfAnOpenChapter) {
    runHome();
    // A done chapter starts nothing and the row stays.
    setRow(2, 5);
    userInfo[23 + 14] = 1;
    // Chapter 14 is flagged done, so the call must not replace the row (2, 5).
    keeper()->setTutorialData(14, 1);
    EXPECT_TRUE(MenuLayer::popupArray.empty());
    EXPECT_EQ(keeper()->chapter, 2);
    EXPECT_EQ(keeper()->step, 5);

    struct Case {
        const char* name;
        int chapter, step;  // the current row
        bool done;          // chapter 3's flag
        bool opens;
    };
    const Case cases[] = {
        {"another step current", 3, 1, false, false},
        {"another chapter current", 2, 13, false, false},
        {"the chapter done", 3, 13, true, false},
        {"no row", -1, -1, false, false},
        {"the row current", 3, 13, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty stack and a cleared pause flag, since the last round may
        // have left an overlay open.
        MenuLayer::clearPopup(true);
        MainLayer::touchPause = false;
        userInfo[23 + 3] = c.done ? 1 : 0;
        setRow(c.chapter, c.step);
        keeper()->getTutorialDataComapre(3, 13);
        // Touches are paused exactly when the overlay opens; a pause without an overlay would be
        // an error.
        EXPECT_EQ(MainLayer::touchPause, c.opens);
        EXPECT_EQ(topAs<PopupTutorial>() != nullptr, c.opens);
        if (c.opens) {
            EXPECT_EQ(top()->getLocalZOrder(), PopupTutorial::kId);
        }
    }

    // A current pair with no row in the table opens nothing.
    MenuLayer::clearPopup(true);
    MainLayer::touchPause = false;
    userInfo[23 + 3] = 0;
    setRow(3, 90);
    // The row matches and chapter 3 is open, so the missing table entry is the one thing that
    // stops the overlay.
    keeper()->getTutorialDataComapre(3, 90);
    EXPECT_TRUE(MenuLayer::popupArray.empty());
    EXPECT_FALSE(MainLayer::touchPause);
}

TEST_F(TutorialPromptTest, ThePromptAsksByItsKindAndNotesTheReward) {
    runHome();
    for (bool first : {true, false}) {
        SCOPED_TRACE(first);
        PopupTutorialProceeding* p = openPrompt(first);
        EXPECT_EQ(top(), p);
        EXPECT_FALSE(p->noInit());
        eng::Label* question = p->getLabel(p->boxTag(), p->firstLabel());
        ASSERT_TRUE(question);
        // The first offer and the offer to resume ask different questions, while the reward note
        // beneath is the same for both.
        EXPECT_EQ(question->getString(), MessageText[first ? 155 : 163]);
        eng::Label* note = p->getLabel(p->boxTag(), p->firstLabel() + 1);
        ASSERT_TRUE(note);
        EXPECT_EQ(note->getString(), MessageText[164]);
        EXPECT_EQ(note->getTextColor(), eng::Color4B(255, 0, 0, 255));
        EXPECT_TRUE(p->getButton(p->cancelTag()));
        EXPECT_TRUE(p->getButton(p->okTag()));
        MenuLayer::clearPopup(true);
    }
}

TEST_F(TutorialPromptTest, DecliningEitherPromptMarksTheWholeTutorialDone) {
    for (bool first : {true, false}) {
        SCOPED_TRACE(first);
        // The range takes in the chapter flags from 23 and the arrow flags from 43. It is cleared
        // in each round because the previous decline set all of it.
        for (int n = 23; n <= 56; ++n) userInfo[n] = 0;
        optionInfo = OptionInfo{};
        runHome();
        // A first offer has no row yet; the other prompt stands on chapter 2, step 1. Declining
        // must end at -1 from either.
        setRow(first ? -1 : 2, first ? -1 : 1);
        openPrompt(first);
        SaveManager* save = SaveManager::In();
        const int profiles = save->dataStructSaves, options = save->optionSaves;
        // The back key counts as declining, the same as the cancel button.
        back();
        EXPECT_FALSE(onStack(prompt.get()));
        EXPECT_EQ(prompt->getParent(), nullptr);
        for (int n = 23; n <= 56; ++n) EXPECT_EQ(userInfo[n], 1) << n;
        EXPECT_EQ(keeper()->chapter, -1);
        EXPECT_EQ(keeper()->step, -1);
        EXPECT_GT(save->dataStructSaves, profiles);
        EXPECT_GT(save->optionSaves, options);
        EXPECT_EQ(optionInfo.joinStroke, 1);
        EXPECT_EQ(optionInfo.freePartner, 1);
        // The home tab's daily check follows: the first gift's notice, which
        // moves the flag on to the daily attendance.
        EXPECT_TRUE(has(promptCalls(), "MenuMapHome.dailyCheck"));
        ASSERT_EQ(MenuLayer::popupArray.size(), 1u);
        EXPECT_EQ(top()->getLocalZOrder(), PopupFirstGift::kLayerId);
        EXPECT_EQ(optionInfo.dailyCheckFlag, 2);
        MenuLayer::clearPopup(true);

        // No screen opens the overlay afterwards, whatever row it reaches.
        int rows = 0;
        for (int c = 1; c <= 19; ++c)
            for (int s = 1; getTutorialData(c, s); ++s) {
                setRow(c, s);
                keeper()->getTutorialDataComapre(c, s);
                ++rows;
            }
        // This guards the loop itself: with an empty table it would check nothing and still pass.
        EXPECT_GT(rows, 100);
        EXPECT_TRUE(MenuLayer::popupArray.empty());
        prompt = nullptr;
    }
}

TEST_F(TutorialPromptTest, CancelWithoutTheHomeTabSkipsTheDailyCheck) {
    runHome();
    openPrompt(true);
    // The home tab is taken away while the prompt is open, so the decline has to cope without it.
    map->removeChildByTag(MenuMap::kTagHome);
    press(kCancel);
    // The tutorial is still marked done; just the daily check is left out.
    EXPECT_EQ(userInfo[23 + 1], 1);
    EXPECT_FALSE(has(promptCalls(), "MenuMapHome.dailyCheck"));
}

TEST_F(TutorialPromptTest, AcceptingTheFirstOfferStartsTheGreeting) {
    runHome();
    openPrompt(true);
    press(kOk);
    EXPECT_FALSE(onStack(prompt.get()));
    EXPECT_EQ(keeper()->chapter, 1);
    EXPECT_EQ(keeper()->step, 1);
    ASSERT_TRUE(topAs<PopupTutorial>());
    EXPECT_EQ(top()->getLocalZOrder(), PopupTutorial::kId);
    // Accepting opens chapter 1 but does not mark it done.
    EXPECT_EQ(userInfo[23 + 1], 0);
}

TEST_F(TutorialPromptTest, ResumingTheBasicCourseOpensItsChapterOverTheMap) {
    struct Case {
        int chapter;
        bool withHome;
        bool opens;
    };
    // Chapter 2 opens with or without the home tab, while chapter 4 needs it: without the tab
    // nothing opens and the row stays.
    for (const Case& c : {Case{2, true, true}, Case{2, false, true}, Case{4, true, true}, Case{4, false, false}}) {
        // The trace number is the chapter times ten plus the tab, so 21 is chapter 2 with the home
        // tab and 40 is chapter 4 without it.
        SCOPED_TRACE(c.chapter * 10 + c.withHome);
        runHome();
        if (!c.withHome) map->removeChildByTag(MenuMap::kTagHome);
        setRow(c.chapter, 1);
        openPrompt(false);
        press(kOk);
        EXPECT_FALSE(onStack(prompt.get()));
        // The resume flag belongs to the play chapter; these chapters must leave it at 0.
        EXPECT_EQ(keeper()->resume, 0);
        EXPECT_EQ(topAs<PopupTutorial>() != nullptr, c.opens);
        EXPECT_EQ(keeper()->chapter, c.chapter);
        EXPECT_EQ(keeper()->step, 1);
        EXPECT_EQ(userInfo[23 + c.chapter], 0);
        MenuLayer::clearPopup(true);
        prompt = nullptr;
    }
}

TEST_F(TutorialPromptTest, ResumingThePlayChapterGoesStraightToTheFirstStage) {
    runHome();
    setRow(3, 1);
    openPrompt(false);
    SaveManager* save = SaveManager::In();
    // The start button's flash runs before its release: checked as it leaves.
    tap(kOk);
    // The loop stops on the frame in which the prompt leaves the stack, before the ready screen
    // can take the resume flag. The limit of 20 keeps a prompt that never closes from hanging the
    // test.
    for (int i = 0; i < 20 && onStack(prompt.get()); ++i) step();
    EXPECT_FALSE(onStack(prompt.get()));
    EXPECT_EQ(keeper()->resume, 1);
    EXPECT_TRUE(has(promptCalls(), "MenuMapUi.hideUiLow 1"));
    // The play chapter resumes through the ready screen, so no overlay may open here.
    EXPECT_FALSE(topAs<PopupTutorial>());
    ASSERT_TRUE(readyWithinFrames(5));
    EXPECT_EQ(top()->getLocalZOrder(), 10011);
    ASSERT_FALSE(save->realStepLoads.empty());
    // 10001 is the normal-mode base 10000 plus stage number 1, which is index 0.
    EXPECT_EQ(save->realStepLoads.back(), 10001);
    // The ready screen takes the flag as it starts the stage by itself.
    step(3);
    EXPECT_EQ(keeper()->resume, 0);
}

}  // namespace
