// The screens that make the player wait: the interstitial scene with its
// advertisement, the cloud wait box and the loading box.
#include <gtest/gtest.h>

#include <string>

#include "boot_fixture.h"
#include "platform/base/handover.h"
#include "platform/jni/bridge.h"
#include "platform/engine/label.h"
#include "platform/engine/transition.h"
#include "ui/menu_interstitial.h"
#include "ui/menu_load.h"
#include "ui/popup_box.h"
#include "ui/popup_flex.h"
#include "ui/popup_network_loading.h"

namespace {

using testing_support::BootFixture;
using testing_support::RecordingLayer;

// Shared setup for the tests below. Each enters a waiting screen, steps frames and counts how many
// pass before something happens; the counts fit 60 frames a second, so 0.05 s is 3 frames and 3 s
// is 180.
class WaitBoxesTest : public BootFixture {
protected:
    void SetUp() override {
        BootFixture::SetUp();
        // The destination the router has to receive; the first test reads this 13 back through
        // sceneId().
        MenuLayer::nextScene = 13;
    }
    // Decides whether the interstitial waits: with these Java methods defined it does, without
    // them it moves on. Call it before enterInterstitial, since the tests check waiting() straight
    // after entry.
    static void adsReachable() {
        auto& java = platform::jni::Bridge::instance();
        java.define(platform::jni::kActivityClass, "JniShowInterstitialAd", "()V");
        java.define(platform::jni::kActivityClass, "JniShowInHouseAd", "()V");
    }
    // Gives null when the layer now running is of another type, so callers assert on the result
    // before using it.
    static MenuInterstitial* enterInterstitial(int kind) {
        start(MenuInterstitial::scene(kind));
        return dynamic_cast<MenuInterstitial*>(MenuLayer::getLayer());
    }
    // True from the moment a scene change is requested until its cross-fade ends: first the new
    // scene is pending, then a TransitionScene is running.
    static bool routing() {
        return eng::Director::getInstance()->getPendingScene() != nullptr ||
               dynamic_cast<eng::TransitionScene*>(eng::Director::getInstance()->getRunningScene()) != nullptr;
    }
    // Frames until the cross-fade to the router starts.
    static int framesUntilRouting(int limit) {
        // The check follows the step, so the result is the number of frames actually stepped, and
        // -1 can't be mistaken for a count.
        for (int f = 1; f <= limit; ++f) {
            step();
            if (routing()) return f;
        }
        return -1;
    }
};

TEST_F(WaitBoxesTest, WithoutAnAdTheSceneMovesOnToTheRouterAtOnce) {
    for (int kind : {0, 1}) {
        MenuInterstitial* l = enterInterstitial(kind);
        ASSERT_NE(l, nullptr);
        EXPECT_FALSE(l->waiting());
        // Three frames are the same 0.05 s that follows the 600-frame limit in the give-up test.
        EXPECT_EQ(framesUntilRouting(10), 3) << "kind " << kind;
        EXPECT_EQ(stepUntil("MenuLoad", 20), 9) << "kind " << kind << ": the cross-fade";
        auto* router = dynamic_cast<MenuLoad*>(MenuLayer::getLayer());
        ASSERT_NE(router, nullptr);
        EXPECT_EQ(router->sceneId(), 13);
    }
}

TEST_F(WaitBoxesTest, AShownAdIsWaitedForUntilItsEndIsReported) {
    adsReachable();
    MenuInterstitial* l = enterInterstitial(0);
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(l->waiting());
    // Half of the 600-frame limit, so still waiting here is due to the missing report and not to a
    // limit about to expire.
    step(300);
    EXPECT_FALSE(routing());
    nativeLeaveInterstitial();
    // One frame for the report plus 21 for 0.35 s at 60 frames a second makes 22.
    EXPECT_EQ(framesUntilRouting(40), 22) << "the report's frame, then 0.35 s";
    EXPECT_EQ(stepUntil("MenuLoad", 20), 9);
}

TEST_F(WaitBoxesTest, AnAdThatNeverReportsIsGivenUpAfter600FramesAndALateReportDoesNothing) {
    adsReachable();
    MenuInterstitial* l = enterInterstitial(1);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(framesUntilRouting(700), 603) << "600 frames, then 0.05 s";
    EXPECT_FALSE(l->waiting());
    // Routing has already begun, so this report must not restart it: the fade still takes its
    // usual 9 frames.
    nativeLeaveInterstitial();
    EXPECT_EQ(stepUntil("MenuLoad", 20), 9);
    ASSERT_EQ(stepUntil("MenuMap", 60), 34);
    nativeLeaveInterstitial();  // late: re-routes nothing
    // A report that is acted on starts routing after 22 frames, so 60 are enough to expose a wrong
    // one.
    step(60);
    EXPECT_EQ(running(), "MenuMap");
    EXPECT_FALSE(routing());
}

// Starts each test with the cloud wait box as the only popup over a recording layer, with one
// frame already stepped.
class PopupFlexTest : public WaitBoxesTest {
protected:
    void SetUp() override {
        WaitBoxesTest::SetUp();
        layer = runLayer();
        flex = PopupFlex::create(true);
        ASSERT_NE(flex, nullptr);
        MenuLayer::addPopup(flex, MenuLayer::kIdFlex);
        step();
    }
    // Null both for an empty popup list and when the last popup is of another type, such as the
    // wait box itself.
    static PopupBox* topBox() {
        return MenuLayer::popupArray.empty() ? nullptr : dynamic_cast<PopupBox*>(MenuLayer::popupArray.back().get());
    }
    // Not an owner, so don't use it once a box has taken the wait box's place.
    PopupFlex* flex = nullptr;
};

TEST_F(PopupFlexTest, ABoxTakesItsPlaceSilentlyAndTheBackKeyDoesNothing) {
    EXPECT_TRUE(layer->m_bLock) << "the network wait";
    flex->onBackPressed();
    EXPECT_EQ(MenuLayer::popupArray.size(), 1u);
    // Drops sounds made during setup, so the check below sees only those of the new box.
    clearSounds();
    MenuLayer::addPopup(PopupBox::create(0x101, 0), MenuLayer::kIdBox);
    EXPECT_TRUE(sounds().empty()) << "no opening sound";
    // A size of one together with a PopupBox on top proves replacement; a stacked box would give
    // two.
    ASSERT_EQ(MenuLayer::popupArray.size(), 1u);
    EXPECT_NE(topBox(), nullptr);
    EXPECT_FALSE(layer->m_bTouchOn) << "the layer below stays disabled";
}

TEST_F(PopupFlexTest, ACloudAnswerThatNeverComesIsGivenUpAfter1800Frames) {
    // With the frame stepped in SetUp this makes 1799, one short of the limit; the single step
    // below is the 1800th.
    step(1798);
    EXPECT_EQ(topBox(), nullptr);
    step();
    PopupBox* box = topBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->code(), PopupFlex::kGiveUpBox);
    EXPECT_EQ(MenuLayer::popupArray.size(), 1u) << "in the wait box's place";
    EXPECT_FALSE(layer->m_bLock) << "the wait has ended";
    // The wait box is gone, so this one has nothing to replace and is stacked on the give-up box.
    MenuLayer::addPopup(PopupBox::create(0x101, 0), MenuLayer::kIdBox);  // the late answer
    EXPECT_EQ(MenuLayer::popupArray.size(), 2u);
}

