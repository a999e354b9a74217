#include "arcade/fire/fire.h"

std::uint16_t FirePriSet_4_(std::uint16_t position) {
    return position;
}

void FireManager() {}
