#include "online/native_utils.h"

#include "online/jni_helpers.h"
#include "platform/base/log.h"
#include "ui/menu_layer.h"

void NativeUtils::serviceInit() { JniHelpers::jniCommonVoidCall("JniServiceInit", ACTIVITY_NAME); }

void NativeUtils::initVungle() {}

void NativeUtils::initAd() { JniHelpers::jniCommonVoidCall("JniInitAd", ACTIVITY_NAME); }

void NativeUtils::unlockAchievement(const char* id) {
    if (!id || !*id) return;
    JniHelpers::jniCommonVoidCall_S("JniGameServicesUnlockAchievement", ACTIVITY_NAME, id);
}

namespace {
void record(const char* call) { platform::log(platform::LogLevel::Debug, "NativeUtils", "%s", call); }
}  // namespace

void NativeUtils::requestPermission() { record("requestPermission"); }

void NativeUtils::requestPermissionProgress() { record("requestPermissionProgress"); }

void NativeUtils::multiClearInvite() {
    if (MenuLayer::getInvitationId()[0] == '\0') return;
    platform::log(platform::LogLevel::Debug, "NativeUtils", "multiClearInvite %s", MenuLayer::getInvitationId());
    MenuLayer::clearInvitationId();
}
