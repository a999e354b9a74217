#include "online/native_utils.h"

#include "online/host.h"
#include "online/jni_helpers.h"
#include "platform/base/log.h"
#include "platform/jni/bridge.h"

namespace {

constexpr int kOwnPlaneKind = 7;

void call(const char* method) { JniHelpers::jniCommonVoidCall(method, ACTIVITY_NAME); }

bool ask(const char* method) { return JniHelpers::jniCommonBoolCall(method, ACTIVITY_NAME); }

// The text goes in as an argument of "%s", so a percent sign in it is not read as a format.
void record(const char* what) { platform::log(platform::LogLevel::Debug, "NativeUtils", "%s", what); }

// True when the Java side has the method and was called.
bool reached(const char* method) {
    auto& bridge = platform::jni::Bridge::instance();
    auto id = bridge.staticMethod(ACTIVITY_NAME, method, "()V");
    // Without such a method nothing is called. A true answer tells only that the call was made,
    // not that an ad appeared.
    if (!id) return false;
    bridge.call(*id, {});
    return true;
}

// The pointer is tested first, so a null id is never dereferenced.
bool hasId(const char* id) { return id && *id; }

}  // namespace

void NativeUtils::serviceInit() { call("JniServiceInit"); }

void NativeUtils::initVungle() {}

void NativeUtils::initAd() { call("JniInitAd"); }

void NativeUtils::showAd() { call("JniShowAd"); }

void NativeUtils::hideAd() { call("JniHideAd"); }

bool NativeUtils::isPermission() { return ask("JniIsPermission"); }

void NativeUtils::requestPermission() { call("JniRequestPermission"); }

void NativeUtils::requestPermissionProgress() { call("JniRequestPermissionProgress"); }

bool NativeUtils::isSignedIn() { return ask("JniIsSignedIn"); }

void NativeUtils::signIn() { call("JniGameServicesSignIn"); }

// The wait goes up before the request, so it is already there however soon the Java side answers.
void NativeUtils::signIn(int) {
    showSignInWait();
    call("JniGameServicesSignIn");
}

void NativeUtils::signOut() {
    call("JniGameServicesSignOut");
    clearLoginApp();
}

void NativeUtils::unlockAchievement(const char* id) {
    if (!hasId(id)) return;
    JniHelpers::jniCommonVoidCall_S("JniGameServicesUnlockAchievement", ACTIVITY_NAME, id);
}

void NativeUtils::incrementAchievement(const char* id, int steps) {
    if (!hasId(id)) return;
    JniHelpers::jniCommonVoidCall_SI("JniGameServicesIncrementAchievement", ACTIVITY_NAME, id, steps);
}

void NativeUtils::revealAchievement(const char* id) {
    if (!hasId(id)) return;
    JniHelpers::jniCommonVoidCall_S("JniGameServicesRevealAchievement", ACTIVITY_NAME, id);
}

void NativeUtils::showAchievements() { call("JniGameServicesShowAchievements"); }

// The string behind c_str() lives until the call has returned, even if leaderboardTotal hands out
// a temporary.
void NativeUtils::showLeaderboards() { showLeaderboard(leaderboardTotal().c_str()); }

// Only null is refused here; unlike the achievement calls, an empty id goes on to the Java side.
void NativeUtils::showLeaderboard(const char* id) {
    if (!id) return;
    JniHelpers::jniCommonVoidCall_S("JniGameServicesShowLeaderboard", ACTIVITY_NAME, id);
}

// The Java method takes the text first, then kind, then value, which is not the order of the
// parameters here. The own plane changes only after the Java side was told.
void NativeUtils::afterSignIn(int kind, const std::string& text, int value) {
    JniHelpers::jniCommonVoidCall_SII("JniGameServicesAfterSignIn", ACTIVITY_NAME, text, kind, value);
    if (kind == kOwnPlaneKind) setOwnMultiPlane(value);
}

