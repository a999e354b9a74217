/*
 * Holds the bullet pool's storage, which starts with no slot in use.
 */
#include "arcade/fire/fire_pool.h"

FireWork FireBuf[kFireSlots] = {};
std::int16_t FireBlank[kFireSlots] = {};
std::int16_t FireBlankPtr = 0;
