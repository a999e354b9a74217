/*
 * Tests set up Java methods on the bridge by define, answer or react, look them up by class, name
 * and signature, and call what the lookup returned. Calls are recorded with arguments and thread,
 * so a test can read back what native code asked of Java. The bridge is one shared instance, and
 * the tests count on starting with no calls and no references.
 */
#include "platform/jni/bridge.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/base/frame_loop.h"
#include "platform/base/handover.h"
#include "support/fresh_platform.h"

namespace {

using platform::jni::Bridge;
using BridgeTest = testing_support::FreshPlatform;

TEST_F(BridgeTest, AnAbsentMethodIsNotFoundAndNothingIsRecorded) {
    auto& b = Bridge::instance();
    EXPECT_FALSE(b.staticMethod("AppActivity", "JniToast", "(Ljava/lang/String;)V"));
    EXPECT_TRUE(b.calls().empty());
}

// A method set up by define only records, while one set up by answer also returns the given value.
TEST_F(BridgeTest, CallsAreRecordedWithTheirArgumentsAndAnswered) {
    auto& b = Bridge::instance();
    b.define("AppActivity", "JniToast", "(Ljava/lang/String;)V");
    b.answer("AppActivity", "JniIsSignedIn", "()Z", true);
    auto toast = b.staticMethod("AppActivity", "JniToast", "(Ljava/lang/String;)V");
    ASSERT_TRUE(toast);
    b.call(*toast, {std::string("hello")});
    auto signedIn = b.staticMethod("AppActivity", "JniIsSignedIn", "()Z");
    ASSERT_TRUE(signedIn);
    auto answer = b.call(*signedIn);
    ASSERT_TRUE(std::holds_alternative<bool>(answer));
    EXPECT_TRUE(std::get<bool>(answer));

    auto calls = b.calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].name, "JniToast");
    EXPECT_EQ(calls[0].stringArg(0), "hello");
    EXPECT_EQ(calls[0].thread, std::this_thread::get_id());
    EXPECT_EQ(b.callCount("JniIsSignedIn"), 1u);
    // A wrong signature is another method.
    EXPECT_FALSE(b.staticMethod("AppActivity", "JniToast", "()V"));
}

// The reaction runs inside the call, but its worker only posts to the handover queue. The credit
// is given when the frame loop steps, on the test's own thread.
TEST_F(BridgeTest, AReactionCanCallBackFromAnotherThread) {
    auto& b = Bridge::instance();
    std::thread worker;
    int credited = 0;
    b.react("AppActivity", "JniPurchase", "(I)V", [&](const platform::jni::Call& c) {
        int id = int(c.intArg(0));
        worker = std::thread([&credited, id] {
            platform::HandoverQueue::instance().post([&credited, id] { credited += id; });
        });
        return platform::jni::Answer{};
    });
    b.call(*b.staticMethod("AppActivity", "JniPurchase", "(I)V"), {std::int32_t(3)});
    // Joined first, so the post has surely been made. The 0 that follows then shows that the queue
    // is holding it, and not that the worker was late.
    worker.join();
    EXPECT_EQ(credited, 0);
    platform::FrameLoop::instance().step();
    EXPECT_EQ(credited, 3);
}

TEST_F(BridgeTest, ReferencesAndAcquisitionsAreCountedSoALeakShows) {
    auto& b = Bridge::instance();
    auto ref = b.newString("account");
    auto bytes = b.newBytes({1, 2, 3});
    EXPECT_EQ(b.liveRefs(), 2);
    EXPECT_EQ(b.acquireString(ref), "account");
    EXPECT_FALSE(b.acquireString(bytes)) << "a byte array is not a string";
    // The refused acquisition of the byte array is not counted, so there is nothing to release for
    // it.
    EXPECT_EQ(b.liveAcquisitions(), 1);
    b.release(ref);
    b.release(ref);  // a second release is not counted twice
    EXPECT_EQ(b.liveAcquisitions(), 0);
    b.deleteLocalRef(ref);
    b.deleteLocalRef(bytes);
    EXPECT_EQ(b.liveRefs(), 0);
}

// A lookup of the wrong kind finds nothing, even when class, name and signature all match.
TEST_F(BridgeTest, InstanceMethodsAreKeptApartFromStaticOnes) {
    auto& b = Bridge::instance();
    b.defineActivity();
    b.answer("AppActivity", "getUptime", "()J", std::int64_t(42), /*instance=*/true);
    EXPECT_TRUE(b.staticMethod("AppActivity", "JniGetActivity", "()Ljava/lang/Object;"));
    EXPECT_FALSE(b.staticMethod("AppActivity", "getUptime", "()J"));
    auto m = b.instanceMethod("AppActivity", "getUptime", "()J");
    ASSERT_TRUE(m);
    EXPECT_EQ(std::get<std::int64_t>(b.call(*m)), 42);
}

}  // namespace
