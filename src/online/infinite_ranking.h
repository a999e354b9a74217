#pragma once
// One entry of an Infinite Duel ranking list. The rankings' reader fills it.
#include <cstdint>
#include <string>

struct InfiniteRanking {
    bool mine = false;       // the signed-in player's entry
    std::int32_t rank = 0;   // negative -p: an estimate, the top p percent; 0 none
    char country[4] = {};    // two letters and a zero
    std::string key;         // the player's user id
    std::string name;
    std::int32_t score = 0;
    std::int32_t day = 0;    // the day of a hall-of-fame or history entry, else 0
};
