/*
 * Checks the date helpers against fixed instants, so that no result depends on when or where the
 * tests run. The UTC conversions are checked as plain arithmetic. The tests of local time pin the
 * zone offset first, and the one on the current time pins the clock as well, before they compare
 * numbers or texts.
 */
#include "app/text/dates.h"

#include <gtest/gtest.h>
#include <sys/time.h>

#include "app/text/text_utils.h"
#include "platform/base/system.h"
#include "support/fresh_platform.h"

namespace {

namespace sys = platform::sys;
using DatesTest = testing_support::FreshPlatform;

constexpr std::int32_t kSeoul = 9 * 3600;
constexpr std::int32_t kNewYork = -5 * 3600;

TEST_F(DatesTest, UtcDatesAndDayNumbers) {
    EXPECT_EQ(utcDate(1970, 1, 1, 0), 0);
    EXPECT_EQ(utcDate(1970, 1, 2, 3), 86400 + 3 * 3600);
    EXPECT_EQ(utcDate(2000, 3, 1, 0), 951'868'800);
    EXPECT_EQ(utcDate(2038, 1, 19, 3), 2'147'482'800);
    EXPECT_EQ(utcDate(2100, 1, 1, 0), 4'102'444'800);
    EXPECT_EQ(globalDate(utcDate(2024, 2, 29, 23)), globalDate(utcDate(2024, 2, 29, 0)));
    EXPECT_EQ(globalDate(5 * 86400 + 1), 5);
    // Days are rounded down: one second before 1970 lies in day -1, where plain integer division
    // would give 0.
    EXPECT_EQ(globalDate(-1), -1);
}

TEST_F(DatesTest, LocalMidnightFollowsTheTimeZone) {
    sys::pinLocalOffset(kSeoul);
    // Seoul is ahead of UTC, so its midnight comes 9 hours before the UTC one.
    EXPECT_EQ(secDate(2024, 1, 1), utcDate(2024, 1, 1, 0) - kSeoul);
    sys::pinLocalOffset(kNewYork);
    EXPECT_EQ(secDate(2024, 1, 1), utcDate(2024, 1, 1, 0) - kNewYork);
}

TEST_F(DatesTest, DailyDateGrowsEachLocalDayAndJumpsAtTheNewYear) {
    sys::pinLocalOffset(kSeoul);
    // 2023-12-31 15:30 UTC is already 2024-01-01 00:30 in Seoul.
    std::int64_t newYear = utcDate(2023, 12, 31, 15) + 1800;
    // The value is the day of the year, from 0, plus 366 for each year since 1900. The step of 366
    // keeps day 365 of 2024 below day 0 of 2025.
    EXPECT_EQ(dailyDate(newYear), 0 + 124 * 366);
    EXPECT_EQ(dailyDate(newYear - 3600), 364 + 123 * 366);
    EXPECT_EQ(dailyDate(newYear + 86400), 1 + 124 * 366);
    EXPECT_EQ(dailyDate(utcDate(2024, 12, 31, 12)), 365 + 124 * 366) << "a leap year's last day";
    EXPECT_LT(dailyDate(utcDate(2024, 12, 31, 12)), dailyDate(utcDate(2025, 1, 1, 12)));
}

TEST_F(DatesTest, NowTimeAndDateAreLocal) {
    resetTextRing();
    sys::pinLocalOffset(kSeoul);
    sys::pinUtcMillis((utcDate(2024, 2, 29, 23) + 5 * 60 + 7) * 1000 + 250);
    EXPECT_EQ(getsecond(), utcDate(2024, 2, 29, 23) + 5 * 60 + 7);
    EXPECT_EQ(getmillisecond(), (utcDate(2024, 2, 29, 23) + 5 * 60 + 7) * 1000 + 250);
    EXPECT_STREQ(nowTime(), "2024-03-01 08:05:07");
    EXPECT_STREQ(nowDate(), "2024-03-01");
    sys::pinLocalOffset(kNewYork);
    EXPECT_STREQ(nowTime(), "2024-02-29 18:05:07");
}

TEST_F(DatesTest, TimeDifferenceInMilliseconds) {
    // The microseconds differ by -250'000, which comes off the 2 whole seconds: 1.75 s, returned
    // as 1750 ms.
    timeval a{1, 500'000}, b{3, 250'000};
    EXPECT_DOUBLE_EQ(timersubToSec(&a, &b), 1750.0);
    EXPECT_DOUBLE_EQ(timersubToSec(&b, &a), -1750.0);
    EXPECT_DOUBLE_EQ(timersubToSec(nullptr, &b), 0.0);
    EXPECT_DOUBLE_EQ(timersubToSec(&a, nullptr), 0.0);
}

}  // namespace
