/*
 * Starts, advances and stops the base actions, turning float seconds into whole microseconds on
 * the way in.
 */
#include "platform/engine/action.h"

#include <algorithm>
#include <cmath>

namespace eng {

void Action::startWithTarget(Node* target) {
    target_ = originalTarget_ = target;
    stopped_ = false;
}

void Action::stop() {
    target_ = nullptr;
    stopped_ = true;
}

// Zero, negative and NaN times all become 0; 0.5 becomes 500000.
void Action::step(float dt) { stepMicros(dt > 0 ? std::llround(double(dt) * 1e6) : 0); }

void FiniteTimeAction::setDuration(float seconds) {
    durationUs_ = seconds > 0 ? std::llround(double(seconds) * 1e6) : 0;
}

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::stepMicros(std::int64_t) {
    done_ = true;
    update(1);
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsedUs_ = 0;
}

void ActionInterval::stepMicros(std::int64_t dtUs) {
    elapsedUs_ += std::max<std::int64_t>(dtUs, 0);
    // isDone is asked first so that the last update is exactly 1: 999,999 of 1,000,000 us counts
    // as done, and overshoot is cut off.
    update(isDone() ? 1.0 : progressOf(elapsedUs_, durationUs_));
}

}  // namespace eng
