#pragma once
// The application's side of the Java side's ad, sign-in, sharing and
// social-network reports. A handler runs on the Java side's thread: it only
// copies its argument and posts its step to the engine thread, where the step
// grants the reward, refreshes the screen that is showing, chains the next
// cloud or social request and saves. hRewardVideoAdFlag alone writes one
// userInfo entry at once (through an atomic reference).
#include <cstdint>
#include <string>

#include "map/new_marks.h"  // hMailNewMark

// userInfo entries of the video ads.
inline constexpr int kUserVideoDayStep = 7;  // slot of "videoday_step": daily video rewards taken today
inline constexpr int kUserVungleOn = 12;     // "vungle_on": the ad side reported kind 2
inline constexpr int kUserVideoReward = 13;  // what the next watched video pays (not saved)

// Pending reward kinds of entry 13.
inline constexpr int kVideoRewardDaily = 1;     // the daily video gift
inline constexpr int kVideoRewardDeck = 2;      // 10 hours off the selected deck slot
inline constexpr int kVideoRewardInfinite = 3;  // one Infinite Duel play

struct VideoRewardData {
    std::int16_t number;  // 1..10
    std::int16_t kind;    // item kind
    std::int16_t count;
};
inline constexpr int kVideoRewardRows = 10;
// Row n - 1 is the reward of the n-th daily video.
extern const VideoRewardData g_aVideoRewardData[kVideoRewardRows];

// Entry 12, read and written atomically (the ad side writes it on its thread).
std::int32_t loadVungleOn();
void storeVungleOn(std::int32_t v);

// The ad side's video result: 3 pays the pending reward keeping the music,
// 2 sets entry 12; other kinds do nothing.
void hRewardVideoAdFlag(int kind);
// Posts the reward step of the pending kind (entry 13).
void hGetRewardVideoAd(bool keepMusic);

void hVungleStartAd();
// On the world map, the title music 2 s after the ad became playable.
void hVunglePlayAbleChanged(bool playable);
void hVungleAfterPlayError();

void hFacebookAfterSignIn();
void hFacebookAfterSignOut();
// code 0: the share succeeded.
void hFacebookAfterShowOff(int code);
void hFirebaseAfterSignIn();
void hFirebaseAfterSignOut();
void hPlatformAfterSignIn();
void hPlatformAfterSignOut();

// Social profile answers; each posts its parsing step (social_profiles.h).
void hFetchMe(const std::string& json);
void hFetchUser(const std::string& json);
void hFriendsInfo(const std::string& json);

// The key of the title music that a playable ad schedules on the map.
inline constexpr const char* kAdPlayWaitKey = "_adPlayWait_";
