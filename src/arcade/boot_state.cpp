/*
 * Holds boot values that other code shares, each starting at zero.
 */
#include "arcade/boot_state.h"

std::int32_t National = 0;
std::int32_t LifeTimer_4_ = 0;
std::uint16_t IncDayCounter_4_ = 0;
std::int32_t MapVer = 0;
