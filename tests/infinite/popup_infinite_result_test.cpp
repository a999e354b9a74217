// The Infinite Duel's result over play: the score sent, the finish banner,
// the answer, the time-out and the reconnect, the rank-up rule and the way
// out through the interstitial to the hub.
#include <gtest/gtest.h>

#include "app/core/values.h"
#include "app/rules/skill_value.h"
#include "app/texts/texts.h"
#include "arcade/actv.h"
#include "arcade/game_state.h"
#include "arcade/player/player.h"
#include "infinite/popup_infinite_result.h"
#include "infinite/ranking_fixture.h"
#include "play/main_layer.h"
#include "support/play_scene.h"
#include "ui/menu_interstitial.h"
#include "ui/popup_box.h"

namespace testing_support {
namespace {

// Runs the result popup over a stopped play scene, with frames as the clock at 60 to the second.
// Opened without the finish banner, it submits the score within its first frame; with the banner,
// the submission waits until that has passed. answer() then fills the cloud and settles it, which
// leads to the result view, while silence leads to the time-out box. The popup works on globals
// such as the score slot, GameOver, NowPause and touchPause, so SetUp and TearDown put them into a
// known state.
constexpr int kFrames = 60;  // a second

class PopupInfiniteResultTest : public RankingFixture {
  protected:
    void SetUp() override {
        RankingFixture::SetUp();
        InitTextData();
        savedScale = CRSprite::m_scaleBigger;
        // The server time has to be known before a score can be sent; the day is turned into
        // milliseconds here.
        GameManager::In()->setServerTime(kDay * 86'400'000);
        play = runPlayStopped(scene);
        // With no bonus, the score sent equals the 100,000 put in the slot.
        skillValue[1] = 0;
        setNMS(Player1->ScoreSlot, 100'000);
        platform::clearLog();
    }
    void TearDown() override {
        // The result view changes the sprite scale, so the saved value is put back for the tests
        // that follow.
        CRSprite::m_scaleBigger = savedScale;
        skillValue[1] = 0;
        GameOver = 0;
        NowPause = 0;
        MainLayer::touchPause = false;
        resetTextData();
        RankingFixture::TearDown();
    }
    static PopupInfiniteResult* open(int finish) {
        auto* popup = eng::createAutoreleased<PopupInfiniteResult>(finish);
        MenuLayer::addPopup(popup, PopupInfiniteResult::kZ);
        // One frame is enough for a popup without the banner to send its score.
        frame();
        return popup;
    }
    static MenuLayer* top() { return MenuLayer::popupArray.empty() ? nullptr : MenuLayer::popupArray.back().get(); }
    std::vector<FakeCloudDb::Request> submissions() const {
        std::vector<FakeCloudDb::Request> out;
        // Other values are updated in the cloud too; only the write to the player's own node is a
        // submission.
        for (const auto& r : requestsOf("JniFirebaseUpdateValue"))
            if (r.path == "endless/users/me") out.push_back(r);
        return out;
    }
    static std::int32_t sentScore(const FakeCloudDb::Request& r) {
        Json::Value v;
        Json::Reader().parse(r.json, v);
        return v["sc"].asInt();
    }
    // The day's answer for a submission of score, the player ranked as given by others above.
    void answer(std::int32_t score, int above) {
        // Scores are stored negated, and the others are each one point further ahead. With a score
        // of 100,000 and three above, they hold 100,001 to 100,003 and the player is 4th.
        Json::Value day(Json::objectValue);
        day["me"]["sc"] = -score;
        for (int i = 0; i < above; ++i) day["x" + std::to_string(i)]["sc"] = -(score + 1 + i);
        Json::Value booked(Json::objectValue);
        booked["date"] = 17000;
        db->put("endless/dates/me", booked);
        // Everything must be in the cloud before the settle, as the reads that follow the
        // submission are answered from it.
        db->put("endless/score/17000", day);
        db->settle();
    }
    static bool leftToHub() {
        // Leaving takes all three: the hub as the next scene, the run marked as over, and touches
        // let through again.
        return MenuLayer::nextScene == PopupInfiniteResult::kHubScene && GameOver == 1 && !MainLayer::touchPause;
    }

    eng::Scene* scene = nullptr;
    MainLayer* play = nullptr;
    float savedScale = 0;
};

TEST_F(PopupInfiniteResultTest, ScoreTakesTheSkillBonusWithoutOverflow) {
    // The bonus is a percentage and the fraction is dropped: 999 with 15 is 1148.85, sent as 1148.
    // The product 80,000,000 x 30 no longer fits 32 bits although the result does, and
    // 2,000,000,000 with 30 is held at the largest 32-bit value.
    struct Case {
        std::int32_t s, b, sent;
    } cases[] = {
        {100'000, 15, 115'000}, {100'000, 0, 100'000}, {100'000, -10, 90'000},
        {80'000'000, 30, 104'000'000}, {2'000'000'000, 30, 2'147'483'647}, {999, 15, 1148},
    };
    for (const Case& c : cases) EXPECT_EQ(PopupInfiniteResult::submittedScore(c.s, c.b), c.sent) << c.s << " " << c.b;

    // The same large score now goes through the popup, which shows that the sent value uses the
    // skill and the slot.
    skillValue[1] = 30;
    setNMS(Player1->ScoreSlot, 80'000'000);
    open(0);
    ASSERT_EQ(submissions().size(), 1u);
    EXPECT_EQ(sentScore(submissions()[0]), 104'000'000);
}

TEST_F(PopupInfiniteResultTest, RankUpRule) {
    // A positive rank is a place, a negative one a percentage, and 0 no rank. Smaller is better
    // within a kind: 12 to 7 and -40 to -10 are rises. From a percentage to a place is a rise,
    // even -100 to 50; the reverse is not, and neither is a move from or to 0.
    struct Case {
        std::int32_t d, e;
        bool up;
    } cases[] = {
        {12, 7, true},   {7, 12, false},    {0, 1, false},     {0, -5, false},  {-40, -10, true},
        {-10, -40, false}, {12, -10, false}, {12, 0, false},   {-40, 3, true},  {-100, -99, true},
        {-100, 50, true}, {-100, 0, false}, {5, 5, false},
    };
    for (const Case& c : cases) EXPECT_EQ(PopupInfiniteResult::rankImproved(c.d, c.e), c.up) << c.d << " -> " << c.e;
}

TEST_F(PopupInfiniteResultTest, FinishBannerThenSubmissionAndTheResult) {
    PopupInfiniteResult* popup = open(1);
    EXPECT_TRUE(MainLayer::touchPause);
    EXPECT_EQ(popup->getTag(), PopupInfiniteResult::kZ);
    frame(kFrames);
    EXPECT_TRUE(submissions().empty()) << "the banner comes first";
    // The banner lasts longer than the first second but is over by the end of the next.
    frame(kFrames);
    ASSERT_EQ(submissions().size(), 1u);
    EXPECT_EQ(sentScore(submissions()[0]), 100'000);
    EXPECT_EQ(popup->prevRank(), -100) << "no entry before the run";
    EXPECT_EQ(popup->prevBest(), 0);

    answer(100'000, 3);
    EXPECT_EQ(popup->view(), PopupInfiniteResult::View::Result);
    EXPECT_FLOAT_EQ(CRSprite::m_scaleBigger, 1);
    // Three others score higher, so the new rank is 4.
    EXPECT_NE(popup->rankUpTag(), 0) << "-100 to 4 is a rise";
    popup->onBackPressed();
    EXPECT_EQ(top(), popup) << "the back key waits for the buttons";
    // New best: H = 1.6 s, then 0.5 s and the 0.75 s rise before the buttons.
    frame(kFrames * 2);
    // The waits add up to 2.85 s, or 171 frames: at 120 there is no button yet, at 180 there is.
    EXPECT_EQ(popup->retryTag(), 0);
    frame(kFrames);
    EXPECT_NE(popup->retryTag(), 0);
    frame(kFrames * 10);
    EXPECT_EQ(top(), popup) << "the time-out was cancelled by the answer";

    popup->onBackPressed();
    EXPECT_NE(top(), popup);
    EXPECT_TRUE(leftToHub());
    for (const PlayerRec& p : Player) EXPECT_EQ(p.PlayFlags & 1, 0);
}

TEST_F(PopupInfiniteResultTest, NoRankUpWhenTheRankFellFromThePlaceToAnEstimate) {
    // The entry is in place before the opening because the popup takes the earlier rank and best
    // score from it at that point. Changing the rank afterwards therefore leaves prevRank() at 12.
    StoreManager::In()->currOwnerRanking = std::make_unique<InfiniteRanking>();
    StoreManager::In()->currOwnerRanking->rank = 12;
    StoreManager::In()->currOwnerRanking->score = 200'000;
    PopupInfiniteResult* popup = open(0);
    EXPECT_EQ(popup->prevRank(), 12);
    EXPECT_EQ(popup->prevBest(), 200'000);
    StoreManager::In()->currOwnerRanking->rank = -10;
    // The answer is handed in directly, without the cloud, so the new rank is exactly the one set
    // above: place 12 to 10%, which is no rise.
    popup->connectRankFireBase(true);
    EXPECT_EQ(popup->view(), PopupInfiniteResult::View::Result);
    EXPECT_EQ(popup->rankUpTag(), 0);
    // No new best: H = 2.1 s, the buttons 0.5 s later.
    frame(kFrames * 2 + 30);
    // 2.1 s and 0.5 s are 156 frames, which lies between the 150 run so far and the 158 reached
    // next.
    EXPECT_EQ(popup->retryTag(), 0);
    frame(8);
    EXPECT_NE(popup->retryTag(), 0);
}

TEST_F(PopupInfiniteResultTest, WithoutServerTimeNothingIsSent) {
    // The reset drops the server time given in SetUp.
    GameManager::reset();
    PopupInfiniteResult* popup = open(0);
    EXPECT_EQ(popup->view(), PopupInfiniteResult::View::Reconnect);
    EXPECT_TRUE(db->requests().empty());
    std::vector<std::string> shown;
    if (eng::Node* box = popup->getChildByTag(popup->boxTag()))
        for (eng::Node* c : box->getChildren())
            if (auto* l = dynamic_cast<eng::Label*>(c)) shown.push_back(l->getString());
    EXPECT_EQ(shown, std::vector<std::string>{"Unable to load ranking data. Please try again."});
}

TEST_F(PopupInfiniteResultTest, TimeOutBoxEndsTheRunAndALateAnswerChangesNothing) {
    PopupInfiniteResult* popup = open(0);
    ASSERT_EQ(submissions().size(), 1u);
    // open() has already run one frame, so this stops just short of 600, the ten seconds of the
    // time-out, and two more frames cross it.
    frame(kFrames * 10 - 2);
    EXPECT_EQ(top(), popup);
    frame(2);
    auto* box = dynamic_cast<PopupBox*>(top());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getTag(), PopupInfiniteResult::kZTimeoutBox);

    // The answer finds the box on top.
    answer(100'000, 0);
    // The view is still None because the popup is no longer on top when its answer arrives.
    EXPECT_EQ(popup->view(), PopupInfiniteResult::View::None);

    EXPECT_EQ(box->code(), 24871);
    box->onButtonOk_B(nullptr);
    box->onButtonOk_P(nullptr);
    EXPECT_TRUE(MenuLayer::popupArray.empty());
    EXPECT_TRUE(leftToHub());
    EXPECT_EQ(NowPause, 0);
    // The change of scene happens in the next frame, and the interstitial comes up on the way to
    // the hub.
    frame();
    EXPECT_NE(dynamic_cast<MenuInterstitial*>(MenuLayer::getLayer()), nullptr);
}

TEST_F(PopupInfiniteResultTest, ReconnectSubmitsAgainWithoutTheBanner) {
    PopupInfiniteResult* popup = open(0);
    // The failure is set before the settle, so the submission already waiting is the one that
    // fails.
    db->failWrite(1161, -2);
    db->settle();
    ASSERT_EQ(popup->view(), PopupInfiniteResult::View::Reconnect);
    // The failed submission counts as well, so the retry is measured against this number.
    const std::size_t before = submissions().size();
    popup->onReConnect(nullptr);
    auto* again = dynamic_cast<PopupInfiniteResult*>(top());
    ASSERT_NE(again, nullptr);
    ASSERT_NE(again, popup);
    frame();
    // The new popup is opened without the finish, which is why a single frame is enough for it to
    // submit.
    EXPECT_FALSE(again->finish());
    EXPECT_EQ(submissions().size(), before + 1) << "submitted at once";
}

TEST_F(PopupInfiniteResultTest, ShareSignsInFirst) {
    PopupInfiniteResult* popup = open(0);
    platform::clearLog();
    popup->onShowoff(nullptr);
    // The player is not signed in here, so the press starts the sign-in and nothing is shared yet.
    EXPECT_EQ(count("PopupInfiniteResult.showOff"), 0);
    EXPECT_EQ(count("FBManager.signIn"), 1);
}

}  // namespace
}  // namespace testing_support
