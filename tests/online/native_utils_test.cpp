#include "online/native_utils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "online/jni_helpers.h"
#include "platform/jni/bridge.h"
#include "support/fresh_platform.h"

namespace {

using platform::jni::Bridge;
using NativeUtilsTest = testing_support::FreshPlatform;

constexpr const char* kSignedIn = "JniIsSignedIn";
constexpr const char* kSubmit = "JniGameServicesSubmitScore";
constexpr const char* kSubmitSig = "(Ljava/lang/String;I)V";

// The leaderboard's submission reaches the Java side only for a signed-in
// account, with the score's low 32 bits; a Java side that cannot say whether
// it is signed in drops it too.
TEST_F(NativeUtilsTest, ASubmittedScoreReachesTheLeaderboardOnlyWhenSignedIn) {
    struct Row {
        const char* name;
        std::optional<bool> signedIn;  // none: the Java side lacks the question
        std::int64_t score;
        bool sent;
        std::int64_t sentScore;
    } rows[] = {
        {"signed in", true, 12345, true, 12345},
        {"signed out", false, 12345, false, 0},
        {"no sign-in question", std::nullopt, 12345, false, 0},
        {"a score past 32 bits goes out as its low half", true, (std::int64_t(3) << 32) | 7, true, 7},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        auto& java = Bridge::instance();
        java.reset();
        if (r.signedIn) java.answer(ACTIVITY_NAME, kSignedIn, "()Z", *r.signedIn);
        java.define(ACTIVITY_NAME, kSubmit, kSubmitSig);
        NativeUtils::submitScore("board-1", r.score);
        const auto calls = java.callsTo(kSubmit);
        ASSERT_EQ(calls.size(), r.sent ? 1u : 0u);
        if (!r.sent) continue;
        EXPECT_EQ(calls[0].stringArg(0), "board-1");
        EXPECT_EQ(calls[0].intArg(1), r.sentScore);
    }
}

}  // namespace
