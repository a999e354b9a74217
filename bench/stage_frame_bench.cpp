// One displayed frame of copy 3's generated stage, played through the whole
// app as the host plays it: MainLayerGame::update at 1/60 s (the input step
// and one engine step: kernel, scripts, the player side, collision) and the
// draw (DisplayUpdate: the arcade picture into the frame, then the frame into
// the recording GL). The stage is the worst-case variant of the generated
// one: four players (plane codes 10, 0, 13 and 20, none of them can be
// destroyed) firing at a line of enemies that fills the bullet, item and
// effect pools and a stream of weak ones shot down; sound effects stay on.
//
// The baseline, in the same run, is DisplayUpdate alone on the video memory
// of the frame just stepped. Target: the engine step at most 4 x the render
// of the same frame. The frame must not allocate: every operator new of the
// program is counted (the stand-in audio engine's own records left out), and
// a frame that allocates fails the benchmark. A run whose pools are not at
// their limits fails too, as it no longer measures the worst case.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "arcade/actv.h"
#include "arcade/fire/fire.h"
#include "arcade/game_state.h"
#include "arcade/item/item.h"
#include "arcade/player/player.h"
#include "arcade/shot/shot.h"
#include "arcade/shot/shot_2.h"
#include "arcade/shot/shot_4.h"
#include "arcade/subanm/subanm.h"
#include "host/builtin_assets.h"
#include "host/stage_images.h"
#include "host/stage_images_3_detail.h"
#include "platform/engine/audio_engine.h"
#include "play/main_layer.h"
#include "play/main_layer_game.h"
#include "play/video/display.h"
#include "support/stage_run.h"

#include "counting_new.h"
#include "time_target.h"
#include "uncounted_audio.h"
#include "uncounted_gl.h"

namespace {

using testing_support::StageRun;
using Clock = std::chrono::steady_clock;

constexpr int kPlaneCode = 10;  // player 1: copy 3's first ship
constexpr int kWarmUpLimit = 1500;
constexpr float kFrame = 1.0f / 60;

// The pools at their limits: the bullets within one ring of every slot (the
// rings that leave the field free theirs before the next are fired), the
// items up to the limit the small drops stop at, the effects past the limit
// general effects stop at.
constexpr int kRing = 16;
bool poolsFull() {
    return FireBlankPtr >= kFireSlots - kRing && ItemBlankPtr >= kItemSmallLimit && SubBlankPtr >= kSubAnmGeneralLimit;
}

bool fourPlaying() {
    for (const PlayerRec& p : Player)
        if (p.PlayFlags != kPlayPlaying) return false;
    return true;
}

// The stand-in engine's records of the frame's plays, dropped between frames
// and not counted: a phone's audio engine keeps none of them. The plays the
// frame started.
long dropAudioRecords() {
    const Uncounted pause;
    long plays = 0;
    for (const std::string& call : eng::AudioEngine::calls()) plays += call.rfind("play2d ", 0) == 0;
    for (int id : eng::AudioEngine::playing()) eng::AudioEngine::finishPlay(id);
    eng::AudioEngine::clearCalls();
    return plays;
}

double seconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

void BM_StageFrame(benchmark::State& state) {
    StageRun run;
    run.beforeLaunch = [] { registerGeneratedImages(stage3::StageImages3Bench()); };
    if (!run.start(kGeneratedStage_3_, kPlaneCode)) return state.SkipWithError(run.failure().c_str());
    if (run.stepUntil([] { return fourPlaying() && poolsFull(); }, kWarmUpLimit) < 0) {
        const std::string why = "the pools did not fill: bullets " + std::to_string(FireBlankPtr) + ", items " +
                                std::to_string(ItemBlankPtr) + ", effects " + std::to_string(SubBlankPtr) +
                                ", players playing " + std::to_string(fourPlaying());
        return state.SkipWithError(why.c_str());
    }
    MainLayer* layer = StageRun::mainLayer();
    MainLayerGame* game = layer ? layer->game() : nullptr;
    if (!game) return state.SkipWithError("no in-play layer");
    dropAudioRecords();

    double step = 0, draw = 0, render = 0;
    long frames = 0, plays = 0;
    bool full = true;
    const auto timerBefore = SystemTimer;
    const long before = g_news.load();
    for (auto _ : state) {
        const auto t0 = Clock::now();
        game->update(kFrame);
        const auto t1 = Clock::now();
        DisplayUpdate();
        const auto t2 = Clock::now();
        DisplayUpdate();
        const auto t3 = Clock::now();
        state.SetIterationTime(seconds(t0, t2));
        step += seconds(t0, t1);
        draw += seconds(t1, t2);
        render += seconds(t2, t3);
        ++frames;
        full = full && poolsFull();
        plays += dropAudioRecords();
    }
    const long allocated = g_news.load() - before;
    const double n = frames ? double(frames) : 1;
    state.counters["step_us"] = 1e6 * step / n;
    state.counters["draw_us"] = 1e6 * draw / n;
    state.counters["render_us"] = 1e6 * render / n;
    state.counters["allocs"] = double(allocated);
    state.counters["plays/frame"] = double(plays) / n;
    state.counters["bullets"] = FireBlankPtr;
    state.counters["items"] = ItemBlankPtr;
    state.counters["effects"] = SubBlankPtr;
    state.counters["shots"] = MainShotBlankPtr + ExShotBlankPtr + ShotBlankPtr_2_ + ExShotBlankPtr_4_;
    state.counters["actors"] = ActvCnt;
    if (allocated != 0) state.SkipWithError("a frame allocated");
    if (!full) state.SkipWithError("a pool fell below its limit");
    if (!fourPlaying()) state.SkipWithError("a player left the field");
    if (frames >= 60 && plays == 0) state.SkipWithError("no sound effect played");
    if (long(SystemTimer - timerBefore) != frames) state.SkipWithError("a frame took no engine step, or more than one");
    TimeTarget(state, Target(state, "step/render", render > 0 ? step / render : 0, Bound::AtMost, 4),
               "the engine step takes more than 4 times the render of its frame");
}

}  // namespace

// The time shown is the displayed frame's, step and draw.
BENCHMARK(BM_StageFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);
