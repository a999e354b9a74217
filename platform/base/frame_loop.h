#pragma once
// The frame clock. Time is an integer count of microseconds derived from the
// frame count, so that 18 frames at 1/60 s are exactly 0.3 s.
#include <cstdint>
#include <functional>

namespace platform {

class FrameLoop {
public:
    // Runs one frame with the elapsed time of this frame in seconds.
    using FrameBody = std::function<void(double dt)>;

    static FrameLoop& instance();

    // Advances time by one interval and runs the frame body. The default body
    // only drains the hand-over queue; the director installs its own frame.
    void step();
    void step(int frames) {
        for (int i = 0; i < frames; ++i) step();
    }

    void setFrameBody(FrameBody body);
    void resetFrameBody();

    // The frame interval as a rational number of seconds (1/60 by default).
    void setInterval(std::int64_t numerator, std::int64_t denominator);
    // Takes the interval as seconds; an interval close to 1/n keeps the exact form.
    void setIntervalSeconds(double seconds);
    double intervalSeconds() const { return double(num_) / double(den_); }

    std::int64_t frames() const { return frames_; }
    std::int64_t nowMicros() const { return micros_; }
    double nowSeconds() const { return double(micros_) / 1e6; }
    // Time taken by the last frame, in seconds.
    double lastDelta() const { return lastDelta_; }

    // Back to frame 0 with the default interval and body (tests).
    void reset();

private:
    FrameLoop();
    std::int64_t microsAt(std::int64_t frame) const;

    std::int64_t frames_ = 0;
    std::int64_t micros_ = 0;
    std::int64_t baseFrame_ = 0;   // frame count when the interval last changed
    std::int64_t baseMicros_ = 0;  // time at that frame
    std::int64_t num_ = 1, den_ = 60;
    double lastDelta_ = 0;
    FrameBody body_;
};

}  // namespace platform
