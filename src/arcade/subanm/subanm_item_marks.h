#pragma once
// Copy 2's power mark, which the item pick-up shows. Least form: traced, no
// effect is made.
#include <cstdint>

struct SubAnmWork;

SubAnmWork* NewPower_2_(int mode, std::int16_t x, std::int16_t y);
