/*
 * Defines the shared counter array, zeroed before the program starts running.
 */
#include "play/star_val.h"

std::int32_t starVal[kStarValWords] = {};
