/*
 * Builds actions out of other actions, which they retain for their own lifetime and drive by hand.
 * Sequence, Spawn and Repeat are intervals: their update turns progress back into microseconds and
 * works out which children to start, update and stop. RepeatForever has no duration and passes
 * real time on through stepMicros instead. A child's update may stop the whole composite, so the
 * loops look at stopped_ before they touch their bookkeeping again.
 */
#include "platform/engine/action_composite.h"

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"

namespace eng {

namespace {
// Undoes progressOf, rounding to the nearest microsecond. The clamp absorbs an outer ease that
// overshoots: t = 1.1 over 500000 us still gives 500000.
std::int64_t microsAt(double t, std::int64_t durationUs) {
    if (durationUs <= 0) return 0;
    return std::clamp<std::int64_t>(std::llround(t * double(durationUs)), 0, durationUs);
}

// Takes one reference to each action that is not null; dropAll gives them back.
std::vector<FiniteTimeAction*> keep(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> out;
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        a->retain();
        out.push_back(a);
    }
    return out;
}

void dropAll(std::vector<FiniteTimeAction*>& actions) {
    for (FiniteTimeAction* a : actions) a->release();
    actions.clear();
}

// Clones (or reverses) every action; false when one gives none.
template <class F>
bool mapAll(const std::vector<FiniteTimeAction*>& in, std::vector<FiniteTimeAction*>& out, F f) {
    for (const FiniteTimeAction* a : in) {
        FiniteTimeAction* m = f(a);
        // Stops at the first null, with the earlier results left in `out`; both reverse methods
        // then drop the whole attempt and return null.
        if (!m) return false;
        out.push_back(m);
    }
    return true;
}
}  // namespace

// --- Sequence ---

Sequence* Sequence::createWithVector(const std::vector<FiniteTimeAction*>& actions) {
    auto* s = new Sequence();
    s->steps_ = keep(actions);
    std::int64_t total = 0;
    for (FiniteTimeAction* a : s->steps_) total += a->getDurationMicros();
    s->durationUs_ = total;
    s->states_.assign(s->steps_.size(), State::Idle);
    s->autorelease();
    return s;
}

Sequence::~Sequence() { dropAll(steps_); }

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    mapAll(steps_, copies, [](const FiniteTimeAction* a) { return a->clone(); });
    return createWithVector(copies);
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> rev;
    std::vector<FiniteTimeAction*> backwards(steps_.rbegin(), steps_.rend());
    if (!mapAll(backwards, rev, [](const FiniteTimeAction* a) { return a->reverse(); })) return nullptr;
    return createWithVector(rev);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    std::fill(states_.begin(), states_.end(), State::Idle);
}

void Sequence::stop() {
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        // Only a running step needs a stop: done ones had theirs on finishing, and idle ones were
        // not started in this run.
        if (states_[i] == State::Running) steps_[i]->stop();
        states_[i] = State::Idle;
    }
    ActionInterval::stop();
}

void Sequence::update(double t) {
    Node* target = target_;
    if (!target) return;
    // Whole microseconds, so that a step ends exactly where its time does and
    // the time beyond it goes to the next step.
    std::int64_t us = microsAt(t, durationUs_);
    std::int64_t begin = 0;
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        FiniteTimeAction* step = steps_[i];
        std::int64_t end = begin + step->getDurationMicros();
        // The slack may end a step 1 us early. The next one then waits, since its begin is not yet
        // reached: with a first step of 200000 us, at 199999 the first ends and the second stays
        // idle.
        if (us < begin) return;
        // A step starts only when its time comes, after the one before it got its last update and
        // its stop, so it begins from the state that one left.
        if (states_[i] == State::Idle) {
            step->startWithTarget(target);
            states_[i] = State::Running;
        }
        // For steps of 200000 and 300000 us, t = 0.5 gives us = 250000: the first gets update(1)
        // and is stopped, then the second starts and gets 50000 / 300000. A long frame can finish
        // several steps in one call, and a step of no duration starts and ends within it.
        if (reached(us, end)) {
            if (states_[i] == State::Running) {
                RefPtr<FiniteTimeAction> hold(step);
                step->update(1);
                // The stop has already ended this step and set its state to Idle; going on would
                // mark it Done and stop it a second time.
                if (stopped_) return;
                states_[i] = State::Done;
                step->stop();
            }
        } else {
            // Done steps are not taken back when an ease swings the time back.
            if (states_[i] == State::Running) {
                RefPtr<FiniteTimeAction> hold(step);
                step->update(progressOf(us - begin, step->getDurationMicros()));
            }
            return;
        }
        begin = end;
    }
}

// --- Spawn ---

Spawn* Spawn::createWithVector(const std::vector<FiniteTimeAction*>& actions) {
    auto* s = new Spawn();
    s->actions_ = keep(actions);
    std::int64_t longest = 0;
    // The spawn lasts as long as its longest action; shorter ones finish on the way and are
    // stopped then.
    for (FiniteTimeAction* a : s->actions_) longest = std::max(longest, a->getDurationMicros());
    s->durationUs_ = longest;
    s->done_.assign(s->actions_.size(), false);
    s->autorelease();
    return s;
}

