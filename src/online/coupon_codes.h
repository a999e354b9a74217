#pragma once
// The coupon codes a player can type, which are also the only ones the
// database holds as keys.
#include <string_view>

// 1 to 16 hexadecimal digits.
bool severalCodeOk(std::string_view code);
// 1 to 16 upper-case letters, digits, spaces, "!" and "-".
bool wholeCodeOk(std::string_view code);
