// The play purchase: 3 rubies, short of rubies, and the rewarded video whose
// completion arrives on a Java thread.
#include "infinite/popup_infinite_play_buy.h"

#include <thread>

#include "app/entry/platform_callbacks.h"
#include "infinite/infinite_popup_fixture.h"
#include "shop/popup_cash.h"
#include "support/recorded_calls.h"

namespace testing_support {
namespace {

// Follows the play count, item 4, and the rubies through each way of buying a play. A press goes
// straight to onBuy with one of the popup's two buttons, and step() then runs the frames in which
// the purchase takes effect. The video's completion is reported from a second thread and is
// likewise acted on only in a later frame. The tests therefore check both before and after
// stepping.
constexpr int kPlays = 4;

class PopupInfinitePlayBuyTest : public InfinitePopupFixture {
protected:
    void SetUp() override {
        InfinitePopupFixture::SetUp();
        // The count at the start is kept so that tests compare differences and do not depend on
        // how many plays a fresh state holds.
        plays = fItemCountReal(kPlays);
    }
    // Rubies given as a gift is, through the pending slot and its apply step.
    static void giveRubies(int n) {
        // The add is only accepted here; the frames after it apply it. The last check compares the
        // total with n, so the helper expects a player who starts without rubies.
        ASSERT_EQ(fItemAdd(kItemRubies, n), 1);
        step(2);
        ASSERT_EQ(fItemCountReal(kItemRubies), n);
    }
    static void pressRuby(PopupInfinitePlayBuy* p) { p->onBuy(p->getButton(p->rubyTag())); }
    // The video button's tag directly follows the ruby button's.
    static void pressVideo(PopupInfinitePlayBuy* p) { p->onBuy(p->getButton(p->rubyTag() + 1)); }
    static void videoWatched() {
        // Joining the thread means the report is complete on return, while no engine frame has run
        // yet. That makes the check for an unchanged count repeatable.
        std::thread java([] { hRewardVideoAdFlag(3); });
        java.join();
    }
    int plays = 0;
};

TEST_F(PopupInfinitePlayBuyTest, ThreeRubiesBuyOnePlayAndCloseAfterTheSave) {
    giveRubies(3);
    auto* p = openOnTop<PopupInfinitePlayBuy>();
    ASSERT_NE(p->getButton(p->rubyTag()), nullptr);
    ASSERT_NE(p->getButton(p->rubyTag() + 1), nullptr);
    platform::clearLog();
    pressRuby(p);
    step(3);
    EXPECT_EQ(fItemCountReal(kPlays), plays + 1);
    EXPECT_EQ(goods(kItemRubies), 0);
    EXPECT_FALSE(onStack(p));
    EXPECT_EQ(p->getParent(), nullptr);
    const auto calls = recordedCalls({"SaveManager", "PopupInfinitePlayBuy"});
    ASSERT_GE(calls.size(), 2u);
    // The save has to come before the close: the last two recorded calls show that the play was
    // stored by the time the popup went away.
    EXPECT_EQ(calls[calls.size() - 2], "SaveManager.saveItemInfo");
    EXPECT_EQ(calls.back(), "PopupInfinitePlayBuy.onClose none");
    EXPECT_EQ(java().callCount("JniShowRewardAd"), 0u);
}

TEST_F(PopupInfinitePlayBuyTest, TwoRubiesOpenTheShopOnRubiesAndAddNothing) {
    giveRubies(2);
    auto* p = openOnTop<PopupInfinitePlayBuy>();
    pressRuby(p);
    step(3);
    auto* shop = topAs<PopupCash>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->tab(), PopupCash::kTabRubies);
    EXPECT_TRUE(onStack(p)) << "the purchase stays under the shop";
    EXPECT_EQ(goods(kItemRubies), 2);
    EXPECT_EQ(fItemCountReal(kPlays), plays);
}

TEST_F(PopupInfinitePlayBuyTest, TwoVideoPressesAndOneWatchedVideoGiveOnePlay) {
    auto* p = openOnTop<PopupInfinitePlayBuy>();
    pressVideo(p);
    pressVideo(p);
    // Both presses reach Java, yet the reward is tied to the one mark in userInfo, which is
    // cleared once the play is given.
    EXPECT_EQ(java().callCount("JniShowRewardAd"), 2u);
    EXPECT_EQ(userInfo[kUserVideoReward], kVideoRewardInfinite);
    EXPECT_TRUE(onStack(p)) << "the popup waits for the video";
    videoWatched();
    EXPECT_EQ(fItemCountReal(kPlays), plays) << "nothing before the engine's next frame";
    step(2);
    EXPECT_EQ(fItemCountReal(kPlays), plays + 1);
    EXPECT_FALSE(onStack(p));
    EXPECT_EQ(userInfo[kUserVideoReward], 0);
    // A second report for the same video finds no purchase open.
    videoWatched();
    step(2);
    EXPECT_EQ(fItemCountReal(kPlays), plays + 1);
}

TEST_F(PopupInfinitePlayBuyTest, AVideoWatchedAfterThePopupClosedAddsNothing) {
    auto* p = openOnTop<PopupInfinitePlayBuy>();
    pressVideo(p);
    p->onClose(nullptr);
    EXPECT_FALSE(onStack(p));
    p->onClose(nullptr);  // a second close does nothing
    videoWatched();
    step(2);
    EXPECT_EQ(fItemCountReal(kPlays), plays);
    // The mark is cleared although no play was given, so it cannot turn a later video into a play.
    EXPECT_EQ(userInfo[kUserVideoReward], 0);
    EXPECT_EQ(top(), nullptr);
}

TEST_F(PopupInfinitePlayBuyTest, RubiesSpentJustBeforeAClosePayForThePlayAllTheSame) {
    giveRubies(5);
    auto* p = openOnTop<PopupInfinitePlayBuy>();
    pressRuby(p);
    // The close comes before any frame has run since the press. The purchase must still finish: 5
    // rubies less 3 leave 2, and one play is added.
    p->onClose(nullptr);
    step(3);
    EXPECT_EQ(fItemCountReal(kPlays), plays + 1);
    EXPECT_EQ(goods(kItemRubies), 2);
}

}  // namespace
}  // namespace testing_support
