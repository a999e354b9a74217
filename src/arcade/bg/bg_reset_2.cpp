/*
 * The boot set-up and the reset both have empty bodies.
 */
#include "arcade/bg/bg_reset_2.h"

void BgInit_2_() {}
void BgManInit_2_() {}
