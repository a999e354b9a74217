// The game-service box, the page-like offer and the first gift notice.
#include <functional>

#include "app/core/engine_hooks.h"
#include "app/core/game_manager.h"
#include "app/rules/purse.h"
#include "map/popup_ready2.h"
#include "platform/base/files.h"
#include "platform/engine/label.h"
#include "shop/popup_facebook_like.h"
#include "shop/popup_first_gift.h"
#include "shop/popup_login.h"
#include "shop/popup_mail.h"
#include "shop/mail_fixture.h"
#include "ui/popup_box.h"

namespace testing_support {
namespace {

// Each test starts signed out with an empty list of Java calls, so the call counts below are
// totals for that test alone unless it clears them itself.
class LoginAndNoticesTest : public MailFixture {
protected:
    void SetUp() override {
        MailFixture::SetUp();
        // The hook is shared by the whole process and the caption test replaces it, so it is kept
        // here and put back in TearDown.
        savedLanguage = app::engineHooks().deviceLanguage;
        for (const char* f : {"plogin_leader", "plogin_achieve", "plogin_quick", "plogin_friends", "plogin_invitation",
                              "plogin_signin", "plogin_signout", "popup_btn_center_empty_s", "item_02"})
            addFrame(f, {240, 370}, {160, 60});
        for (const char* m : {"JniGameServicesSignIn", "JniGameServicesSignOut", "JniGameServicesShowAchievements"})
            defineJava(m, "()V");
        for (const char* m : {"JniGameServicesShowLeaderboard", "JniOpenUrl"}) defineJava(m, "(Ljava/lang/String;)V");
        signedIn(false);
        java().clearCalls();
    }
    void TearDown() override {
        app::engineHooks().deviceLanguage = savedLanguage;
        // One test registers this setting; removing it after each test lets the one that needs it
        // absent run in any order.
        platform::Files::instance().unregisterAsset(PopupFacebookLike::kPageSetting);
        MailFixture::TearDown();
    }
    // Changes only what the Java side answers. An open box is not told, so it goes on showing the
    // old state until it asks again.
    static void signedIn(bool on) { java().answer(platform::jni::kActivityClass, "JniIsSignedIn", "()Z", on); }
    static int javaCalls(const std::string& name) { return int(java().callsTo(name).size()); }
    // Signed out, the shortcuts are disabled and drawn at opacity 100 instead of 255. Exactly one
    // of the sign-in and sign-out buttons is visible in either state.
    static void expectShortcuts(PopupLogin* p, bool on) {
        for (int n = 0; n < PopupLogin::kShortcuts; ++n) {
            EXPECT_EQ(p->isEnabled(p->shortcutTag(n)), on) << n;
            EXPECT_EQ(p->getChildByTag(p->shortcutTag(n))->getOpacity(), on ? 255 : 100) << n;
        }
        EXPECT_EQ(p->isVisibled(p->signInTag()), !on);
        EXPECT_EQ(p->isVisibled(p->signOutTag()), on);
    }
    // The font sizes of the labels below node.
    static std::vector<float> labelSizes(const eng::Node* node) {
        std::vector<float> out;
        // The node itself comes first, then its children depth first, so labels nested at any
        // depth are found. The node must not be null.
        if (auto* l = dynamic_cast<const eng::Label*>(node)) out.push_back(l->getFontSize());
        for (const eng::Node* c : node->getChildren())
            for (float s : labelSizes(c)) out.push_back(s);
        return out;
    }

