/*
 * Holds the four participant records, each empty (order -1) at start.
 */
#include "app/core/multi_hero.h"

MultiHeroRec multiHero[4];
