#include "online/native_utils.h"

#include "online/jni_helpers.h"

void NativeUtils::serviceInit() { JniHelpers::jniCommonVoidCall("JniServiceInit", ACTIVITY_NAME); }

void NativeUtils::initVungle() {}

void NativeUtils::initAd() { JniHelpers::jniCommonVoidCall("JniInitAd", ACTIVITY_NAME); }
