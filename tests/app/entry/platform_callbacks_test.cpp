/*
 * Checks the handlers that receive results from video ads, social and game-service sign-in,
 * sharing and mail. Apart from the video flag of kind 2, which is written at once, the handlers
 * leave their work for the next frame, where it acts on whatever screen and popup are then on top.
 * A video reward is paid according to the pending kind in userInfo, which is cleared whether or
 * not anything was given. The tests therefore set up the screen, the popup and the pending kind
 * first, call the handler, run frames, and compare counters, file writes and the exact order of
 * logged calls.
 */
#include "app/entry/platform_callbacks.h"
#include "support/fake_cloud_db.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <thread>

#include "app/callbacks_fixture.h"
#include "app/core/values.h"
#include "app/rules/deck_state.h"
#include "app/rules/planes.h"
#include "app/rules/purse.h"
#include "hangar/popup_deck_progress.h"
#include "infinite/popup_infinite_play_buy.h"
#include "infinite/popup_infinite_result.h"
#include "platform/engine/audio_engine.h"
#include "play/main_layer.h"
#include "save/save_manager.h"
#include "shop/popup_daily_gift.h"
#include "shop/popup_home_friend.h"
#include "shop/popup_home_option.h"
#include "ui/popup_box.h"

namespace {

// Compared with NowPlayMusic, which reads 255 while no music plays.
constexpr int kTitleMusic = 16;
constexpr int kPlays = 4;  // item kind of the Infinite Duel plays
// In milliseconds: 60 * 60 * 1000 = 3,600,000.
constexpr std::int64_t kHour = 3'600'000;

class PlatformCallbacksTest : public testing_support::CallbacksFixture {
  protected:
    void SetUp() override {
        CallbacksFixture::SetUp();
        // The write counter belongs to a singleton and keeps rising across tests, so its starting
        // value is noted and itemSaves() returns the difference.
        savesBefore_ = SaveManager::In()->itemFileWrites;
        g_nDeckType = 0;
        g_nSelSlot = 0;
    }
    void TearDown() override {
        g_nDeckType = 0;
        g_nSelSlot = 0;
        CallbacksFixture::TearDown();
    }

    // The day step goes through getNMS and setNMS, while the pending reward kind in the same table
    // is read and written as a plain number.
    static std::int32_t videoStep() { return getNMS(userInfo[kUserVideoDayStep]); }
    static std::int64_t held(int kind) { return getNMS64(itemInfo[kind]); }
    int itemSaves() const { return SaveManager::In()->itemFileWrites - savesBefore_; }

    // Pays the pending reward of that kind, keeping the music, and lets the
    // goods' apply steps run.
    static void reward(int kind, bool keepMusic = true) {
        // The pending kind must be set before the call, as it decides what is paid. It is used up
        // by the call, so each reward needs it set again.
        userInfo[kUserVideoReward] = kind;
        hGetRewardVideoAd(keepMusic);
        frame(3);
    }

    // Every item counter but one, the 64-bit ones in full.
    static std::vector<std::int64_t> othersThan(int kind) {
        std::vector<std::int64_t> out;
        // Passing -1 matches no kind and so compares all counters at once. kItemNextWing is left
        // out in either case, so a change to it goes unnoticed here.
        for (int k = 0; k < kItemKinds; ++k)
            if (k != kind && k != kItemNextWing) out.push_back(held(k));
        return out;
    }

