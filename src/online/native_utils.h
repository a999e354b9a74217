#pragma once
#include <cstdint>
// The developer's bridge to the Java side's services. Only the start-up
// steps exist so far.

class NativeUtils {
public:
    // The Java side's services start.
    static void serviceInit();
    // Nothing to start: the video-ad service starts with the other ad services.
    static void initVungle();
    // The Java side's advertisement services start.
    static void initAd();

    // Asks the game service to unlock an achievement; nothing for a null or
    // empty id. The service's answer sets the row's unlocked flag.
    static void unlockAchievement(const char* id);

    // Ask the Java side for the storage permission, or continue its flow.
    // Recorded until the permission flow is built.
    static void requestPermission();
    static void requestPermissionProgress();
    // Declines the stored multiplayer invitation and forgets its id; nothing
    // without one. The Java side's decline is recorded until it is built.
    static void multiClearInvite();
    // Advertisements: each answers whether the Java side was reached.
    static void preloadInHouseAd();
    // Readies the next full-screen ad; recorded until the ad service is built.
    static void preloadInterstitialAd();
    static bool showInterstitialAd();
    static bool showInHouseAd();
    // A quick multiplayer game of the mode.
    static void startMultiGame(int mode);

    // The multiplayer game's hooks into the Java side, recorded until the
    // multiplayer service is built: the per-frame watch, the final score of a
    // stage and the keep-alive.
    static void multiMainThread();
    static void multiSendDone(std::int32_t score);
    static void multiSendAlive();

    // Submits a score to the game service's leaderboard `leaderboard`, only
    // while its account is signed in; otherwise the score is dropped, nothing
    // queued. The attempt is logged either way.
    static void submitScore(const char* leaderboard, std::int64_t score);
    // Whether the game service's account is signed in (false when the Java
    // side cannot say).
    static bool isSignedIn();
};
