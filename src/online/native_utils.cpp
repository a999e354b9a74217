#include "online/native_utils.h"

#include "online/jni_helpers.h"

void NativeUtils::serviceInit() { JniHelpers::jniCommonVoidCall("JniServiceInit", ACTIVITY_NAME); }

void NativeUtils::initVungle() {}

void NativeUtils::initAd() { JniHelpers::jniCommonVoidCall("JniInitAd", ACTIVITY_NAME); }

void NativeUtils::unlockAchievement(const char* id) {
    if (!id || !*id) return;
    JniHelpers::jniCommonVoidCall_S("JniGameServicesUnlockAchievement", ACTIVITY_NAME, id);
}
