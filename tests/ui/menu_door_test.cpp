// The doors: closing over any screen (taps swallowed, the switch empties the
// popup stack), and the door halves of the title and the router.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/game_manager.h"
#include "boot_fixture.h"
#include "map/menu_map.h"
#include "platform/engine/transition.h"
#include "save/option_info.h"
#include "ui/core_layer.h"
#include "ui/logo_title.h"
#include "ui/menu_door.h"
#include "ui/menu_load.h"

namespace {

using testing_support::BootFixture;
using testing_support::RecordingLayer;

// Runs the doors on the boot fixture, which supplies the screens to cover and the name of the
// running scene. The frame counts in these tests follow from 60 frames a second: 0.9 s is 54
// frames, and 1.19 s is 71.4, so the doors are shut on the 72nd.
class MenuDoorTest : public BootFixture {
protected:
    // The opening-door transition that runs or is about to.
    static TransitionOpenDoor* opening() {
        // A replaced scene stays pending until the next step, so the pending one is looked at
        // first. That lets a test see the transition straight after the touch that started it.
        eng::Director* d = eng::Director::getInstance();
        eng::Scene* s = d->getPendingScene() ? d->getPendingScene() : d->getRunningScene();
        return dynamic_cast<TransitionOpenDoor*>(s);
    }
    static bool inTransition() { return opening() != nullptr; }
};

// Puts a popup with its own layer over a screen with a button, closes the doors over both and taps
// on every frame until the switch. Neither recording layer may receive a call, and the popup stack
// must be empty afterwards.
TEST_F(MenuDoorTest, ClosingSwallowsTapsThenSwitchesWithAnEmptyStackAlsoFromAPopup) {
    RecordingLayer* l = runLayer();
    addFrame("btn");
    l->addButtonCenter("btn", 10, press(), release());
    auto* popup = eng::createAutoreleased<RecordingLayer>();
    ASSERT_TRUE(popup && popup->init(200));
    MenuLayer::addPopup(popup, 10000);
    // Both are read after the switch has released them.
    eng::RefPtr<RecordingLayer> heldLayer(l), heldPopup(popup);
    step();
    // Forgets the sounds made so far, so that the door's sound is the only one in the list checked
    // below.
    clearSounds();
    MenuLayer::addDoorClose(12);
    EXPECT_TRUE(popup->noInit()) << "the popup closes at once";
    step();
    PopupDoorClose* door = doorPopup();
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(sounds(), std::vector<std::string>{"eff_doorclose"});
    int switched = -1;
    // Starts at 2 because the step above was already the first frame of the closing doors.
    for (int f = 2; f <= 100 && switched < 0; ++f) {
        tap({320, 512});
        step();
        if (running() == "MenuLoad") switched = f;
    }
    EXPECT_EQ(switched, 72);
    EXPECT_TRUE(l->calls.empty()) << "no tap reached the screen below the doors";
    EXPECT_TRUE(popup->calls.empty());
    EXPECT_TRUE(MenuLayer::popupArray.empty());
}

// Presses the back key at the start and then measures the upper half's travel of 770 units. After
// 71 frames, 1.183 s, it is still on its way; one frame later it has arrived and the title is
// running.
TEST_F(MenuDoorTest, TheDoorsCloseOverThe1point2SecondsAndTheBackKeyCannotStopThem) {
    runLayer();
    MenuLayer::addDoorClose(9);
    PopupDoorClose* door = doorPopup();
    ASSERT_NE(door, nullptr);
    eng::RefPtr<PopupDoorClose> held(door);  // read after the switch
    door->onBackPressed();
    eng::Node* upper = door->getChildByTag(door->partTag(0));
    eng::Node* gear = door->getChildByTag(door->partTag(2));
    // Part 0 is the upper half and part 2 a gear; both must exist before their positions are read.
    ASSERT_TRUE(upper && gear);
    EXPECT_TRUE(gear->isVisible()) << "the gears show while the doors move";
    const float start = upper->getPosition().y;
    step(71);
    EXPECT_GT(upper->getPosition().y, start - 770 + 0.01f) << "still moving";
    EXPECT_EQ(running(), "testing_support::RecordingLayer");
    step();
    EXPECT_NEAR(upper->getPosition().y, start - 770, 0.01) << "shut after 1.19 s";
    EXPECT_EQ(running(), "LogoTitle");
}

// Touches each half of the title in turn, from a fresh title each time, and expects the transition
// onto the map. The router gets the same touch but must stay where it is with no transition.
TEST_F(MenuDoorTest, OnTheTitleEitherHalfOpensTheDoorsOntoTheMapOnTheRouterNone) {
    for (int half = 0; half < 2; ++half) {
        start(LogoTitle::scene());
        auto* title = dynamic_cast<LogoTitle*>(MenuLayer::getLayer());
        ASSERT_NE(title, nullptr);
        CRSprite* button = title->getButton(title->partTag(half));
        ASSERT_NE(button, nullptr);
        title->onTouch_B(button);
        ASSERT_TRUE(inTransition()) << "half " << half;
        TransitionOpenDoor* t = opening();
        EXPECT_FLOAT_EQ(t->getDuration(), 0.9f);
        // This frame only starts the transition, so the 54 frames counted next are exactly its 0.9
        // s.
        step();  // the transition starts
        EXPECT_EQ(stepUntil("MenuMap", 100), 54) << "half " << half;
    }
    start(MenuLoad::scene(10));
    auto* router = dynamic_cast<MenuLoad*>(MenuLayer::getLayer());
    ASSERT_NE(router, nullptr);
    router->onTouch_B(router->getButton(router->partTag(0)));
    // Time enough for a transition to show up if the touch had begun one.
    step(30);
    EXPECT_EQ(running(), "MenuLoad");
    EXPECT_FALSE(inTransition());
}

// A plain recording layer has no door halves to move, yet the transition must still finish. The
// count is 31 and not 0.5 * 60 = 30, because here the starting frame is counted too.
TEST_F(MenuDoorTest, WithoutADoorLayerTheOpeningTransitionEndsAfterItsTime) {
    runLayer();
    eng::Director::getInstance()->replaceScene(TransitionOpenDoor::create(0.5f, MenuMap::scene(0)));
    EXPECT_EQ(stepUntil("MenuMap", 60), 31);
}

// With the country and the agreement word both set to 1 the title shows its terms. Agreeing clears
// the word, saves once and takes the terms away, and only then does a touch open the doors.
TEST_F(MenuDoorTest, ThePrivacyTermsBlockTheDoorsUntilAgreedAndTheAgreementIsSaved) {
    optionInfo.country = 1;
    userInfo[LogoTitle::kAgreeOn] = 1;
    start(LogoTitle::scene());
    auto* title = dynamic_cast<LogoTitle*>(MenuLayer::getLayer());
    ASSERT_NE(title, nullptr);
    step();
    ASSERT_NE(title->agreeTag(), 0) << "the terms show";
    // The same call with null opens the doors at the end of this test, so it is the terms that
    // hold it back here and not the missing button.
    title->onTouch_B(nullptr);
    step(5);
    EXPECT_FALSE(inTransition()) << "the doors stay shut";
    const int saves = SaveManager::In()->dataStructSaves;
    title->onAgree(nullptr);
    EXPECT_EQ(userInfo[LogoTitle::kAgreeOn], 0);
    EXPECT_EQ(SaveManager::In()->dataStructSaves, saves + 1);
    EXPECT_EQ(title->agreeTag(), 0);
    title->onTouch_B(nullptr);
    EXPECT_TRUE(inTransition());
}

// Lays out the same frame twice, once as a plain bottom picture and once as the title's footer,
// and compares the two places. Measuring against the plain picture keeps the test free of fixed
// screen coordinates.
TEST_F(MenuDoorTest, TheTitlesFooterStandsFiftyUnitsAboveAPlainBottomPicture) {
    addFrame("title_copy", {120, 20}, {400, 30});
    // Where a plain bottom-anchored picture of the same frame lands, in its layer's units.
    auto* plain = eng::createAutoreleased<CoreLayer>(1);
    ASSERT_NE(plain, nullptr);
    // Adds the holder's position to that of the picture inside it, as either may carry part of the
    // offset. A missing picture fails the test and gives the origin, which avoids reading through
    // null.
    auto pictureAt = [](CoreLayer* layer, int tag) {
        eng::Node* holder = layer->getChildByTag(tag);
        eng::Node* picture = holder ? holder->getChildByTag(CoreLayer::kTagPicture) : nullptr;
        EXPECT_NE(picture, nullptr);
        return picture ? holder->getPosition() + picture->getPosition() : eng::Vec2();
    };
    const eng::Vec2 bottom = pictureAt(plain, plain->addSpriteBottom("title_copy", 902));

    start(LogoTitle::scene());
    auto* title = dynamic_cast<LogoTitle*>(MenuLayer::getLayer());
    ASSERT_NE(title, nullptr);
    step();
    ASSERT_NE(title->footerTag(), 0);
    const eng::Vec2 footer = pictureAt(title, title->footerTag());
    EXPECT_FLOAT_EQ(footer.x, bottom.x);
    EXPECT_FLOAT_EQ(footer.y, bottom.y + 50) << "up, away from the screen's bottom edge";
}

// Starts the title twice within one run. The first one is marked as the first and locks itself for
// the network wait; the second must do neither, so the mark has to outlive the scene.
TEST_F(MenuDoorTest, OnlyTheFirstTitleOfARunAsksForHeldPurchases) {
    for (int pass = 0; pass < 2; ++pass) {
        start(LogoTitle::scene());
        auto* title = dynamic_cast<LogoTitle*>(MenuLayer::getLayer());
        ASSERT_NE(title, nullptr);
        step();
        EXPECT_EQ(title->isOnce(), pass == 0);
        EXPECT_EQ(title->m_bLock, pass == 0) << "the network wait of the first title";
    }
}

// Closing a popup calls postPopup, which locks the title again if purchases have not been reported
// yet or if there is a version code to check. With both settled, as in the third case, it stays
// unlocked.
TEST_F(MenuDoorTest, AClosedPopupOverTheTitleAsksAgainForHeldPurchasesOrTheVersion) {
    struct Case {
        const char* name;
        bool held;
        int versionCode;
        bool waits;
    };
    const std::vector<Case> cases = {
        {"purchases not reported yet", false, 0, true},
        {"reported, a version code to check", true, 7, true},
        {"reported, no version code", true, 0, false},
    };
    for (const Case& c : cases) {
        MenuLayer::onceIn = 2;  // not the run's first title: no wait of its own
        start(LogoTitle::scene());
        auto* title = dynamic_cast<LogoTitle*>(MenuLayer::getLayer());
        ASSERT_NE(title, nullptr);
        step();
        // The title has to be unlocked here, so that a lock seen after postPopup can only come
        // from that call.
        ASSERT_FALSE(title->m_bLock) << c.name;
        GameManager::In()->setPurchaseHeld(c.held);
        storeVersionCode(c.versionCode);
        title->postPopup();
        EXPECT_EQ(title->m_bLock, c.waits) << c.name;
        // Ends the wait before the next case starts its own title.
        MenuLayer::networkOff();
    }
    // The stored code would otherwise stay behind for later tests.
    storeVersionCode(0);
}

}  // namespace
