#pragma once
// Music and sound effects. Only the step the sprite-sheet purge calls is declared so far.

// Stops and unloads every effect sound.
void EffectUnload();
