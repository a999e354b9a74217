#pragma once
// The Infinite Duel hub. So far only the day numbers of the daily rankings,
// which entering the mode sets.
#include <cstdint>

class MenuInfinite {
public:
    // Days since 1970-01-01 UTC of today's and yesterday's ranking.
    static std::int32_t endlessCurrTimes;
    static std::int32_t endlessPrevTimes;
};