  private:
    int savesBefore_ = 0;
};

// ---- the reward step ----------------------------------------------------------

TEST_F(PlatformCallbacksTest, TheDailyVideoGiftPaysEachRowOfTheTableInTurn) {
    struct Row {
        int kind, count;
    };
    // Row b is paid while the day step is b. With the step at 2, gold rises by 3000 and the step
    // becomes 3; the tenth payment leaves it at 10, past the last row.
    const Row table[kVideoRewardRows] = {
        {43, 1}, {kItemWings, 5},   {kItemGold, 3000}, {20, 2}, {kItemRubies, 3},
        {20, 4}, {kItemGold, 5000}, {kItemRubies, 5},  {19, 1}, {10, 1}};
    runLayer<MenuLayer>();
    storeVungleOn(1);  // no cool time pending: the gift's own frames save nothing
    openPopup<PopupDailyGift>();
    for (int b = 0; b < kVideoRewardRows; ++b) {
        SCOPED_TRACE(b);
        EXPECT_EQ(g_aVideoRewardData[b].number, b + 1);
        // Read anew for each row because some kinds come twice: gold is paid 3000 in one row and
        // 5000 in a later one.
        const std::int64_t before = held(table[b].kind);
        const auto others = othersThan(table[b].kind);
        const int savesBefore = itemSaves();
        platform::clearLog();

        reward(kVideoRewardDaily);

        EXPECT_EQ(held(table[b].kind), before + table[b].count);
        EXPECT_EQ(othersThan(table[b].kind), others);
        EXPECT_EQ(videoStep(), b + 1);
        // The popup stays open and frames run meanwhile, so more item writes are accepted, but the
        // full save must happen exactly once.
        EXPECT_GE(itemSaves(), savesBefore + 1);
        EXPECT_EQ(count("SaveManager.saveDataStruct"), 1);
        EXPECT_EQ(count("PopupDailyGift.updateVideo 1"), 1);
        EXPECT_EQ(userInfo[kUserVideoReward], 0);
    }
}

TEST_F(PlatformCallbacksTest, TheDailyVideoGiftOutsideTheTableGivesNothingAndStillClearsThePendingKind) {
    openPopup<PopupDailyGift>();
    // Rows run from 0 to 9, so 10 is the first step past the end, and the negative steps check the
    // lower bound.
    for (std::int32_t step : {10, 11, -1, INT_MIN}) {
        SCOPED_TRACE(step);
        setNMS(userInfo[kUserVideoDayStep], step);
        const auto items = othersThan(-1);
        platform::clearLog();
        reward(kVideoRewardDaily);
        EXPECT_EQ(othersThan(-1), items);
        // A refused gift must not move the step on.
        EXPECT_EQ(videoStep(), step);
        EXPECT_EQ(itemSaves(), 0);
        EXPECT_TRUE(calls().empty());
        EXPECT_EQ(userInfo[kUserVideoReward], 0);
    }
}

TEST_F(PlatformCallbacksTest, TheDeckSpeedUpTakesTenHoursOffARunningSlot) {
    const std::int64_t now = 1'800'000'000'000;
    runLayer<MenuLayer>();
    auto* progress = openPopup<PopupDeckProgress>();
    struct Case {
        int type, slot;
        std::int64_t end, after;
    };
    // Ten hours come off the end time, but the result stops at 1. An end of 5 hours would give -5
    // hours and becomes 1; an end of exactly 10 hours would give 0 and also becomes 1.
    for (const Case& c : {Case{kDeckDevelop, 0, now + 20 * kHour, now + 10 * kHour},
                          Case{kDeckUpgrade, 2, now + 20 * kHour, now + 10 * kHour},
                          Case{kDeckDismantle, 1, 5 * kHour, 1}, Case{kDeckDevelop, 1, 10 * kHour, 1}}) {
        SCOPED_TRACE(c.type * 10 + c.slot);
        g_nDeckType = c.type;
        g_nSelSlot = c.slot;
        // The index is worked out from the deck type and the selected slot, so both globals must
        // be set before this call.
        const int kind = fSlotGetItemIndex();
        setNMS64(itemInfo[kind], c.end);
        const int saves = itemSaves();
        platform::clearLog();
        reward(kVideoRewardDeck);
        EXPECT_EQ(held(kind), c.after);
        EXPECT_EQ(itemSaves(), saves + 1);
        EXPECT_EQ(calls(), (Calls{"SaveManager.saveItemInfo"}));
        // The popup on top re-reads the end time.
        EXPECT_EQ(progress->m_nEndTime, c.after);
    }
}

TEST_F(PlatformCallbacksTest, TheDeckSpeedUpLeavesIdleAndFinishedSlotsAndNeverTouchesAMaterial) {
    openPopup<PopupDeckProgress>();
    g_nDeckType = kDeckDevelop;
    // Besides the two marker values, an end time that is already negative must stay as it is and
    // not be raised to 1.
    for (std::int64_t end : {kDeckSlotIdle, kDeckSlotFinished, std::int64_t(-20 * kHour)}) {
        setNMS64(itemInfo[deckSlotItem(kDeckDevelop, 0)], end);
        platform::clearLog();
        reward(kVideoRewardDeck);
        EXPECT_EQ(held(deckSlotItem(kDeckDevelop, 0)), end);
        EXPECT_TRUE(calls().empty());
    }
    // Deck type 0 names the material counters 31 to 33.
    g_nDeckType = 0;
    // Ten hours are 36,000,000, so a wrong subtraction would turn 700,000,000 into 664,000,000 and
    // show up in the comparison below.
    for (int slot = 0; slot < kDeckSlots; ++slot) setNMS(itemInfo[deckSlotItem(0, slot)], 700'000'000);
    const auto items = othersThan(-1);
    for (int slot = 0; slot < kDeckSlots; ++slot) {
        g_nSelSlot = slot;
        reward(kVideoRewardDeck);
    }
    EXPECT_EQ(othersThan(-1), items);
    EXPECT_EQ(itemSaves(), 0);
}

TEST_F(PlatformCallbacksTest, TheInfinitePlayIsGivenOnlyWhileThePlayPurchaseIsOnTop) {
    runLayer<MenuLayer>();
    openPopup<PopupInfinitePlayBuy>();
    // Paying the play also closes the purchase popup, and the save comes before the close.
    reward(kVideoRewardInfinite);
    EXPECT_EQ(held(kPlays), 1);
    EXPECT_EQ(itemSaves(), 1);
    EXPECT_EQ(calls(), (Calls{"SaveManager.saveItemInfo", "PopupInfinitePlayBuy.onClose none"}));

    // The purchase popup was closed; another one is on top.
    storeVungleOn(1);  // no cool time pending: the gift's own frames save nothing
    // The kind still says Infinite Duel, but with the gift popup on top nothing is paid or saved.
    // The pending kind is dropped all the same, so the reward cannot be claimed later.
    openPopup<PopupDailyGift>();
    platform::clearLog();
    reward(kVideoRewardInfinite);
    EXPECT_EQ(held(kPlays), 1);
    EXPECT_EQ(itemSaves(), 1);
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(userInfo[kUserVideoReward], 0);
}

TEST_F(PlatformCallbacksTest, TheRewardStartsTheTitleMusicUnlessItKeepsTheMusic) {
    // Kind 0 pays nothing, which leaves the music as the one effect. The keeping call goes first,
    // since after the other one the title music would already be playing.
    reward(0, true);
    EXPECT_EQ(NowPlayMusic, 255);
    reward(0, false);
    EXPECT_EQ(NowPlayMusic, kTitleMusic);
}

TEST_F(PlatformCallbacksTest, TheVideoResultFlagPaysKindThreeAndMarksKindTwo) {
    runLayer<MenuLayer>();
    openPopup<PopupInfinitePlayBuy>();
    userInfo[kUserVideoReward] = kVideoRewardInfinite;
    // These kinds must leave the pending reward alone; it is still needed for the kind 3 report at
    // the end.
    for (int kind : {0, 1, 4, -1}) hRewardVideoAdFlag(kind);
    frame(2);
    EXPECT_EQ(held(kPlays), 0);
    EXPECT_EQ(loadVungleOn(), 0);

    hRewardVideoAdFlag(2);
    EXPECT_EQ(loadVungleOn(), 1);  // at once, no step
    EXPECT_EQ(userInfo[kUserVungleOn], 1);

    // Kind 3 goes through the queue: the play is still missing right after the call and arrives
    // with the frame.
    hRewardVideoAdFlag(3);
    EXPECT_EQ(held(kPlays), 0);
    frame();
    EXPECT_EQ(held(kPlays), 1);
    EXPECT_EQ(NowPlayMusic, 255);  // the music is kept
}

// ---- threads ----------------------------------------------------------------

TEST_F(PlatformCallbacksTest, HandlersCalledOnAJavaThreadChangeNothingUntilTheNextFrame) {
    runMap();
    openPopup<PopupInfinitePlayBuy>();
    userInfo[kUserVideoReward] = kVideoRewardInfinite;
    // The kind 2 flag is the one change allowed before the frame. The sign-out, which drops
    // friends, is called before the friend reports, so the friends they bring are still there
    // afterwards.
    std::thread java([] {
        hRewardVideoAdFlag(3);
        hRewardVideoAdFlag(2);
        hVungleStartAd();
        hVunglePlayAbleChanged(true);
        hVungleAfterPlayError();
        hFacebookAfterSignIn();
        hFacebookAfterSignOut();
        hFacebookAfterShowOff(0);
        hFirebaseAfterSignIn();
        hFirebaseAfterSignOut();
        hPlatformAfterSignIn();
        hPlatformAfterSignOut();
        hMailNewMark();
        hFetchMe("{\"name\":\"Ann\"}");
        hFetchUser("{\"id\":\"5\"}");
        hFriendsInfo("{\"data\":[{\"id\":\"6\"}]}");
    });
    java.join();
    EXPECT_EQ(loadVungleOn(), 1);
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(held(kPlays), 0);
    EXPECT_TRUE(StoreManager::In()->friends.empty());
    EXPECT_FALSE(map->isScheduled(kAdPlayWaitKey));

    frame();
    EXPECT_EQ(held(kPlays), 1);
    // The two friends come from the reports with ids 5 and 6.
    EXPECT_EQ(StoreManager::In()->friends.size(), 2u);
    EXPECT_TRUE(map->isScheduled(kAdPlayWaitKey));
    EXPECT_EQ(count("MenuMapMain.changeSundryNewMark"), 1);
}

// ---- video ads ----------------------------------------------------------------

TEST_F(PlatformCallbacksTest, APlayableAdOnTheMapStartsTheTitleMusicTwoSecondsLater) {
    runMap();
    hVunglePlayAbleChanged(true);
    frame();  // the step schedules the music
    // Two seconds are 120 frames at 60 per second: after 119 nothing has started, and the next
    // frame starts the music.
    frame(119);
    EXPECT_EQ(NowPlayMusic, 255);
    frame();
    EXPECT_EQ(NowPlayMusic, kTitleMusic);
}

TEST_F(PlatformCallbacksTest, ASecondPlayableReportReplacesThePendingMusic) {
    runMap();
    hVunglePlayAbleChanged(true);
    // The first of these 30 frames schedules the music for 120 frames later.
    frame(30);
    hVunglePlayAbleChanged(true);
    frame();
    int plays = 0, at = -1;
    // Frame 1 here is the one after the second report was handled. The first timer would have
    // fired at frame 90; replaced by the second, the music comes at 120. Running on to 300 would
    // also reveal a timer that repeats at 240.
    for (int f = 1; f <= 300; ++f) {
        frame();
        if (NowPlayMusic == kTitleMusic) {
            ++plays;
            if (at < 0) at = f;
            MusicInit();  // so a further play would show
        }
    }
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(at, 120);
}

TEST_F(PlatformCallbacksTest, APlayableAdElsewhereOrAnUnplayableOneSchedulesNothing) {
    auto* layer = runLayer<MenuLayer>();
    hVunglePlayAbleChanged(true);
    frame();
    EXPECT_FALSE(layer->isScheduled(kAdPlayWaitKey));
    runMap();
    hVunglePlayAbleChanged(false);
    // Well past the 120 frames a scheduled start would need.
    frame(200);
    EXPECT_FALSE(map->isScheduled(kAdPlayWaitKey));
    EXPECT_EQ(NowPlayMusic, 255);
}

TEST_F(PlatformCallbacksTest, AnAdStartStopsTheMusicAndEndsTheAudioEngine) {
    MusicTitle();
    ASSERT_EQ(NowPlayMusic, kTitleMusic);
    // Forgets the calls made by starting the title music, so the list below holds just those of
    // the ad handlers.
    eng::AudioEngine::clearCalls();
    hVungleStartAd();
    hVungleAfterPlayError();
    frame();
    EXPECT_EQ(NowPlayMusic, 255);
    const auto audio = eng::AudioEngine::calls();
    ASSERT_FALSE(audio.empty());
    // A search limited to position 0 tests for a prefix. The engine must be ended last, after the
    // music has been stopped.
    EXPECT_EQ(audio.back().rfind("end", 0), 0u) << audio.back();
}

// ---- social sign-in and sign-out -------------------------------------------

TEST_F(PlatformCallbacksTest, TheSocialSignInChainsTheRequestsAndRefreshesTheMap) {
    testing_support::FakeCloudDb db;
    runMap();
    openPopup<PopupHomeOption>();
    hFacebookAfterSignIn();
    frame();
    // The whole list is compared, so an added, missing or reordered request fails. The achievement
    // save and the share belong to this first sign-in with the result tab showing.
    EXPECT_EQ(calls(), (Calls{"PopupHomeOption.changeFacebookButton 0", "SaveManager.loadFriendsInfo",
                              "FBManager.fetchMe", "FBManager.friendsInfo", "SaveManager.saveAchievementsInfo",
                              "MenuMapHome.setFaceBookLike", "FBManager.sharing"}));
    EXPECT_EQ(platform::jni::Bridge::instance().callCount("JniFirebaseSignInFacebook"), 1u);
    EXPECT_TRUE(map->m_bLock) << "the database sign-in is waited for";
    EXPECT_EQ(achievements[10], 1);
    auto* box = dynamic_cast<PopupBox*>(MenuLayer::getPopup());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->code(), 284);
    EXPECT_EQ(box->getLocalZOrder(), 10000);

