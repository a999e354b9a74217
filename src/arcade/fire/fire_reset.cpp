/*
 * Empties the bullet pool by clearing every record and setting the in-use count to 0.
 */
#include "arcade/fire/fire_reset.h"

#include "arcade/fire/fire_pool.h"

void FireManagerInit_2_() {}

void FireManagerInit() {
    for (int i = 0; i < kFireSlots; ++i) {
        // Each slot number must stand in the stack exactly once, or two bullets would share a
        // record.
        FireBlank[i] = std::int16_t(i);
        FireBuf[i] = FireWork{};
    }
    FireBlankPtr = 0;
}

void FireManagerInit_4_() {}
