#pragma once
// One entry of an area ranking, as read from the cloud database.
#include <cstdint>

struct AreaScore {
    std::int32_t area = 0;   // the area number
    std::int32_t rank = 0;   // within the area, ties sharing it; 0 until ranked
    std::int32_t score = 0;  // the area score
    std::uint8_t mine = 0;   // 1 for the player's own entry
};
