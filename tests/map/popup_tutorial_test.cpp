// The tutorial overlay: steps advancing on touches, the hand passing a tap to
// the screen below, the end of chapters and what they record, the focus
// frame on the map and in play, and the narration's text.
#include <cmath>
#include <filesystem>

#include "app/rules/mail.h"
#include "app/texts/texts.h"
#include "map/popup_tutorial.h"
#include "map/ready_fixture.h"
#include "platform/base/files.h"
#include "platform/engine/event_dispatcher.h"
#include "platform/engine/scale9_sprite.h"
#include "play/main_inplay.h"
#include "play/main_layer.h"
#include "play/video/czemgrp.h"
#include "save/option_info.h"
#include "shop/popup_first_gift.h"
#include "support/play_scene.h"
#include "ui/menu_door.h"

namespace testing_support {
namespace {

class PopupTutorialTest : public ReadyFixture {
protected:
    void SetUp() override {
        ReadyFixture::SetUp();
        keeper()->chapter = -1;
        keeper()->step = -1;
        mailInfo.clear();
        for (const char* n : {"tuto_bg_name", "tuto_txt_img_name", "tuto_txt_img_sho", "tuto_icon_next", "tuto_box_s",
                              "unit_card15", "unit_card09", "tuto_textbox"})
            sized(n, 60, 40);
        sized("tuto_focus", 64, 64);
        for (const char* java : {"JniFirstTimeExperience", "JniAdbrixRetention1"})
            defineJava(java, "(Ljava/lang/String;)V");
    }
    void TearDown() override {
        keeper()->setTable(nullptr);
        mailInfo.clear();
        MainLayer::touchPause = false;
        ReadyFixture::TearDown();
    }

    static PopupTutorialDataManager* keeper() { return PopupTutorialDataManager::In(); }
    static eng::EventDispatcher* dispatcher() { return eng::Director::getInstance()->getEventDispatcher(); }

    // The overlay opened at that row over the top of the stack, past its
    // opening and the wait before input comes back.
    static PopupTutorial* openOverlay(int chapter, int step) {
        PopupTutorial::openAt(chapter, step);
        PopupTutorial* overlay = topAs<PopupTutorial>();
        settleOverlay();
        return overlay;
    }
    // The opening (0.44 s) and the input's return (0.3 s) with some frames to spare.
    static void settleOverlay() { step(50); }

    static std::pair<int, int> current() { return {keeper()->chapter, keeper()->step}; }
    // The hand's place in world space; far away without a hand.
    static eng::Vec2 handAt(PopupTutorial* overlay) {
        eng::Node* hand = overlay->m_nHandTag ? overlay->getChildByTag(overlay->m_nHandTag) : nullptr;
        return hand ? overlay->convertToWorldSpace(hand->getPosition()) : eng::Vec2(-5000, -5000);
    }
    static std::string narration(PopupTutorial* overlay) {
        CRSprite* box = overlay->getButton(overlay->m_nTextBoxTag);
        auto* l = box ? dynamic_cast<eng::Label*>(box->getChildByTag(overlay->m_nTextLabel)) : nullptr;
        return l && l->isVisible() ? l->getString() : "<none>";
    }
    static PopupDoorClose* door() {
        eng::Scene* s = eng::Director::getInstance()->getRunningScene();
        if (!s) return nullptr;
        for (eng::Node* child : s->getChildren())
            if (auto* d = dynamic_cast<PopupDoorClose*>(child)) return d;
        return nullptr;
    }
    template <class T>
    static T* onStackAs() {
        for (const auto& p : MenuLayer::popupArray)
            if (auto* t = dynamic_cast<T*>(p.get())) return t;
        return nullptr;
    }
    static bool written(const char* file) {
        return platform::Files::exists(std::filesystem::path(platform::Files::instance().writablePath()) / file);
    }
};

TEST_F(PopupTutorialTest, AScriptStepEndsOnATapAnywhereAndTouchesRightAfterAStepChangeReachNothing) {
    ASSERT_TRUE(runMap(1));
    PopupTutorial* overlay = openOverlay(1, 1);
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->getLocalZOrder(), PopupTutorial::kId);
    EXPECT_TRUE(overlay->isVisibled(overlay->m_nTextBoxTag));
    EXPECT_TRUE(overlay->getChildByTag(CoreLayer::kTagFilm));
    EXPECT_TRUE(dispatcher()->isEnabled());

