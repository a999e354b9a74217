/*
 * Exercises the store of counters that the game addresses by slot number: making slots, changing
 * them, refusing unknown ones, and sharing them between threads. The fixture opens an empty store
 * with initNMS and closes it with exitNMS, so slot numbers and the record of reported slots start
 * anew in each test. The threaded tests rest on a fixed total: whatever was booked must be found
 * in the slot or in what was taken from it.
 */
#include "app/core/values.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/base/log.h"
#include "support/fresh_platform.h"

namespace {

class ValuesTest : public testing_support::FreshPlatform {
protected:
    void SetUp() override {
        FreshPlatform::SetUp();
        initNMS();
    }
    void TearDown() override {
        exitNMS();
        FreshPlatform::TearDown();
    }
};

TEST_F(ValuesTest, SlotsAreMadeInOrderWithTheirStartValues) {
    std::int32_t a = newNMS();
    std::int32_t b = valNMS(-7);
    EXPECT_NE(a, b);
    EXPECT_EQ(getNMS(a), 0);
    EXPECT_EQ(getNMS(b), -7);
    EXPECT_EQ(fastNMS(b), -7);
    EXPECT_EQ(countNMS(), 2);
    // Opening an open store empties it. Numbers handed out earlier then name nothing until newNMS
    // or valNMS hands them out again.
    initNMS();
    EXPECT_EQ(countNMS(), 0);
    EXPECT_EQ(newNMS(), a) << "an emptied store hands out the first number again";
}

TEST_F(ValuesTest, ReadModifyWriteSteps) {
    std::int32_t s = valNMS(7);
    // The old value comes back and the slot becomes 0 in one step, which the racing test further
    // down relies on.
    EXPECT_EQ(clrNMS(s), 7);
    EXPECT_EQ(getNMS(s), 0);
    chgNMS(s, 3);
    chgNMS(s, -5);
    EXPECT_EQ(getNMS(s), -2);
    setNMS(s, INT32_MAX);
    chgNMS(s, 1);
    // chgNMS wraps where satNMS stops at the limit, so the choice between them matters for
    // counters that can grow large.
    EXPECT_EQ(getNMS(s), INT32_MIN) << "32-bit counters wrap";
}

TEST_F(ValuesTest, ASixtyFourBitSlotKeepsLargeValues) {
    std::int32_t s = newNMS();
    // The value has bits in both 32-bit halves, so losing either half would show.
    const std::int64_t big = (std::int64_t(1) << 40) + 1;
    setNMS64(s, big);
    EXPECT_EQ(getNMS64(s), big);
    setNMS64(s, -big);
    EXPECT_EQ(getNMS64(s), -big);
}

TEST_F(ValuesTest, ASlotOutsideTheStoreIsRefusedAndReported) {
    std::int32_t s = valNMS(5);
    // Zero and below, the first number not yet made, and one past the capacity.
    for (std::int32_t bad : {0, -1, s + 1, kValueSlotCapacity + 1}) {
        platform::clearLog();
        setNMS(bad, 99);
        chgNMS(bad, 1);
        setNMS64(bad, 1);
        EXPECT_EQ(getNMS(bad), 0);
        EXPECT_EQ(fastNMS(bad), 0);
        EXPECT_EQ(clrNMS(bad), 0);
        EXPECT_EQ(getNMS64(bad), 0);
        EXPECT_TRUE(platform::logContains("no value slot")) << bad;
    }
    EXPECT_EQ(getNMS(s), 5) << "nothing was written elsewhere";
}

// A per-frame reader of a missing slot must not log (and allocate) every
// frame: each operation reports each missing slot once, until the store is
// made again.
TEST_F(ValuesTest, AMissingSlotIsReportedOncePerOperationUntilTheStoreIsMadeAgain) {
    auto reports = [] {
        int n = 0;
        for (const auto& line : platform::logLines()) n += line.text.find("no value slot") != std::string::npos;
        return n;
    };
    platform::clearLog();
    for (int frame = 0; frame < 100; ++frame) {
        EXPECT_EQ(fastNMS(7), 0);
        EXPECT_EQ(fastNMS(-3), 0);
        EXPECT_EQ(getNMS(7), 0);
    }
    // 300 calls but three distinct pairs: fastNMS with 7, fastNMS with -3 and getNMS with 7.
    EXPECT_EQ(reports(), 3);
    EXPECT_TRUE(platform::logContains("fastNMS: no value slot 7"));
    EXPECT_TRUE(platform::logContains("fastNMS: no value slot -3"));
    EXPECT_TRUE(platform::logContains("getNMS: no value slot 7"));
    EXPECT_EQ(fastNMS(8), 0);
    EXPECT_EQ(fastNMS(-4), 0) << "every negative number is one report";
    // Slot 8 adds the fourth report; -4 adds none because -3 has already used the one for negative
    // numbers.
    EXPECT_EQ(reports(), 4);

    exitNMS();
    initNMS();
    platform::clearLog();
    EXPECT_EQ(fastNMS(7), 0);
    EXPECT_EQ(reports(), 1) << "a new store reports again";
}

TEST_F(ValuesTest, TheStoreIsFullAtFiveHundredSlots) {
    for (int i = 0; i < kValueSlotCapacity; ++i) ASSERT_GT(newNMS(), 0);
    // The failure value is itself no valid slot, so a caller that uses it unchecked is refused and
    // cannot change another counter.
    EXPECT_EQ(newNMS(), -1);
    EXPECT_EQ(countNMS(), kValueSlotCapacity);
    // TearDown closes the store once more, so exitNMS has to accept a store that is already
    // closed.
    exitNMS();
    EXPECT_EQ(newNMS(), -1) << "a closed store makes no slot";
    EXPECT_EQ(getNMS(1), 0);
}

TEST_F(ValuesTest, FourThreadsAddingToOneSlotLoseNothing) {
    std::int32_t s = newNMS();
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([s] {
            // The addition must be one atomic step. With a separate read and write, two threads
            // could read the same value and one of their additions would vanish.
            for (int i = 0; i < 100000; ++i) chgNMS(s, 1);
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(getNMS(s), 400000);
}

TEST_F(ValuesTest, ABookingRacingAClearIsNeverLost) {
    std::int32_t s = newNMS();
    std::int64_t taken = 0;
    std::thread booker([s] {
        for (int i = 0; i < 50000; ++i) chgNMS(s, 3);
    });
    for (int i = 0; i < 50000; ++i) taken += clrNMS(s);
    booker.join();
    // Picks up what was booked after the loop's last clear. It must follow the join, or later
    // bookings would be missed; the total is 50000 * 3 = 150000.
    taken += clrNMS(s);
    EXPECT_EQ(taken, 150000);
}

TEST_F(ValuesTest, SaturatingAdd) {
    struct Case {
        std::int32_t start;
        std::int64_t d;
        std::int32_t lo, result;
    };
    // With floor 0, 5 - 20 stops at 0, while -7 - 3 stays at -7 because the floor only limits a
    // fall from above it. The steps of INT64_MAX and INT64_MIN check that a huge d is limited as
    // well; 10 + INT64_MAX would not fit even in 64 bits.
    const Case cases[] = {
        {5, 3, INT32_MIN, 8},           {INT32_MAX - 1, 5, INT32_MIN, INT32_MAX},
        {INT32_MIN + 1, -5, INT32_MIN, INT32_MIN}, {10, INT64_MAX, INT32_MIN, INT32_MAX},
        {5, -20, 0, 0},                 {-7, -3, 0, -7},  // already under the floor: kept, not raised
        {-7, 3, 0, -4},                 {5, INT64_MIN, 0, 0},
    };
    for (const Case& c : cases) {
        std::int32_t s = valNMS(c.start);
        EXPECT_EQ(satNMS(s, c.d, c.lo), c.result) << c.start << " + " << c.d;
        EXPECT_EQ(getNMS(s), c.result);
    }
    EXPECT_EQ(satNMS(999, 1), 0) << "no such slot";
}

TEST_F(ValuesTest, TakeOfOneSignLeavesTheOther) {
    struct Case {
        std::int32_t start;
        int sign;
        std::int32_t taken, left;
    };
    // The sign picks which values may be taken: -7 with sign 1 returns 0 and stays, with sign -1
    // it is returned and the slot becomes 0.
    for (const Case& c : {Case{7, 1, 7, 0}, Case{7, -1, 0, 7}, Case{-7, -1, -7, 0}, Case{-7, 1, 0, -7},
                          Case{0, 1, 0, 0}, Case{0, -1, 0, 0}}) {
        std::int32_t s = valNMS(c.start);
        EXPECT_EQ(takeNMS(s, c.sign), c.taken) << c.start << " sign " << c.sign;
        EXPECT_EQ(getNMS(s), c.left);
    }
}

TEST_F(ValuesTest, BookingsRacingATakeOfTheirSignAreNeverLost) {
    std::int32_t s = newNMS();
    std::int64_t taken = 0;
    std::thread booker([s] {
        for (int i = 0; i < 50000; ++i) satNMS(s, 3);
    });
    // The booker only adds positive amounts, so a take of sign 1 can always collect what is there.
    for (int i = 0; i < 50000; ++i) taken += takeNMS(s, 1);
    booker.join();
    taken += takeNMS(s, 1);
    EXPECT_EQ(taken, 150000);
}

}  // namespace
