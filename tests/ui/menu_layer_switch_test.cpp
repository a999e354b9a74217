/*
 * Drives the waits, back key, scene switches, invitation prompt and sign-in count of MenuLayer on
 * a running scene, and checks what they leave on the layer, the scene and the popup stack. A test
 * puts its layer under tag 0, calls MenuLayer's mostly static functions and steps frames by hand,
 * 60 to a second, so a delay of 1 s is step(60). The lock flag and the dim film belong to the
 * layer, while the spinner hangs beside it on the scene. The popup stack, the held-key flag, the
 * once bits and the invitation text are static, so they outlast a scene and have to be reset
 * between runs.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/core/game_manager.h"
#include "support/fake_cloud_db.h"
#include "platform/jni/bridge.h"
#include "app/core/records.h"
#include "app/text/text_utils.h"
#include "infinite/menu_infinite.h"
#include "map/menu_map.h"
#include "online/store_manager.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/engine/engine_fixture.h"
#include "platform/engine/touch_input.h"
#include "platform/engine/transition.h"
#include "play/main_layer.h"
#include "play/main_submenu.h"
#include "play/video/czemgrp.h"
#include "shop/popup_exit.h"
#include "support/ui_fixture.h"
#include "ui/logo_title.h"
#include "ui/menu_door.h"
#include "ui/menu_layer.h"
#include "ui/menu_load.h"
#include "ui/popup_box.h"

namespace {

using testing_support::UiFixture;

// A menu layer that counts the back key reaching it.
class BackProbe : public MenuLayer {
public:
    // Does not call the base version, so a counted press closes no popup and starts no back
    // action.
    void onBackPressed() override { ++backs; }
    int backs = 0;
};

// Adds ways to put a layer on screen and to read its wait state to the UI fixture.
class MenuSwitchTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto& files = platform::Files::instance();
        files.registerAsset("ihd/loading.png", engine_test::pngHeader(64, 64));
        files.registerAsset("ihd/loading_txt.png", engine_test::pngHeader(96, 16));
    }

    // A running scene holding l under tag 0, entered by one frame.
    template <class T>
    T* run(T* l) {
        // Forgets the entries without removing their nodes. The stack is static, so an entry from
        // the scene before would otherwise pass for the top layer of the new one.
        MenuLayer::clearPopup(false);  // as a scene change leaves it
        scene = eng::Scene::create();
        scene->addChild(l, 0, 0);
        eng::Director::getInstance()->runWithScene(scene);
        step();
        return l;
    }
    BackProbe* runProbe() { return run(eng::createAutoreleased<BackProbe>(1001, false)); }
    // During play the child under kTagPlayHost stands in for the running layer: popups, doors and
    // noBack go by the host, not by the root returned here.
    MenuLayer* runPlay() {
        auto* play = eng::createAutoreleased<MainLayer>();
        play->addChild(eng::createAutoreleased<MainSubmenu>(), 0, MenuLayer::kTagPlayHost);
        return run(play);
    }

    static eng::Node* dim(MenuLayer* l) { return l->getChildByTag(MenuLayer::kTagDim); }
    // The layer must still be in a scene, since its parent is dereferenced.
    static eng::Node* spinner(MenuLayer* l) { return l->getParent()->getChildByTag(MenuLayer::kTagSpinner); }
    // waiting and clear are not opposites. Under the silent lock the film is gone but the spinner
    // may still be up, and then both are false.
    static bool waiting(MenuLayer* l) { return l->m_bLock && dim(l) && spinner(l); }
    static bool clear(MenuLayer* l) { return !l->m_bLock && !dim(l) && !spinner(l); }
    // Looks at direct children and takes the first match; null means that no doors are closing on
    // this node.
    static PopupDoorClose* door(eng::Node* on) {
        for (eng::Node* c : on->getChildren())
            if (auto* d = dynamic_cast<PopupDoorClose*>(c)) return d;
        return nullptr;
    }
    // A whole press. Without the release backClick would stay set, and the next keyPressed would
    // be taken for the same press and ignored.
    static void back() {
        eng::input::keyPressed(eng::KeyCode::Back);
        eng::input::keyReleased(eng::KeyCode::Back);
    }
    // The texts logged under tag, in order.
    static std::vector<std::string> logged(const std::string& tag) {
        std::vector<std::string> out;
        for (const auto& line : platform::logLines())
            if (line.tag == tag) out.push_back(line.text);
        return out;
    }
};

// --- network wait ---

TEST_F(MenuSwitchTest, TheNetworkWaitDimsLocksAndSpins) {
    BackProbe* l = runProbe();
    MenuLayer::networkOn();
    ASSERT_TRUE(waiting(l));
    auto* film = dynamic_cast<eng::LayerColor*>(dim(l));
    ASSERT_NE(film, nullptr);
    // The tag number doubles as the z order, here for the film and below for the spinner.
    EXPECT_EQ(film->getLocalZOrder(), MenuLayer::kTagDim);
    // 96 of 255 is about 38 percent black, so the screen stays visible under the film.
    EXPECT_EQ(film->getOpacity(), 96);
    EXPECT_EQ(film->getColor(), eng::Color3B(0, 0, 0));
    EXPECT_EQ(film->getContentSize(), CZEMGrp::szWindow);
    eng::Node* spin = spinner(l);
    EXPECT_EQ(spin->getLocalZOrder(), MenuLayer::kTagSpinner);
    EXPECT_FLOAT_EQ(spin->getScale(), CZEMGrp::fMenuScaleY);
    ASSERT_EQ(spin->getChildrenCount(), 2u);
    eng::Node* wheel = spin->getChildren()[0];
    eng::Node* text = spin->getChildren()[1];
    testing_support::expectPoint(wheel->getPosition(), CZEMGrp::ptMenuCenter.x, CZEMGrp::ptMenuCenter.y);
    testing_support::expectPoint(text->getPosition(), CZEMGrp::ptMenuCenter.x, CZEMGrp::ptMenuCenter.y - 20);
    // A full turn takes 0.7 s, or 42 frames. One frame turns the wheel by about 8.6 degrees, so
    // the tolerance of half a degree shows an error of a single frame.
    step(21);  // 0.35 s: half a turn
    EXPECT_NEAR(wheel->getRotation(), 180, 0.5);
    EXPECT_EQ(text->getRotation(), 0);

    // Nested waits share one overlay, and one end ends it.
    MenuLayer::networkOn();
    // getChildByTag would stop at the first film and hide a second one, so the children are
    // counted.
    std::size_t dims = 0;
    for (eng::Node* c : l->getChildren()) dims += c->getTag() == MenuLayer::kTagDim;
    EXPECT_EQ(dims, 1u);
    MenuLayer::networkOff();
    EXPECT_TRUE(clear(l));
    // An end without a wait is allowed and changes nothing.
    MenuLayer::networkOff();
    EXPECT_TRUE(clear(l));
}

// No scene has been started, so there is no layer to lock. The 70 frames at the end outlast both
// delays of 1 s, which gives a timer started by mistake the time to fire.
TEST_F(MenuSwitchTest, WaitsWithoutARunningLayerDoNothing) {
    MenuLayer::networkOn();
    MenuLayer::networkDelay(1, false);
    MenuLayer::notouchDelay(1);
    MenuLayer::swapping();
    MenuLayer::networkOff();
    EXPECT_EQ(MenuLayer::getLayer(), nullptr);
    step(70);
}

// Answering a bounded wait must leave nothing of its timer to be seen. 10 s are 600 frames: the
// answer comes after 120, and the loop checks the other 480 one by one, up to the frame in which
// the timer was due.
TEST_F(MenuSwitchTest, ABoundedWaitEndsOnceEvenWhenAnsweredEarly) {
    BackProbe* l = runProbe();
    const std::int64_t f0 = frame();
    MenuLayer::networkDelay(10, false);
    EXPECT_TRUE(waiting(l));
    step(120);
    EXPECT_TRUE(waiting(l));
    MenuLayer::networkOff();
    EXPECT_TRUE(clear(l)) << "gone at frame " << frame() - f0;
    for (int f = 120; f < 600; ++f) {
        step();
        ASSERT_TRUE(clear(l)) << "frame " << frame() - f0;
    }
    // Unanswered, the wait ends by itself after t.
    MenuLayer::networkDelay(1, false);
    // 1 s is 60 frames: the wait still stands after 59 and is gone with the 60th.
    step(59);
    EXPECT_TRUE(waiting(l));
    step();
    EXPECT_TRUE(clear(l));
}

// With true, the time is how long the overlay holds off, not how long it stays. Until then the
// layer is not locked either, since clear tests the lock as well. An answer within that time
// cancels the overlay: the first part answers after 30 frames and watches on to frame 180, three
// times the delay.
TEST_F(MenuSwitchTest, ALateWaitShowsOnlyWhenTheAnswerTakesLonger) {
    BackProbe* l = runProbe();
    MenuLayer::networkDelay(1, true);
    EXPECT_TRUE(clear(l));
    step(30);
    MenuLayer::networkOff();
    for (int f = 30; f < 180; ++f) {
        step();
        ASSERT_TRUE(clear(l)) << "frame " << f + 1;
    }

    MenuLayer::networkDelay(1, true);
    step(59);
    EXPECT_TRUE(clear(l));
    step();
    EXPECT_TRUE(waiting(l));
    step(120);
    MenuLayer::networkOff();
    // Two more frames, so that an overlay put up again after the end would be seen.
    step(2);
    EXPECT_TRUE(clear(l));
}

// notouchOn takes over from the network wait: the film goes, the lock holds and the spinner is
// left alone. notouchOff then clears just the lock, whereas the timed form ends like networkOff
// and takes the spinner down too.
TEST_F(MenuSwitchTest, TheSilentLockKeepsTheSpinnerAndEndsThroughNetworkOff) {
    BackProbe* l = runProbe();
    MenuLayer::networkOn();
    MenuLayer::notouchOn();
    EXPECT_TRUE(l->m_bLock);
    EXPECT_EQ(dim(l), nullptr);
    EXPECT_NE(spinner(l), nullptr);
    MenuLayer::notouchOff();
    EXPECT_FALSE(l->m_bLock);
    EXPECT_NE(spinner(l), nullptr) << "the spinner stays";

    const std::int64_t f0 = frame();
    // 0.5 s is 30 frames, so the layer is locked after 29 and open with the 30th. The spinner
    // still up from networkOn goes in that same frame.
    MenuLayer::notouchDelay(0.5f);
    EXPECT_TRUE(l->m_bLock);
    step(29);
    EXPECT_TRUE(l->m_bLock);
    step();
    EXPECT_FALSE(l->m_bLock) << "unlocked in frame " << frame() - f0;
    EXPECT_EQ(spinner(l), nullptr);
}

// While a fade runs, the running scene is the transition and not one of the two menu scenes, so
// getLayer has to look inside it for the layer coming in. A wait put on the outgoing layer would
// be lost with its scene.
TEST_F(MenuSwitchTest, DuringATransitionTheWaitGoesIntoTheIncomingScene) {
    runProbe();
    eng::Scene* next = eng::Scene::create();
    auto* incoming = eng::createAutoreleased<BackProbe>(1001, false);
    next->addChild(incoming, 0, 0);
    eng::Director::getInstance()->replaceScene(eng::TransitionFade::create(1, next));
    step();
    ASSERT_EQ(MenuLayer::getLayer(), incoming);
    MenuLayer::networkOn();
    EXPECT_TRUE(waiting(incoming));
    EXPECT_EQ(spinner(incoming)->getParent(), next);
    // The fade lasts 60 frames, so 70 take it past its end, when next has become the running scene
    // itself.
    step(70);
    EXPECT_EQ(eng::Director::getInstance()->getRunningScene(), next);
    EXPECT_TRUE(waiting(incoming)) << "the wait went along with its scene";
}

// The lock flag and the two input switches are separate state, and swapping has to set them all.
// The negated or passes when both switches are off.
TEST_F(MenuSwitchTest, SwappingLocksAndSwitchesTouchOff) {
    BackProbe* l = runProbe();
    MenuLayer::swapping();
    EXPECT_TRUE(l->m_bLock);
    EXPECT_FALSE(l->isTouchEnabled() || l->isKeyboardEnabled());
}

// --- back key ---

TEST_F(MenuSwitchTest, OneBackPressPerKeyDown) {
    BackProbe* l = runProbe();
    eng::input::keyPressed(eng::KeyCode::Back);
    // A second key-down with no release between, as a held key can send it, must not count as
    // another press.
    eng::input::keyPressed(eng::KeyCode::Back);
    EXPECT_EQ(l->backs, 1);
    EXPECT_TRUE(MenuLayer::backClick);
    // The layer is neither locked nor closing here, so it is the held key alone that makes noBack
    // true.
    EXPECT_TRUE(MenuLayer::noBack());
    eng::input::keyReleased(eng::KeyCode::Back);
    EXPECT_FALSE(MenuLayer::backClick);
    eng::input::keyPressed(eng::KeyCode::Menu);
    eng::input::keyReleased(eng::KeyCode::Menu);
    EXPECT_EQ(l->backs, 1) << "other keys are not the back key";
    back();
    EXPECT_EQ(l->backs, 2);
}

// A row gets a fresh scene with one popup over the running layer, makes the screen busy in its own
// way and presses back once. Opening the popup took the keyboard from the layer below, so that
// layer counts 0 in each row.
TEST_F(MenuSwitchTest, TheBackKeyIsRefusedWhileTheScreenIsBusy) {
    struct Case {
        const char* name;
        std::function<void(BackProbe* running, BackProbe* popup)> busy;
        bool popupGetsIt;
    };
    // The closing flag matters on the top layer. Popping sets it on the popup and the key is
    // refused; in the last row it is set on the layer underneath, and the popup still gets its
    // key.
    const Case cases[] = {
        {"free", [](BackProbe*, BackProbe*) {}, true},
        {"a popup opening", [](BackProbe*, BackProbe* p) { p->Popping(2, false); }, false},
        {"under the lock", [](BackProbe*, BackProbe*) { MenuLayer::networkOn(); }, false},
        {"the running layer closing, under a popup", [](BackProbe* r, BackProbe*) { r->initOn(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BackProbe* running = runProbe();
        auto* popup = eng::createAutoreleased<BackProbe>(10000, false);
        MenuLayer::addPopup(popup, 10000);
        c.busy(running, popup);
        // The release in back also clears backClick, which is static and would otherwise block the
        // next row.
        back();
        EXPECT_EQ(popup->backs, c.popupGetsIt ? 1 : 0);
        EXPECT_EQ(running->backs, 0) << "the layer below has no keyboard";
    }

    BackProbe* l = runProbe();
    // The incoming scene has no layer, so the outgoing one is the one that could still take the
    // key by mistake.
    eng::Director::getInstance()->replaceScene(eng::TransitionFade::create(1, eng::Scene::create()));
    step();
    EXPECT_TRUE(MenuLayer::noBack());
    back();
    EXPECT_EQ(l->backs, 0) << "during a transition";
}

// True means that the key is to be ignored. With no popup open, the answer follows the closing
// flag of the running layer, or that of the host during play.
TEST_F(MenuSwitchTest, NoBackLooksAtTheTopOfWhatShows) {
    EXPECT_TRUE(MenuLayer::noBack()) << "nothing running";
    BackProbe* l = runProbe();
    EXPECT_FALSE(MenuLayer::noBack());
    l->initOn();
    EXPECT_TRUE(MenuLayer::noBack());
    l->initOff();
    MenuLayer* play = runPlay();
    EXPECT_FALSE(MenuLayer::noBack());
    dynamic_cast<MenuLayer*>(play->getChildByTag(MenuLayer::kTagPlayHost))->initOn();
    EXPECT_TRUE(MenuLayer::noBack()) << "in play the host's closing flag counts";
}

TEST_F(MenuSwitchTest, TheMapsBackActionGoesByTheTabShown) {
    // The map reads the player's progress when it is built.
    GameManager::reset();
    InitUserInfo();
    userInfo[23 + 5] = 1;  // the operators tab's tutorial done: no overlay takes the key
    struct Case {
        int tab;
        int after;  // the tab shown after the back key
        std::vector<std::string> result;
        bool exit;
    };
    // The expected log is empty in all four rows: going back from a tab must not write a
    // MenuMapResult line, not even from the result tab.
    const Case cases[] = {
        {0, 0, {}, true},
        {1, 0, {}, false},
        {3, 0, {}, false},  // back to the home tab, the last of home and stage map made
        {5, 1, {}, false},  // the result tab's failure view retries: the stage map
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        resetMenuState();
        // Sets the bit by hand, as checkOn(8) would. It has to happen before the map is built and
        // entered, or the tab would find its first entry still free.
        MenuLayer::onceIn |= 8;  // the home tab's first entry (its tutorial offer) is behind it
        eng::Scene* s = MenuMap::scene(c.tab);
        auto* map = dynamic_cast<MenuMap*>(s->getChildByTag(0));
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->layerId(), 2001);
        EXPECT_EQ(map->viewTab(), c.tab);
        eng::Director::getInstance()->runWithScene(s);
        step();
        // Drops what building and entering the map logged, so the lines read below come from the
        // back key alone.
        platform::clearLog();
        back();
        EXPECT_EQ(map->viewTab(), c.after);
        // The view of a tab is a child whose tag comes from kTabIds, looked up by tab number.
        EXPECT_NE(map->getChildByTag(MenuMap::kTabIds[c.after]), nullptr);
        EXPECT_EQ(logged("MenuMapResult"), c.result);
        // Calling back() on an empty vector is undefined, so an empty stack is turned into null
        // first. In the rows that do not expect an exit popup, null is the right result.
        auto* exit = MenuLayer::popupArray.empty() ? nullptr : dynamic_cast<PopupExit*>(MenuLayer::popupArray.back().get());
        EXPECT_EQ(exit != nullptr, c.exit);
        if (exit) {
            EXPECT_EQ(exit->getParent(), map);
            EXPECT_EQ(exit->getLocalZOrder(), 31997);
        }
        MenuLayer::clearPopup(true);
    }
    GameManager::reset();
}

// Back on the hub does three things in one press: it reads the mail, drops the rankings held in
// the store and starts the doors that lead home.
TEST_F(MenuSwitchTest, TheHubsBackActionReadsMailGoesHomeAndDropsTodaysRankings) {
    testing_support::FakeCloudDb db;
    db.signedIn = true;
    auto* hub = run(eng::createAutoreleased<MenuInfinite>());
    EXPECT_EQ(hub->layerId(), 2101);
    StoreManager* store = StoreManager::In();
    // Both lists and the owner are filled first, because the checks for emptiness below would pass
    // without any clearing if they had been empty before.
    store->currTopRanking.push_back(std::make_unique<InfiniteRanking>());
    store->currMyRanking.push_back(std::make_unique<InfiniteRanking>());
    store->currOwnerRanking = std::make_unique<InfiniteRanking>();
    platform::clearLog();
    back();
    std::vector<std::string> steps;
    // Lines under other tags are skipped, so whatever else logs during the key does not disturb
    // the comparison.
    for (const auto& line : platform::logLines())
        if (line.tag == "FirebaseManager" || line.tag == "StoreManager") steps.push_back(line.text);
    // The order counts: the top list goes first, then the player's own. The owner ranking is
    // dropped as well but adds no line here.
    EXPECT_EQ(steps, (std::vector<std::string>{"clearCurrTopRanking", "clearCurrMyRanking"}));
    EXPECT_EQ(platform::jni::Bridge::instance().callCount("JniFirebaseReadMail"), 1u);
    EXPECT_TRUE(store->currTopRanking.empty() && store->currMyRanking.empty());
    EXPECT_EQ(store->currOwnerRanking, nullptr);
    ASSERT_NE(door(scene), nullptr);
    EXPECT_EQ(door(scene)->sceneId(), 12);
    // The closing flag is set at once, while the doors are still shutting, so a second back press
    // in that time is refused.
    EXPECT_TRUE(hub->noInit());

    // Any other running layer: nothing.
    BackProbe* plain = runProbe();
    // Calls the base action directly, since BackProbe's onBackPressed merely counts and would not
    // lead to it.
    plain->MenuLayer::onBack_B(nullptr);
    EXPECT_TRUE(MenuLayer::popupArray.empty());
    EXPECT_EQ(door(scene), nullptr);
}

// --- scene switch ---

TEST_F(MenuSwitchTest, DoorsFromAPopupLockItAtOnceAndRouteWhenShut) {
    BackProbe* running = runProbe();
    // The switch removes the old scene and its layer. Without this reference the check of the lock
    // at the end would read a freed object.
    eng::RefPtr<BackProbe> keep(running);  // past its scene
    auto* popup = eng::createAutoreleased<BackProbe>(10000, false);
    MenuLayer::addPopup(popup, 10000);
    const std::int64_t f0 = frame();
    // The popup on top takes the closing flag, not the layer under it, because the popup is the
    // one that receives keys. The back press below is refused for that reason.
    MenuLayer::addDoorClose(13);
    EXPECT_TRUE(popup->noInit());
    EXPECT_FALSE(running->noInit());
    PopupDoorClose* d = door(scene);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getLocalZOrder(), 31999);
    EXPECT_EQ(d->sceneId(), 13);
    EXPECT_EQ(MenuLayer::popupArray.size(), 1u) << "the doors are not on the stack";
    back();
    EXPECT_EQ(popup->backs, 0);

    // From the call to the switch it takes 72 frames, or 1.2 s. After 71 the old layer is still
    // the running one.
    step(71);
    EXPECT_EQ(MenuLayer::getLayer(), running);
    step();
    // The doors do not lead to scene 13 directly. They lead to the router, which carries the
    // number on.
    auto* router = dynamic_cast<MenuLoad*>(MenuLayer::getLayer());
    ASSERT_NE(router, nullptr) << "frame " << frame() - f0;
    EXPECT_EQ(router->sceneId(), 13);
    EXPECT_EQ(router->layerId(), 1500);
    EXPECT_TRUE(MenuLayer::popupArray.empty());
    EXPECT_TRUE(running->m_bLock) << "the old layer was locked before the switch";
}

// Number 9 skips the router: after the same 72 frames the title itself is running. The second part
// shows that in play the flag goes to the host, where noBack reads it, and leaves the root alone.
TEST_F(MenuSwitchTest, DoorsGoToTheTitleForNineAndLockTheRunningLayerOrThePlayHost) {
    BackProbe* running = runProbe();
    MenuLayer::addDoorClose(9);
    EXPECT_TRUE(running->noInit());
    step(72);
    auto* title = dynamic_cast<LogoTitle*>(MenuLayer::getLayer());
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->layerId(), 7000);

    MenuLayer* play = runPlay();
    MenuLayer::addDoorClose(2);
    EXPECT_TRUE(dynamic_cast<MenuLayer*>(play->getChildByTag(MenuLayer::kTagPlayHost))->noInit());
    EXPECT_FALSE(play->noInit());
    EXPECT_NE(door(scene), nullptr);

    testing_support::resetPlatform();
    // No check follows, because getting through the call with no layer to lock is the test.
    MenuLayer::addDoorClose(13);  // nothing running: nothing happens
}

TEST_F(MenuSwitchTest, TheCrossFadeGoesToTheRouterWithTheNextScene) {
    BackProbe* l = runProbe();
    // delayOnScene is given a time but no target. The scene number travels in this static, so it
    // has to be set before the switch.
    MenuLayer::nextScene = 17;
    // 0.05 s is 3 frames, after which the fade must be running. Its 0.14 s are 8.4 frames, so it
    // is still up after 8 more and done with the 9th.
    l->delayOnScene(0.05f);
    step(3);
    auto* fade = dynamic_cast<eng::TransitionCrossFade*>(eng::Director::getInstance()->getRunningScene());
    ASSERT_NE(fade, nullptr);
    EXPECT_NEAR(fade->getDuration(), 0.14f, 1e-6);
    step(8);
    EXPECT_EQ(eng::Director::getInstance()->getRunningScene(), fade);
    step();
    auto* router = dynamic_cast<MenuLoad*>(MenuLayer::getLayerNoTransition());
    ASSERT_NE(router, nullptr) << "in 9 frames";
    EXPECT_EQ(router->sceneId(), 17);
}

// --- invitation ---

TEST_F(MenuSwitchTest, TheInvitationPromptOpensOnlyWhereTheScreenCanTakeIt) {
    const std::string alias = "A very long inviter name that does not fit";
    // Stored once for the whole test. The refused prompts below must not use the id up, so that a
    // later one can still offer it.
    ASSERT_TRUE(MenuLayer::setInvitationId("room-42"));

    runPlay();
    MenuLayer::friendInvitation(alias.c_str());
    EXPECT_TRUE(MenuLayer::popupArray.empty()) << "none during play";
    run(eng::createAutoreleased<MenuLoad>(13));
    MenuLayer::friendInvitation(alias.c_str());
    EXPECT_TRUE(MenuLayer::popupArray.empty()) << "none while routing";
    BackProbe* l = runProbe();
    l->initOn();
    MenuLayer::friendInvitation(alias.c_str());
    EXPECT_TRUE(MenuLayer::popupArray.empty()) << "none while the screen is closing";
    EXPECT_STREQ(MenuLayer::getInvitationId(), "room-42") << "the id is kept";

    // The same call succeeds as soon as a layer that is not closing runs; neither the id nor the
    // alias needed any preparation.
    l = runProbe();
    MenuLayer::friendInvitation(alias.c_str());
    ASSERT_EQ(MenuLayer::popupArray.size(), 1u);
    auto* box = dynamic_cast<PopupBox*>(MenuLayer::popupArray.back().get());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->code(), 617);
    EXPECT_EQ(box->getLocalZOrder(), 10000);
    EXPECT_EQ(box->layerId(), 10000);
    // Of the 42 characters the first 30 are kept, up to the space after "that". The three bytes of
    // a UTF-8 ellipsis follow, which makes 33.
    EXPECT_STREQ(MenuLayer::invitationAlias, (alias.substr(0, 30) + "\xE2\x80\xA6").c_str());

    // The Java side's path: the alias kept before, the prompt a moment later.
    l = runProbe();
    MenuLayer::setInvitationAlias("Kim");
    // No alias is passed: the prompt uses the one stored just before, and opens in the next frame
    // instead of during the call.
    l->delayOnInvitation();
    EXPECT_TRUE(MenuLayer::popupArray.empty());
    step();
    ASSERT_EQ(MenuLayer::popupArray.size(), 1u);
    EXPECT_STREQ(MenuLayer::invitationAlias, "Kim");
}

// 39 bytes is the longest id that is kept, and 40 are refused. An alias can be cut because it is
// just shown, but a shortened id would be a different id, so the old one stays and the caller gets
// false.
TEST_F(MenuSwitchTest, AnInvitationIdIsKeptWholeOrNotAtAll) {
    const std::string fits(39, 'x');
    EXPECT_TRUE(MenuLayer::setInvitationId(fits));
    EXPECT_EQ(MenuLayer::getInvitationId(), fits);
    platform::clearLog();
    EXPECT_FALSE(MenuLayer::setInvitationId(fits + "y"));
    EXPECT_EQ(MenuLayer::getInvitationId(), fits) << "the kept id stays";
    EXPECT_TRUE(platform::logContains("invitation id of 40 bytes refused"));
    EXPECT_TRUE(MenuLayer::setInvitationId(""));
    EXPECT_STREQ(MenuLayer::getInvitationId(), "");
}

// --- sign-in wait ---

TEST_F(MenuSwitchTest, TheSignInWaitGivesUpOnTheFifteenthTick) {
    BackProbe* l = runProbe();
    MenuLayer::signOn();
    EXPECT_TRUE(l->m_bLock);
    EXPECT_NE(dim(l), nullptr);
    // 0 means that a wait has just begun, -1 that none is running.
    EXPECT_EQ(l->m_nSignCount, 0);
    step(60);
    EXPECT_EQ(l->m_nSignCount, 1);
    // The count goes up once a second. 60 + 839 = 899 frames make 14 full ticks, and frame 900
    // brings the fifteenth, which ends the wait and opens the box.
    step(839);
    EXPECT_EQ(l->m_nSignCount, 14);
    EXPECT_TRUE(MenuLayer::popupArray.empty());
    step();
    ASSERT_EQ(MenuLayer::popupArray.size(), 1u) << "in frame 900";
    auto* box = dynamic_cast<PopupBox*>(MenuLayer::popupArray.back().get());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->code(), 364);
    EXPECT_FALSE(l->m_bLock);
    EXPECT_EQ(dim(l), nullptr);
    EXPECT_EQ(l->m_nSignCount, -1);
    // Long enough for two more ticks, so a count still running after the end would show itself.
    step(120);
    EXPECT_EQ(MenuLayer::popupArray.size(), 1u);
}

// Without force the count is set just for a layer that is already waiting, so -1 stays -1. Force
// sets it in either case.
TEST_F(MenuSwitchTest, SignInitCountsOnlyARunningWaitUnlessForced) {
    BackProbe* l = runProbe();
    MenuLayer::signInit(0, false);
    EXPECT_EQ(l->m_nSignCount, -1);
    MenuLayer::signInit(0, true);
    EXPECT_EQ(l->m_nSignCount, 0);

    l = runProbe();
    MenuLayer::signOn();
    // 300 frames are five ticks, so the 0 read below is a real restart and not a count that never
    // moved.
    step(300);
    MenuLayer::signInit(0, false);  // the pause starts the count again
    EXPECT_EQ(l->m_nSignCount, 0);
    MenuLayer::signOff();
    EXPECT_EQ(l->m_nSignCount, -1);
    EXPECT_FALSE(l->m_bLock);
    // As long as a full wait. With no box by then, signOff has stopped the count and not merely
    // reset it.
    step(900);
    EXPECT_TRUE(MenuLayer::popupArray.empty());

    // Under a lock the wait does not start.
    l = runProbe();
    // The network wait holds the lock, and signOn leaves a locked layer as it is, with the count
    // at -1.
    MenuLayer::networkOn();
    MenuLayer::signOn();
    EXPECT_EQ(l->m_nSignCount, -1);
}

}  // namespace
