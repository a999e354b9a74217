// The small system popups: the rating request, the page viewer, the exit
// confirmation and the locked notice.
#include <functional>

#include "platform/base/files.h"
#include "platform/engine/widgets.h"
#include "shop/popup_exit.h"
#include "shop/small_popup.h"
#include "shop/popup_review.h"
#include "shop/popup_show_lock.h"
#include "shop/popup_termsof_use.h"
#include "shop/mail_fixture.h"

namespace testing_support {
namespace {

// Runs four small popups by calling their button handlers or pressing points on the screen, then
// checks whether they left the popup stack and what they saved, logged or sent to Java. SetUp()
// supplies the frames, pages and Java methods they use and puts the two rating words at 1. Tests
// that need another starting state change those words, or the language, before the popup is
// created, since opening already reads them. Save counts are compared with a value taken just
// before the step under test.
constexpr int kReviewOn = 15, kReviewFirst = 16;  // userInfo

class SmallPopupsTest : public MailFixture {
protected:
    void SetUp() override {
        MailFixture::SetUp();
        for (int k = 0; k < 5; ++k) {
            std::string n = "review_star0_0";
            // The last character becomes the star's index, so k = 3 gives review_star0_3 at x =
            // 130 + 240 = 370. Both series use the same places, so a star and its lit picture
            // coincide.
            n.back() = char('0' + k);
            addFrame(n, {130 + 80.0f * k, 500}, {60, 60});
            n = "review_star1_0";
            n.back() = char('0' + k);
            addFrame(n, {130 + 80.0f * k, 500}, {60, 60});
        }
        // These buttons all get one and the same frame, so a point can't tell them apart; the
        // tests call the handlers with the wanted button instead.
        for (const char* f : {"review_btn_ok", "review_btn_later", "btn_agree", "btn_agree_empty",
                              "exit_btn_moregame", "exit_btn_continue", "exit_btn_close"})
            addFrame(f, {240, 370}, {160, 60});
        addFrame("textbox", {100, 200}, {440, 600});
        addFrame("exit_back", {100, 350}, {440, 320});
        // The content doesn't matter, as the tests only check which file was loaded.
        for (const char* page : {"html/TermsofUse.html", "html/Privacy.html", "html/policy_en.html"})
            platform::Files::instance().registerAsset(page, {'<', 'p', '>'});
        defineJava("JniOpenReview", "()V");
        defineJava("JniOpenAds", "(Ljava/lang/String;)V");
        userInfo[kReviewOn] = 1;
        // With the first request already marked, opening the popup saves nothing. The test of the
        // first request sets this back to 0.
        userInfo[kReviewFirst] = 1;
        java().clearCalls();
    }
    // Whether a label with that text stands anywhere below node.
    static bool hasLabel(const eng::Node* node, const std::string& text) {
        // A null node counts as having no label, so the result of getChildByTag() can be passed in
        // unchecked.
        if (!node) return false;
        // The node itself is tested before its children, and the text must match in full.
        if (auto* l = dynamic_cast<const eng::Label*>(node); l && l->getString() == text) return true;
        for (const eng::Node* c : node->getChildren())
            if (hasLabel(c, text)) return true;
        return false;
    }
    // Counts from the last clearCalls(), so a test that loops has to clear before each pass.
    static int javaCalls(const std::string& name) { return int(java().callsTo(name).size()); }
};

// --- the rating request ---

TEST_F(SmallPopupsTest, TheFirstRatingRequestMarksItselfAndOkWaitsForAStar) {
    userInfo[kReviewFirst] = 0;
    const int saves = SaveManager::In()->dataStructSaves;
    auto* p = openPopup<PopupReview>(PopupReview::kLayerId);
    EXPECT_EQ(userInfo[kReviewFirst], 1);
    // The mark is saved on opening, before any answer, so leaving the popup unanswered doesn't
    // make the next request a first one again.
    EXPECT_EQ(SaveManager::In()->dataStructSaves, saves + 1);
    // OK stays disabled until a star is chosen, so no rating of 0 can be confirmed with it.
    EXPECT_FALSE(p->isEnabled(p->okTag()));
    for (int k = 0; k < 5; ++k) {
        EXPECT_FALSE(p->isVisibled(p->litTag(k))) << k;
        EXPECT_EQ(p->getButton(p->starTag(k))->getEffectSoundNum(), 0) << k;  // silent stars
    }
    EXPECT_TRUE(hasLabel(p, shop::messageText(182)));

    // A second request saves nothing at its start.
    openPopup<PopupReview>(PopupReview::kLayerId);
    // Still one save in total: the first opening set the mark, and the second finds it set.
    EXPECT_EQ(SaveManager::In()->dataStructSaves, saves + 1);
}

TEST_F(SmallPopupsTest, AStarLightsItAndTheOnesBeforeIt) {
    auto* p = openPopup<PopupReview>(PopupReview::kLayerId);
    // Star tags count from 0 and ratings from 1, so index 3 gives a rating of 4.
    p->onStar_B(p->getButton(p->starTag(3)));
    EXPECT_EQ(p->rating(), 4);
    p->onStar_B(p->getButton(p->starTag(1)));
    EXPECT_EQ(p->rating(), 2);
    // Going down from 4 to 2 must also put out the stars at 2 and 3, not just light the lower
    // ones.
    for (int k = 0; k < 5; ++k) EXPECT_EQ(p->isVisibled(p->litTag(k)), k <= 1) << k;
    EXPECT_TRUE(p->isEnabled(p->okTag()));
}

TEST_F(SmallPopupsTest, FiveStarsOpenTheReviewPageAndFewerThankThePlayer) {
    for (int stars : {5, 4, 1}) {
        // The answer in the pass before left this at 0, so it is set again to prove that each
        // number of stars clears it.
        userInfo[kReviewOn] = 1;
        java().clearCalls();
        const int saves = SaveManager::In()->dataStructSaves;
        auto* p = openPopup<PopupReview>(PopupReview::kLayerId);
        p->onStar_B(p->getButton(p->starTag(stars - 1)));
        p->onReivewOk_B(p->getButton(p->okTag()));
        EXPECT_FALSE(onStack(p)) << stars;
        EXPECT_FALSE(p->getParent()) << stars;
        EXPECT_EQ(javaCalls("JniOpenReview"), stars == 5 ? 1 : 0) << stars;
        auto* box = topAs<PopupBox>();
        // Testing box first keeps code() from being called on null when five stars leave no
        // message box on top.
        EXPECT_EQ(box && box->code() == PopupReview::kThanksBox, stars != 5) << stars;
        EXPECT_EQ(userInfo[kReviewOn], 0) << stars;
        // The count was taken before opening, so this also shows that opening saved nothing and
        // the answer saved exactly once.
        EXPECT_EQ(SaveManager::In()->dataStructSaves, saves + 1) << stars;
        MenuLayer::clearPopup(true);
        step();
    }
}

TEST_F(SmallPopupsTest, LaterAfterAStarKeepsTheRequestInTheRotation) {
    // Starting from 2 rather than 1 shows that the value is kept as it is, not merely left
    // nonzero.
    userInfo[kReviewOn] = 2;
    auto* p = openPopup<PopupReview>(PopupReview::kLayerId);
    p->onStar_B(p->getButton(p->starTag(4)));
    const int saves = SaveManager::In()->dataStructSaves;
    // Both buttons share this handler, which tells them apart by the sender. Five stars are lit
    // here, yet the later button must not open the review page.
    p->onReivewOk_B(p->getButton(p->laterTag()));
    EXPECT_FALSE(onStack(p));
    EXPECT_EQ(userInfo[kReviewOn], 2);
    EXPECT_EQ(SaveManager::In()->dataStructSaves, saves);
    EXPECT_EQ(javaCalls("JniOpenReview"), 0);
    EXPECT_FALSE(topAs<PopupBox>());
}

// --- the page viewer ---

TEST_F(SmallPopupsTest, ThePageViewerLoadsThePageOfItsKindAndLanguage) {
    struct Case {
        int kind, language;
        const char* page;
        bool labelled;
    };
    // Kind 0 has the same page in both languages tried. Kind 1 has its own page for language 1,
    // while 0 and 3 get policy_en, whose button carries no text label.
    const Case cases[] = {{0, 0, "html/TermsofUse.html", true},
                          {0, 1, "html/TermsofUse.html", true},
                          {1, 1, "html/Privacy.html", true},
                          {1, 0, "html/policy_en.html", false},
                          {1, 3, "html/policy_en.html", false}};
    for (const Case& c : cases) {
        // The language has to be in place before create() and the opening, as it decides both the
        // page and the label.
        optionInfo.country = std::int8_t(c.language);
        auto* p = PopupTermsofUse::create(c.kind);
        held.emplace_back(p);
        MenuLayer::addPopup(p, PopupTermsofUse::kLayerId);
        settle();
        eng::WebView* web = p->webView();
        // Stops here on null, since the checks below read through the pointer.
        ASSERT_TRUE(web) << c.kind << " " << c.language;
        EXPECT_EQ(web->getLoadedFile(), c.page);
        EXPECT_FLOAT_EQ(web->getContentSize().width, 630);
        EXPECT_FLOAT_EQ(web->getContentSize().height, 884);
        EXPECT_FALSE(web->getScalesPageToFit());
        EXPECT_TRUE(p->getButton(p->buttonTag()));
        EXPECT_EQ(hasLabel(p->getChildByTag(p->buttonTag()), "닫기"), c.labelled) << c.kind << " " << c.language;
        MenuLayer::clearPopup(true);
        step();
    }
    optionInfo.country = 0;
}

TEST_F(SmallPopupsTest, AnUnknownPageKindLoadsNothingAndStillCloses) {
    auto* p = PopupTermsofUse::create(2);
    held.emplace_back(p);
    MenuLayer::addPopup(p, PopupTermsofUse::kLayerId);
    settle();
    EXPECT_FALSE(p->webView());
    // Tag 0 means that no button was made, so a tap outside is the way left to close this popup.
    EXPECT_EQ(p->buttonTag(), 0);
    press(kOutside);
    EXPECT_FALSE(onStack(p));
}

TEST_F(SmallPopupsTest, TheButtonAndATapOutsideCloseThePageViewer) {
    for (bool outside : {false, true}) {
        auto* p = PopupTermsofUse::create(0);
        held.emplace_back(p);
        MenuLayer::addPopup(p, PopupTermsofUse::kLayerId);
        settle();
        if (outside)
            press(kOutside);
        else
            p->onClose(p->getButton(p->buttonTag()));
        // Gives the close two frames to finish before the stack and the parent are checked.
        step(2);
        EXPECT_FALSE(onStack(p)) << outside;
        EXPECT_FALSE(p->getParent()) << outside;
    }
}

// --- the exit confirmation ---

TEST_F(SmallPopupsTest, ATapOutsideTheExitBoxDoesNothing) {
    auto* p = openPopup<PopupExit>(PopupExit::kZ);
    // Unlike the page viewer and the locked notice, this box must not take a tap outside as an
    // answer: it neither closes nor ends the program.
    press(kOutside);
    EXPECT_TRUE(onStack(p));
    EXPECT_FALSE(eng::Director::getInstance()->isEnded());
    ASSERT_TRUE(p->getChildByTag(CoreLayer::kTagFilm));
    EXPECT_EQ(p->getChildByTag(CoreLayer::kTagFilm)->getOpacity(), 255);
    EXPECT_TRUE(hasLabel(p, shop::messageText(PopupExit::kMessage)));
}

TEST_F(SmallPopupsTest, ContinueClosesTheExitBoxAndCloseEndsTheProgram) {
    auto* p = openPopup<PopupExit>(PopupExit::kZ);
    p->onCancel(p->getButton(p->continueTag()));
    EXPECT_FALSE(onStack(p));
    EXPECT_FALSE(eng::Director::getInstance()->isEnded());

    // Continue closed the first box, so ending needs a new one. It comes last because the check
    // above needs a director that has not ended.
    auto* q = openPopup<PopupExit>(PopupExit::kZ);
    q->onOk(q->getButton(q->closeTag()));
    EXPECT_TRUE(eng::Director::getInstance()->isEnded());
}

TEST_F(SmallPopupsTest, MoreGamesOpensTheSettingsAddressOnly) {
    auto* p = openPopup<PopupExit>(PopupExit::kZ);
    p->onMoreGame(nullptr);
    EXPECT_EQ(javaCalls("JniOpenAds"), 0);
    bool warned = false;
    // Other lines may be logged as well, so it is enough that one warning names the missing
    // setting.
    for (const auto& line : platform::logLines())
        warned |= line.level == platform::LogLevel::Warn && line.text.find(PopupExit::kMoreGamesSetting) != std::string::npos;
    EXPECT_TRUE(warned);

    const std::string address = "market://search?q=pub:maker";
    // The asset's bytes are the address itself, and the Java call must receive them unchanged.
    platform::Files::instance().registerAsset(PopupExit::kMoreGamesSetting,
                                              platform::Bytes(address.begin(), address.end()));
    p->onMoreGame(nullptr);
    const auto calls = java().callsTo("JniOpenAds");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(std::get<std::string>(calls[0].args.at(0)), address);
    EXPECT_TRUE(onStack(p));
    // The file registry is a single shared instance, so an asset left in it would break a later
    // test that expects the setting to be missing.
    platform::Files::instance().unregisterAsset(PopupExit::kMoreGamesSetting);
}

// --- the locked notice ---

TEST_F(SmallPopupsTest, TheLockedNoticeShowsItsMessageAndClosesEitherWay) {
    for (bool outside : {false, true}) {
        auto* p = openPopup<PopupShowLock>(PopupShowLock::kLayerId);
        EXPECT_TRUE(hasLabel(p, shop::messageText(PopupShowLock::kMessage)));
        // A tap at either point must close the notice, so it needs no handler call.
        press(outside ? kOutside : kCentre);
        step(2);
        EXPECT_FALSE(onStack(p)) << outside;
    }
}

}  // namespace
}  // namespace testing_support
