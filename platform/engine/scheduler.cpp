/*
 * Keeps two lists of shared entries, per-frame callbacks and keyed timers, and runs the due ones
 * in update(). Unscheduling sets an entry's dead flag, and purge() takes it out of its list once
 * the step's callbacks have run. The step walks copies of the lists whose pointers lead to the
 * same entries, so a flag set by one callback is seen before a later one is called. The counter
 * pass_ holds back entries made while a step is running.
 */
#include "platform/engine/scheduler.h"

#include <algorithm>
#include <cmath>

#include "platform/base/handover.h"
#include "platform/engine/action_manager.h"
#include "platform/engine/engine_thread.h"

namespace eng {

namespace {
// As for actions: the frame clock truncates, intervals are rounded.
constexpr std::int64_t kTimerSlackMicros = 1;

// Zero, negative and NaN seconds give 0; rounding turns 1/60 s into 16667.
std::int64_t toMicros(double seconds) { return seconds > 0 ? std::llround(seconds * 1e6) : 0; }

// Holds a reference for the length of one callback.
struct Hold {
    explicit Hold(Ref* r) : ref(r) {
        if (ref) ref->retain();
    }
    ~Hold() {
        if (ref) ref->release();
    }
    Ref* ref;
};
}  // namespace

struct Scheduler::Update {
    const void* target;
    int priority;
    Callback fn;
    Ref* keepAlive;
    bool paused;
    bool dead = false;
    std::uint64_t stamp;  // the step during which it was made
};

struct Scheduler::Timer {
    const void* target;
    std::string key;
    Callback fn;
    Ref* keepAlive;
    std::int64_t intervalUs;
    std::int64_t delayUs;
    std::int64_t elapsedUs = 0;
    bool waitDelay;
    bool forever;
    unsigned runsLeft;
    bool paused;
    bool dead = false;
    std::uint64_t stamp;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

void Scheduler::scheduleUpdate(const void* target, int priority, bool paused, Callback fn, Ref* keepAlive) {
    checkEngineThread("Scheduler::scheduleUpdate");
    for (auto& u : updates_) {
        if (u->target == target && !u->dead) u->dead = true;  // scheduled again: the new priority holds
    }
    auto entry = std::make_shared<Update>(Update{target, priority, std::move(fn), keepAlive, paused, false, pass_});
    // The new entry goes behind those of equal priority: with 0, 0, 5 in the list, a new 0 lands
    // at index 2. Dead entries keep their sorted place until purge(), so the search stays valid.
    auto at = std::upper_bound(updates_.begin(), updates_.end(), priority,
                               [](int p, const std::shared_ptr<Update>& u) { return p < u->priority; });
    updates_.insert(at, std::move(entry));
}

void Scheduler::unscheduleUpdate(const void* target) {
    for (auto& u : updates_)
        if (u->target == target) u->dead = true;
}

bool Scheduler::isUpdateScheduled(const void* target) const {
    for (auto& u : updates_)
        if (u->target == target && !u->dead) return true;
    return false;
}

void Scheduler::schedule(Callback fn, const void* target, float interval, unsigned repeat, float delay, bool paused,
                         const std::string& key, Ref* keepAlive) {
    checkEngineThread("Scheduler::schedule");
    // A timer with the same key and target is replaced, and the new one counts from zero.
    unschedule(key, target);
    auto t = std::make_shared<Timer>();
    t->target = target;
    t->key = key;
    t->fn = std::move(fn);
    t->keepAlive = keepAlive;
    t->intervalUs = toMicros(interval);
    t->delayUs = toMicros(delay);
    t->waitDelay = t->delayUs > 0;
    t->forever = repeat == kRepeatForever;
    // repeat 0 gives one run, repeat 2 gives three. The 0 of an endless timer is not counted down,
    // because update() tests forever first.
    t->runsLeft = t->forever ? 0 : repeat + 1;
    t->paused = paused;
    // update() raises pass_ before it calls anything. An entry made in step 7 gets stamp 7 and is
    // skipped there, since 7 >= 7; in step 8 it may run.
    t->stamp = pass_;
    timers_.push_back(std::move(t));
}

void Scheduler::unschedule(const std::string& key, const void* target) {
    checkEngineThread("Scheduler::unschedule");
    for (auto& t : timers_)
        if (t->target == target && t->key == key) t->dead = true;
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    for (auto& t : timers_)
        if (t->target == target && t->key == key && !t->dead) return true;
    return false;
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    unscheduleUpdate(target);
    for (auto& t : timers_)
        if (t->target == target) t->dead = true;
}

void Scheduler::unscheduleAll() {
    // Callbacks may hold references; moving them out first keeps a destructor
    // that unschedules from seeing half-cleared lists.
    auto updates = std::move(updates_);
    auto timers = std::move(timers_);
    updates_.clear();
    timers_.clear();
    // A step in progress may still hold these entries in its copies; the flag keeps it from
    // calling them.
    for (auto& u : updates) u->dead = true;
    for (auto& t : timers) t->dead = true;
}

// A paused timer gathers no time and goes on from its old count when resumed. Entries scheduled
// later are not touched; they follow their own paused argument.
void Scheduler::pauseTarget(const void* target) {
    for (auto& u : updates_)
        if (u->target == target) u->paused = true;
    for (auto& t : timers_)
        if (t->target == target) t->paused = true;
}

void Scheduler::resumeTarget(const void* target) {
    for (auto& u : updates_)
        if (u->target == target) u->paused = false;
    for (auto& t : timers_)
        if (t->target == target) t->paused = false;
}

void Scheduler::performFunctionInEngineThread(std::function<void()> fn) {
    platform::HandoverQueue::instance().post(std::move(fn));
}

std::vector<std::string> Scheduler::timerKeys(const void* target) const {
    std::vector<std::string> keys;
    for (auto& t : timers_)
        if (t->target == target && !t->dead) keys.push_back(t->key);
    return keys;
}

// update() still holds its copies at this point, so the callbacks of the entries in them are
// destroyed when it returns, not here.
void Scheduler::purge() {
    std::erase_if(updates_, [](const std::shared_ptr<Update>& u) { return u->dead; });
    std::erase_if(timers_, [](const std::shared_ptr<Timer>& t) { return t->dead; });
}

void Scheduler::update(double dt) {
    ++pass_;
    std::int64_t dtUs = toMicros(dt);
    float dtSeconds = float(dt);

    if (actionManager_) actionManager_->update(dtUs);

    // A callback may insert into updates_ or empty it, which would break a loop over the list
    // itself.
    auto updates = updates_;
    for (auto& u : updates) {
        if (u->dead || u->paused || u->stamp >= pass_) continue;
        Hold hold(u->keepAlive);
        u->fn(dtSeconds);
    }

    auto timers = timers_;
    for (auto& t : timers) {
        if (t->dead || t->paused || t->stamp >= pass_) continue;
        t->elapsedUs += dtUs;
        std::int64_t due = t->waitDelay ? t->delayUs : t->intervalUs;
        // An interval of 1/60 s is 16667 while a truncated frame counts 16666; the slack of 1 lets
        // the timer fire in that frame, not one later. A zero interval is due in each step.
        if (t->elapsedUs + kTimerSlackMicros < due) continue;
        float elapsed = float(double(t->elapsedUs) / 1e6);
        // Time beyond the due point is not carried over: with an interval of 0.1 s, a frame of
        // 0.25 s gives one call with 0.25, and the next is due 0.1 s after it.
        t->elapsedUs = 0;
        t->waitDelay = false;
        // Set before the last call, so that isScheduled() is already false inside the callback.
        if (!t->forever && --t->runsLeft == 0) t->dead = true;
        Hold hold(t->keepAlive);
        auto fn = t->fn;  // the callback may replace its own timer
        fn(elapsed);
    }
    purge();

    platform::HandoverQueue::instance().drain();
}

}  // namespace eng
