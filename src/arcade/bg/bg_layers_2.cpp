/*
 * Gives copy 2 a frame step that leaves all state unchanged.
 */
#include "arcade/bg/bg_layers_2.h"

void BgManager_2_() {}
