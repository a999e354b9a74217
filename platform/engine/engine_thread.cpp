/*
 * Reports engine calls made on the wrong thread and puts completions off to a later frame. Both
 * kinds of work go through the hand-over queue, but only work posted from the engine thread is
 * tied to a frame number.
 */
#include "platform/engine/engine_thread.h"

#include <atomic>
#include <cstdint>

#include "platform/base/frame_loop.h"
#include "platform/base/handover.h"
#include "platform/base/log.h"

namespace eng {

namespace {
// Atomic because the threads that raise it are not the engine thread and may do so at once.
std::atomic<int> g_offThread{0};

// Posted again until a frame after the one it was posted in.
void postAfter(std::int64_t frame, std::function<void()> fn) {
    platform::HandoverQueue::instance().post([frame, fn = std::move(fn)]() mutable {
        // Posted in frame 7, it puts itself back while frames() is 7 and runs fn once that reads 8
        // or more.
        if (platform::FrameLoop::instance().frames() <= frame) {
            postAfter(frame, std::move(fn));
            return;
        }
        if (fn) fn();
    });
}
}  // namespace

void checkEngineThread([[maybe_unused]] const char* call) {
#ifndef NDEBUG
    if (platform::onEngineThread()) return;
    ++g_offThread;
    platform::log(platform::LogLevel::Error, "engine", "%s called off the engine thread", call);
#endif
}

int offThreadCalls() { return g_offThread.load(); }

void resetOffThreadCalls() { g_offThread.store(0); }

void runInNextFrame(std::function<void()> fn) {
    if (!platform::onEngineThread()) {
        platform::HandoverQueue::instance().post(std::move(fn));
        return;
    }
    postAfter(platform::FrameLoop::instance().frames(), std::move(fn));
}

}  // namespace eng