    // The second sign-in: no achievement, no box; the hidden result tab shares nothing.
    result->setVisible(false);
    // Takes the achievement box off the stack so that the options popup is on top again and gets
    // its button redrawn. The stack then holds one popup, and a second box would make it two.
    MenuLayer::popupArray.pop_back();
    platform::clearLog();
    hFacebookAfterSignIn();
    frame();
    EXPECT_EQ(calls(), (Calls{"PopupHomeOption.changeFacebookButton 0", "SaveManager.loadFriendsInfo",
                              "FBManager.fetchMe", "FBManager.friendsInfo", "MenuMapHome.setFaceBookLike"}));
    // The bridge's calls were not cleared in between, so this counts both sign-ins.
    EXPECT_EQ(platform::jni::Bridge::instance().callCount("JniFirebaseSignInFacebook"), 2u);
    EXPECT_EQ(MenuLayer::popupArray.size(), 1u);
}

TEST_F(PlatformCallbacksTest, TheSocialSignInDuringPlaySharesTheWaitingInfiniteDuelResult) {
    // With the achievement already earned, the sign-in opens no box that would cover the result
    // popup.
    achievements[10] = 1;
    auto* play = runLayer<MainLayer>();
    addChild<MenuLayer>(play, MenuLayer::kTagPlayHost);  // in play, popups open over the play host
    openPopup<PopupInfiniteResult>();
    hFacebookAfterSignIn();
    frame();
    EXPECT_EQ(count("PopupInfiniteResult.showOff"), 1);
    EXPECT_EQ(count("MenuMapHome.setFaceBookLike"), 0);

    // The same popup over a menu screen is not the waiting share.
    runLayer<MenuLayer>();
    // Drops the popup left over from play, so the new one is the sole entry on the stack.
    MenuLayer::popupArray.clear();
    openPopup<PopupInfiniteResult>();
    platform::clearLog();
    hFacebookAfterSignIn();
    frame();
    EXPECT_EQ(count("PopupInfiniteResult.showOff"), 0);
}

