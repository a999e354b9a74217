/*
 * Closures gather under a mutex and run in batches on whichever thread calls drain; the engine
 * thread's id is kept apart, in an atomic.
 */
#include "platform/base/handover.h"

#include <atomic>

namespace platform {

HandoverQueue& HandoverQueue::instance() {
    static HandoverQueue queue;
    return queue;
}

void HandoverQueue::post(std::function<void()> fn) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(fn));
}

void HandoverQueue::drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // The closures run after the lock is released, so one of them can post again without
        // deadlock.
        batch.swap(queue_);
    }
    for (auto& fn : batch) {
        if (fn) fn();
    }
}

std::size_t HandoverQueue::pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

void HandoverQueue::clear() {
    std::lock_guard lock(mutex_);
    queue_.clear();
}

namespace {
std::atomic<std::thread::id> g_engineThread{};
}

void setEngineThread(std::thread::id id) { g_engineThread.store(id); }
std::thread::id engineThread() { return g_engineThread.load(); }
bool onEngineThread() {
    auto id = g_engineThread.load();
    // Until an engine thread is set, every thread counts as it.
    return id == std::thread::id{} || id == std::this_thread::get_id();
}

}  // namespace platform
