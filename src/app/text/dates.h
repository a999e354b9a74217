#pragma once
// The device's clocks and calendar helpers. Local time is UTC plus the
// device's offset at that moment (platform::sys::localOffsetSeconds).
#include <cstdint>

struct timeval;

// The device clock, since 1970 UTC.
std::int64_t getsecond();
std::int64_t getmillisecond();

// (local day of the year, 0 to 365) + (local year - 1900) * 366: grows by one
// each local day within a year and jumps at the new year; compare only.
std::int32_t dailyDate(std::int64_t t);
// The UTC day number of the second count t.
std::int32_t globalDate(std::int64_t t);
// The second count of local midnight of that date.
std::int64_t secDate(int year, int month, int day);
// The second count of hour h of that date in UTC.
std::int64_t utcDate(int year, int month, int day, int hour);
// (b - a) in milliseconds; 0 when either is missing.
double timersubToSec(const timeval* a, const timeval* b);
void milliSleep(int ms);

// The local time "2024-01-31 09:05:00" and the local date "2024-01-31", in the text ring.
const char* nowTime();
const char* nowDate();
