/*
 * Holds the shared counters and zeroes them together in one call.
 */
#include "arcade/star_val.h"

#include <algorithm>
#include <iterator>

std::int32_t starVal[kStarValWords] = {};

void StarValClear() { std::fill(std::begin(starVal), std::end(starVal), 0); }