    std::function<int()> savedLanguage;
};

// --- the game-service box ---

TEST_F(LoginAndNoticesTest, BuiltSignedOutTheShortcutsAreDimmedAndLeadToASignIn) {
    auto* p = openPopup<PopupLogin>(PopupLogin::kLayerId);
    expectShortcuts(p, false);
    // Calling the handler directly goes past the disabled button and tries the handler's own
    // sign-in check. The null sender means that the handlers cannot rely on it.
    p->onLeader_B(nullptr);
    EXPECT_EQ(javaCalls("JniGameServicesSignIn"), 1);
    EXPECT_EQ(javaCalls("JniGameServicesShowLeaderboard"), 0);
    for (auto press : {&PopupLogin::onAchieve_B, &PopupLogin::onQuick_B, &PopupLogin::onFriends_B,
                       &PopupLogin::onInvitation_B, &PopupLogin::onLogin_B})
        (p->*press)(nullptr);
    // One from the leaderboard press above and five from the loop, where onLogin_B asks for the
    // sign-in as its own job.
    EXPECT_EQ(javaCalls("JniGameServicesSignIn"), 6);
    EXPECT_EQ(javaCalls("JniGameServicesShowAchievements"), 0);
}

TEST_F(LoginAndNoticesTest, SignedInTheShortcutsOpenTheServicesScreens) {
    signedIn(true);
    auto* p = openPopup<PopupLogin>(PopupLogin::kLayerId);
    expectShortcuts(p, true);
    p->onAchieve_B(nullptr);
    p->onLeader_B(nullptr);
    p->onQuick_B(nullptr);
    EXPECT_EQ(javaCalls("JniGameServicesShowAchievements"), 1);
    // Three presses without a sign-in request show that the leaderboard and quick handlers took
    // the signed-in path as well.
    EXPECT_EQ(javaCalls("JniGameServicesSignIn"), 0);
}

TEST_F(LoginAndNoticesTest, ASignOutShowsTheOverlayForASecondThenDimsTheShortcuts) {
    signedIn(true);
    auto* p = openPopup<PopupLogin>(PopupLogin::kLayerId);
    p->onLogout_B(nullptr);
    // The Java method is only a stub, so the test has to change the answer itself once the
    // sign-out was asked for.
    signedIn(false);
    EXPECT_EQ(javaCalls("JniGameServicesSignOut"), 1);
    EXPECT_TRUE(MenuLayer::noBack());  // the wait is up
    // The answer is already "signed out", yet the shortcuts stay lit while the overlay is up; they
    // are dimmed only when the wait ends.
    expectShortcuts(p, true);
    step(60);
    EXPECT_FALSE(MenuLayer::noBack());
    expectShortcuts(p, false);
}

// The size follows the language code, not the device's number: device 22 gives code 12 and size
// 27, device 8 gives code 1 and size 34, device 0 gives code 0 and size 30.
TEST_F(LoginAndNoticesTest, CaptionsTakeTheSizeOfTheLanguageCode) {
    const struct {
        int device, code;
        float size;
    } cases[] = {{22, 12, 27}, {8, 1, 34}, {0, 0, 30}};
    for (const auto& c : cases) {
        // The number is copied into the lambda, because the hook outlives this loop's variables
        // until TearDown replaces it.
        app::engineHooks().deviceLanguage = [d = c.device] { return d; };
        // Reset after the hook is swapped, so that the manager works out its language code from
        // the new device number.
        GameManager::reset();
        ASSERT_EQ(GameManager::In()->getLanguageCode(), c.code);
        auto* p = openPopup<PopupLogin>(PopupLogin::kLayerId);
        const auto sizes = labelSizes(p->getChildByTag(p->shortcutTag(0)));
        ASSERT_EQ(sizes.size(), 2u) << c.code;  // the shade and the caption
        for (float s : sizes) EXPECT_FLOAT_EQ(s, c.size) << c.code;
        // Takes the box down before the next round, which opens another under the same layer id.
        MenuLayer::clearPopup(true);
        step();
    }
    // Codes outside the table still get a size: a negative one falls back to 30 and a large one
    // such as 40 gets 27.
    for (int code : {-3, 9, 15, 40}) EXPECT_FLOAT_EQ(PopupLogin::captionSize(code), code < 0 ? 30 : 27) << code;
}

// --- the page-like offer ---

TEST_F(LoginAndNoticesTest, TheFirstGoPaysTenRubiesOnceAndEveryGoOpensThePage) {
    const std::string page = "https://example.invalid/developer";
    // The page's address is the content of this asset, so the test supplies its own.
    platform::Files::instance().registerAsset(PopupFacebookLike::kPageSetting, platform::Bytes(page.begin(), page.end()));
    // Only the difference from this count is checked, so the test does not depend on how many
    // rubies a new player has.
    const std::int32_t rubies = fItemCountReal(kItemRubies);
    auto* p = openPopup<PopupFacebookLike>(PopupFacebookLike::kLayerId);
    p->onGo_B(nullptr);
    EXPECT_FALSE(onStack(p));
    // This flag is what makes the reward a single one: with it at 1, the second go below opens the
    // page but pays nothing.
    EXPECT_EQ(optionInfo.likeFacebook, 1);
    EXPECT_GE(count("SaveManager.saveOptionInfo"), 1);
    auto* box = topAs<PopupBox>();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->code(), PopupFacebookLike::kRewardBox);
    EXPECT_EQ(count("MenuMapHome.setFaceBookLike"), 1);
    EXPECT_EQ(javaCalls("JniOpenUrl"), 1);
    step(2);
    EXPECT_EQ(fItemCountReal(kItemRubies) - rubies, 10);

