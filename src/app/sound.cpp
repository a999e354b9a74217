#include "app/sound.h"

// No audio yet: requests are accepted and not played.
void Effect(int /*n*/) {}