    // Far from the text box.
    tap(eng::Vec2(5, 1000));
    EXPECT_EQ(current(), std::make_pair(1, 2));
    EXPECT_FALSE(dispatcher()->isEnabled());
    step(17);
    tap(eng::Vec2(5, 5));
    EXPECT_EQ(current(), std::make_pair(1, 2));

    step(2);
    EXPECT_TRUE(dispatcher()->isEnabled());
    tap(eng::Vec2(5, 5));
    // The end of chapter 1 runs straight on into chapter 2, in the same overlay.
    EXPECT_EQ(current(), std::make_pair(2, 1));
    EXPECT_EQ(userInfo[23 + 1], 1);
    EXPECT_EQ(top(), overlay);
    EXPECT_NE(overlay->m_nHandTag, 0);
    EXPECT_FALSE(overlay->isVisibled(overlay->m_nTextBoxTag));
}

TEST_F(PopupTutorialTest, TheHandOverTheReadyScreenPressesItsStartAndNothingElse) {
    // The start button's picture centred on the canvas point the hand points at.
    addFrame("ready_btn_start00", {266, 1024 - 875 - 25}, {100, 50});
    ASSERT_TRUE(openReady(6));
    PopupTutorial* overlay = openOverlay(2, 13);
    ASSERT_TRUE(overlay);
    ASSERT_NE(overlay->m_nHandTag, 0);
    const eng::Vec2 hand = handAt(overlay);
    expectPoint(overlay->getChildByTag(overlay->m_nHandTag)->getPosition(), CZEMGrp::ptMenuCenter.x - 4,
                CZEMGrp::ptMenuCenter.y - 363);
    CRSprite* start = ready->getButton(ready->startTag());
    ASSERT_TRUE(start);

    // Elsewhere: nothing.
    tap(hand + eng::Vec2(0, 400));
    step(3);
    EXPECT_EQ(current(), std::make_pair(2, 13));
    EXPECT_FALSE(door());

    // Pressed on the hand, dragged away, lifted: both buttons let go, no step.
    down(hand);
    EXPECT_TRUE(start->isPressed());
    move(hand + eng::Vec2(0, 400));
    up(hand + eng::Vec2(0, 400));
    step(3);
    EXPECT_FALSE(start->isPressed());
    EXPECT_EQ(current(), std::make_pair(2, 13));
    EXPECT_FALSE(door());
    EXPECT_EQ(top(), overlay);

    // On the hand: the overlay closes, chapter 2 is done and the start runs.
    tap(hand);
    EXPECT_FALSE(onStack(overlay));
    EXPECT_EQ(current(), std::make_pair(3, 1));
    EXPECT_EQ(userInfo[23 + 2], 1);
    step(20);
    ASSERT_TRUE(door());
    EXPECT_EQ(door()->sceneId(), 2);
}

TEST_F(PopupTutorialTest, TheEndOfTheBasicCourseSendsOneRewardMailAndTheFirstGiftOnlyTheFirstTime) {
    // A store on the test's folder, so that the saves reach files.
    SaveManager::In()->load("device-1");
    for (int n = 0; n < 20; ++n) userInfo[23 + n] = 0;
    ASSERT_TRUE(runMap(1));
    openOverlay(4, 2);
    const int options = SaveManager::In()->optionSaves;
    tap(eng::Vec2(5, 5));
    ASSERT_EQ(mailInfo.size(), 1u);
    EXPECT_EQ(mailInfo[0]->type, 1);
    EXPECT_EQ(mailInfo[0]->id, 10);
    EXPECT_EQ(mailInfo[0]->cnt, 1);
    EXPECT_EQ(mailInfo[0]->msg, 331);
    EXPECT_TRUE(written("mail.bin"));
    EXPECT_TRUE(written("option.bin"));
    EXPECT_GT(SaveManager::In()->optionSaves, options);
    EXPECT_EQ(optionInfo.mailNew, 1);
    EXPECT_EQ(userInfo[23 + 4], 1);
    const std::vector<std::string> once{"TutorialComplete"};
    for (const char* method : {"JniFirstTimeExperience", "JniAdbrixRetention1"}) {
        std::vector<std::string> sent;
        for (const auto& call : java().callsTo(method)) sent.push_back(call.stringArg(0));
        EXPECT_EQ(sent, once) << method;
    }
    // Opened after the touch that ended the chapter.
    EXPECT_FALSE(onStackAs<PopupFirstGift>());
    step();
    PopupFirstGift* gift = onStackAs<PopupFirstGift>();
    ASSERT_TRUE(gift);
    EXPECT_EQ(gift->getLocalZOrder(), PopupFirstGift::kLayerId);
    MenuLayer::clearPopup(true);
    step(20);

    // Again with chapter 4 done: no mail, no gift.
    mailInfo.clear();
    openOverlay(4, 2);
    tap(eng::Vec2(5, 5));
    step(2);
    EXPECT_TRUE(mailInfo.empty());
    EXPECT_FALSE(onStackAs<PopupFirstGift>());
}

TEST_F(PopupTutorialTest, ChaptersEndWhereTheirRowsSay) {
    ASSERT_TRUE(runMap(1));
    // Chapter 11 is done at step 19; its last three steps still follow.
    PopupTutorial* overlay = openOverlay(11, 19);
    overlay->Next();
    EXPECT_EQ(userInfo[23 + 11], 1);
    EXPECT_EQ(current(), std::make_pair(11, 20));
    EXPECT_FALSE(onStack(overlay));
    step(20);
    overlay = openOverlay(11, 21);
    overlay->Next();
    EXPECT_EQ(current(), std::make_pair(11, 22));
    EXPECT_EQ(top(), overlay);
    overlay->Next();
    EXPECT_EQ(current(), std::make_pair(-1, -1));
    EXPECT_FALSE(onStack(overlay));
    step(20);

    // The end of chapter 7 leads into chapter 8 in the same overlay; the end of 8 ends the course.
    overlay = openOverlay(7, 5);
    overlay->Next();
    EXPECT_EQ(current(), std::make_pair(8, 1));
    EXPECT_EQ(userInfo[23 + 7], 1);
    EXPECT_EQ(top(), overlay);
    for (int s = 1; s < 4; ++s) overlay->Next();
    EXPECT_EQ(current(), std::make_pair(8, 4));
    EXPECT_EQ(top(), overlay);
    overlay->Next();
    EXPECT_EQ(current(), std::make_pair(-1, -1));
    EXPECT_EQ(userInfo[23 + 8], 1);
    EXPECT_FALSE(onStack(overlay));
    // Input comes back through the map, 0.3 s later.
    EXPECT_FALSE(dispatcher()->isEnabled());
    step(19);
    EXPECT_TRUE(dispatcher()->isEnabled());
}

TEST_F(PopupTutorialTest, WithEveryChapterButTheLastDoneTheCourseMarkIsCleared) {
    ASSERT_TRUE(runMap(1));
    userInfo[23] = 1;
    for (int n = 1; n <= 18; ++n) userInfo[23 + n] = n == 16 ? 0 : 1;
    PopupTutorial* overlay = openOverlay(16, 1);
    overlay->Next();
    EXPECT_EQ(userInfo[23], 1);  // chapter 16 not yet done
    overlay->Next();
    EXPECT_EQ(userInfo[23 + 16], 1);
    EXPECT_EQ(userInfo[23], 0);
}

TEST_F(PopupTutorialTest, InPlayAClosingStepResumesTheStageAtOnceAndTheFrameFollowsThePlayField) {
    eng::Scene* play = nullptr;
    MainLayer* root = runPlayStopped(play);
    ASSERT_TRUE(root);
    MainLayer::touchPause = true;
    PopupTutorial* overlay = openOverlay(3, 12);
    ASSERT_TRUE(overlay);
    tap(eng::Vec2(5, 5));
    EXPECT_FALSE(MainLayer::touchPause);
    EXPECT_TRUE(dispatcher()->isEnabled());
    EXPECT_FALSE(onStack(overlay));
    EXPECT_EQ(current(), std::make_pair(3, 13));
    step(2);

    // (3, 2): the corners on the play field, through the HUD's space.
    overlay = openOverlay(3, 2);
    ASSERT_TRUE(overlay);
    auto* frame = dynamic_cast<eng::Scale9Sprite*>(overlay->getChildByTag(PopupTutorial::kTagFocus));
    ASSERT_TRUE(frame);
    eng::Node* hud = root->getChildByTag(MainInplay::kTag);
    ASSERT_TRUE(hud);
    const eng::Vec2 a(CZEMGrp::ptPlayMargin.x * CZEMGrp::fGameInvScaleX - 5,
                      CZEMGrp::ptPlayMargin.y * CZEMGrp::fGameInvScaleY + 890);
    const eng::Vec2 pa = overlay->convertToNodeSpace(hud->convertToWorldSpace(a));
    const eng::Vec2 pb = overlay->convertToNodeSpace(hud->convertToWorldSpace(a + eng::Vec2(647, 135)));
    expectPoint(frame->getPosition(), (pa.x + pb.x) / 2, (pa.y + pb.y) / 2);
    EXPECT_NEAR(frame->getContentSize().width, std::fabs(pb.x - pa.x), 0.01);
    EXPECT_NEAR(frame->getContentSize().height, std::fabs(pb.y - pa.y), 0.01);
    EXPECT_GT(frame->getContentSize().width, 0);
}

TEST_F(PopupTutorialTest, OnTheMapTheFrameStandsAtTheMenuCentreAndBlinksHalfASecondLater) {
    ASSERT_TRUE(runMap(1));
    PopupTutorial::openAt(2, 4);
    PopupTutorial* overlay = topAs<PopupTutorial>();
    step(28);  // the opening over, the step shown
    auto* frame = dynamic_cast<eng::Scale9Sprite*>(overlay->getChildByTag(PopupTutorial::kTagFocus));
    ASSERT_TRUE(frame);
    expectPoint(frame->getPosition(), CZEMGrp::ptMenuCenter.x, CZEMGrp::ptMenuCenter.y + 178);
    EXPECT_FLOAT_EQ(frame->getContentSize().width, 650);
    EXPECT_FLOAT_EQ(frame->getContentSize().height, 230);
    EXPECT_EQ(frame->getNumberOfRunningActions(), 0u);
    step(31);
    EXPECT_GT(frame->getNumberOfRunningActions(), 0u);
    // The next step takes the frame away.
    tap(eng::Vec2(5, 5));
    EXPECT_EQ(current(), std::make_pair(2, 5));
    EXPECT_FALSE(overlay->getChildByTag(PopupTutorial::kTagFocus));
}

TEST_F(PopupTutorialTest, TheWorldHandOnTheStageMapStartsTheStageEntry) {
    plant(0, "", false);
    plant(0, "", true);
    keeper()->chapter = 2;
    keeper()->step = 2;
    // The stage map opens the overlay itself at (2, 2).
    ASSERT_TRUE(runMap(1));
    PopupTutorial* overlay = topAs<PopupTutorial>();
    ASSERT_TRUE(overlay);
    settleOverlay();
    ASSERT_NE(overlay->m_nHandTag, 0);
    platform::clearLog();
    tap(handAt(overlay));
    EXPECT_FALSE(onStack(overlay));
    EXPECT_EQ(current(), std::make_pair(2, 3));
    EXPECT_TRUE(has(mapCalls(), "MenuMapUi.hideUiLow 1"));
    for (int i = 0; i < 200 && !onStackAs<PopupReady2>(); ++i) step();
    PopupReady2* opened = onStackAs<PopupReady2>();
    ASSERT_TRUE(opened);
    EXPECT_EQ(scoreInfo[2], 0);
}

TEST_F(PopupTutorialTest, NarrationShowsItsTableTextAndAnUnwrittenLineIsEmpty) {
    // The built-in script's lines are not written yet.
    ASSERT_TRUE(runMap(1));
    PopupTutorial* overlay = openOverlay(1, 1);
    EXPECT_EQ(narration(overlay), "");
    MenuLayer::clearPopup(true);
    step();

    static const TutorialRow script[] = {
        {1, 1, 3, 0, 16, 0},
        {1, 2, 3, 0, kTableTexts + 5, 0},
        {1, 3, 2, 0, -1, 1},
        {-1, 0, 0, 0, 0, 0},
    };
    keeper()->setTable(script);
    overlay = openOverlay(1, 1);
    EXPECT_EQ(narration(overlay), TableText[16]);
    EXPECT_EQ(overlay->m_nRows, 3);
    tap(eng::Vec2(5, 5));
    EXPECT_EQ(narration(overlay), "");
    EXPECT_EQ(overlay->getCountHand(), 0);
}

TEST_F(PopupTutorialTest, TheHandOfARowIsTheEntryOfTheSelectRowsBeforeIt) {
    ASSERT_TRUE(runMap(1));
    PopupTutorial* overlay = openOverlay(10, 16);
    EXPECT_EQ(overlay->getCountHand(), 22);
    expectPoint(overlay->getChildByTag(overlay->m_nHandTag)->getPosition(), CZEMGrp::ptMenuCenter.x + 256,
                CZEMGrp::ptMenuCenter.y + 342);
    MenuLayer::clearPopup(true);
    step();
    // A bottom hand: (19, 2) is the 32nd select row, measured from the menu's bottom.
    overlay = openOverlay(19, 2);
    EXPECT_EQ(overlay->getCountHand(), 31);
    expectPoint(overlay->getChildByTag(overlay->m_nHandTag)->getPosition(), CZEMGrp::ptMenuBottom.x - 239,
                CZEMGrp::ptMenuBottom.y + 64);
}

TEST_F(PopupTutorialTest, AStepCallsTheHookOfTheScreenBelowFirst) {
    // The items step on the ready screen (chapter 14 started by hand): the arrow over the first item.
    userInfo[23 + 14] = 1;
    ASSERT_TRUE(openReady(1));
    ASSERT_EQ(ready->arrowTag(), 0);
    openOverlay(14, 6);
    EXPECT_EQ(ready->arrowTag(), 0);
    MenuLayer::clearPopup(false);
    ready->removeChildByTag(PopupTutorial::kId);
    step();
    openOverlay(14, 7);
    EXPECT_NE(ready->arrowTag(), 0);
}

TEST_F(PopupTutorialTest, InputComesBackWhenTheOverlayIsTakenAwayMidStep) {
    ASSERT_TRUE(runMap(1));
    openOverlay(1, 1);
    tap(eng::Vec2(5, 5));
    EXPECT_FALSE(dispatcher()->isEnabled());
    MenuLayer::clearPopup(true);
    EXPECT_TRUE(dispatcher()->isEnabled());

    // Made but never opened: the same once it goes.
    {
        eng::RefPtr<PopupTutorial> lone(eng::createAutoreleased<PopupTutorial>());
        EXPECT_FALSE(dispatcher()->isEnabled());
    }
    step();
    EXPECT_TRUE(dispatcher()->isEnabled());
}

TEST_F(PopupTutorialTest, TheBackKeyIsIgnoredAndARowNotInTheTableClosesTheOverlay) {
    ASSERT_TRUE(runMap(1));
    PopupTutorial* overlay = openOverlay(1, 1);
    back();
    EXPECT_TRUE(onStack(overlay));
    MenuLayer::clearPopup(true);
    step();

    PopupTutorial::openAt(-1, -1);
    overlay = topAs<PopupTutorial>();
    ASSERT_TRUE(overlay);
    settleOverlay();
    EXPECT_FALSE(onStack(overlay));
    EXPECT_TRUE(dispatcher()->isEnabled());
    EXPECT_EQ(current(), std::make_pair(-1, -1));
}

}  // namespace
}  // namespace testing_support
