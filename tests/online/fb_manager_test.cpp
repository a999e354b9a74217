/*
 * Drives FBManager against a bridge that records calls instead of running Java, and checks what
 * reaches the activity and what the manager answers when nothing there replies. Manager and bridge
 * are shared objects reached through In() and instance(), so state would carry over from test to
 * test: the fixture empties the manager's two cached fields around each one. A test defines the
 * Java methods it wants answered, calls the manager, then reads the recorded calls back.
 */
#include "online/fb_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "online/jni_helpers.h"
#include "platform/base/log.h"
#include "platform/jni/bridge.h"
#include "support/fresh_platform.h"
#include "support/java_calls.h"

namespace {

using platform::jni::Answer;
using platform::jni::Arg;
using platform::jni::Bridge;
using platform::jni::Call;

class FBManagerTest : public testing_support::FreshPlatform {
protected:
    void SetUp() override {
        FreshPlatform::SetUp();
        // A name left behind by another test would make userName() answer from the cache and never
        // reach Java, so the counts below would depend on test order.
        FBManager::In()->cachedName.clear();
        FBManager::In()->cachedCountry = 0;
    }
    void TearDown() override {
        FBManager::In()->cachedName.clear();
        FBManager::In()->cachedCountry = 0;
        FreshPlatform::TearDown();
    }
    static Bridge& java() { return Bridge::instance(); }
};

// Every request reaches its static method of the activity with its signature
// and arguments in order; none of those arguments reaches the log.
TEST_F(FBManagerTest, EachRequestReachesItsJavaMethod) {
    FBManager* fb = FBManager::In();
    struct Row {
        const char* method;
        const char* sig;
        std::function<void()> call;
        std::vector<Arg> args;
    };
    // The lambda is run twice for each row, so it must be repeatable. The user id 1234567890123
    // does not fit in 32 bits, which shows that it crosses as a Java long (J) without being cut.
    const Row rows[] = {
        {"JniFacebookSignIn", "()V", [fb] { fb->signIn(); }, {}},
        {"JniFacebookSignOut", "()V", [fb] { fb->signOut(); }, {}},
        {"JniFacebookSignOutCore", "()V", [fb] { fb->signOutCore(); }, {}},
        {"JniFacebookSharing", "(Ljava/lang/String;Ljava/lang/String;I)V", [fb] { fb->sharing("a", "b", 0); },
         {"a", "b", 0}},
        {"JniFacebookInvite", "()V", [fb] { fb->invite(); }, {}},
        {"JniFacebookFetchMe", "()V", [fb] { fb->fetchMe(); }, {}},
        {"JniFacebookFetchUser", "(J)V", [fb] { fb->fetchUser(1234567890123); }, {std::int64_t(1234567890123)}},
        {"JniFacebookFriendsInfo", "()V", [fb] { fb->friendsInfo(); }, {}},
        {"JniFacebookScoreTag", "(I)V", [fb] { fb->scoreTag(6); }, {6}},
        {"JniFacebookRequestGet", "([J)V", [fb] { fb->requestGet(); }, {std::vector<std::int64_t>{}}},
        {"JniFacebookRequestDelete", "([J)V", [fb] { fb->requestDelete(); }, {std::vector<std::int64_t>{}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.method);
        // The reset also drops the method defined by the previous row, so the first r.call() meets
        // a Java side that lacks the method and must return quietly.
        java().reset();
        platform::clearLog();
        r.call();
        EXPECT_TRUE(java().calls().empty()) << "without the method, no call";
        java().define(ACTIVITY_NAME, r.method, r.sig);
        r.call();
        testing_support::expectOnlyStaticCall(r.method, r.sig, r.args);
        // String and array arguments need Java objects for the length of the call; a count of zero
        // shows that their references were released again.
        EXPECT_EQ(java().liveRefs(), 0);
    }
    EXPECT_FALSE(platform::logContains("1234567890123"));
    java().reset();
    fb->response();
    EXPECT_TRUE(java().calls().empty());
}

// Signed in or not and the user id are asked of the activity on every call;
// without the Java side they are false and empty.
TEST_F(FBManagerTest, TheSessionIsAskedOfTheActivityEachTime) {
    FBManager* fb = FBManager::In();
    EXPECT_FALSE(fb->isSignedIn());
    EXPECT_EQ(fb->userId(), "");

    java().defineActivity();
    EXPECT_FALSE(fb->isSignedIn()) << "the activity lacks the question";
    EXPECT_EQ(fb->userId(), "");
    // Both reactions capture this flag by reference, so changing it later changes the next Java
    // answer without defining the methods again.
    bool signedIn = true;
    java().react(
        ACTIVITY_NAME, "JniFacebookIsSignedIn", "()Z", [&signedIn](const Call&) -> Answer { return signedIn; }, true);
    java().react(
        ACTIVITY_NAME, "JniFacebookUserId", "()Ljava/lang/String;",
        [&signedIn](const Call&) -> Answer {
            if (!signedIn) return {};
            return java().newString("1001").id;
        },
        true);
    EXPECT_TRUE(fb->isSignedIn());
    EXPECT_EQ(fb->userId(), "1001");
    signedIn = false;
    EXPECT_FALSE(fb->isSignedIn());
    EXPECT_EQ(fb->userId(), "") << "a Java null is the empty id";
    signedIn = true;
    EXPECT_TRUE(fb->isSignedIn());
    // Three calls since the method was defined: true, false, true. The two made earlier found no
    // method and left no record.
    EXPECT_EQ(java().callCount("JniFacebookIsSignedIn"), 3u);
    EXPECT_EQ(java().callCount("JniFacebookUserId"), 2u);
    // These questions go to the activity object itself, unlike the requests above, which are
    // static calls.
    for (const Call& c : java().callsTo("JniFacebookIsSignedIn")) EXPECT_TRUE(c.instance);
    EXPECT_EQ(java().liveRefs(), 0);
}

// The name: the cached one without a Java call, else the Java side's, asked
// each time and not kept. The country is the cached one.
TEST_F(FBManagerTest, TheNameIsTheCachedOneElseAskedEachTime) {
    FBManager* fb = FBManager::In();
    java().defineActivity();
    java().answer(ACTIVITY_NAME, "JniFacebookUserName", "()Ljava/lang/String;", std::string("Java Ann"), true);
    EXPECT_EQ(fb->userName(), "Java Ann");
    EXPECT_EQ(fb->userName(), "Java Ann");
    EXPECT_EQ(java().callCount("JniFacebookUserName"), 2u);
    EXPECT_EQ(fb->cachedName, "") << "the Java answer is not kept";

    fb->cachedName = "Ann";
    // Clearing the calls keeps the defined answer, so "Java Ann" is still on offer and the cached
    // "Ann" has to win over it.
    java().clearCalls();
    EXPECT_EQ(fb->userName(), "Ann");
    EXPECT_TRUE(java().calls().empty());

    // Two letters packed into one integer, the first in the low byte: 107 + 256 * 114 = 29291.
    fb->cachedCountry = 'k' + 256 * 'r';
    EXPECT_EQ(fb->userCountry(), 'k' + 256 * 'r');
}

}  // namespace
