#include "arcade/shot/shot.h"

void ShotManager() {}
