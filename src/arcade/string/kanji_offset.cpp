/*
 * Keeps the large font's line offsets, cutting each new value to 16 bits.
 */
#include "arcade/string/kanji_offset.h"

std::int16_t KanjiCrOff = 0;
std::int16_t KanjiCrOff_4_ = 0;

void SetKanjiCrOffSet(int offset) {
    KanjiCrOff = std::int16_t(offset);
}
void SetKanjiCrOffSet_4_(int offset) {
    KanjiCrOff_4_ = std::int16_t(offset);
}
