// The run screen's side of the core's port: the days it shows.
#include "app/core/host.h"

#include "infinite/menu_infinite.h"

void setEndlessDays(std::int32_t day) {
    MenuInfinite::endlessCurrTimes = day;
    MenuInfinite::endlessPrevTimes = day - 1;
}
