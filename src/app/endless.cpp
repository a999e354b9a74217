/*
 * Holds the Infinite Duel's run state, both values zero at start.
 */
#include "app/endless.h"

std::int32_t endlessMode = 0;
std::int32_t endlessStage = 0;

void fEndlessStage(int) {}
