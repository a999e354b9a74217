#include "online/native_utils.h"

#include <variant>

#include "online/host.h"
#include "online/jni_helpers.h"
#include "platform/base/log.h"
#include "platform/jni/bridge.h"

void NativeUtils::serviceInit() { JniHelpers::jniCommonVoidCall("JniServiceInit", ACTIVITY_NAME); }

void NativeUtils::initVungle() {}

void NativeUtils::initAd() { JniHelpers::jniCommonVoidCall("JniInitAd", ACTIVITY_NAME); }

void NativeUtils::unlockAchievement(const char* id) {
    if (!id || !*id) return;
    JniHelpers::jniCommonVoidCall_S("JniGameServicesUnlockAchievement", ACTIVITY_NAME, id);
}

namespace {
void record(const char* call) { platform::log(platform::LogLevel::Debug, "NativeUtils", "%s", call); }

// True when the Java side has the method and was called.
bool reached(const char* method) {
    auto& bridge = platform::jni::Bridge::instance();
    auto id = bridge.staticMethod(ACTIVITY_NAME, method, "()V");
    if (!id) return false;
    bridge.call(*id, {});
    return true;
}
}  // namespace

void NativeUtils::requestPermission() { record("requestPermission"); }

void NativeUtils::multiMainThread() { record("multiMainThread"); }

void NativeUtils::multiSendDone(std::int32_t score) {
    platform::log(platform::LogLevel::Debug, "NativeUtils", "multiSendDone %d", int(score));
}

void NativeUtils::multiSendAlive() { record("multiSendAlive"); }

void NativeUtils::requestPermissionProgress() { record("requestPermissionProgress"); }

void NativeUtils::multiClearInvite() {
    if (!hasPendingInvitation()) return;
    // The id lets anyone join the room, so it stays out of the log.
    platform::log(platform::LogLevel::Debug, "NativeUtils", "multiClearInvite");
    clearPendingInvitation();
}

void NativeUtils::preloadInHouseAd() { JniHelpers::jniCommonVoidCall("JniPreloadInHouseAd", ACTIVITY_NAME); }
void NativeUtils::preloadInterstitialAd() {
    platform::log(platform::LogLevel::Debug, "NativeUtils", "preloadInterstitialAd");
}
bool NativeUtils::showInterstitialAd() { return reached("JniShowInterstitialAd"); }
bool NativeUtils::showInHouseAd() { return reached("JniShowInHouseAd"); }
void NativeUtils::startMultiGame(int mode) {
    JniHelpers::jniCommonVoidCall_SI("JniStartMultiGame", ACTIVITY_NAME, "", mode);
}

bool NativeUtils::isSignedIn() {
    auto& bridge = platform::jni::Bridge::instance();
    auto id = bridge.staticMethod(ACTIVITY_NAME, "JniIsSignedIn", "()Z");
    if (!id) return false;
    const platform::jni::Answer answer = bridge.call(*id, {});
    const bool* signedIn = std::get_if<bool>(&answer);
    return signedIn && *signedIn;
}

void NativeUtils::submitScore(const char* leaderboard, std::int64_t score) {
    // The service takes a 32-bit score: the low half goes out.
    const auto low = std::int32_t(std::uint32_t(std::uint64_t(score)));
    platform::log(platform::LogLevel::Debug, "NativeUtils", "submitScore %s %d", leaderboard ? leaderboard : "", int(low));
    if (!isSignedIn()) return;
    JniHelpers::jniCommonVoidCall_SI("JniGameServicesSubmitScore", ACTIVITY_NAME, leaderboard ? leaderboard : "", low);
}
