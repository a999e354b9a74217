#pragma once
// Which part of the stage is being played: the index of the stage record's
// 16-bit word, from word 8 on, that describes it (0 to 3).
#include <cstdint>

extern std::int32_t mapCnt;
