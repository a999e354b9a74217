#include "app/sound.h"

// No audio yet: requests are accepted and not played, and nothing is loaded.
void Effect(int /*n*/) {}
void EffectUnload() {}
