// The headless host: runs the platform's frame loop for a number of frames and
// prints what ran. It boots whatever the game has built so far.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/keys.h"
#include "app/price_table.h"
#include "app/records.h"
#include "app/values.h"
#include "platform/base/files.h"
#include "platform/base/frame_loop.h"
#include "platform/base/handover.h"
#include "platform/base/log.h"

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

    auto& loop = platform::FrameLoop::instance();
    int ran = 0;
    platform::HandoverQueue::instance().post([&] {
        buildAllKeys();
        // Without packaged assets the host runs on a built-in price table of zeros.
        if (!files.assetExists(kPriceTableAsset)) files.registerAsset(kPriceTableAsset, priceTableAsset({}));
        InitUserInfo();
        std::printf("boot: %d value slots made\n", countNMS());
        ++ran;
    });
    loop.step(opt.frames);

    std::printf("frames: %lld, time: %.3f s, boot steps run: %d\n", static_cast<long long>(loop.frames()),
                loop.nowSeconds(), ran);
    return 0;
}