TEST_F(WaitBoxesTest, TheLoadingBoxMovesItsDotsEverySixFramesAndGoesAtThreeSeconds) {
    RecordingLayer* l = runLayer();
    PopupNetworkLoading* box = PopupNetworkLoading::create();
    ASSERT_NE(box, nullptr);
    // Keeps the box alive after it leaves its parent, so the loop can still call getParent() on
    // it.
    eng::RefPtr<PopupNetworkLoading> held(box);
    MenuLayer::addPopup(box, PopupNetworkLoading::kLayerId);
    auto text = [&] {
        // Looked up on each call, and a missing label gives a text that fails the comparison
        // instead of a null access.
        eng::Label* label = box->getLabel(box->holderTag(), box->labelTag());
        return label ? label->getString() : std::string("(none)");
    };
    EXPECT_EQ(text(), "loading.");
    step();
    std::vector<std::string> seen;
    int gone = -1;
    // The dots move every 6 frames, so 30 ticks end at frame 180 and 31 at 186. The limit of 200
    // lies past both, and a box that never leaves keeps -1 and fails the lower bound.
    for (int f = 1; f <= 200 && gone < 0; ++f) {
        step();
        if (f % 6 == 0 && box->getParent()) seen.push_back(text());
        if (!box->getParent()) gone = f;
    }
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[0], "loading..");
    EXPECT_EQ(seen[1], "loading...");
    EXPECT_EQ(seen[2], "loading.");
    // At the tick whose summed intervals first reach 3 s: the 30th, or the
    // 31st when the sum of the 30 rounds below.
    EXPECT_GE(gone, 180);
    EXPECT_LE(gone, 186);
    EXPECT_TRUE(MenuLayer::popupArray.empty());
    EXPECT_EQ(l->getParent() != nullptr, true);
}

}  // namespace