TEST_F(PlatformCallbacksTest, TheSocialSignOutDropsTheFriendsAndSignsOutOfTheDatabase) {
    testing_support::FakeCloudDb db;
    // Starts from a signed-in database, so that the sign-out has a session to end.
    db.signedIn = true;
    runMap();
    openPopup<PopupHomeFriend>();
    hFacebookAfterSignOut();
    frame();
    EXPECT_EQ(calls(), (Calls{"PopupHomeFriend.changeFacebookButton 0", "StoreManager.renewFriends",
                              "MenuMapHome.setFaceBookLike"}));
    EXPECT_EQ(platform::jni::Bridge::instance().callCount("JniFirebaseSignOut"), 1u);
    EXPECT_TRUE(map->m_bLock) << "the database sign-out is waited for";
}

TEST_F(PlatformCallbacksTest, AShareResultRewardsOnlyASuccessOnTheMapsResultTab) {
    runLayer<MenuLayer>();
    hFacebookAfterShowOff(0);
    // This frame must run before the map is shown; otherwise the waiting step would find the map's
    // result tab and count the share.
    frame();
    runMap();
    // Zero means success. Both a positive and a negative code must be treated as failure.
    hFacebookAfterShowOff(1);
    hFacebookAfterShowOff(-1);
    frame();
    EXPECT_TRUE(calls().empty());
    hFacebookAfterShowOff(0);
    frame();
    // The tab's share step: the share counted and saved.
    EXPECT_EQ(calls(), (Calls{"SaveManager.saveAchievementsInfo"}));
    EXPECT_EQ(achievements[11], 1);
}

