/*
 * Both resets have empty bodies, so calling them changes no state.
 */
#include "arcade/bg/bg_reset.h"

void BgManInit() {}
void BgManInit_4_() {}
