/*
 * Opens message boxes by code, taps them or sends the back key, and checks what is left on the
 * popup stack, on the screen, in the call log and on the Java side. A code joins a message number
 * in its low byte with flag bits for buttons, size and closing; a separate value fills the text or
 * picks between actions. The popup stack and the scene tree are checked apart, because a box can
 * leave the stack and stay on screen while doors close over it. Game state, language, stored
 * version and sheet use counts are shared globals, so the order of setup, log clearing and opening
 * matters throughout.
 */
#include "ui/popup_box.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/core/plist_registry.h"
#include "app/entry/running_screens.h"
#include "arcade/game_state.h"
#include "arcade/player/player.h"
#include "box_fixture.h"
#include "infinite/popup_infinite_id_change.h"
#include "infinite/popup_infinite_login.h"
#include "infinite/popup_infinite_result.h"
#include "map/menu_map.h"
#include "map/menu_map_home.h"
#include "map/popup_ready2.h"
#include "platform/engine/director.h"
#include "platform/engine/label.h"
#include "play/main_layer.h"
#include "save/option_info.h"
#include "shop/popup_home_option.h"
#include "shop/popup_termsof_use.h"
#include "ui/menu_door.h"
#include "ui/popup_flex.h"

namespace {

using testing_support::BoxFixture;

// Gives the tests a running layer to open boxes over and clears the player and game flags on both
// sides, since the quit box changes them and they outlive a test.
class PopupBoxTest : public BoxFixture {
protected:
    void SetUp() override {
        BoxFixture::SetUp();
        runLayer();
        for (PlayerRec& p : Player) p = PlayerRec{};
        GameBreak = GameExit = 0;
        MainLayer::touchPause = false;
        // Declared for all tests here, because both update boxes call it; other Java methods are
        // declared by the tests that need them.
        defineJava("JniOpenMarket", "()V");
    }
    void TearDown() override {
        for (PlayerRec& p : Player) p = PlayerRec{};
        GameBreak = GameExit = 0;
        MainLayer::touchPause = false;
        BoxFixture::TearDown();
    }

