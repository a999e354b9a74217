#include "arcade/hit/hit.h"

void HitManager() {}