    // The reward box must be gone before the second round, or the check for no PopupBox would find
    // the first one. Clearing the log restarts the save count at 0, while the Java calls are kept,
    // which is why JniOpenUrl reaches 2.
    MenuLayer::clearPopup(true);
    platform::clearLog();
    auto* again = openPopup<PopupFacebookLike>(PopupFacebookLike::kLayerId);
    again->onGo_B(nullptr);
    step(2);
    EXPECT_EQ(javaCalls("JniOpenUrl"), 2);
    EXPECT_EQ(fItemCountReal(kItemRubies) - rubies, 10);
    EXPECT_FALSE(topAs<PopupBox>());
    EXPECT_EQ(count("SaveManager.saveOptionInfo"), 0);
}

TEST_F(LoginAndNoticesTest, WithoutThePageSettingNothingOpensAndAWarningNamesIt) {
    // With the reward already taken, opening the page is all that is left for the press to do.
    optionInfo.likeFacebook = 1;
    auto* p = openPopup<PopupFacebookLike>(PopupFacebookLike::kLayerId);
    p->onGo_B(nullptr);
    EXPECT_EQ(javaCalls("JniOpenUrl"), 0);
    bool warned = false;
    // The warning has to carry the setting's name, and |= keeps a match even when other lines
    // follow it.
    for (const auto& line : platform::logLines())
        warned |= line.level == platform::LogLevel::Warn &&
                  line.text.find(PopupFacebookLike::kPageSetting) != std::string::npos;
    EXPECT_TRUE(warned);
}

// --- the first gift ---

TEST_F(LoginAndNoticesTest, TheFirstGiftMovesTheDailyFlagAndTheCloseLeavesTheGift) {
    // Opening the popup is enough to move the flag from 1 to 2 and save it, with no button
    // pressed. The close must neither move it again nor take the mail out of the mailbox.
    optionInfo.dailyCheckFlag = 1;
    hMailInsert(0, 10, 1, 0, 100, "", 0);
    auto* p = openPopup<PopupFirstGift>(PopupFirstGift::kLayerId);
    EXPECT_EQ(optionInfo.dailyCheckFlag, 2);
    EXPECT_EQ(count("SaveManager.saveOptionInfo"), 1);
    press(kClose);
    step(2);
    EXPECT_FALSE(onStack(p));
    EXPECT_EQ(optionInfo.dailyCheckFlag, 2);
    EXPECT_EQ(mailInfo.size(), 1u);
}

TEST_F(LoginAndNoticesTest, TheMailboxButtonClosesTheReadyScreenAndOpensTheMailboxOnTheHomeTab) {
    hMailInsert(0, 10, 1, 0, 100, "", 0);
    auto* ready = openPopup<PopupReady2>(PopupReady2::kId);
    auto* p = openPopup<PopupFirstGift>(PopupFirstGift::kLayerId);
    // Starts on another tab, so that finding tab 0 afterwards proves the handler switched it.
    map->m_nTab = 1;
    p->onMoveMail(nullptr);
    EXPECT_FALSE(onStack(p));
    EXPECT_FALSE(onStack(ready));
    EXPECT_EQ(map->viewTab(), 0);
    // A single popup is left, so both earlier ones were really removed and not just covered by the
    // mailbox.
    ASSERT_EQ(MenuLayer::popupArray.size(), 1u);
    EXPECT_TRUE(topAs<PopupMail>());
    EXPECT_EQ(top()->getTag(), PopupMail::kLayerId);
}

}  // namespace
}  // namespace testing_support
