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
#include "host/builtin_assets.h"
#include "app/price_table.h"
#include "app/values.h"
#include "platform/base/files.h"
#include "platform/base/frame_loop.h"
#include "platform/base/handover.h"
#include "platform/base/log.h"
#include "platform/engine/director.h"
#include "platform/engine/scene.h"
#include "ui/menu_layer.h"

namespace {

struct Options {
    int frames = 60;
    std::string assets = "assets";
    bool assetsGiven = false;
    std::string writable;
    bool verbose = false;
    bool help = false;
};

constexpr char kUsage[] = "usage: qv_host [--frames N] [--assets DIR] [--writable DIR] [--verbose] [--help]\n";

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

    auto& loop = platform::FrameLoop::instance();
    // The running layer's class at each change, with the frame.
    std::string shown;
    for (int f = 0; f < opt.frames; ++f) {
        loop.step();
        MenuLayer* layer = MenuLayer::getLayerNoTransition();
        std::string now = layer ? layer->getClassName() : "";
        if (now.empty() || now == shown) continue;
        shown = now;
        std::printf("frame %lld: running layer %s\n", static_cast<long long>(loop.frames()), now.c_str());
    }

    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    std::printf("frames: %lld, time: %.3f s, running scene: %s\n", static_cast<long long>(loop.frames()),
                loop.nowSeconds(), scene ? scene->getClassName().c_str() : "none");
    return launched ? 0 : 1;
}
