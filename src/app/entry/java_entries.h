#pragma once
// The native entries of the Java classes AppVungle,
// com.zembrel.utils.NativeUtils and AppActivity, through which the Java side
// reports its ads, the game-service account and the storage permission. They
// run on the Java side's threads: each copies its arguments and hands its step
// to the engine thread (the platform callbacks they call do the same), so
// nothing changes before the next frame; the video result of kind 2 alone is
// written at once. Texts that arrive here are never logged.
#include <cstdint>
#include <string>

namespace AppVungle {

void nativeVungleAdStart();
void nativeVungleAdUnavailable(const std::string& reason);
void nativeVungleAdPlayableChanged(bool playable);

}  // namespace AppVungle

namespace com::zembrel::utils::NativeUtils {

void nativeLeaveAdMiddle();
void nativeRewardVideoAdFlag(std::int32_t flag);
// The first argument is not used.
void nativeLeaveSignIn(std::int32_t unused, bool signedOut);
void nativeShowNoVideoToast();
// The first achievement row with this platform id is taken as unlocked.
void nativeUnlockedAchievement(const std::string& id);
// The game-service account's name.
void nativeAccountName(const std::string& name);

}  // namespace com::zembrel::utils::NativeUtils

namespace AppActivity {

// 0: the permission flow goes on; else its explanation box.
void nativePermissionConfirm(std::int32_t value);
// Not 0: the box that offers to ask again; 0: the box that points to the settings.
void nativePermissionRefused(std::int32_t again);

}  // namespace AppActivity
