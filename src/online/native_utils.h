#pragma once
// The outgoing calls to the Java side's platform services: start-up, the
// storage permission, the game-service account (sign-in, achievements,
// leaderboards, scores), the advertisements and the multiplayer hooks. No
// state of its own; every Java method is a static method of the activity.
#include <cstdint>
#include <string>
#include <vector>

class NativeUtils {
public:
    // The Java side's services start.
    static void serviceInit();
    // Nothing to start: the video-ad service starts with the other ad services.
    static void initVungle();
    // The Java side's advertisement services start.
    static void initAd();

    // The Java side's ad view shown or hidden; the message box hides it when it goes.
    static void showAd();
    static void hideAd();

    // The storage permission: whether it is granted, asking for it again, and
    // the next step of its flow.
    static bool isPermission();
    static void requestPermission();
    static void requestPermissionProgress();

    // Whether the game service's account is signed in (false when the Java
    // side cannot say).
    static bool isSignedIn();
    // Starts the game-service sign-in without any overlay.
    static void signIn();
    // Puts up the sign-in wait on the running layer, then starts the sign-in;
    // the number is not used.
    static void signIn(int);
    // Signs out; an account taken as signed in ("login_app" 1) is no longer,
    // and the options are saved.
    static void signOut();
    // Achievements of the game service; nothing for a null or empty id. The
    // service's answer to an unlock sets the row's unlocked flag.
    static void unlockAchievement(const char* id);
    static void incrementAchievement(const char* id, int steps);
    static void revealAchievement(const char* id);
    static void showAchievements();
    // The total-score leaderboard, or the one of id (nothing for a null id).
    static void showLeaderboards();
    static void showLeaderboard(const char* id);
    // Tells the Java side what a sign-in led to; kind 7 also makes value the
    // own plane of the multiplayer record.
    static void afterSignIn(int kind, const std::string& text, int value);
    // Submits a score to the game service's leaderboard `leaderboard`, only
    // while its account is signed in; otherwise the score is dropped, nothing
    // queued. The attempt is logged either way.
    static void submitScore(const char* leaderboard, std::int64_t score);

    // Advertisements. PlayVungle plays a rewarded video (the caller has noted
    // what it pays) and answers true; the interstitial and in-house ads answer
    // whether the Java side was reached.
    static void preloadRewardAd();
    static bool PlayVungle();
    static void showRewardAd();
    static bool IsAdPlayable();
    static void preloadInterstitialAd();
    static bool showInterstitialAd();
    static void preloadInHouseAd();
    static bool showInHouseAd();

    // ---- the multiplayer room ----
    // Declines the pending invitation ("JniClearInvite" with its id) and
    // forgets it; nothing without one.
    static void multiClearInvite();
    // Opens a room for the plane: mode 0 a quick game, 1 with friends, else
    // the pending invitation (consumed) or an invitation of the player's own;
    // then the room starts afresh.
    static void startMultiGame(int plane, int mode);
    // The own play's messages to the whole room: the score with the movement
    // target and events, the final score, the keep-alive; the pending emote
    // goes with Active and Alive.
    static void multiSendActive(std::int32_t score, std::uint32_t position, std::uint32_t events);
    static void multiSendDone(std::int32_t score);
    static void multiSendAlive();
    static void multiCloseRoom();
    // A per-frame hook of the in-play scene: nothing to do.
    static void multiMainThread();
    // A received Active or Done (the nine words as received) applied to its sender.
    static void multiRecvActive(const char* id, const std::vector<std::int32_t>& msg);
    static void multiRecvDone(const char* id, const std::vector<std::int32_t>& msg);
};
