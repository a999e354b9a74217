/*
 * Defines the one shared part index, starting at 0.
 */
#include "play/stage_part.h"

std::int32_t mapCnt = 0;
