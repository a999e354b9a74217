#pragma once
// Where the play is in its stage: the index of the stage record's 16-bit
// word, from word 8 on, that describes the current part (0 to 3), and the
// next entry of the stage's pattern list.
#include <cstdint>

extern std::int32_t mapCnt;
extern std::int32_t patternCnt;
