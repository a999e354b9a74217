/*
 * Defines the single shared array of four multiplayer records other sources use.
 */
#include "online/multi_hero.h"

MultiHeroRec multiHero[4];
