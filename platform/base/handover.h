#pragma once
// The engine thread's hand-over: other threads post closures that the engine
// thread runs, first in first out, once per frame.
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

class HandoverQueue {
public:
    static HandoverQueue& instance();

    // Safe from any thread.
    void post(std::function<void()> fn);
    // Runs what was posted before the call; a closure posted while the queue
    // runs (even by a closure of this drain) waits for the next drain.
    void drain();
    std::size_t pending() const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
};

// The thread that runs frames. Set by the first frame step, or explicitly.
void setEngineThread(std::thread::id id);
std::thread::id engineThread();
bool onEngineThread();

}  // namespace platform
