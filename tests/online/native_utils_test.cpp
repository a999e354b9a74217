/*
 * Checks that the native wrappers reach the right static Java methods with the right signatures
 * and arguments, and what they do when Java says no or lacks the method. The Java side is the
 * process-wide Bridge, on which a test defines methods or answers, makes the native call and then
 * reads the recorded calls. Later tests cover the side effects on the native side: the leaderboard
 * setting, the multiplayer record, the saved options and the wait shown during a sign-in.
 */
#include "online/native_utils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include "app/callbacks_fixture.h"
#include "app/core/multi_hero.h"
#include "app/rules/leaderboard.h"
#include "online/jni_helpers.h"
#include "online/platform_manager.h"
#include "platform/base/files.h"
#include "platform/jni/bridge.h"
#include "save/option_info.h"
#include "save/progress_fixture.h"
#include "support/fresh_platform.h"
#include "support/java_calls.h"

namespace {

using platform::jni::Arg;
using platform::jni::Bridge;
using NativeUtilsTest = testing_support::FreshPlatform;

constexpr const char* kSignedIn = "JniIsSignedIn";
constexpr const char* kSubmit = "JniGameServicesSubmitScore";
constexpr const char* kSubmitSig = "(Ljava/lang/String;I)V";
constexpr const char* kV = "()V";
constexpr const char* kZ = "()Z";
constexpr const char* kS = "(Ljava/lang/String;)V";

Bridge& java() { return Bridge::instance(); }

// Every call reaches its static method of the activity with its signature
// and arguments, and the questions answer what Java answers.
TEST_F(NativeUtilsTest, EachCallReachesItsJavaMethod) {
    // The questions carry their expected answer inside call, since the table itself compares only
    // the Java call and its arguments.
    struct Row {
        const char* name;
        std::function<void()> call;
        const char* method;
        const char* sig;
        std::vector<Arg> args;
    };
    // Some wrappers share one Java method: PlayVungle and showRewardAd both show the reward ad,
    // and the number given to signIn is not passed on. For afterSignIn the order changes on the
    // way: kind 2, text "x" and value 4 arrive as "x", 2, 4. The showLeaderboards row resets the
    // board first, so that the default one is expected.
    const Row rows[] = {
        {"serviceInit", [] { NativeUtils::serviceInit(); }, "JniServiceInit", kV, {}},
        {"initAd", [] { NativeUtils::initAd(); }, "JniInitAd", kV, {}},
        {"showAd", [] { NativeUtils::showAd(); }, "JniShowAd", kV, {}},
        {"hideAd", [] { NativeUtils::hideAd(); }, "JniHideAd", kV, {}},
        {"requestPermission", [] { NativeUtils::requestPermission(); }, "JniRequestPermission", kV, {}},
        {"requestPermissionProgress", [] { NativeUtils::requestPermissionProgress(); }, "JniRequestPermissionProgress",
         kV, {}},
        {"signIn", [] { NativeUtils::signIn(); }, "JniGameServicesSignIn", kV, {}},
        {"signIn with a number", [] { NativeUtils::signIn(3); }, "JniGameServicesSignIn", kV, {}},
        {"signOut", [] { NativeUtils::signOut(); }, "JniGameServicesSignOut", kV, {}},
        {"unlockAchievement", [] { NativeUtils::unlockAchievement("ach_1"); }, "JniGameServicesUnlockAchievement", kS,
         {"ach_1"}},
        {"incrementAchievement", [] { NativeUtils::incrementAchievement("ach_2", 3); },
         "JniGameServicesIncrementAchievement", "(Ljava/lang/String;I)V", {"ach_2", 3}},
        {"revealAchievement", [] { NativeUtils::revealAchievement("ach_3"); }, "JniGameServicesRevealAchievement", kS,
         {"ach_3"}},
        {"showAchievements", [] { NativeUtils::showAchievements(); }, "JniGameServicesShowAchievements", kV, {}},
        {"showLeaderboard", [] { NativeUtils::showLeaderboard("board-9"); }, "JniGameServicesShowLeaderboard", kS,
         {"board-9"}},
        {"showLeaderboards", [] { resetLeaderboard(); NativeUtils::showLeaderboards(); }, "JniGameServicesShowLeaderboard", kS,
         {kDefaultLeaderboardTotal}},
        {"afterSignIn: text, kind, value", [] { NativeUtils::afterSignIn(2, "x", 4); }, "JniGameServicesAfterSignIn",
         "(Ljava/lang/String;II)V", {"x", 2, 4}},
        {"preloadRewardAd", [] { NativeUtils::preloadRewardAd(); }, "JniPreloadRewardAd", kV, {}},
        {"PlayVungle", [] { EXPECT_TRUE(NativeUtils::PlayVungle()); }, "JniShowRewardAd", kV, {}},
        {"showRewardAd", [] { NativeUtils::showRewardAd(); }, "JniShowRewardAd", kV, {}},
        {"preloadInterstitialAd", [] { NativeUtils::preloadInterstitialAd(); }, "JniPreloadInterstitialAd", kV, {}},
        {"showInterstitialAd", [] { EXPECT_TRUE(NativeUtils::showInterstitialAd()); }, "JniShowInterstitialAd", kV,
         {}},
        {"preloadInHouseAd", [] { NativeUtils::preloadInHouseAd(); }, "JniPreloadInHouseAd", kV, {}},
        {"showInHouseAd", [] { EXPECT_TRUE(NativeUtils::showInHouseAd()); }, "JniShowInHouseAd", kV, {}},
        {"isPermission", [] { EXPECT_TRUE(NativeUtils::isPermission()); }, "JniIsPermission", kZ, {}},
        {"isSignedIn", [] { EXPECT_TRUE(NativeUtils::isSignedIn()); }, kSignedIn, kZ, {}},
        {"IsAdPlayable", [] { EXPECT_TRUE(NativeUtils::IsAdPlayable()); }, "JniIsPlayable", kZ, {}},
        {"PlatformManager::isSignedIn", [] { EXPECT_TRUE(PlatformManager::In()->isSignedIn()); }, kSignedIn, kZ, {}},
        {"PlatformManager::signInFirst", [] { PlatformManager::In()->signInFirst(); }, "JniGameServicesSignIn", kV,
         {}},
        {"PlatformManager::signIn", [] { PlatformManager::In()->signIn(); }, "JniGameServicesSignIn", kV, {}},
        {"PlatformManager::signOut", [] { PlatformManager::In()->signOut(); }, "JniGameServicesSignOut", kV, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Drops the definitions and calls of the row before; the check below allows a single call.
        java().reset();
        // Compared as a std::string, because == on two char pointers would compare addresses. A
        // question needs an answer to give back, while the other methods only have to exist.
        if (std::string(r.sig) == kZ) {
            java().answer(ACTIVITY_NAME, r.method, r.sig, true);
        } else {
            java().define(ACTIVITY_NAME, r.method, r.sig);
        }
        r.call();
        testing_support::expectOnlyStaticCall(r.method, r.sig, r.args);
    }
}

// Without the Java side the questions answer no; the interstitial and
// in-house ads say they were not shown; PlayVungle still answers true.
TEST_F(NativeUtilsTest, WithoutTheJavaSideTheAnswersAreNo) {
    // Nothing is defined on the Java side at this point, so these answers come from the wrappers'
    // own fallback.
    EXPECT_FALSE(NativeUtils::isPermission());
    EXPECT_FALSE(NativeUtils::isSignedIn());
    EXPECT_FALSE(NativeUtils::IsAdPlayable());
    EXPECT_FALSE(NativeUtils::showInterstitialAd());
    EXPECT_FALSE(NativeUtils::showInHouseAd());
    EXPECT_TRUE(NativeUtils::PlayVungle());
    // Here the method exists and says no, which has to look the same to the caller as a missing
    // method.
    java().answer(ACTIVITY_NAME, kSignedIn, kZ, false);
    EXPECT_FALSE(PlatformManager::In()->isSignedIn());
}

TEST_F(NativeUtilsTest, AchievementsAndLeaderboardsNeedAnId) {
    // The methods are defined beforehand, so the empty call list at the end is owed to the check
    // of the id and not to a Java side that lacks them.
    for (const char* m : {"JniGameServicesUnlockAchievement", "JniGameServicesRevealAchievement",
                          "JniGameServicesShowLeaderboard"})
        java().define(ACTIVITY_NAME, m, kS);
    java().define(ACTIVITY_NAME, "JniGameServicesIncrementAchievement", "(Ljava/lang/String;I)V");
    NativeUtils::unlockAchievement(nullptr);
    NativeUtils::unlockAchievement("");
    NativeUtils::incrementAchievement(nullptr, 3);
    NativeUtils::incrementAchievement("", 3);
    NativeUtils::revealAchievement(nullptr);
    NativeUtils::revealAchievement("");
    NativeUtils::showLeaderboard(nullptr);
    EXPECT_TRUE(java().calls().empty());
}

// The total-score board is the build's setting.
TEST_F(NativeUtilsTest, TheLeaderboardsShownAreTheSettingsBoard) {
    const std::string json = R"({"total": "CgkIq7ebnpIOEAIQAQ"})";
    // The asset holds the text's bytes without a closing zero. The reset after it makes the next
    // use read the setting anew instead of keeping a board taken earlier.
    platform::Files::instance().registerAsset(kLeaderboardAsset, platform::Bytes(json.begin(), json.end()));
    resetLeaderboard();
    java().define(ACTIVITY_NAME, "JniGameServicesShowLeaderboard", kS);
    NativeUtils::showLeaderboards();
    const auto calls = java().callsTo("JniGameServicesShowLeaderboard");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].stringArg(0), "CgkIq7ebnpIOEAIQAQ");
    // Lets go of this test's board, so that a later test does not inherit it.
    resetLeaderboard();
}

