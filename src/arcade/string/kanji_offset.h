#pragma once
// The line offset of the large font for new texts of copies 3 and 4 (copy 2
// uses a fixed 19).
#include <cstdint>

extern std::int16_t KanjiCrOff;
extern std::int16_t KanjiCrOff_4_;

void SetKanjiCrOffSet(int offset);
void SetKanjiCrOffSet_4_(int offset);
