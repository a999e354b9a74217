/*
 * Posts closures to the singleton queue from this and other threads and lets FrameLoop::step() run
 * them. A closure runs inside a step, and one posted during that run is held for the next step.
 * The tests that post from other threads join them before stepping, so the counts and orders they
 * expect do not depend on timing.
 */
#include "platform/base/handover.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/base/frame_loop.h"
#include "support/fresh_platform.h"

namespace {

using HandoverTest = testing_support::FreshPlatform;

TEST_F(HandoverTest, ClosuresFromAnotherThreadRunOnlyWhenAFrameStepsInPostingOrder) {
    std::vector<int> ran;
    std::thread other([&] {
        for (int i = 0; i < 5; ++i) platform::HandoverQueue::instance().post([&ran, i] { ran.push_back(i); });
    });
    other.join();
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(platform::HandoverQueue::instance().pending(), 5u);

    platform::FrameLoop::instance().step();
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(platform::HandoverQueue::instance().pending(), 0u);
}

TEST_F(HandoverTest, AClosurePostedWhileTheQueueRunsWaitsForTheNextFrame) {
    std::vector<std::string> ran;
    auto& q = platform::HandoverQueue::instance();
    q.post([&] {
        ran.push_back("first");
        // Posted in the middle of the drain: if the same pass took it up, a closure that keeps
        // posting itself would never let the frame end.
        q.post([&] { ran.push_back("posted during drain"); });
    });
    platform::FrameLoop::instance().step();
    EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
    platform::FrameLoop::instance().step();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "posted during drain"}));
}

TEST_F(HandoverTest, ManyPostersLoseNothing) {
    std::atomic<int> sum{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 1000; ++i) platform::HandoverQueue::instance().post([&] { ++sum; });
        });
    }
    for (auto& t : threads) t.join();
    platform::FrameLoop::instance().step();
    EXPECT_EQ(sum.load(), 4000);
}

TEST_F(HandoverTest, TheSteppingThreadIsTheEngineThread) {
    platform::FrameLoop::instance().step();
    EXPECT_TRUE(platform::onEngineThread());
    // Starts as true so that only a real answer from the other thread can turn it false.
    bool fromOther = true;
    std::thread([&] { fromOther = platform::onEngineThread(); }).join();
    EXPECT_FALSE(fromOther);
}

}  // namespace
