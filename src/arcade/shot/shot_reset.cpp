#include "arcade/shot/shot_reset.h"

void ShotManagerInit_2_() {}
void ShotManagerInit() {}
void ShotManagerInit_4_() {}