// A score up to 2147483647 goes out unchanged; 4294967301, which is 2^32 + 5, goes out as 5. A
// null leaderboard becomes an empty string, for the log's "%s" as well as for the Java call.
void NativeUtils::submitScore(const char* leaderboard, std::int64_t score) {
    // The service takes a 32-bit score: the low half goes out.
    const auto low = std::int32_t(std::uint32_t(std::uint64_t(score)));
    platform::log(platform::LogLevel::Debug, "NativeUtils", "submitScore %s %d", leaderboard ? leaderboard : "", int(low));
    if (!isSignedIn()) return;
    JniHelpers::jniCommonVoidCall_SI("JniGameServicesSubmitScore", ACTIVITY_NAME, leaderboard ? leaderboard : "", low);
}

void NativeUtils::preloadRewardAd() { call("JniPreloadRewardAd"); }

bool NativeUtils::PlayVungle() {
    call("JniShowRewardAd");
    return true;
}

void NativeUtils::showRewardAd() { call("JniShowRewardAd"); }

bool NativeUtils::IsAdPlayable() { return ask("JniIsPlayable"); }

void NativeUtils::preloadInterstitialAd() { call("JniPreloadInterstitialAd"); }

bool NativeUtils::showInterstitialAd() { return reached("JniShowInterstitialAd"); }

void NativeUtils::preloadInHouseAd() { call("JniPreloadInHouseAd"); }

bool NativeUtils::showInHouseAd() { return reached("JniShowInHouseAd"); }

void NativeUtils::multiClearInvite() {
    // This copy keeps the id usable for the Java call whatever happens to the pending invitation
    // meanwhile.
    const std::string id = pendingInvitationId();
    if (id.empty()) return;
    // The id lets anyone join the room, so it stays out of the log.
    record("multiClearInvite");
    JniHelpers::jniCommonVoidCall_S("JniClearInvite", ACTIVITY_NAME, id);
    clearPendingInvitation();
}

// The wait goes up first, one of the four Java methods is called, and openMultiRoom runs last
// whichever it was. A new mode needs its own branch before the invitation test, because every
// number but 0 and 1 ends there.
void NativeUtils::startMultiGame(int plane, int mode) {
    showRoomWait();
    if (mode == 0) {
        JniHelpers::jniCommonVoidCall("startQuickGame", ACTIVITY_NAME);
    } else if (mode == 1) {
        JniHelpers::jniCommonVoidCall("startFriendsGame", ACTIVITY_NAME);
    } else if (const std::string id = pendingInvitationId(); !id.empty()) {
        // The invitation is cleared only after its id went out; a second call with mode 2 then
        // finds none and takes startInvitationGame.
        JniHelpers::jniCommonVoidCall_S("startInvitationFriend", ACTIVITY_NAME, id);
        clearPendingInvitation();
    } else {
        JniHelpers::jniCommonVoidCall("startInvitationGame", ACTIVITY_NAME);
    }
    openMultiRoom(plane);
}

void NativeUtils::multiSendActive(std::int32_t score, std::uint32_t position, std::uint32_t events) {
    sendMultiActive(score, position, events);
}

void NativeUtils::multiSendDone(std::int32_t score) {
    platform::log(platform::LogLevel::Debug, "NativeUtils", "multiSendDone %d", int(score));
    sendMultiDone(score);
}

void NativeUtils::multiSendAlive() {
    record("multiSendAlive");
    sendMultiAlive();
}

void NativeUtils::multiCloseRoom() { JniHelpers::jniCommonVoidCall("JniCloseRoom", ACTIVITY_NAME); }

void NativeUtils::multiMainThread() {}

void NativeUtils::multiRecvActive(const char* id, const std::vector<std::int32_t>& msg) { applyMultiActive(id, msg); }

void NativeUtils::multiRecvDone(const char* id, const std::vector<std::int32_t>& msg) { applyMultiDone(id, msg); }
