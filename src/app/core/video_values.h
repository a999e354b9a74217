#pragma once
// The userInfo entries of the rewarded videos, shared by the ad side's
// callbacks and the video gift popup.
#include <cstdint>

// userInfo entries of the video ads.
inline constexpr int kUserVideoDayStep = 7;   // slot of "videoday_step": daily video rewards taken today
inline constexpr int kUserVideoCoolTime = 9;  // slot of "daily_videoday_cooltime": UTC second the next may start
inline constexpr int kUserVungleOn = 12;      // "vungle_on": the ad side reported kind 2
inline constexpr int kUserVideoReward = 13;   // what the next watched video pays (not saved)

// Pending reward kinds of entry 13.
inline constexpr int kVideoRewardDaily = 1;     // the daily video gift
inline constexpr int kVideoRewardDeck = 2;      // 10 hours off the selected deck slot
inline constexpr int kVideoRewardInfinite = 3;  // one Infinite Duel play

// Entry 12, read and written atomically (the ad side writes it on its thread).
std::int32_t loadVungleOn();
void storeVungleOn(std::int32_t v);
