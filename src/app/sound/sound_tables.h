#pragma once
// The fixed tables of the sound code: music names by number, effect names
// and loudness by number, and the effects that wait for the frame's end.
#include <cstdint>

// Arcade effects 0 to 791 (copy 2 0..165, copy 3 166..456, copy 4 457..791)
// and menu sounds 792 to 820 share one numbering.
inline constexpr int kEffectCount = 821;
inline constexpr int kFirstMenuSound = 792;
inline constexpr int kMusicCount = 64;
inline constexpr int kDeferredSlots = 6;

// "snd/NAME.mp3"; empty where the number has no music.
extern const char* const kMusicNames[kMusicCount];
// Null where the number has no sound.
extern const char* const kEffectNames[kEffectCount];

// The boss themes: asking for one marks the boss phase.
bool isBossTheme(int music);
// 0 to 127; most sounds 100.
int effectLoudness(int effect);
// The deferred slot of an effect (0 the highest priority), or -1 when it plays at once.
int deferredSlot(int effect);
