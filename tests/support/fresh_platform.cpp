#include "support/fresh_platform.h"

#include <atomic>
#include <random>
#include <string>
#include <unistd.h>

#include "app/core/app_exit.h"
#include "app/core/keys.h"
#include "platform/base/files.h"
#include "platform/base/frame_loop.h"
#include "platform/base/handover.h"
#include "platform/base/log.h"
#include "platform/base/system.h"
#include "platform/engine/director.h"
#include "platform/jni/bridge.h"
#include "support/price_table_fixture.h"

namespace testing_support {

namespace fs = std::filesystem;

namespace {

fs::path baseFolder(TempDir::Storage storage) {
    std::error_code ec;
    if (storage == TempDir::Storage::Memory && fs::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0)
        return "/dev/shm";
    return fs::temp_directory_path();
}

}  // namespace

TempDir::TempDir(Storage storage) {
    static std::atomic<int> counter{0};
    std::random_device rd;
    path_ = baseFolder(storage) /
            ("qv_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++) + "_" + std::to_string(rd()));
    fs::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

void resetPlatform() {
    // The engine first: its scenes' exit handlers may still log or post.
    eng::resetEngine();
    platform::FrameLoop::instance().reset();
    platform::HandoverQueue::instance().clear();
    platform::setEngineThread({});
    platform::clearLog();
    platform::sys::resetSources();
    platform::jni::Bridge::instance().reset();
    platform::Files::instance().clearOverlay();
    platform::FileHook::reset();
}

void FreshPlatform::SetUp() {
    resetPlatform();
    // A stopped start-up fails the test instead of ending the test program.
    setExitHandler([] { ADD_FAILURE() << "exitApplication() was called"; });
    fs::create_directories(assets());
    fs::create_directories(writable());
    platform::Files::instance().setAssetRoot(assets());
    platform::Files::instance().setWritableDir(writable());
    // As on a device: the keys built and the packaged price table there.
    resetKeys();
    buildAllKeys();
    registerPriceTable();
}

void FreshPlatform::TearDown() { resetPlatform(); }

}  // namespace testing_support
