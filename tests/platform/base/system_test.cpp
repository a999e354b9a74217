/*
 * Replaces the clocks and the random source with fixed ones and checks what the readers return,
 * including seconds derived from pinned milliseconds.
 */
#include "platform/base/system.h"

#include <gtest/gtest.h>

#include "support/fresh_platform.h"

namespace {

using SystemTest = testing_support::FreshPlatform;

TEST_F(SystemTest, PinnedClocksAreWhatTheGameReads) {
    platform::sys::pinUtcMillis(1'700'000'000'123);
    platform::sys::pinUptimeMillis(5000);
    platform::sys::pinLocalOffset(9 * 3600);
    EXPECT_EQ(platform::sys::utcMillis(), 1'700'000'000'123);
    EXPECT_EQ(platform::sys::utcSeconds(), 1'700'000'000);
    EXPECT_EQ(platform::sys::uptimeMillis(), 5000);
    EXPECT_EQ(platform::sys::localOffsetSeconds(0), 9 * 3600);
    // -1500 ms is -1.5 s: rounding down gives -2, while cutting off the fraction would give -1.
    platform::sys::pinUtcMillis(-1500);
    EXPECT_EQ(platform::sys::utcSeconds(), -2);  // floor, not truncation
}

TEST_F(SystemTest, ARandomSourceCanBeScripted) {
    platform::sys::Sources s;
    s.osRandom = [](void* out, std::size_t n) {
        auto* p = static_cast<unsigned char*>(out);
        // Four equal bytes read as 0xABABABAB in either byte order.
        for (std::size_t i = 0; i < n; ++i) p[i] = 0xAB;
    };
    platform::sys::setSources(s);
    EXPECT_EQ(platform::sys::osRandom32(), 0xABABABABu);
    // The members left empty keep the OS defaults.
    EXPECT_GT(platform::sys::utcMillis(), 1'600'000'000'000);
}

}  // namespace
