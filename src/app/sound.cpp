#include "app/sound.h"

void EffectUnload() {
    // No sound is loaded until the audio code exists.
}
