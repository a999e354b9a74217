#pragma once
// One record per participant of a multiplayer room; record 0 is the own player.
#include <cstdint>

struct MultiHeroRec {
    char id[40] = {};     // participant id, NUL-terminated
    char name[112] = {};  // display name
    std::int32_t order = -1;  // -1: slot empty
    std::int32_t plane = 0;
    std::int32_t planeExtra = 0;
    std::int32_t emote = 0;
    std::int32_t scoreSlot = 0;  // value slot of this participant's score
    std::int32_t done = 0;
    std::int32_t scoreRank = 0;
    std::int32_t scoreAbove = 0;
    std::int32_t doneTimer = 0;
    std::int32_t playerIndex = 0;
    std::int32_t seed = 0;
    std::int32_t country = 0;
};

extern MultiHeroRec multiHero[4];