Spawn::~Spawn() { dropAll(actions_); }

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    mapAll(actions_, copies, [](const FiniteTimeAction* a) { return a->clone(); });
    return createWithVector(copies);
}

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> rev;
    if (!mapAll(actions_, rev, [](const FiniteTimeAction* a) { return a->reverse(); })) return nullptr;
    return createWithVector(rev);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    std::fill(done_.begin(), done_.end(), false);
    // All actions start together, before the first of them is updated.
    for (FiniteTimeAction* a : actions_) a->startWithTarget(target);
}

void Spawn::stop() {
    for (std::size_t i = 0; i < actions_.size(); ++i)
        if (!done_[i]) actions_[i]->stop();
    // Marking everything done keeps a second stop from reaching the actions again; startWithTarget
    // clears the marks.
    std::fill(done_.begin(), done_.end(), true);
    ActionInterval::stop();
}

void Spawn::update(double t) {
    if (!target_) return;
    std::int64_t us = microsAt(t, durationUs_);
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (done_[i]) continue;
        FiniteTimeAction* a = actions_[i];
        std::int64_t d = a->getDurationMicros();
        // In a spawn of 500000 us, an action of 200000 us gets 0.5 at t = 0.2 and ends at t = 0.4.
        bool finished = t >= 1 || reached(us, d);
        RefPtr<FiniteTimeAction> hold(a);
        a->update(finished ? 1.0 : progressOf(us, d));
        if (stopped_) return;
        if (finished) {
            done_[i] = true;
            a->stop();
        }
    }
}

// --- Repeat ---

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    if (!action) return nullptr;
    auto* r = new Repeat();
    r->inner_ = action;
    action->retain();
    r->times_ = times;
    // Three rounds of 500000 us make 1500000. With times 0 the duration is 0 and update returns
    // before the inner action is started.
    r->durationUs_ = action->getDurationMicros() * std::int64_t(times);
    r->autorelease();
    return r;
}

Repeat::~Repeat() {
    if (inner_) inner_->release();
}

Repeat* Repeat::clone() const { return create(inner_->clone(), times_); }

Repeat* Repeat::reverse() const {
    FiniteTimeAction* rev = inner_->reverse();
    return rev ? create(rev, times_) : nullptr;
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    innerRunning_ = false;
}

void Repeat::stop() {
    if (innerRunning_) inner_->stop();
    innerRunning_ = false;
    ActionInterval::stop();
}

void Repeat::update(double t) {
    Node* target = target_;
    if (!target || times_ == 0) return;
    std::int64_t d = inner_->getDurationMicros();
    std::int64_t us = microsAt(t, durationUs_);
    // Counts the rounds that must be over by now. With d = 200000 and three rounds, us = 450000
    // gives 2, and the slack lets 399999 give 2 as well. The test for d == 0 has to come before
    // the division.
    unsigned rounds = t >= 1 || d == 0 ? times_ : unsigned(std::min<std::int64_t>((us + kTimeSlackMicros) / d, times_));
    RefPtr<FiniteTimeAction> hold(inner_);
    // Catches up one round at a time, so that after a long frame each missed round still has its
    // own start, update(1) and stop.
    while (completed_ < rounds) {
        if (!innerRunning_) inner_->startWithTarget(target);
        innerRunning_ = true;
        inner_->update(1);
        if (stopped_) return;
        innerRunning_ = false;
        inner_->stop();
        ++completed_;
    }
    if (completed_ >= times_) return;
    if (!innerRunning_) {
        inner_->startWithTarget(target);
        innerRunning_ = true;
    }
    // The time within the current round: 450000 with two rounds of 200000 behind it gives 50000,
    // progress 0.25. It would be negative after a round ended early by the slack, or when an ease
    // swings back, as finished rounds are not undone; hence the floor of 0.
    inner_->update(progressOf(std::max<std::int64_t>(0, us - std::int64_t(completed_) * d), d));
}

// --- RepeatForever ---

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) return nullptr;
    auto* r = new RepeatForever();
    r->inner_ = action;
    action->retain();
    r->autorelease();
    return r;
}

RepeatForever::~RepeatForever() {
    if (inner_) inner_->release();
}

RepeatForever* RepeatForever::clone() const { return create(inner_->clone()); }

RepeatForever* RepeatForever::reverse() const {
    ActionInterval* rev = inner_->reverse();
    return rev ? create(rev) : nullptr;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    // A target means the inner action was started and not yet stopped from here, so a repeated
    // stop leaves it alone.
    if (target_) inner_->stop();
    Action::stop();
}

void RepeatForever::stepMicros(std::int64_t dtUs) {
    Node* target = target_;
    if (!target) return;
    RefPtr<ActionInterval> hold(inner_);
    inner_->stepMicros(dtUs);
    // Each round that ends passes its extra time to the next one.
    while (!stopped_ && inner_->isDone()) {
        // Must be read before the restart, which sets the elapsed time to 0. With rounds of 300000
        // us, an elapsed time of 320000 hands 20000 to the next round.
        std::int64_t over = std::max<std::int64_t>(0, inner_->getElapsedMicros() - inner_->getDurationMicros());
        inner_->stop();
        inner_->startWithTarget(target);
        // An inner action of no duration is done again as soon as it starts, so without this break
        // the loop would not end. It gets one round per step.
        if (inner_->getDurationMicros() <= 0) break;
        inner_->stepMicros(over);
    }
}

}  // namespace eng
