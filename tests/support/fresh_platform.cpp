#include "support/fresh_platform.h"

#include <atomic>
#include <random>
#include <string>
#include <unistd.h>

#include "platform/base/files.h"
#include "platform/base/frame_loop.h"
#include "platform/base/handover.h"
#include "platform/base/log.h"
#include "platform/base/system.h"
#include "platform/engine/director.h"
#include "platform/jni/bridge.h"

namespace testing_support {

namespace fs = std::filesystem;

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    std::random_device rd;
    path_ = fs::temp_directory_path() /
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
}

void FreshPlatform::SetUp() {
    resetPlatform();
    fs::create_directories(assets());
    fs::create_directories(writable());
    platform::Files::instance().setAssetRoot(assets());
    platform::Files::instance().setWritableDir(writable());
}

void FreshPlatform::TearDown() { resetPlatform(); }

}  // namespace testing_support
