/*
 * Reads the device clock and turns second counts into calendar dates and back. The conversions
 * rest on a day number counted from 1970-01-01: seconds are divided by the length of a day,
 * rounding down, and two inverse functions translate between day numbers and year, month and day.
 * Local results first add the device's offset for the moment in question, while the UTC ones skip
 * that step.
 */
#include "app/text/dates.h"

#include <sys/time.h>

#include <chrono>
#include <thread>

#include "app/text/text_utils.h"
#include "platform/base/system.h"

namespace {

constexpr std::int64_t kDay = 86400;

// Rounds toward minus infinity where plain division rounds toward zero: second -1 falls on day -1,
// not day 0, so the remainder of a moment before 1970 stays at 0 or above.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar.
std::int64_t daysFromCivil(std::int64_t y, int m, int d) {
    // January and February count as the end of the previous year, which puts the leap day last: 1
    // March is doy 0 and 29 February is doy 365.
    y -= m <= 2;
    std::int64_t era = floorDiv(y, 400);
    std::int64_t yoe = y - era * 400;
    std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

struct Civil {
    std::int64_t year;
    int month, day;
};

Civil civilFromDays(std::int64_t z) {
    z += 719468;
    std::int64_t era = floorDiv(z, 146097);
    std::int64_t doe = z - era * 146097;
    std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    std::int64_t mp = (5 * doy + 2) / 153;
    int d = int(doy - (153 * mp + 2) / 5 + 1);
    int m = int(mp < 10 ? mp + 3 : mp - 9);
    return {yoe + era * 400 + (m <= 2), m, d};
}

struct LocalTime {
    Civil date;
    int hour, minute, second;
    std::int64_t days;  // local days since 1970-01-01
};

LocalTime localTime(std::int64_t t) {
    std::int64_t local = t + platform::sys::localOffsetSeconds(t);
    std::int64_t days = floorDiv(local, kDay);
    std::int64_t rest = local - days * kDay;
    return {civilFromDays(days), int(rest / 3600), int(rest / 60 % 60), int(rest % 60), days};
}

}  // namespace

std::int64_t getsecond() { return platform::sys::utcSeconds(); }

std::int64_t getmillisecond() { return platform::sys::utcMillis(); }

// For 2024-01-31 this is 30 + 124 * 366 = 45414.
std::int32_t dailyDate(std::int64_t t) {
    LocalTime lt = localTime(t);
    std::int64_t dayOfYear = lt.days - daysFromCivil(lt.date.year, 1, 1);
    return std::int32_t(dayOfYear + (lt.date.year - 1900) * 366);
}

std::int32_t globalDate(std::int64_t t) { return std::int32_t(floorDiv(t, kDay)); }

std::int64_t secDate(int year, int month, int day) {
    // The wall time read as if it were UTC; the offset looked up with it only gives a first
    // estimate of the real moment.
    std::int64_t wall = daysFromCivil(year, month, day) * kDay;
    // The offset is that of the moment itself, which a change of daylight saving may move.
    std::int64_t t = wall - platform::sys::localOffsetSeconds(wall);
    return wall - platform::sys::localOffsetSeconds(t);
}

std::int64_t utcDate(int year, int month, int day, int hour) {
    return daysFromCivil(year, month, day) * kDay + std::int64_t(hour) * 3600;
}

// Seconds and microseconds are subtracted apart, so the second part may be negative: from 1.9 s to
// 2.1 s gives 1000 - 800 = 200.
double timersubToSec(const timeval* a, const timeval* b) {
    if (!a || !b) return 0;
    double seconds = double(b->tv_sec - a->tv_sec);
    double micros = double(b->tv_usec - a->tv_usec);
    return seconds * 1000.0 + micros / 1000.0;
}

void milliSleep(int ms) {
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

const char* nowTime() {
    LocalTime lt = localTime(getsecond());
    return strFormat("%lld-%02d-%02d %02d:%02d:%02d", static_cast<long long>(lt.date.year), lt.date.month,
                     lt.date.day, lt.hour, lt.minute, lt.second);
}

const char* nowDate() {
    LocalTime lt = localTime(getsecond());
    return strFormat("%4lld-%02d-%02d", static_cast<long long>(lt.date.year), lt.date.month, lt.date.day);
}
