#pragma once
// One entry of an area ranking, as read from the cloud database.
#include <cstdint>
#include <string>

struct AreaScore {
    std::uint8_t mine = 0;   // 1 for the player's own entry
    std::int32_t area = 0;   // the area number
    std::int32_t rank = 0;   // within the area, ties sharing it; 0 until ranked
    std::int32_t score = 0;  // the area score
    char country[3] = {};    // two lower-case letters and a zero
    std::string name;        // "PLAYER" when the database gave none
};
