#include "arcade/hit/hit_react.h"

std::int32_t HitEffect = 0;
std::int32_t HitPlayer = 0;
