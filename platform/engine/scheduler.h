#pragma once
// The scheduler: one step per frame runs, in this order, the action manager,
// the per-frame updates (by priority, then in order of scheduling), the keyed
// timers (in order of scheduling), and then the hand-over queue of closures
// posted from other threads.
//
// Timing: time is counted in whole microseconds, as the frame clock gives it.
// A timer fires at most once a frame and is handed the real time since it last
// fired (or since it was scheduled); its first run waits for the delay when it
// has one, every later run for the interval. Entries made during a step first
// run in the next frame. Unscheduling, also of the running entry, is safe at
// any time.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/node.h"

namespace eng {

class ActionManager;

class Scheduler {
public:
    using Callback = std::function<void(float)>;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // keepAlive, when given, is retained around each call so that a callback
    // may remove its own node.
    void scheduleUpdate(const void* target, int priority, bool paused, Callback fn, Ref* keepAlive = nullptr);
    void unscheduleUpdate(const void* target);
    bool isUpdateScheduled(const void* target) const;

    // repeat r: r + 1 runs in all; kRepeatForever: until unscheduled.
    void schedule(Callback fn, const void* target, float interval, unsigned repeat, float delay, bool paused,
                  const std::string& key, Ref* keepAlive = nullptr);
    void schedule(Callback fn, const void* target, float interval, bool paused, const std::string& key,
                  Ref* keepAlive = nullptr) {
        schedule(std::move(fn), target, interval, kRepeatForever, 0, paused, key, keepAlive);
    }
    void unschedule(const std::string& key, const void* target);
    bool isScheduled(const std::string& key, const void* target) const;
    void unscheduleAllForTarget(const void* target);
    // Everything, updates and timers of every target.
    void unscheduleAll();

    void pauseTarget(const void* target);
    void resumeTarget(const void* target);

    // Hands a closure to the engine thread: it runs at the end of the next
    // scheduler step. Safe from any thread.
    static void performFunctionInEngineThread(std::function<void()> fn);

    // The keys of a target's pending timers, in order of scheduling.
    std::vector<std::string> timerKeys(const void* target) const;

    void setActionManager(ActionManager* manager) { actionManager_ = manager; }
    // One frame's step, dt in seconds.
    void update(double dt);

private:
    struct Update;
    struct Timer;
    void purge();

    ActionManager* actionManager_ = nullptr;
    std::vector<std::shared_ptr<Update>> updates_;
    std::vector<std::shared_ptr<Timer>> timers_;
    std::uint64_t pass_ = 0;
};

}  // namespace eng
