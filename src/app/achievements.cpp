#include "app/achievements.h"

// The table itself lands with the message tables.
void initAchievement() {}
