#pragma once
// Copy 4's bonus number and copy 2's power mark, which the item pick-up
// shows. Least forms: traced, no effect is made.
#include <cstdint>

struct SubAnmWork;

SubAnmWork* NewBonusPoint_4_(std::int32_t value, std::int16_t x, std::int16_t y);
SubAnmWork* NewPower_2_(int mode, std::int16_t x, std::int16_t y);
