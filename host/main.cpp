// The headless host: starts the app through its launch hook, as the engine
// would, then runs the platform's frame loop for a number of frames and prints
// what ran. Errors of the app reach standard error always; --verbose adds
// every other log line and the launch steps.
//
// For test runs it writes its built-in asset set out as files
// (--write-assets), plays a stage definition with a chosen plane (--stage,
// --plane) under scripted touches (--input), and ends with the stage's outcome.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "app/core/app_exit.h"
#include "app/core/price_table.h"
#include "app/core/values.h"
#include "app/entry/app_delegate.h"
#include "app/rules/planes.h"
#include "arcade/assert_log.h"
#include "host/arcade_gif.h"
#include "host/arcade_png.h"
#include "host/builtin_assets.h"
#include "host/screen_files.h"
#include "host/stage_images.h"
#include "host/stage_route.h"
#include "platform/base/files.h"
#include "platform/base/frame_loop.h"
#include "platform/base/handover.h"
#include "platform/base/log.h"
#include "platform/engine/director.h"
#include "platform/engine/scene.h"
#include "platform/engine/touch_input.h"
#include "play/video/czemgrp.h"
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
    std::string arcadeGif;  // the animated picture of the arcade frames; empty none
    std::string screens;  // the folder of the screen pictures; empty none
    int screensEvery = 0; // also a picture every N frames; 0 at changes only
    std::string writeAssets;  // the folder to write the built-in set into; empty none
    int stage = 0;            // the stage definition to play once the title runs; 0 none
    int plane = -1;           // the plane code to fly; -1 the one in use
    std::string input;        // the touch script; empty none
};

constexpr char kUsage[] = "usage: qv_host [--frames N] [--assets DIR] [--writable DIR] [--play COPY | --stage N] "
    "[--plane CODE] [--input FILE] [--arcade-png DIR] [--arcade-gif FILE] [--arcade-png-every N] "
    "[--screens DIR] [--screens-every N] [--verbose] [--help] "
    "| qv_host --write-assets DIR\n";

// One scripted touch: in play frame `frame` (0 being the frame the in-play
// layer first runs), before that frame is stepped.
struct TouchStep {
    long frame = 0;
    enum { Down, Move, Up } action = Down;
    eng::Vec2 at;  // window point, origin bottom-left
};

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

// A whole number within [low, high].
bool number(const char* v, long low, long high, long& out) {
    if (!v || !*v) return false;
    char* end = nullptr;
    errno = 0;
    const long n = std::strtol(v, &end, 10);
    if (*end || errno || n < low || n > high) return false;
    out = n;
    return true;
}

// The touch script: one step a line, "FRAME down|move|up X Y"; blank lines
// and lines starting with '#' are skipped; frames never go back. The reason
// of the first bad line in *why.
bool readScript(const std::string& file, std::vector<TouchStep>& steps, std::string* why) {
    const std::optional<std::string> text = platform::Files::readText(file);
    if (!text) return *why = "cannot be read", false;
    std::istringstream lines(*text);
    int at = 0;
    for (std::string line; std::getline(lines, line);) {
        ++at;
        const auto bad = [&](const std::string& what) { return *why = "line " + std::to_string(at) + ": " + what, false; };
        std::istringstream words(line);
        std::string frame, action, x, y, extra;
        if (!(words >> frame) || frame[0] == '#') continue;
        words >> action >> x >> y;
        if (y.empty() || (words >> extra)) return bad("not \"FRAME down|move|up X Y\"");
        TouchStep step;
        if (!number(frame.c_str(), 1, 10'000'000, step.frame)) return bad("frame " + frame + " is not a number from 1");
        if (!steps.empty() && step.frame < steps.back().frame) return bad("frame " + frame + " comes before the line above");
        if (action == "down") step.action = TouchStep::Down;
        else if (action == "move") step.action = TouchStep::Move;
        else if (action == "up") step.action = TouchStep::Up;
        else return bad("unknown action \"" + action + "\"");
        char* end = nullptr;
        step.at.x = std::strtof(x.c_str(), &end);
        if (*end || !std::isfinite(step.at.x)) return bad("x " + x + " is not a number");
        step.at.y = std::strtof(y.c_str(), &end);
        if (*end || !std::isfinite(step.at.y)) return bad("y " + y + " is not a number");
        steps.push_back(step);
    }
    return true;
}