// Kind 7 tells the Java side and also makes the value the own plane of the
// multiplayer record; other kinds leave the record alone.
TEST_F(NativeUtilsTest, AfterSignInOfKind7SetsTheOwnPlane) {
    java().define(ACTIVITY_NAME, "JniGameServicesAfterSignIn", "(Ljava/lang/String;II)V");
    // Starts at 1, a value different from the 4 passed below, so a change by kind 6 would be seen.
    multiHero[0].plane = 1;
    NativeUtils::afterSignIn(6, "x", 4);
    EXPECT_EQ(multiHero[0].plane, 1);
    NativeUtils::afterSignIn(7, "x", 4);
    EXPECT_EQ(multiHero[0].plane, 4);
    const auto calls = java().callsTo("JniGameServicesAfterSignIn");
    ASSERT_EQ(calls.size(), 2u);
    // Kind 7 is still passed on to Java, with the text ahead of the kind and the value.
    EXPECT_EQ(calls[1].args, (std::vector<Arg>{"x", 7, 4}));
    // The record is global, so it goes back to its default for the tests that follow.
    multiHero[0] = MultiHeroRec{};
}

// The leaderboard's submission reaches the Java side only for a signed-in
// account, with the score's low 32 bits; a Java side that cannot say whether
// it is signed in drops it too.
TEST_F(NativeUtilsTest, ASubmittedScoreReachesTheLeaderboardOnlyWhenSignedIn) {
    // In the last row (3 << 32) | 7 is 12884901895. The Java parameter is a 32-bit int, so the
    // upper half with the 3 is lost and 7 arrives.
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
        java().reset();
        // After the reset the question is undefined, and the row without a value leaves it that
        // way.
        if (r.signedIn) java().answer(ACTIVITY_NAME, kSignedIn, "()Z", *r.signedIn);
        // Defined in every row, so a score that does not arrive was held back by the sign-in
        // check.
        java().define(ACTIVITY_NAME, kSubmit, kSubmitSig);
        NativeUtils::submitScore("board-1", r.score);
        const auto calls = java().callsTo(kSubmit);
        ASSERT_EQ(calls.size(), r.sent ? 1u : 0u);
        // The total over all methods is one, which shows that Java was asked and that nothing
        // followed.
        if (r.signedIn && !*r.signedIn) {
            EXPECT_EQ(java().calls().size(), 1u) << "the question only";
        }
        if (!r.sent) continue;
        EXPECT_EQ(calls[0].stringArg(0), "board-1");
        EXPECT_EQ(calls[0].intArg(1), r.sentScore);
    }
}

