/*
 * Turns the platform's answers about ads, accounts and friends into game changes. Apart from the
 * video flag of kind 2, the h functions change nothing on the caller's thread: they copy their
 * arguments and post a step, which may then touch records, popups and layers on the engine thread.
 * A video reward rests on shared state: userInfo entry 13 must name the pending kind before
 * rewardStep runs, which pays it and sets it back to 0. Popups are looked up when the step runs,
 * so one that is no longer on top is passed over.
 */
#include "app/entry/platform_callbacks.h"

#include <atomic>
#include <functional>
#include <utility>

#include "app/core/records.h"
#include "app/core/values.h"
#include "app/entry/running_screens.h"
#include "app/entry/social_profiles.h"
#include "app/rules/achievements.h"
#include "app/rules/planes.h"
#include "app/rules/purse.h"
#include "app/sound/sound.h"
#include "hangar/popup_deck_progress.h"
#include "infinite/popup_infinite_play_buy.h"
#include "infinite/popup_infinite_result.h"
#include "map/menu_map_home.h"
#include "map/menu_map_result.h"
#include "online/fb_manager.h"
#include "online/firebase_manager.h"
#include "online/store_manager.h"
#include "platform/base/handover.h"
#include "platform/base/log.h"
#include "platform/engine/audio_engine.h"
#include "play/main_layer.h"
#include "save/save_manager.h"
#include "shop/popup_daily_gift.h"
#include "shop/popup_home_friend.h"
#include "shop/popup_home_option.h"
#include "ui/popup_box.h"

// Indexed by the day's step, counted from 0, while the first number of a row counts from 1: step 2
// picks the third row and pays 3000 gold.
const VideoRewardData g_aVideoRewardData[kVideoRewardRows] = {
    {1, 43, 1}, {2, kItemWings, 5},   {3, kItemGold, 3000}, {4, 20, 2}, {5, kItemRubies, 3},
    {6, 20, 4}, {7, kItemGold, 5000}, {8, kItemRubies, 5},  {9, 19, 1}, {10, 10, 1},
};