void touch(const TouchStep& t) {
    switch (t.action) {
        case TouchStep::Down: eng::input::touchBegan(t.at); break;
        case TouchStep::Move: eng::input::touchMoved(t.at); break;
        case TouchStep::Up: eng::input::touchEnded(t.at); break;
    }
}

// The built-in set as files under dir, each at its asset name. The number
// written, or -1 with the name that failed in *failed.
int writeAssets(const std::filesystem::path& dir, std::string* failed) {
    registerBuiltinAssets();
    auto& files = platform::Files::instance();
    int written = 0;
    for (const std::string& name : files.registeredAssets()) {
        *failed = name;
        // Names are relative paths below the folder.
        const std::filesystem::path rel(name);
        if (rel.empty() || rel.is_absolute()) return -1;
        for (const auto& part : rel)
            if (part == "..") return -1;
        const std::optional<platform::Bytes> bytes = files.readAsset(name);
        const std::filesystem::path target = dir / rel;
        if (!bytes || !platform::Files::makeDirs(target.parent_path()) || !platform::Files::writeFile(target, *bytes))
            return -1;
        ++written;
    }
    failed->clear();
    return written;
}

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--frames") {
            long n = 0;
            if (!number(value(), 0, 10'000'000, n)) return false;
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
            long n = 0;
            if (!number(value(), 1, 10'000'000, n)) return false;
            o.arcadePngEvery = int(n);
        } else if (a == "--arcade-gif") {
            const char* v = value();
            if (!v || !*v) return false;
            o.arcadeGif = v;
        } else if (a == "--screens") {
            const char* v = value();
            if (!v || !*v) return false;
            o.screens = v;
        } else if (a == "--screens-every") {
            long n = 0;
            if (!number(value(), 1, 10'000'000, n)) return false;
            o.screensEvery = int(n);
        } else if (a == "--write-assets") {
            const char* v = value();
            if (!v || !*v) return false;
            o.writeAssets = v;
        } else if (a == "--stage") {
            long n = 0;
            if (!number(value(), 1, 99'999, n)) return false;
            o.stage = int(n);
        } else if (a == "--plane") {
            long n = 0;
            if (!number(value(), 0, 99, n)) return false;
            o.plane = int(n);
        } else if (a == "--input") {
            const char* v = value();
            if (!v || !*v) return false;
            o.input = v;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else {
            return false;
        }
    }
    // One way into play; the plane and the script need one; writing the set is a run of its own.
    const bool routed = o.play || o.stage;
    if (o.play && o.stage) return false;
    if (!routed && (o.plane >= 0 || !o.input.empty())) return false;
    if (!o.writeAssets.empty() && routed) return false;
    if (o.screensEvery && o.screens.empty()) return false;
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
    if (!opt.writeAssets.empty()) {
        if (!platform::Files::makeDirs(opt.writeAssets)) return refuse("--write-assets", "cannot be made", opt.writeAssets);
        std::string failed;
        const int n = writeAssets(opt.writeAssets, &failed);
        if (n < 0) {
            std::fprintf(stderr, "qv_host: --write-assets %s: cannot write %s\n", opt.writeAssets.c_str(), failed.c_str());
            return 1;
        }
        std::printf("wrote %d assets to %s\n", n, opt.writeAssets.c_str());
        return 0;
    }
    if (opt.plane >= 0 && !fPlaneInfoToData(opt.plane))
        return refuse("--plane", "no plane has that code", std::to_string(opt.plane));
    std::vector<TouchStep> script;
    if (std::string why; !opt.input.empty() && !readScript(opt.input, script, &why))
        return refuse("--input", why.c_str(), opt.input);
    if (opt.assetsGiven && !isFolder(opt.assets)) return refuse("--assets", "no such folder", opt.assets);
    if (!opt.writable.empty() && !platform::Files::makeDirs(opt.writable))
        return refuse("--writable", "cannot be made", opt.writable);
    if (!opt.arcadePng.empty() && !platform::Files::makeDirs(opt.arcadePng))
        return refuse("--arcade-png", "cannot be made", opt.arcadePng);
    if (const auto folder = std::filesystem::path(opt.arcadeGif).parent_path();
        !opt.arcadeGif.empty() && !folder.empty() && !platform::Files::makeDirs(folder.string()))
        return refuse("--arcade-gif", "its folder cannot be made", opt.arcadeGif);
    if (!opt.screens.empty() && !platform::Files::makeDirs(opt.screens))
        return refuse("--screens", "cannot be made", opt.screens);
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
    ArcadeGif animation(opt.arcadeGif, opt.arcadePngEvery);
    if (!opt.arcadePng.empty() || !opt.arcadeGif.empty())
        CZEMGrp::uploadObserver = [&](const std::uint32_t* pixels, int width, int height) {
            if (!opt.arcadePng.empty()) pictures.upload(pixels, width, height);
            if (!opt.arcadeGif.empty()) animation.upload(pixels, width, height);
        };

    ScreenFiles screens(opt.screens, opt.screensEvery);
    auto& loop = platform::FrameLoop::instance();
    bool playRouted = false;
    std::string fault;  // what kept the stage definition from being used
    StageWatch watch;
    std::size_t next = 0;  // the next scripted touch
    // The running layer's class at each change, with the frame.
    std::string shown;
    for (int f = 0; f < opt.frames; ++f) {
        // A touch of play frame n is handled in the step that makes it.
        for (; next < script.size() && watch.begun() && script[next].frame <= watch.frame() + 1; ++next)
            touch(script[next]);
        loop.step();
        if (playRouted) {
            watch.afterFrame(loop.frames());
            closeMissionIntro();
        }
        if (!opt.screens.empty()) screens.afterFrame(loop.frames());
        MenuLayer* layer = MenuLayer::getLayerNoTransition();
        std::string now = layer ? layer->getClassName() : "";
        if ((opt.play || opt.stage) && !playRouted && now == "LogoTitle") {
            // Straight into a stage, as the map would start one.
            playRouted = true;
            if (opt.stage) {
                routeIntoStage(opt.stage, opt.plane, &fault);
            } else {
                // The copy's generated stage, flown by its first ship unless --plane names another.
                routeIntoStage(GeneratedStageOf(opt.play), opt.plane >= 0 ? opt.plane : GeneratedPlaneOf(opt.play),
                               nullptr);
            }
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
    const bool animated = opt.arcadeGif.empty() || animation.finish();
    if (!opt.arcadeGif.empty())
        std::printf("arcade animation: %d frames in %s\n", animation.written(),
                    animation.written() ? opt.arcadeGif.c_str() : "(none written)");
    if (!opt.screens.empty()) std::printf("screen pictures: %d written in %s\n", screens.written(), opt.screens.c_str());
    CZEMGrp::uploadObserver = nullptr;
    if (!opt.play && !opt.stage) return launched && animated ? 0 : 1;

    std::printf("%s\n", outcomeLine(watch.outcome()).c_str());
    int status = launched && animated ? 0 : 1;
    // A zeroed record plays on whatever the images hold; a stage definition's
    // run is a test run, which damaged data fail, naming what went wrong.
    if (!opt.stage) return status;
    const auto failed = [&status](const std::string& why) {
        std::fprintf(stderr, "qv_host: %s\n", why.c_str());
        status = 1;
    };
    if (!playRouted) failed("the title never ran, so the stage never started");
    if (!fault.empty()) failed(fault);
    if (const AssertReport* last = AssertLogLast())
        failed("the arcade reported " + std::to_string(AssertLogCount()) + " faults, the last: " + last->location +
               ": " + last->message + " (" + std::to_string(last->value) + ")");
    if (watch.overflowed()) failed("a frame ran past the frame trace, so GameEnd may have gone unseen");
    if (next < script.size()) failed("the run ended before play frame " + std::to_string(script[next].frame) + " of --input");
    return status;
}
