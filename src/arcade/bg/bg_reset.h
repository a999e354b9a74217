#pragma once
// Resets of the background layers of copies 3 and 4. Least forms: there are
// no layers yet.

void BgManInit();
void BgManInit_4_();
