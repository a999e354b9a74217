#include "arcade/bg/bg_layers.h"

void BgManager() {}
void BgManager_4_() {}
void BgFlip() {}
void BgFlip_4_() {}