namespace {

constexpr const char* kTag = "PlatformCallbacks";

// The achievement counter of the first social sign-in, and its box: message
// 28 with an OK button.
constexpr int kAchiSocialSignIn = 10;
constexpr int kBoxFirstSocialSignIn = PopupBox::kOk | 28;
constexpr int kBoxZ = 10000;
constexpr int kNetworkWaitSeconds = 30;
constexpr float kAdPlayWaitSeconds = 2.0f;
// Deck slot end times live in item kinds 34..42.
constexpr int kFirstDeckSlotItem = 34;
constexpr int kLastDeckSlotItem = 42;


void onEngineThread(std::function<void()> step) {
    platform::HandoverQueue::instance().post(std::move(step));
}

// Pays the row of the current step, then moves the step on. After the last row the step equals
// kVideoRewardRows, so a further video that day is refused by the range check.
void giveDailyVideo() {
    std::int32_t b = getNMS(userInfo[kUserVideoDayStep]);
    // A damaged or cloud-loaded profile may hold a step outside the table.
    if (b < 0 || b >= kVideoRewardRows) {
        platform::log(platform::LogLevel::Info, kTag, "daily video step %d: nothing to give", b);
        return;
    }
    const VideoRewardData& row = g_aVideoRewardData[b];
    fItemAdd(row.kind, row.count);
    // Items and the step counter are saved by separate calls; both are needed, or a restart could
    // bring back the old step or lose the item.
    SaveManager::In()->saveItemInfo(1);
    setNMS(userInfo[kUserVideoDayStep], b + 1);
    SaveManager::In()->saveDataStruct();
    if (auto* gift = topPopupAs<PopupDailyGift>()) gift->updateVideo(true);
}

// Shortens the selected slot's job by moving its stored end time forward.
void speedUpDeckSlot() {
    int kind = fSlotGetItemIndex();
    // Only a running job of a real deck type: an idle (0) or finished (-1)
    // slot would turn into a negative end that pays out, and a type outside
    // 1..3 names a material counter.
    if (kind < kFirstDeckSlotItem || kind > kLastDeckSlotItem) {
        platform::log(platform::LogLevel::Warn, kTag, "deck speed-up of item %d refused", kind);
        return;
    }
    std::int64_t end = getNMS64(itemInfo[kind]);
    if (end <= 0) {
        platform::log(platform::LogLevel::Warn, kTag, "deck speed-up of a slot that does not run (%lld)",
                      static_cast<long long>(end));
        return;
    }
    // The end must stay above 0, as 0 and -1 mean idle and finished. With a cut of 36000000 ms (10
    // hours), an end of 50000000 becomes 14000000, but 20000000 becomes 1 instead of -16000000.
    setNMS64(itemInfo[kind], std::max<std::int64_t>(1, end - kDeckVideoCutMillis));
    SaveManager::In()->saveItemInfo(1);
    if (auto* progress = topPopupAs<PopupDeckProgress>()) progress->setSlotCompleteTime();
}

// The play is tied to its buy popup: if that is not on top, nothing is added.
void giveInfinitePlay() {
    auto* buy = topPopupAs<PopupInfinitePlayBuy>();
    if (!buy) return;
    // If the item can't be added, nothing is saved and the popup stays open.
    if (fItemAdd(4, 1)) {
        SaveManager::In()->saveItemInfo(1);
        buy->onClose(nullptr);
    }
}

void rewardStep(bool keepMusic) {
    switch (userInfo[kUserVideoReward]) {
        case kVideoRewardDaily:
            giveDailyVideo();
            break;
        case kVideoRewardDeck:
            speedUpDeckSlot();
            break;
        case kVideoRewardInfinite:
            giveInfinitePlay();
            break;
        default:
            break;
    }
    // Cleared whatever the kind was, so a second report for the same video finds 0 and pays
    // nothing.
    userInfo[kUserVideoReward] = 0;
    if (!keepMusic) MusicTitle();
}

// The social button of the option or friends popup, whichever is on top.
void refreshFacebookButtons() {
    if (auto* option = topPopupAs<PopupHomeOption>()) option->changeFacebookButton(false);
    if (auto* friends = topPopupAs<PopupHomeFriend>()) friends->changeFacebookButton(false);
}

void homeFaceBookLike() {
    if (auto* home = mapChildAs<MenuMapHome>(MenuMap::kTagHome)) home->setFaceBookLike();
}

void facebookSignInStep() {
    refreshFacebookButtons();
    SaveManager::In()->loadFriendsInfo();
    FBManager::In()->fetchMe();
    FBManager::In()->friendsInfo();
    MenuLayer::networkDelay(kNetworkWaitSeconds, false);
    FirebaseManager::In()->signInFacebook();
    // The counter doubles as a mark that the box was shown; it is set and saved before the popup
    // opens, so later sign-ins skip it.
    if (achievements[kAchiSocialSignIn] == 0) {
        achievements[kAchiSocialSignIn] = 1;
        SaveManager::In()->saveAchievementsInfo(1);
        MenuLayer::addPopup(PopupBox::create(kBoxFirstSocialSignIn, 0), kBoxZ);
    }
    if (runningMap()) {
        homeFaceBookLike();
        auto* result = mapChildAs<MenuMapResult>(MenuMap::kTagResult);
        if (result && result->isVisible()) MenuMapResult::changeShowOff();
    }
    // dynamic_cast of a null layer gives null, so this also holds when no layer is running.
    if (dynamic_cast<MainLayer*>(MenuLayer::getLayer())) {
        if (auto* infinite = topPopupAs<PopupInfiniteResult>()) infinite->showOff();
    }
}

void facebookSignOutStep() {
    refreshFacebookButtons();
    StoreManager::renewFriends();
    MenuLayer::networkDelay(kNetworkWaitSeconds, false);
    FirebaseManager::In()->signOut();
    homeFaceBookLike();
}

void firebaseSignInStep() {
    MenuLayer::networkOff();
    FirebaseManager* firebase = FirebaseManager::In();
    // The cache is emptied before the id and name are asked for and before anything is written for
    // the new account. The results of userId and userName are not used here.
    firebase->clearUserCache();
    firebase->userId();
    firebase->userName();
    if (auto* option = topPopupAs<PopupHomeOption>()) option->changeFirebaseButton(false);
    firebase->writeInfo();
    firebase->writeSyncItem();
}

// Does not end without an account: after the clean-up an anonymous sign-in is started.
void firebaseSignOutStep() {
    FirebaseManager::In()->clearUserCache();
    if (auto* option = topPopupAs<PopupHomeOption>()) option->changeFirebaseButton(false);
    FirebaseManager::In()->signInAnonymous();
}

void platformSignStep(bool signedIn) {
    if (auto* option = topPopupAs<PopupHomeOption>()) option->changePlatformButton(signedIn, false);
    if (auto* home = mapChildAs<MenuMapHome>(MenuMap::kTagHome)) home->changePlatformButton(signedIn);
}

}  // namespace

