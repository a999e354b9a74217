// One event of the music volume slider, which a drag fires every frame: the
// percent stored, the music's volume set and option.bin written through the
// file layer (syncs counted, not done). Target: at most 1 ms an event (6 % of
// a 60 Hz frame) on the CI machine, judged on a full run (time_target.h).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "app/core/key_settings.h"
#include "app/core/keys.h"
#include "app/core/price_table.h"
#include "app/core/records.h"
#include "app/sound/sound.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "save/option_info.h"
#include "save/save_manager.h"
#include "shop/popup_sound_volume.h"

#include "save_folder.h"
#include "time_target.h"

namespace {

namespace fs = std::filesystem;
constexpr double kTargetMs = 1.0;

struct Setup {
    BenchSaveFolder folder{"qv_slider_bench"};
    Setup() {
        auto& files = platform::Files::instance();
        for (const char* name : kMusicNames)
            if (*name) files.registerAsset(std::string("snd/") + name + ".mp3", {1});
        MusicTitle();
        if (BackGroundId < 0) std::abort();  // the volume must reach a playing piece
    }
};

void BM_MusicSliderEvent(benchmark::State& state) {
    static Setup setup;
    const int before = SaveManager::In()->optionSaves;
    int percent = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        PopupSoundVolume::onSliderEvent(PopupSoundVolume::kMusic, percent);
        percent = (percent + 7) % 101;
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    platform::clearLog();
    if (SaveManager::In()->optionSaves - before != int(state.iterations())) {
        state.SkipWithError("an event did not write the options");
        return;
    }
    const double perEvent = state.iterations() ? ms / double(state.iterations()) : 0;
    TimeTarget(state, Target(state, "ms/event", perEvent, Bound::AtMost, kTargetMs), "a slider event takes more than 1 ms");
}
BENCHMARK(BM_MusicSliderEvent);

}  // namespace
