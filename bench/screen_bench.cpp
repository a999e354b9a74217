// One picture of the title screen, 720 x 1280, drawn by the screen pictures
// on the host's built-in assets after a boot like the host's. Target: a few
// milliseconds (5 ms) a picture in Release.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include <unistd.h>

#include "app/core/app_exit.h"
#include "app/entry/app_delegate.h"
#include "host/builtin_assets.h"
#include "host/screen_view.h"
#include "platform/base/files.h"
#include "platform/base/frame_loop.h"
#include "platform/base/handover.h"
#include "ui/menu_layer.h"

#include "time_target.h"

namespace {

constexpr double kTargetMs = 5;

// Boots onto the title once; false when the title never came.
bool bootToTitle() {
    static const bool ok = [] {
        const std::filesystem::path root =
            std::filesystem::temp_directory_path() / ("qv_screen_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "assets");
        auto& files = platform::Files::instance();
        files.setAssetRoot(root / "assets");
        files.setWritableDir(root / "writable");
        platform::Files::makeDirs(files.writablePath());
        registerBuiltinAssets();
        platform::setEngineThread(std::this_thread::get_id());
        static AppDelegate app;
        if (!app.run()) return false;
        auto& loop = platform::FrameLoop::instance();
        for (int f = 0; f < 600; ++f) {
            loop.step();
            MenuLayer* layer = MenuLayer::getLayerNoTransition();
            if (f > 400 && layer && layer->getClassName() == "LogoTitle") return true;
        }
        return false;
    }();
    return ok;
}

void BM_DrawTheTitle(benchmark::State& state) {
    if (!bootToTitle()) {
        state.SkipWithError("the title never ran");
        return;
    }
    double totalMs = 0;
    long pictures = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        PngImage picture = screen::DrawRunningScene();
        benchmark::DoNotOptimize(picture.rgba.data());
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        ++pictures;
    }
    const double perPicture = pictures ? totalMs / double(pictures) : 0;
    TimeTarget(state, Target(state, "ms_per_picture", perPicture, Bound::AtMost, kTargetMs), "over 5 ms a picture");
}
BENCHMARK(BM_DrawTheTitle)->Unit(benchmark::kMillisecond);

}  // namespace
