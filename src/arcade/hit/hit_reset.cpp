#include "arcade/hit/hit_reset.h"

void HitManagerInit_2_() {}
void HitManagerInit() {}
void HitManagerInit_4_() {}
