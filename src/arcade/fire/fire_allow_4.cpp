/*
 * Zeroes copy 4's rank limits and the shared use count, which frees the bullets of every copy at
 * once.
 */
#include "arcade/fire/fire_allow_4.h"

void FireAllowClear_4_() {
    FireAllowAngle_4_ = 0;
    FireAllowLength_4_ = 0;
    FireAllowLengthEx_4_ = 0;
    FireBlankPtr = 0;
}
