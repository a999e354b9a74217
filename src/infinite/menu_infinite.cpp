#include "infinite/menu_infinite.h"

std::int32_t MenuInfinite::endlessCurrTimes = 0;
std::int32_t MenuInfinite::endlessPrevTimes = 0;

eng::Scene* MenuInfinite::scene() { return sceneOf<MenuInfinite>(); }
