#pragma once
// Music and sound effects of the app and the arcade copies, over the engine's
// audio engine. The arcade engine asks for music by number and
// for effects by number many times a frame; these functions turn that into at
// most one immediate effect a frame plus one deferred effect of a fixed
// priority. The screens play their menu sounds and the title music directly.
// The options record decides whether anything sounds and how loud.
// Engine thread only, except where said.
#include <cstdint>
#include <string>

#include "app/core/effect_bookings.h"
#include "app/sound/sound_tables.h"

// --- state ---
extern std::uint8_t NowPlayMusic;        // music last asked for, 255 none
extern std::int32_t BackGroundId;        // audio id of the music, -1 none
extern std::string bgFileName;           // file name of the music (after the last "/"), empty none
extern std::int32_t NowMusicSoundOff;    // music requests are ignored
extern std::int32_t NowEffectSoundOff;   // arcade effect requests are ignored
extern EffectBookings EffectId;          // sound number -> audio id of its play
extern std::int32_t NowEffectOnce;       // an arcade effect already sounded in this frame
extern std::int16_t EffectFrame;         // the arcade frame stamp; the frame driver advances it
extern std::int16_t EffectFrameTable[kEffectCount];  // per effect, the stamp of its last request
extern std::int16_t EffectFramePost[kDeferredSlots]; // the frame's deferred effect per slot, 0 empty

// --- music ---
void MusicSet(int n);
// MusicSet(16) unless 16 is the music last asked for.
void MusicTitle();
void MusicStop();
// MusicStop, the music volume from the options, and no music asked for.
void MusicInit();
void MusicStopNew();
void MusicSetVolume(int percent);
// The arcade's level: 0 silent, 1 and above full.
void MusicVolume(int v);
void MusicSkipOn();
// Also puts the music at full volume.
void MusicSkipOff();
// Only while the music switch is on.
void MusicPauseNew();
void MusicResumeNew();
const std::string& getBgName();

// --- arcade effects ---
// Requests arcade effect n in this frame; a number outside 0..820 is ignored.
void Effect(int n);
// Plays the frame's deferred effect unless an immediate one sounded, and starts a new frame.
void EffectPost();
void EffectFrameInit();
// Effect n at once, as a frame of its own.
void EffectPlay(int n);
void EffectSkipOn();
void EffectSkipOff();

// --- menu sounds and common control ---
// Menu sound n ("snd2/NAME.ogg") at the effect volume.
void EffectPlayNew(int n, bool loop);
void buttonClick();
void buttonStart();
void buttonCancel();
void buttonPicture();
void radioClick();
// Stops every booked play.
void EffectStop();
void EffectInit();
// EffectStop without touching NowEffectOnce.
void EffectStopNew();
void EffectSetVolume(int percent);
// Uncaches every sound file.
void EffectUnload();
// Uncaches the menu sounds.
void EffectUnloadNew();
// Music and effects stopped and their state cleared; the effects' file paths
// are made here once, so that playing effects later allocates nothing.
void SoundInit();
void EffectVolume(int v);
void EffectPreload();

// Every value above back to its start (tests).
void resetSound();