// Kind 3 posts the reward and leaves the music alone; kind 2 only sets the atomic entry, which
// needs no engine thread. Other kinds are ignored.
void hRewardVideoAdFlag(int kind) {
    if (kind == 3) {
        hGetRewardVideoAd(true);
    } else if (kind == 2) {
        storeVungleOn(1);
    }
}

void hGetRewardVideoAd(bool keepMusic) {
    onEngineThread([keepMusic] { rewardStep(keepMusic); });
}

// Shuts the audio engine down for the ad. MusicTitle is called again by rewardStep, unless told to
// keep the music, or by hVunglePlayAbleChanged.
void hVungleStartAd() {
    onEngineThread([] {
        MusicInit();
        eng::AudioEngine::end();
    });
}

void hVunglePlayAbleChanged(bool playable) {
    // Only the change to playable matters; it calls MusicTitle after 2 seconds, and only if the
    // map is running when the step is handled.
    if (!playable) return;
    // The running layer is looked at on the engine thread, where it changes.
    onEngineThread([] {
        if (MenuMap* map = runningMap())
            map->scheduleOnce([](float) { MusicTitle(); }, kAdPlayWaitSeconds, kAdPlayWaitKey);
    });
}

void hVungleAfterPlayError() {
    onEngineThread([] {});
}

void hFacebookAfterSignIn() {
    onEngineThread(facebookSignInStep);
}

void hFacebookAfterSignOut() {
    onEngineThread(facebookSignOutStep);
}

void hFacebookAfterShowOff(int code) {
    onEngineThread([code] {
        // Any code but 0 leaves the result screen as it is.
        if (code != 0) return;
        if (auto* result = mapChildAs<MenuMapResult>(MenuMap::kTagResult)) result->afterShowOff();
    });
}

void hFirebaseAfterSignIn() {
    onEngineThread(firebaseSignInStep);
}

void hFirebaseAfterSignOut() {
    onEngineThread(firebaseSignOutStep);
}

void hPlatformAfterSignIn() {
    onEngineThread([] { platformSignStep(true); });
}

void hPlatformAfterSignOut() {
    onEngineThread([] { platformSignStep(false); });
}

// The JSON is captured by value here and in the two functions below, since the reference need not
// outlive this call.
void hFetchMe(const std::string& json) {
    onEngineThread([json] { fetchMeStep(json); });
}

void hFetchUser(const std::string& json) {
    onEngineThread([json] { fetchUserStep(json); });
}

void hFriendsInfo(const std::string& json) {
    onEngineThread([json] { friendsInfoStep(json); });
}
