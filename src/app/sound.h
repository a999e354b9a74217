#pragma once
// Music and sound effects of the app and the arcade copies. Only what other
// parts call so far; the audio itself comes with the sound code.

// Requests arcade effect n (0 to 791) for this frame.
void Effect(int n);
// Stops and unloads every effect sound.
void EffectUnload();
