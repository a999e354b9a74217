#include "online/jni_helpers.h"

#include <gtest/gtest.h>

#include "platform/jni/bridge.h"
#include "support/fresh_platform.h"

namespace {

using platform::jni::Answer;
using platform::jni::Bridge;
using platform::jni::Call;
using JniHelpersTest = testing_support::FreshPlatform;

TEST_F(JniHelpersTest, LocalCallsNeedTheActivityAndGiveEmptyResultsWithoutIt) {
    auto& java = Bridge::instance();
    java.answer(ACTIVITY_NAME, "JniGetSystemUptimeMillis", "()J", std::int64_t(77), true);
    EXPECT_EQ(JniHelpers::jniLocalLongCall("JniGetSystemUptimeMillis", ACTIVITY_NAME), 0);
    EXPECT_TRUE(java.calls().empty()) << "without JniGetActivity the method is not called";

    java.defineActivity();
    EXPECT_EQ(JniHelpers::jniLocalLongCall("JniGetSystemUptimeMillis", ACTIVITY_NAME), 77);
    EXPECT_EQ(JniHelpers::jniLocalLongCall("JniNoSuchMethod", ACTIVITY_NAME), 0);
    EXPECT_TRUE(JniHelpers::jniLocalByteArrayCall("JniScreenCapture", ACTIVITY_NAME).empty());
}

TEST_F(JniHelpersTest, AnArrayAndTheActivityHandedOverAsReferencesAreLetGo) {
    auto& java = Bridge::instance();
    java.react(ACTIVITY_NAME, "JniGetActivity", "()Ljava/lang/Object;",
               [&java](const Call&) -> Answer { return java.newString("activity").id; });
    java.react(
        ACTIVITY_NAME, "JniPicture", "()[B",
        [&java](const Call&) -> Answer { return java.newBytes({1, 2, 3}).id; }, true);
    EXPECT_EQ(JniHelpers::jniLocalByteArrayCall("JniPicture", ACTIVITY_NAME), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(java.liveRefs(), 0);
    EXPECT_EQ(java.liveAcquisitions(), 0);
}

}  // namespace
