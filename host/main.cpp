// The headless host: starts the app through its launch hook, as the engine
// would, then runs the platform's frame loop for a number of frames and prints
// what ran. Errors of the app reach standard error always; --verbose adds
// every other log line and the launch steps.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <thread>

#include "app/app_delegate.h"
#include "app/app_exit.h"
#include "host/arcade_png.h"
#include "host/builtin_assets.h"
#include "host/stage_route.h"
#include "app/price_table.h"
#include "app/values.h"
#include "platform/base/files.h"
#include "platform/base/frame_loop.h"
#include "platform/base/handover.h"
#include "platform/base/log.h"
#include "platform/engine/director.h"
#include "platform/engine/scene.h"
#include "play/czemgrp.h"
#include "ui/menu_layer.h"

namespace {

struct Options {
    int frames = 60;
    std::string assets = "assets";
    bool assetsGiven = false;
    std::string writable;
    bool verbose = false;
    bool help = false;
    int play = 0;  // the copy whose stage to play once the title runs; 0 none
    std::string arcadePng;
    int arcadePngEvery = 1;
};

constexpr char kUsage[] = "usage: qv_host [--frames N] [--assets DIR] [--writable DIR] [--play COPY] [--arcade-png DIR] "
    "[--arcade-png-every N] [--verbose] [--help]\n";

// A folder named on the command line that the host cannot use: one line, status 2.
int refuse(const char* option, const char* what, const std::string& dir) {
    std::fprintf(stderr, "qv_host: %s %s: %s\n", option, dir.c_str(), what);
    return 2;
}

bool isFolder(const std::string& dir) {
    std::error_code ec;
    return std::filesystem::is_directory(dir, ec);
}

// The app ended itself during start-up: its reason is already on standard
// error (errors are always echoed); the output so far is kept.
[[noreturn]] void stopped() {
    std::fflush(stdout);
    std::fputs("qv_host: the application stopped during start-up\n", stderr);
    std::_Exit(EXIT_FAILURE);
}

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--frames") {
            const char* v = value();
            if (!v) return false;
            char* end = nullptr;
            long n = std::strtol(v, &end, 10);
            if (*end || n < 0 || n > 10'000'000) return false;
            o.frames = int(n);
        } else if (a == "--assets") {
            const char* v = value();
            if (!v) return false;
            o.assets = v;
            o.assetsGiven = true;
        } else if (a == "--writable") {
            const char* v = value();
            if (!v) return false;
            o.writable = v;
        } else if (a == "--play") {
            const char* v = value();
            if (!v || (std::strcmp(v, "2") && std::strcmp(v, "3") && std::strcmp(v, "4"))) return false;
            o.play = *v - '0';
        } else if (a == "--arcade-png") {
            const char* v = value();
            if (!v || !*v) return false;
            o.arcadePng = v;
        } else if (a == "--arcade-png-every") {
            const char* v = value();
            if (!v) return false;
            char* end = nullptr;
            long n = std::strtol(v, &end, 10);
            if (*end || n < 1 || n > 10'000'000) return false;
            o.arcadePngEvery = int(n);
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!parse(argc, argv, opt)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (opt.help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (opt.assetsGiven && !isFolder(opt.assets)) return refuse("--assets", "no such folder", opt.assets);
    if (!opt.writable.empty() && !platform::Files::makeDirs(opt.writable))
        return refuse("--writable", "cannot be made", opt.writable);
    if (!opt.arcadePng.empty() && !platform::Files::makeDirs(opt.arcadePng))
        return refuse("--arcade-png", "cannot be made", opt.arcadePng);
    platform::setLogEchoFrom(opt.verbose ? platform::LogLevel::Debug : platform::LogLevel::Error);
    setExitHandler(stopped);
    auto& files = platform::Files::instance();
    files.setAssetRoot(opt.assets);
    if (!opt.writable.empty()) files.setWritableDir(opt.writable);
    platform::Files::makeDirs(files.writablePath());

    // Without packaged assets the host runs on its built-in set (a price table
    // and arcade images of zeros, stub sheets); a packaged set is used as it
    // is, so a missing or damaged file in it stops the start-up with its reason.
    if (!files.assetExists(kPriceTableAsset)) registerBuiltinAssets();

    // This thread is the engine's: it launches the app and runs every frame.
    platform::setEngineThread(std::this_thread::get_id());
    AppDelegate app;
    bool launched = app.run();
    std::printf("launch: %s, %zu steps traced, %d value slots made\n", launched ? "done" : "failed",
                launchTrace().size(), countNMS());
    if (opt.verbose)
        for (const std::string& line : launchTrace()) std::printf("  %s\n", line.c_str());

    ArcadePng pictures(opt.arcadePng, opt.arcadePngEvery);
    if (!opt.arcadePng.empty())
        CZEMGrp::uploadObserver = [&pictures](const std::uint32_t* pixels, int width, int height) {
            pictures.upload(pixels, width, height);
        };

    auto& loop = platform::FrameLoop::instance();
    bool playRouted = false;
    // The running layer's class at each change, with the frame.
    std::string shown;
    for (int f = 0; f < opt.frames; ++f) {
        loop.step();
        MenuLayer* layer = MenuLayer::getLayerNoTransition();
        std::string now = layer ? layer->getClassName() : "";
        if (opt.play && !playRouted && now == "LogoTitle") {
            // Straight into a stage of the copy, as the map would start one.
            playRouted = true;
            routeIntoPlay(opt.play);
        }
        if (now.empty() || now == shown) continue;
        shown = now;
        std::printf("frame %lld: running layer %s\n", static_cast<long long>(loop.frames()), now.c_str());
    }

    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    std::printf("frames: %lld, time: %.3f s, running scene: %s\n", static_cast<long long>(loop.frames()),
                loop.nowSeconds(), scene ? scene->getClassName().c_str() : "none");
    if (!opt.arcadePng.empty())
        std::printf("arcade pictures: %d uploads, %d written\n", pictures.uploads(), pictures.written());
    CZEMGrp::uploadObserver = nullptr;
    return launched ? 0 : 1;
}
