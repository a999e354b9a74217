#include "arcade/subanm/subanm.h"

void SubAnmManager_2_() {}
void SubAnmManager() {}
void SubAnmManager_4_() {}
