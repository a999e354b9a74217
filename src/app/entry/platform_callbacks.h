#pragma once
// The application's side of the Java side's ad, sign-in, sharing and
// social-network reports. A handler runs on the Java side's thread: it only
// copies its argument and posts its step to the engine thread, where the step
// grants the reward, refreshes the screen that is showing, chains the next
// cloud or social request and saves. hRewardVideoAdFlag alone writes one
// userInfo entry at once (through an atomic reference).
#include <cstdint>
#include <string>

#include "app/core/video_values.h"  // the video entries, loadVungleOn, storeVungleOn
#include "map/new_marks.h"            // hMailNewMark
#include "online/host.h"              // hFirebaseAfterSignIn, hFirebaseAfterSignOut: the database's calls up

struct VideoRewardData {
    std::int16_t number;  // 1..10
    std::int16_t kind;    // item kind
    std::int16_t count;
};
inline constexpr int kVideoRewardRows = 10;
// Row n - 1 is the reward of the n-th daily video.
extern const VideoRewardData g_aVideoRewardData[kVideoRewardRows];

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
void hPlatformAfterSignIn();
void hPlatformAfterSignOut();

// Social profile answers; each posts its parsing step (social_profiles.h).
void hFetchMe(const std::string& json);
void hFetchUser(const std::string& json);
void hFriendsInfo(const std::string& json);

// The key of the title music that a playable ad schedules on the map.
inline constexpr const char* kAdPlayWaitKey = "_adPlayWait_";