// Signing out clears an account taken as signed in and saves the options at
// once; an account not taken as signed in costs no save.
class SignOutTest : public testing_support::ProgressFixture {};

TEST_F(SignOutTest, SignOutSavesTheOptionsOnlyWhenLoginAppWasSet) {
    restart();
    java().define(ACTIVITY_NAME, "JniGameServicesSignOut", kV);
    // With the file gone, finding it later proves that a save took place.
    std::filesystem::remove(file("option.bin"));
    optionInfo.loginApp = 0;
    NativeUtils::signOut();
    EXPECT_FALSE(has("option.bin"));

    optionInfo.loginApp = 1;
    NativeUtils::signOut();
    ASSERT_TRUE(has("option.bin"));
    // The file already holds 0, so the flag is cleared before the options are saved. The other
    // order would store an account that still counts as signed in.
    EXPECT_EQ(jsonOf("option.bin", 0)["login_app"], 0);
    EXPECT_EQ(optionInfo.loginApp, 0);
    // Java is told to sign out both times, whatever loginApp held.
    EXPECT_EQ(java().callCount("JniGameServicesSignOut"), 2u);
}

// The sign-in asked for from a screen puts the wait up before Java is asked.
class SignInWaitTest : public testing_support::CallbacksFixture {};

TEST_F(SignInWaitTest, TheWaitIsUpBeforeTheSignInStarts) {
    auto* layer = runLayer<MenuLayer>();
    // Empty means that Java was not asked at all, which a plain bool could not tell apart from
    // being asked while unlocked.
    std::optional<bool> lockedAtCall;
    // The handler runs inside the Java call, so it catches the layer's lock at that very moment.
    // Looking after signIn returns could not show which of the two came first.
    java().react(ACTIVITY_NAME, "JniGameServicesSignIn", kV, [&](const platform::jni::Call&) {
        lockedAtCall = layer->m_bLock;
        return platform::jni::Answer{};
    });
    NativeUtils::signIn();
    ASSERT_TRUE(lockedAtCall.has_value());
    EXPECT_FALSE(*lockedAtCall) << "the plain sign-in puts up nothing";
    // Emptied so that the second has_value check cannot be met by the first sign-in.
    lockedAtCall.reset();
    NativeUtils::signIn(1);
    ASSERT_TRUE(lockedAtCall.has_value());
    EXPECT_TRUE(*lockedAtCall);
    MenuLayer::signOff();
}

}  // namespace