    // The frame names of the box's touch buttons ("whole" for the catch button), sorted.
    static std::vector<std::string> buttons(const PopupBox* box) {
        std::vector<std::string> out;
        for (const auto& b : box->m_aButtons) out.push_back(b->getFrameName().empty() ? "whole" : b->getFrameName());
        std::sort(out.begin(), out.end());
        return out;
    }
    // The catch button is recognised by its empty frame name; null means that the box has none.
    static CRSprite* catchButton(const PopupBox* box) {
        for (const auto& b : box->m_aButtons)
            if (b->getFrameName().empty()) return b.get();
        return nullptr;
    }
    // Tells only whether the box has a parent. It reads the box itself, so the caller must see
    // that the box still exists.
    static bool shown(const PopupBox* box) { return box->getParent() != nullptr; }
    // Walks up to the scene, unlike shown(): a box whose parent was itself taken off the screen
    // still has a parent but is not in the scene.
    bool inScene(const eng::Node* node) const {
        for (; node; node = node->getParent())
            if (node == scene) return true;
        return false;
    }
    // Searches the scene's direct children only; null means that no doors are closing.
    PopupDoorClose* door() const {
        for (eng::Node* c : scene->getChildren())
            if (auto* d = dynamic_cast<PopupDoorClose*>(c)) return d;
        return nullptr;
    }
    static std::string text(const PopupBox* box) {
        eng::Label* label = box->getLabel(box->textTag(), CoreLayer::kFirstLabelTag);
        return label ? label->getString() : "<no label>";
    }
};

// What each kind of code builds, and what the back key does to it.
TEST_F(PopupBoxTest, TheCodeChoosesButtonsCloseAndCatchButtonSizeAndBackKey) {
    const SEL_CRButton close = crButton(&MenuLayer::onClose_P), ok = crButton(&PopupBox::onButtonOk_P),
                       no = crButton(&PopupBox::onButtonNo_P);
    // One row per combination of code bits. The last two fields are separate because leaving the
    // stack and leaving the screen do not always go together.
    struct Case {
        int code;
        std::vector<std::string> buttons;
        SEL_CRButton catchRelease;  // null: no catch button
        bool large;
        bool backTakesOff, backRemoves;  // the box off the stack, off the screen
    };
    // Reading 0x6109: 0x4000 leaves out the close button, 0x100 gives the single centre button and
    // 0x09 is message 9. In 0xC228, 0x8000 makes the box large, 0x200 gives the cancel and OK pair
    // and 0x28 is message 40. The catch button does what closing the box means: close where there
    // is a close button, otherwise OK for 0x6109 and no for 0xC228. The retry box has no catch
    // button, so nothing but its pair ends it.
    const Case cases[] = {
        {0x202, {"popup_box_s", "popup_btn_cancel_s", "popup_btn_close_s", "popup_btn_ok_s", "whole"}, close, false,
         true, true},
        {0x2101, {"popup_box_s", "popup_btn_center_s", "popup_btn_close_s", "whole"}, close, false, true, true},
        // OK: the doors close over the box, which stays until the scene goes.
        {0x6109, {"popup_box_s", "popup_btn_center_s", "whole"}, ok, false, true, false},
        {0x4417, {"popup_box_s", "popup_btn_retry_l", "popup_btn_retry_r"}, nullptr, false, false, false},
        {0xC228, {"popup_box_l", "popup_btn_cancel_l", "popup_btn_learnmore", "popup_btn_ok_l", "whole"}, no, true,
         true, true},
        {0x8115, {"popup_box_l", "popup_btn_center_l", "popup_btn_close_l", "whole"}, close, true, true, true},
        {0x269, {"popup_box_s", "popup_btn_cancel_s", "popup_btn_close_s", "popup_btn_ok_s", "whole"}, close, false,
         true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "0x" << c.code);
        // A fresh layer for each row: the 0x6109 row leaves its box on screen with doors closing
        // over it.
        runLayer();
        MenuLayer::clearPopup(false);
        PopupBox* box = open(c.code);
        EXPECT_EQ(buttons(box), c.buttons);
        CRSprite* whole = catchButton(box);
        EXPECT_EQ(whole ? whole->getRelease() : nullptr, c.catchRelease);
        EXPECT_EQ(box->large(), c.large);
        EXPECT_EQ(box->postfix("popup_box"), c.large ? "popup_box_l" : "popup_box_s");
        EXPECT_NE(box->getChildByTag(CoreLayer::kTagFilm), nullptr) << "dimmed";
        // Ten frames give a box that closes time to leave the screen before its parent is read.
        back();
        step(10);
        EXPECT_EQ(!onStack(box), c.backTakesOff);
        EXPECT_EQ(!shown(box), c.backRemoves);
    }
}

TEST_F(PopupBoxTest, ANotClosableOkBoxTakesATapAnywhereAsOk) {
    // Any non-zero value would serve; it makes the 0 expected below a visible change.
    MenuLayer::onceIn = 0x7F;
    PopupBox* box = open(0x6109);  // "Save complete"
    press(kOutside);
    EXPECT_FALSE(onStack(box));
    EXPECT_EQ(MenuLayer::onceIn, 0) << "the next map is a first one again";
    ASSERT_NE(door(), nullptr);
    EXPECT_EQ(door()->sceneId(), 12);
}

TEST_F(PopupBoxTest, TheQuitBoxClosesOnATapOutsideAndLeavesTheStageOnlyOnOk) {
    // Held here because the pause menu is looked at again after OK has taken it off the stack.
    eng::RefPtr<MenuLayer> pause(eng::createAutoreleased<MenuLayer>(10300, false));
    MenuLayer::addPopup(pause.get(), 10300);
    PopupBox* box = open(0x202);
    press(kOnBox);
    EXPECT_TRUE(onStack(box)) << "a tap on the box itself is swallowed";
    press(kOutside);
    EXPECT_FALSE(onStack(box));
    EXPECT_FALSE(shown(box));
    EXPECT_TRUE(onStack(pause.get()));
    EXPECT_EQ(GameExit, 0);

    // With player 1 still in the game, the expected deaths are 0, 2 and 3. Slot 1 is skipped, so
    // leaving the stage does not kill the partner.
    Player[1].ShipAnti = 1;  // a partner stays
    MainLayer::touchPause = true;
    // Drops earlier calls, so the exact list below covers only opening the box and pressing OK.
    platform::clearLog();
    box = open(0x202);
    press(kOk);
    EXPECT_EQ(recorded(), (Calls{"dispatch.PlayerDead 0", "dispatch.PlayerDead 2", "dispatch.PlayerDead 3"}));
    EXPECT_EQ(GameBreak, 1);
    EXPECT_EQ(GameExit, 1);
    EXPECT_FALSE(MainLayer::touchPause);
    EXPECT_FALSE(inScene(box));
    EXPECT_FALSE(inScene(pause.get()));
    EXPECT_TRUE(MenuLayer::popupArray.empty()) << "the pause menu left the stack too";

    // So the next box opens over what is shown.
    PopupBox* next = PopupBox::create(0x211A, 0);
    MenuLayer::addPopup(next, MenuLayer::kIdBox);
    EXPECT_EQ(next->getParent(), layer);
}

TEST_F(PopupBoxTest, TheRetryPairAloneAnswersAPermissionBox) {
    defineJava("JniRequestPermission", "()V");
    PopupBox* box = open(0x4417);
    // This code builds neither a catch nor a close button, so the tap outside and the back key
    // must both leave the box up and ask for nothing.
    press(kOutside);
    back();
    EXPECT_TRUE(onStack(box));
    EXPECT_TRUE(shown(box));
    EXPECT_EQ(java().callCount("JniRequestPermission"), 0u);
    press(kOk);
    EXPECT_EQ(java().callCount("JniRequestPermission"), 1u) << "the permission is asked for again";
    EXPECT_FALSE(shown(box));
    EXPECT_FALSE(eng::Director::getInstance()->isEnded());

    // Comes last because cancel ends the director.
    open(0x4417);
    press(kCancel);
    EXPECT_TRUE(eng::Director::getInstance()->isEnded()) << "cancel ends the app";
}

// The Java side's ad view is hidden when a box goes, not while it is shown.
TEST_F(PopupBoxTest, AGoneBoxHidesTheAdView) {
    defineJava("JniHideAd", "()V");
    // Opened unheld so that this reference is the last one once the box has left the screen; the
    // reset below then destroys it. Were another reference kept, the hide call would not come at
    // that point.
    eng::RefPtr<PopupBox> box(openUnheld(PopupBox::kOk | 25));
    press(kCentre);
    EXPECT_FALSE(shown(box.get()));
    EXPECT_EQ(java().callCount("JniHideAd"), 0u) << "the box still exists";
    box.reset();
    EXPECT_EQ(java().callCount("JniHideAd"), 1u);
}

TEST_F(PopupBoxTest, Texts) {
    MenuLayer::setInvitationAlias("Ana");
    // The value is written with thousands separators: 1500 becomes 1,500.
    EXPECT_EQ(PopupBox::textFor(25, 1500), "Recharge completed and gained 1,500 Ruby.");
    EXPECT_EQ(PopupBox::textFor(105, 1500), "(Ana)\nyour friend invited you to multiplay. Do you agree?");
    // A player's alias may hold format marks. They must come out unchanged, which shows that the
    // alias is not itself read as a format.
    MenuLayer::setInvitationAlias("%s%n");
    EXPECT_EQ(PopupBox::textFor(105, 0), "(%s%n)\nyour friend invited you to multiplay. Do you agree?");
    EXPECT_EQ(PopupBox::textFor(9, 77), "Save complete") << "no %s: the value is not shown";
    // Numbers without a text give an empty string, and so do 255 and -1.
    for (int m : {44, 50, 101, 126, 255, -1}) EXPECT_EQ(PopupBox::textFor(m, 1), "") << m;

    // The language byte chooses the column of the multi-language messages; unset is English.
    for (int language : {-1, 0, 1, 15, 99}) {
        optionInfo.country = static_cast<std::int8_t>(language);
        EXPECT_EQ(PopupBox::textFor(106, 0), multiText(popupBoxMsg, 6, language)) << language;
    }
    optionInfo.country = -1;
    EXPECT_EQ(PopupBox::textFor(106, 0), "Unable to connect to network.");

    // The box shows it, shifted for the old messages only, in the large area when large.
    struct Case {
        int code, value;
        std::string text;
        float x, height;
    };
    // The 0x1000 bit moves the label to x 230 for message 25 (0x19), but not for message 106
    // (0x6A), which comes from the multi-language table. The large 0x8115 box has a text area 460
    // high instead of 286. Message 50 (0x32) still gets a label, with nothing in it.
    const Case cases[] = {
        {0x2119, 1500, "Recharge completed and gained 1,500 Ruby.", 0, 286},
        {0x1000 | 0x2119, 5, "Recharge completed and gained 5 Ruby.", 230, 286},
        {0x1000 | 0x16A, 0, "Unable to connect to network.", 0, 286},
        {0x8115, 0, PopupText[21], 0, 460},
        {0x2132, 0, "", 0, 286},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        PopupBox* box = open(c.code, c.value);
        EXPECT_EQ(text(box), c.text);
        eng::Label* label = box->getLabel(box->textTag(), CoreLayer::kFirstLabelTag);
        ASSERT_NE(label, nullptr);
        EXPECT_FLOAT_EQ(label->getPositionX(), c.x);
        EXPECT_FLOAT_EQ(label->getDimensions().height, c.height);
        // Empties the stack, so the next row does not open over this box.
        MenuLayer::clearPopup(true);
    }
}

// Every message a built screen, a Java-side answer or a box's own button can
// open has a text a player can read, in every language (a language without
// its own text shows the English one), never a placeholder naming the table.
TEST_F(PopupBoxTest, EveryMessageThatCanShowHasARealTextInEveryLanguage) {
    struct Group {
        const char* openers;
        std::vector<int> messages;
    };
    const Group groups[] = {
        {"the built screens: the wait's give-up, the quit question, the purchases, the first social sign-in, "
         "the update check, the server time, the invitation, the sign-in wait",
         {1, 2, 25, 26, 27, 28, 31, 32, 38, 41, 105, 108}},
        {"a box's own button: the second help page", {21}},
        {"the Java side's and the cloud's answers: the permission boxes, the coupon results, the cloud save "
         "and load, the network and ad notices, the Infinite Duel",
         {1, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 22, 23, 24, 29, 33, 34, 35, 36, 37, 39, 40,
          43, 106}},
        {"the screens' buttons: the area ranking help, the like reward", {20, 30}},
    };
    // True for a table name followed by digits alone, such as "PopupText 42". The size check is
    // needed because all_of is true for an empty range, so the bare prefix would otherwise count
    // as a placeholder.
    auto placeholder = [](const std::string& text) {
        for (const std::string prefix : {"PopupText ", "popupBoxMsg "}) {
            if (text.compare(0, prefix.size(), prefix) == 0 && text.size() > prefix.size() &&
                std::all_of(text.begin() + std::ptrdiff_t(prefix.size()), text.end(),
                            [](char c) { return c >= '0' && c <= '9'; }))
                return true;
        }
        return false;
    };
    MenuLayer::setInvitationAlias("Ana");
    for (int language = 0; language < kLanguages; ++language) {
        // The language byte is set before InitTextData, so that the texts are built for the
        // language about to be checked.
        optionInfo.country = static_cast<std::int8_t>(language);
        InitTextData();
        for (const Group& g : groups) {
            SCOPED_TRACE(g.openers);
            for (int m : g.messages) {
                // The value 1500 matters only to texts that show a number; the others ignore it.
                const std::string text = PopupBox::textFor(m, 1500);
                EXPECT_FALSE(text.empty()) << "message " << m << ", language " << language;
                EXPECT_FALSE(placeholder(text)) << text << ", language " << language;
            }
        }
    }
    // The texts written for the boxes no other text names; Korean shows the English ones.
    optionInfo.country = 1;
    InitTextData();
    EXPECT_EQ(PopupBox::textFor(32, 0),
              "A new version is available.\nWould you like to go to the update page?");
    EXPECT_EQ(PopupBox::textFor(15, 0), "This is not a valid coupon number.");
    // Rebuilds the texts for language 0 before the byte is unset, so that the tables are not left
    // in Korean for later tests.
    optionInfo.country = 0;
    InitTextData();
    optionInfo.country = -1;
}

TEST_F(PopupBoxTest, TheVersionCheckRunsOncePerVersion) {
    // The stored version 35 lies between the limits 30 and 40: new enough to run, but not the
    // newest. Code 544 is 0x220, the cancel and OK pair with message 32.
    storeVersionCode(35);
    PopupBox::checkVersion(30, 40);
    ASSERT_NE(topAs<PopupBox>(), nullptr);
    EXPECT_EQ(topAs<PopupBox>()->code(), 544) << "the optional update";
    // A repeated check must not stack a second box, so the count stays at 1.
    PopupBox::checkVersion(30, 40);
    EXPECT_EQ(MenuLayer::popupArray.size(), 1u);
    MenuLayer::clearPopup(true);

    // 29 is below the lower limit. Code 16671 is 0x411F: one OK button, no close button, message
    // 31.
    storeVersionCode(29);
    PopupBox::checkVersion(30, 40);
    ASSERT_NE(topAs<PopupBox>(), nullptr);
    EXPECT_EQ(topAs<PopupBox>()->code(), 16671) << "the forced update";
    MenuLayer::clearPopup(true);

    // Equal to the upper limit counts as up to date. The stored code reads 0 after the check,
    // which leaves no version for another check to compare.
    storeVersionCode(40);
    PopupBox::checkVersion(30, 40);
    EXPECT_TRUE(MenuLayer::popupArray.empty()) << "up to date";
    EXPECT_EQ(loadVersionCode(), 0);
}

TEST_F(PopupBoxTest, TheForcedUpdateOpensTheStoreAndEndsTheAppOnOk) {
    // This box has a single button, so the centre is where OK is pressed.
    open(16671);
    press(kCentre);
    EXPECT_EQ(java().callCount("JniOpenMarket"), 1u);
    EXPECT_TRUE(eng::Director::getInstance()->isEnded());
}

TEST_F(PopupBoxTest, TheForcedUpdateTakesTheBackKeyAsOk) {
    open(16671);
    // The box has no close button, so back must not get round the update: it does the same two
    // things as OK.
    back();
    EXPECT_EQ(java().callCount("JniOpenMarket"), 1u);
    EXPECT_TRUE(eng::Director::getInstance()->isEnded());
}

// The actions of the messages that act, each on the button that acts.
TEST_F(PopupBoxTest, ActionsByMessage) {
    // The fields calls and check cover different records: calls is the exact native log from
    // opening the box to the press, while check looks at the screen, the Java calls and the stack
    // afterwards.
    struct Case {
        const char* name;
        int code, value;
        eng::Vec2 button;
        std::function<void()> before;  // what is open or running under the box
        Calls calls;
        std::function<void(PopupBox*)> check;
    };
    // The database's read and write on the Java side, signed in.
    auto cloudJava = [] {
        defineJava("JniFirebaseReadValue", "(Ljava/lang/String;IJ)V");
        defineJava("JniFirebaseUpdateValue", "(Ljava/lang/String;Ljava/lang/String;I)V");
        java().answer(platform::jni::kActivityClass, "JniFirebaseIsSignedIn", "()Z", true);
    };
    auto flexOnTop = [](bool flag) {
        // The flag is captured by value because the returned function runs long after this call
        // has ended. An ASSERT that fails in it leaves only this check, not the whole test.
        return [flag](PopupBox* box) {
            ASSERT_NE(topAs<PopupFlex>(), nullptr);
            EXPECT_EQ(topAs<PopupFlex>()->flag(), flag);
            EXPECT_EQ(topAs<PopupFlex>()->getTag(), MenuLayer::kIdFlex);
            EXPECT_FALSE(shown(box));
        };
    };
    // The flag read (or the upload) went out and the wait is on top.
    auto cloudRequest = [flexOnTop](const char* method, bool flag) {
        return [flexOnTop, method, flag](PopupBox* box) {
            EXPECT_EQ(java().callCount(method), 1u) << method;
            flexOnTop(flag)(box);
        };
    };
    auto closed = [](PopupBox* box) { EXPECT_FALSE(shown(box)); };
    // A real function that does nothing: calling an empty std::function would throw.
    auto nothing = [] {};
    // The low byte picks the action and the button decides whether it runs: 0x207 is message 7,
    // where OK starts the cloud read and cancel merely closes. Saving and loading both begin with
    // the same read and differ in the flag given to the wait, true for saving and false for
    // loading. The overwrite box, 0x220C, is message 12 and goes straight to the write.
    const Case cases[] = {
        {"cloud save", 0x207, 0, kOk, cloudJava, {}, cloudRequest("JniFirebaseReadValue", true)},
        {"cloud load", 0x208, 0, kOk, cloudJava, {}, cloudRequest("JniFirebaseReadValue", false)},
        {"cloud overwrite", 0x220C, 0, kOk, cloudJava, {"SaveManager.saveScoreString", "SaveManager.saveCoreStruct"},
         cloudRequest("JniFirebaseUpdateValue", true)},  // the whole save combined for the upload
        {"cloud save cancelled", 0x207, 0, kCancel, nothing, {}, closed},
        {"load done", 0x610A, 0, kCentre, nothing, {},
         [this](PopupBox*) {
             EXPECT_EQ(MenuLayer::onceIn, 0);
             ASSERT_NE(door(), nullptr);
             EXPECT_EQ(door()->sceneId(), 12);
         }},
        {"first help page", 0x8114, 0, kCentre, nothing, {},
         [](PopupBox* box) {
             EXPECT_FALSE(shown(box));
             ASSERT_NE(topAs<PopupBox>(), nullptr);
             // 33045 is 0x8115, the large box with message 21, so OK on page one (0x8114, message
             // 20) leads to page two. Its value 20 is the number of the message it came from.
             EXPECT_EQ(topAs<PopupBox>()->code(), 33045);
             EXPECT_EQ(topAs<PopupBox>()->value(), 20);
         }},
        {"permission asked", 0xC116, 0, kCentre, [] { defineJava("JniRequestPermissionProgress", "()V"); }, {},
         [](PopupBox* box) {
             EXPECT_EQ(java().callCount("JniRequestPermissionProgress"), 1u);
             EXPECT_FALSE(shown(box));
         }},
        {"optional update", 0x220, 0, kOk, nothing, {},
         [](PopupBox* box) {
             // The same store call as for the forced update, but here the app goes on running.
             EXPECT_EQ(java().callCount("JniOpenMarket"), 1u);
             EXPECT_FALSE(eng::Director::getInstance()->isEnded());
             EXPECT_FALSE(shown(box));
         }},
        {"login needed, from the duel", 0x4105, 1, kCentre, nothing, {},
         [](PopupBox*) {
             // The value tells where the box came from: 1 brings up the option screen, while 0 in
             // the next row leaves the stack empty.
             ASSERT_NE(topAs<PopupHomeOption>(), nullptr);
             EXPECT_EQ(topAs<PopupHomeOption>()->getTag(), 11000);
         }},
        {"login needed", 0x4105, 0, kCentre, nothing, {}, [](PopupBox*) { EXPECT_EQ(top(), nullptr); }},
        {"signed in over the ready screen", 0x11C, 0, kCentre,
         [] {
             auto* ready = dynamic_cast<PopupReady2*>(
                 MenuLayer::addPopup(eng::createAutoreleased<PopupReady2>(), 10200));
             ASSERT_NE(ready, nullptr);
             // Checked beforehand, so that the hidden button found later is known to be the result
             // of the box.
             EXPECT_TRUE(ready->getChildByTag(ready->facebookButtonTag())->isVisible());
         },
         {},
         [](PopupBox* box) {
             EXPECT_FALSE(shown(box));
             // The ready screen took the sign-in: its sign-in button is gone.
             PopupReady2* ready = nullptr;
             // Searches the stack instead of keeping a pointer from the setup step, which has no
             // way to hand one over.
             for (const auto& p : MenuLayer::popupArray)
                 if (auto* r = dynamic_cast<PopupReady2*>(p.get())) ready = r;
             ASSERT_NE(ready, nullptr);
             // Makes sure there is a real tag before it is used to look up the button.
             ASSERT_NE(ready->facebookButtonTag(), 0);
             EXPECT_FALSE(ready->getChildByTag(ready->facebookButtonTag())->isVisible());
         }},
        {"signed in elsewhere", 0x11C, 0, kCentre, nothing, {}, closed},
        {"duel result failed", 0x6127, 0, kCentre,
         [] { MenuLayer::addPopup(eng::createAutoreleased<PopupInfiniteResult>(), 10200); },
         {"PopupInfiniteResult.setIFPlayerDie"}, closed},
        {"invitation declined", 0x269, 0, kCancel, [] { MenuLayer::setInvitationId("room-7"); },
         {"NativeUtils.multiClearInvite"},
         [](PopupBox*) { EXPECT_STREQ(MenuLayer::getInvitationId(), ""); }},
        {"invitation accepted", 0x269, 0, kOk, [] { MenuLayer::setInvitationId("room-7"); }, {},
         [](PopupBox*) { EXPECT_STREQ(MenuLayer::getInvitationId(), "room-7"); }},
        // Last: the app stays ended.
        {"permission refused", 0x4118, 0, kCentre, nothing, {},
         [](PopupBox* box) {
             EXPECT_TRUE(eng::Director::getInstance()->isEnded());
             EXPECT_TRUE(shown(box)) << "no close: the app ends";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The order matters. State and Java calls from the previous row go first, then a new layer
        // runs, then the row opens what lies under the box. The log is cleared after that, so
        // calls made by the setup do not count towards the expected list.
        resetMenuState();
        java().clearCalls();
        runLayer();
        c.before();
        platform::clearLog();
        PopupBox* box = open(c.code, c.value);
        press(c.button);
        EXPECT_EQ(recorded(), c.calls);
        EXPECT_FALSE(onStack(box));
        // Runs after the box has left the stack, and some checks still read the box.
        c.check(box);
    }
}

// The actions that look at the running world map's children.
TEST_F(PopupBoxTest, MapActions) {
    // Builds a bare map with just the three children the actions look up, each under its own tag;
    // an action whose child is absent would have nothing to call.
    auto* map = eng::createAutoreleased<MenuMap>();
    map->addChild(eng::createAutoreleased<MenuMapHome>(), 0, MenuMap::kTagHome);
    map->addChild(eng::createAutoreleased<PopupInfiniteIdChange>(), 0, 31030);
    map->addChild(eng::createAutoreleased<PopupInfiniteLogin>(), 0, 31991);
    scene = eng::Scene::create();
    scene->addChild(map, 0, 0);
    eng::Director::getInstance()->runWithScene(scene);
    step();
    // The sign-up form waits for its number under the network wait; the boxes need touch.
    MenuLayer::networkOff();

    struct Case {
        int code, value;
        eng::Vec2 button;
        Calls calls;
    };
    // For 0xC228 the value picks the form that receives the consent: 1 is the id change, 0 the
    // login and 5 neither, so OK then calls nothing. Cancel calls nothing even with value 1.
    const Case cases[] = {
        {0x11E, 0, kCentre, {"MenuMapHome.setFaceBookLike"}},
        // The move registers (one save) and enters, saving the mode's operator and plane.
        {0xC228, 1, kOk, {"PopupInfiniteIdChange.setUpUser", "SaveManager.saveScoreInfo", "SaveManager.saveScoreInfo"}},
        {0xC228, 0, kOk, {"PopupInfiniteLogin.setUpUser"}},
        {0xC228, 5, kOk, {}},
        {0xC228, 1, kCancel, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " " << c.value);
        // Each row shares the one map, so the log is cleared to keep the calls of earlier rows
        // out.
        platform::clearLog();
        PopupBox* box = open(c.code, c.value);
        press(c.button);
        EXPECT_EQ(recorded(), c.calls);
        EXPECT_FALSE(onStack(box));
    }
}

TEST_F(PopupBoxTest, TheConsentBoxHidesUnderTheTermsAndGivesBackOnlyTheSheetsItTook) {
    // Starts the terms sheet at a count of 1, so that a box giving back one use too many would
    // show as 0.
    loadPList(PopupBox::kTermsSheet);  // another screen's use
    PopupBox* box = openUnheld(0xC228);
    // The only reference the test keeps; resetting it after the box has closed destroys the box,
    // and that is when its sheets are given back.
    eng::RefPtr<PopupBox> held(box);
    EXPECT_EQ(plistUseCount(PopupBox::kSheet), 1);
    press(kLearnMore);
    auto* terms = topAs<PopupTermsofUse>();
    ASSERT_NE(terms, nullptr);
    EXPECT_EQ(terms->kind(), 1) << "the privacy text";
    EXPECT_EQ(terms->getTag(), 31982);
    EXPECT_EQ(plistUseCount(PopupBox::kTermsSheet), 2);
    // The terms are a child of the box, so the box cannot simply be hidden as a whole: its other
    // children are hidden one by one.
    for (eng::Node* child : box->getChildren()) {
        if (child != terms) {
            EXPECT_FALSE(child->isVisible());
        }
    }

    // Both handlers are called directly, in this order, in place of a touch on the close button.
    terms->onClose_B(nullptr);
    terms->onClose_P(nullptr);
    for (eng::Node* child : box->getChildren()) EXPECT_TRUE(child->isVisible());
    EXPECT_EQ(top(), box);

    // After cancel and the reset the box's own sheet is at 0, and the terms sheet has gone from 2
    // back to 1.
    press(kCancel);
    held.reset();
    EXPECT_EQ(plistUseCount(PopupBox::kSheet), 0);
    EXPECT_EQ(plistUseCount(PopupBox::kTermsSheet), 1) << "the other screen keeps its use";

    // Without the terms opened, the box gives back no use of their sheet.
    held = openUnheld(0xC228);
    press(kCancel);
    held.reset();
    EXPECT_EQ(plistUseCount(PopupBox::kTermsSheet), 1);
    unloadPList(PopupBox::kTermsSheet);
}

TEST_F(PopupBoxTest, TheNetworkWaitEndsWhenAFlaggedBoxShows) {
    MenuLayer::networkOn();
    ASSERT_TRUE(layer->m_bLock);
    // 0x101 and 0x2101 differ only in the 0x2000 bit, so that bit alone ends the wait and unlocks
    // the layer.
    open(0x101);
    EXPECT_TRUE(layer->m_bLock) << "no flag";
    open(0x2101);
    EXPECT_FALSE(layer->m_bLock);
}

TEST_F(PopupBoxTest, ACancelAndOkBoxTakesTheBackKeyAsCancel) {
    // The invitation gives cancel something to do. Back must run the cancel action and not merely
    // close the box, although this code also has a close button.
    MenuLayer::setInvitationId("room-9");
    PopupBox* box = open(0x269);
    back();
    step(10);
    EXPECT_FALSE(shown(box));
    EXPECT_EQ(recorded(), (Calls{"NativeUtils.multiClearInvite"})) << "the invitation is declined";
}

TEST_F(PopupBoxTest, AnOkBoxTakesTheBackKeyAsOk) {
    // 0x2114 lacks the 0x4000 bit, so the box could be closed without an answer; back still counts
    // as OK and opens page two, 0x8115.
    PopupBox* box = open(0x2114, 0);  // first help page, OK only
    back();
    EXPECT_FALSE(shown(box));
    ASSERT_NE(topAs<PopupBox>(), nullptr);
    EXPECT_EQ(topAs<PopupBox>()->code(), 33045) << "OK's release action ran";
}

}  // namespace
