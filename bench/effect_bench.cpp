// Frames of arcade effects: each frame asks for several effects (some twice,
// some of the deferred kind), posts the frame's deferred effect, plays a menu
// sound, and every fourth frame stops the booked plays; the plays that are
// left then play out, and their ends are handed back. After start-up none of
// the sound code's work may allocate. The stand-in audio engine keeps records
// of its own (plays, a call log) that allocate; its calls are left out of the
// count (uncounted_audio.h), and the bench's own driving of the
// engine (ends of plays, clearing the log, frame steps) is paused likewise.
#include <benchmark/benchmark.h>

#include <string>

#include "app/sound/sound.h"
#include "platform/base/files.h"
#include "platform/base/frame_loop.h"
#include "platform/engine/audio_engine.h"

#include "counting_new.h"
#include "uncounted_audio.h"

using Audio = eng::AudioEngine;

namespace {

// Copy 2's credit sound plays at once; the others are a mix of immediate and
// deferred ones of the three copies.
constexpr int kAsked[] = {0, 1, 1, 55, 166, 300, 300, 457, 600, 55};
constexpr int kMenuSound = 802;

void registerSounds() {
    auto& files = platform::Files::instance();
    for (int n = 0; n < kEffectCount; ++n) {
        if (!kEffectNames[n]) continue;
        files.registerAsset(std::string("wav/") + kEffectNames[n] + ".ogg", {1});
        files.registerAsset(std::string("snd2/") + kEffectNames[n] + ".ogg", {1});
    }
}

// The plays under way play out and their ends come back at the next frame.
void playOut() {
    const Uncounted pause;
    for (int id : Audio::playing()) Audio::finishPlay(id);
    platform::FrameLoop::instance().step();
    Audio::clearCalls();
}

void frame(int n) {
    EffectFrame = std::int16_t(1 + n % 30000);
    for (int effect : kAsked) Effect(effect);
    EffectPost();
    EffectPlayNew(kMenuSound, false);
    if (n % 4 == 3) {
        EffectStop();
        playOut();
    }
}

void BM_EffectFrame(benchmark::State& state) {
    registerSounds();
    SoundInit();
    EffectFrameInit();
    for (int n = 0; n < 8; ++n) frame(n);
    int n = 8;
    const long before = g_news.load();
    for (auto _ : state) {
        frame(n++);
        benchmark::DoNotOptimize(EffectId.size());
    }
    const long allocated = g_news.load() - before;
    state.counters["allocs"] = double(allocated);
    if (allocated != 0) state.SkipWithError("a frame allocated");
    if (EffectId.empty() && n % 4 != 0) state.SkipWithError("nothing was booked");
    EffectStop();
    playOut();
}

}  // namespace

BENCHMARK(BM_EffectFrame);
