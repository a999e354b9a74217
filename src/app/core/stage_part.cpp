/*
 * Holds the two shared stage positions, both zero at start-up.
 */
#include "app/core/stage_part.h"

std::int32_t mapCnt = 0;
std::int32_t patternCnt = 0;