TEST_F(PlatformCallbacksTest, TheDatabaseSignInAndSignOutSteps) {
    testing_support::FakeCloudDb db;
    runMap();
    openPopup<PopupHomeOption>();
    frame();  // the popup builds itself, reading the account, before the sign-in arrives
    // Building the popup has already read the user id and name. Without clearing those calls, the
    // counts of 1 below would not show that the sign-in reads them again.
    platform::jni::Bridge::instance().clearCalls();
    MenuLayer::networkOn();
    platform::clearLog();
    hFirebaseAfterSignIn();
    frame();
    EXPECT_FALSE(map->m_bLock) << "the sign-in's wait ends";
    EXPECT_EQ(calls(), (Calls{"PopupHomeOption.changeFirebaseButton 0"}));
    auto& java = platform::jni::Bridge::instance();
    EXPECT_EQ(java.callCount("JniFirebaseUserId"), 1u) << "the id and name are read again";
    EXPECT_EQ(java.callCount("JniFirebaseUserName"), 1u);
    platform::clearLog();
    hFirebaseAfterSignOut();
    frame();
    EXPECT_EQ(calls(), (Calls{"PopupHomeOption.changeFirebaseButton 0"}));
    // Signing out of an account is followed by an anonymous sign-in.
    EXPECT_EQ(java.callCount("JniFirebaseSignInAnonymous"), 1u);
}

TEST_F(PlatformCallbacksTest, TheGameServiceSignInAndOutRedrawTheirButtons) {
    runMap();
    openPopup<PopupHomeOption>();
    // Both reports wait for the same frame and must run in the order they came: buttons drawn with
    // 1 for the sign-in, then with 0 for the sign-out.
    hPlatformAfterSignIn();
    hPlatformAfterSignOut();
    frame();
    EXPECT_EQ(calls(),
              (Calls{"PopupHomeOption.changePlatformButton 1 0", "MenuMapHome.changePlatformButton 1",
                     "PopupHomeOption.changePlatformButton 0 0", "MenuMapHome.changePlatformButton 0"}));
}

TEST_F(PlatformCallbacksTest, TheNewMailMarkRedrawsBothTabsOnlyOnTheMap) {
    runLayer<MenuLayer>();
    hMailNewMark();
    // Runs the step while the plain menu is still on screen; left waiting, it would act on the map
    // started next.
    frame();
    EXPECT_TRUE(calls().empty());
    runMap();
    hMailNewMark();
    frame();
    EXPECT_EQ(calls(), (Calls{"MenuMapHome.changeSundryNewMark", "MenuMapMain.changeSundryNewMark"}));
}

}  // namespace
