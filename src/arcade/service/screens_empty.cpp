// Rows that have no screen on their board: copy 3's "Play Status" keeps no
// play statistics, and copy 4's developer "Sound Test" was never filled.
#include "arcade/service/screens.h"

void IncomeCheck() {}
void SoundTest_4_() {}
