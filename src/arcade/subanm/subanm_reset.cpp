#include "arcade/subanm/subanm_reset.h"

void SubAnmInit_2_() {}
void SubAnmInit() {}
void SubAnmInit_4_() {}
