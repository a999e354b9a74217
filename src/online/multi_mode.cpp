/*
 * Defines the shared multiplayer state, zero until something sets it.
 */
#include "online/multi_mode.h"

std::int32_t multiMode = 0;
std::int32_t multiAction = 0;
std::int32_t multiAlive = 0;
std::int32_t multiStateNew = 0;
