/*
 * Steps the singleton frame loop by hand and checks that its microsecond clock, its frame body
 * deltas and its interval agree on how much time has passed.
 */
#include "platform/base/frame_loop.h"

#include <gtest/gtest.h>

#include "support/fresh_platform.h"

namespace {

using FrameLoopTest = testing_support::FreshPlatform;

TEST_F(FrameLoopTest, EighteenFramesAreExactlyThreeTenthsOfASecond) {
    auto& loop = platform::FrameLoop::instance();
    // Eighteen frames at 60 per second are 300,000 µs; adding up a frame rounded down to 16,666 µs
    // would give 299,988.
    loop.step(18);
    EXPECT_EQ(loop.frames(), 18);
    EXPECT_EQ(loop.nowMicros(), 300'000);
    loop.step(42);
    EXPECT_EQ(loop.nowMicros(), 1'000'000);
}

TEST_F(FrameLoopTest, FrameDeltasAddUpToTheClockWithoutDrift) {
    auto& loop = platform::FrameLoop::instance();
    double total = 0;
    loop.setFrameBody([&](double dt) { total += dt; });
    loop.step(600);
    EXPECT_EQ(loop.nowMicros(), 10'000'000);
    EXPECT_NEAR(total, 10.0, 1e-9);
}

TEST_F(FrameLoopTest, ChangingTheIntervalKeepsTheTimeSoFar) {
    auto& loop = platform::FrameLoop::instance();
    loop.step(30);  // 0.5 s
    loop.setIntervalSeconds(1.0 / 30);
    loop.step(15);  // 0.5 s more
    EXPECT_EQ(loop.nowMicros(), 1'000'000);
    EXPECT_NEAR(loop.intervalSeconds(), 1.0 / 30, 1e-12);
}

}  // namespace
