#include "arcade/fire/fire_reset.h"

void FireManagerInit_2_() {}
void FireManagerInit() {}
void FireManagerInit_4_() {}
