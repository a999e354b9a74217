// The headless host: starts the app through its launch hook, as the engine
// would, then runs the platform's frame loop for a number of frames and prints
// what ran.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "app/app_delegate.h"
#include "app/keys.h"
#include "app/price_table.h"
#include "app/values.h"
#include "platform/base/files.h"
#include "platform/base/frame_loop.h"
#include "platform/base/handover.h"
#include "platform/base/log.h"
#include "platform/engine/director.h"
#include "platform/engine/scene.h"

namespace {

struct Options {
    int frames = 60;
    std::string assets = "assets";
    std::string writable;
    bool verbose = false;
};

void usage() {
    std::puts("usage: qv_host [--frames N] [--assets DIR] [--writable DIR] [--verbose]");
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
        } else if (a == "--writable") {
            const char* v = value();
            if (!v) return false;
            o.writable = v;
        } else if (a == "--verbose") {
            o.verbose = true;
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
        usage();
        return 2;
    }
    platform::setLogEcho(opt.verbose);
    auto& files = platform::Files::instance();
    files.setAssetRoot(opt.assets);
    if (!opt.writable.empty()) files.setWritableDir(opt.writable);
    platform::Files::makeDirs(files.writablePath());

    // Without packaged assets the host runs on a built-in price table of zeros,
    // enciphered with the asset key; the launch builds the same keys again.
    if (!files.assetExists(kPriceTableAsset)) {
        buildAllKeys();
        files.registerAsset(kPriceTableAsset, priceTableAsset({}));
    }

    // This thread is the engine's: it launches the app and runs every frame.
    platform::setEngineThread(std::this_thread::get_id());
    AppDelegate app;
    bool launched = app.run();
    std::printf("launch: %s, %zu steps traced, %d value slots made\n", launched ? "done" : "failed",
                launchTrace().size(), countNMS());
    if (opt.verbose)
        for (const std::string& line : launchTrace()) std::printf("  %s\n", line.c_str());

    auto& loop = platform::FrameLoop::instance();
    loop.step(opt.frames);

    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    std::printf("frames: %lld, time: %.3f s, running scene: %s\n", static_cast<long long>(loop.frames()),
                loop.nowSeconds(), scene ? scene->getClassName().c_str() : "none");
    return launched ? 0 : 1;
}
