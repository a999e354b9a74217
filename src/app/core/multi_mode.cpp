/*
 * Defines the shared multiplayer state with its values before any room starts; multiStateNew alone
 * is atomic, because another thread stores it.
 */
#include "app/core/multi_mode.h"

std::int32_t multiMode = 0;
std::int32_t multiAction = 0;
std::int32_t multiAlive = 0;
std::atomic<std::int32_t> multiStateNew{0};
std::int32_t multiIcon = 0;

std::int32_t multiVersion = 3;
std::int32_t multiSeed1 = 0x7FFFFFFF;
std::int32_t multiSeed2 = 0x7FFFFFFF;
std::int32_t multiStage = -1;
