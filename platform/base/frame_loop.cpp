/*
 * Each step works out the time afresh from the frame count and hands the difference from the
 * previous time to the frame body.
 */
#include "platform/base/frame_loop.h"

#include <cmath>
#include <thread>

#include "platform/base/handover.h"

namespace platform {

FrameLoop& FrameLoop::instance() {
    static FrameLoop loop;
    return loop;
}

FrameLoop::FrameLoop() { resetFrameBody(); }

std::int64_t FrameLoop::microsAt(std::int64_t frame) const {
    // Multiplying before dividing truncates once per result, so errors do not add up: at 1/60,
    // frames 1, 2 and 3 fall at 16666, 33333 and 50000.
    return baseMicros_ + (frame - baseFrame_) * 1'000'000 * num_ / den_;
}

void FrameLoop::step() {
    if (engineThread() == std::thread::id{}) setEngineThread(std::this_thread::get_id());
    std::int64_t before = micros_;
    ++frames_;
    micros_ = microsAt(frames_);
    lastDelta_ = double(micros_ - before) / 1e6;
    if (body_) body_(lastDelta_);
}

void FrameLoop::setFrameBody(FrameBody body) { body_ = std::move(body); }

void FrameLoop::resetFrameBody() {
    body_ = [](double) { HandoverQueue::instance().drain(); };
}

void FrameLoop::setInterval(std::int64_t numerator, std::int64_t denominator) {
    if (numerator <= 0 || denominator <= 0) return;
    // Rebasing here keeps the time already passed; only later frames use the new interval.
    baseFrame_ = frames_;
    baseMicros_ = micros_;
    num_ = numerator;
    den_ = denominator;
}

void FrameLoop::setIntervalSeconds(double seconds) {
    if (!(seconds > 0)) return;
    double perSecond = 1.0 / seconds;
    double whole = std::round(perSecond);
    // 0.016667 gives about 59.9988, too far from 60, and becomes 16667/1000000.
    if (std::fabs(perSecond - whole) < 1e-6 * whole) {
        setInterval(1, std::int64_t(whole));
    } else {
        setInterval(std::int64_t(std::llround(seconds * 1e6)), 1'000'000);
    }
}

void FrameLoop::reset() {
    frames_ = micros_ = baseFrame_ = baseMicros_ = 0;
    num_ = 1;
    den_ = 60;
    lastDelta_ = 0;
    resetFrameBody();
}

}  // namespace platform
