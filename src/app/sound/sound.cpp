#include "app/sound/sound.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "app/core/records.h"
#include "app/core/stage_part.h"
#include "platform/base/handover.h"
#include "platform/engine/audio_engine.h"
#include "save/option_info.h"
#include "save/step_data.h"

std::uint8_t NowPlayMusic = 255;
std::int32_t BackGroundId = -1;
std::string bgFileName;
std::int32_t NowMusicSoundOff = 0;
std::int32_t NowEffectSoundOff = 0;
EffectBookings EffectId;
std::int32_t NowEffectOnce = 0;
std::int16_t EffectFrame = 1;
std::int16_t EffectFrameTable[kEffectCount] = {};
std::int16_t EffectFramePost[kDeferredSlots] = {};

namespace {

constexpr int kTitleMusic = 16;
constexpr int kStageClearMusic = 12;  // ends and stays silent
constexpr int kBossPhaseCell = 40;    // gameInfo
constexpr int kButtonSound = 794;  // "eff_btn"
constexpr int kRadioSound = 810;   // "eff_radiobtn"

using Audio = eng::AudioEngine;
constexpr int kNoAudio = eng::AudioEngine::INVALID_AUDIO_ID;

bool effectsOn() { return optionInfo.sound != 0; }
bool musicOn() { return optionInfo.music != 0; }
float effectVolume() { return optionInfo.soundVolume / 100.0f; }
float musicVolume() { return optionInfo.musicVolume / 100.0f; }

// The stage parts whose word is 1 or 3 keep their music through the boss.
bool bossThemeHeldBack() {
    const int word = 8 + mapCnt;
    if (mapCnt < 0 || word >= kStepDataBytes / 2) return false;
    const auto value = static_cast<std::int16_t>(stepData[2 * word] | (stepData[2 * word + 1] << 8));
    return value == 1 || value == 3;
}

std::string fileName(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string soundPath(const char* folder, const char* name, const char* ext) {
    return std::string(folder) + "/" + name + "." + ext;
}

// The effects' files by number, as arcade effects ("wav/NAME.ogg") and as
// menu sounds ("snd2/NAME.ogg"); empty where the number has no sound. Made
// once, so that the plays during a game take them without allocating.
struct EffectPaths {
    std::string arcade[kEffectCount];
    std::string menu[kEffectCount];
    EffectPaths() {
        for (int n = 0; n < kEffectCount; ++n) {
            if (!kEffectNames[n]) continue;
            arcade[n] = soundPath("wav", kEffectNames[n], "ogg");
            menu[n] = soundPath("snd2", kEffectNames[n], "ogg");
        }
    }
};

const EffectPaths& effectPaths() {
    static const EffectPaths paths;
    return paths;
}

// The booking of number n's play, forgotten when the play ends unless the
// number is booked to a later play by then. The table is only touched on the
// engine thread: an end reported on another thread is handed over. The
// call-back holds one number, small enough for the function object's own
// storage.
void book(int n, int audioId) {
    if (audioId == kNoAudio) return;
    EffectId.book(n, audioId);
    Audio::setFinishCallback(audioId, [n](int id, const std::string&) {
        if (platform::onEngineThread())
            EffectId.unbook(n, id);
        else
            platform::HandoverQueue::instance().post([n, id] { EffectId.unbook(n, id); });
    });
}

void stopMusic() {
    if (BackGroundId != kNoAudio) Audio::stop(BackGroundId);
}

void playArcadeEffect(int n) {
    const float loudness = effectLoudness(n) / 140.0f;
    const float volume = effectVolume() * std::pow(loudness, 1.6f);
    book(n, Audio::play2d(effectPaths().arcade[n], false, volume));
}

void playMenuSound(int n, bool loop) {
    book(n, Audio::play2d(effectPaths().menu[n], loop, effectVolume()));
}

void stopEffects() {
    EffectId.forEach([](int, std::int32_t id) { Audio::stop(id); });
    EffectId.clear();
}

}  // namespace

// --- music ---

void MusicSet(int n) {
    NowPlayMusic = static_cast<std::uint8_t>(n);
    if (isBossTheme(n)) {
        if (gameInfo) gameInfo[kBossPhaseCell] = 1;
        if (bossThemeHeldBack()) return;
    }
    if (NowMusicSoundOff || !musicOn()) return;
    if (n < 0 || n >= kMusicCount || !*kMusicNames[n]) {
        stopMusic();
        bgFileName.clear();
        return;
    }
    stopMusic();
    const std::string path = soundPath("snd", kMusicNames[n], "mp3");
    BackGroundId = Audio::play2d(path, false, musicVolume());
    bgFileName = fileName(path);
    if (BackGroundId == kNoAudio || n == kStageClearMusic) return;
    // Every music but the stage-clear tune repeats by starting again when it
    // ends, unless another music has taken its place by then.
    Audio::setFinishCallback(BackGroundId, [n](int id, const std::string&) {
        platform::HandoverQueue::instance().post([n, id] {
            if (BackGroundId == id) MusicSet(n);
        });
    });
}

void MusicTitle() {
    if (NowPlayMusic != kTitleMusic) MusicSet(kTitleMusic);
}

void MusicStop() {
    stopMusic();
    bgFileName.clear();
}

void MusicInit() {
    MusicStop();
    if (BackGroundId != kNoAudio) Audio::setVolume(BackGroundId, musicVolume());
    NowPlayMusic = 255;
    BackGroundId = -1;
}

void MusicStopNew() { MusicInit(); }

void MusicSetVolume(int percent) {
    if (BackGroundId != kNoAudio) Audio::setVolume(BackGroundId, percent / 100.0f);
}

void MusicVolume(int v) {
    if (BackGroundId != kNoAudio) Audio::setVolume(BackGroundId, std::clamp(float(v), 0.0f, 1.0f));
}

void MusicSkipOn() { NowMusicSoundOff = 1; }

void MusicSkipOff() {
    NowMusicSoundOff = 0;
    if (BackGroundId != kNoAudio) Audio::setVolume(BackGroundId, 1.0f);
}

void MusicPauseNew() {
    if (musicOn() && BackGroundId != kNoAudio) Audio::pause(BackGroundId);
}

void MusicResumeNew() {
    if (musicOn() && BackGroundId != kNoAudio) Audio::resume(BackGroundId);
}

const std::string& getBgName() { return bgFileName; }

// --- arcade effects ---

void Effect(int n) {
    if (n < 0 || n >= kEffectCount || NowEffectSoundOff || !effectsOn()) return;
    if (EffectFrameTable[n] == EffectFrame) return;  // already asked for in this frame
    EffectFrameTable[n] = EffectFrame;
    if (!kEffectNames[n]) return;
    if (int slot = deferredSlot(n); slot >= 0) {
        EffectFramePost[slot] = static_cast<std::int16_t>(n);
        return;
    }
    if (NowEffectOnce) return;  // one immediate effect a frame
    playArcadeEffect(n);
    NowEffectOnce = 1;
}

void EffectPost() {
    if (!NowEffectSoundOff && effectsOn() && !NowEffectOnce) {
        // Only the first non-empty slot counts; copy 4 writes the slots directly.
        for (std::int16_t n : EffectFramePost) {
            if (n == 0) continue;
            if (n > 0 && n < kEffectCount && kEffectNames[n]) playArcadeEffect(n);
            break;
        }
    }
    NowEffectOnce = 0;
    std::memset(EffectFramePost, 0, sizeof EffectFramePost);
}

void EffectFrameInit() {
    EffectFrame = 1;
    std::memset(EffectFramePost, 0, sizeof EffectFramePost);
    std::memset(EffectFrameTable, 0, sizeof EffectFrameTable);
}

void EffectPlay(int n) {
    EffectFrameInit();
    Effect(n);
    EffectPost();
}

void EffectSkipOn() { NowEffectSoundOff = 1; }

void EffectSkipOff() { NowEffectSoundOff = 0; }

// --- menu sounds and common control ---

void EffectPlayNew(int n, bool loop) {
    if (n < 0 || n >= kEffectCount || !effectsOn() || !kEffectNames[n]) return;
    playMenuSound(n, loop);
}

void buttonClick() {
    if (effectsOn()) playMenuSound(kButtonSound, false);
}

void buttonStart() { buttonClick(); }

void buttonCancel() { buttonClick(); }

void buttonPicture() {}

void radioClick() {
    if (effectsOn()) playMenuSound(kRadioSound, false);
}

void EffectStop() {
    stopEffects();
    NowEffectOnce = 0;
}

void EffectInit() { EffectStop(); }

void EffectStopNew() { stopEffects(); }

void EffectSetVolume(int percent) {
    EffectId.forEach([percent](int, std::int32_t id) { Audio::setVolume(id, percent / 100.0f); });
}

void EffectUnload() {
    Audio::uncacheAll();
    EffectId.clear();
}

void EffectUnloadNew() {
    for (int n = kFirstMenuSound; n < kEffectCount; ++n) {
        Audio::uncache(effectPaths().menu[n]);
        EffectId.erase(n);
    }
}

void SoundInit() {
    effectPaths();
    MusicInit();
    EffectStop();
}

void EffectVolume(int) {}

void EffectPreload() {}

void resetSound() {
    NowPlayMusic = 255;
    BackGroundId = -1;
    bgFileName.clear();
    NowMusicSoundOff = 0;
    NowEffectSoundOff = 0;
    EffectId.clear();
    NowEffectOnce = 0;
    EffectFrame = 1;
    std::memset(EffectFrameTable, 0, sizeof EffectFrameTable);
    std::memset(EffectFramePost, 0, sizeof EffectFramePost);
}
