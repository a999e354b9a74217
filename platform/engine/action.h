#pragma once
// The action base classes. Time is counted in whole microseconds, so that
// durations in seconds and the frame clock meet exactly: an action completes
// in the first step where its elapsed time reaches its duration.
//
// `update(t)` sets the target to progress t (0 at the start, 1 at the end; an
// ease may pass values outside 0..1). `step` adds real time and calls update.
#include <cstdint>

#include "platform/engine/ref.h"

namespace eng {

class Node;

// Durations are rounded to the microsecond and the frame clock truncates: a
// time within this much of an end counts as having reached it, so that an
// action of k/60 s ends in frame k.
constexpr std::int64_t kTimeSlackMicros = 1;

inline bool reached(std::int64_t us, std::int64_t endUs) { return us + kTimeSlackMicros >= endUs; }

class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    virtual Action* clone() const = 0;
    // The opposite action; null for actions that have none ("to" actions).
    virtual Action* reverse() const { return nullptr; }
    virtual bool isDone() const = 0;
    virtual void startWithTarget(Node* target);
    // Ends the action early or after its end; the target is forgotten.
    virtual void stop();
    // Advances by dt microseconds.
    virtual void stepMicros(std::int64_t dtUs) = 0;
    void step(float dt);
    virtual void update(double t) { (void)t; }

    Node* getTarget() const { return target_; }
    Node* getOriginalTarget() const { return originalTarget_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    // True between stop and the next start: composites check it after each
    // child, since a child's call-back may stop the whole action.
    bool isStopped() const { return stopped_; }

    // Bookkeeping of the action manager.
    std::uint64_t managerStamp = 0;

protected:
    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = INVALID_TAG;
    bool stopped_ = false;
};

class FiniteTimeAction : public Action {
public:
    float getDuration() const { return float(double(durationUs_) / 1e6); }
    std::int64_t getDurationMicros() const { return durationUs_; }
    void setDuration(float seconds);
    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override { return nullptr; }

protected:
    std::int64_t durationUs_ = 0;
};

// An action of no duration: its one update(1) happens at its first step.
class ActionInstant : public FiniteTimeAction {
public:
    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override { return nullptr; }
    bool isDone() const override { return done_; }
    void startWithTarget(Node* target) override;
    void stepMicros(std::int64_t dtUs) override;

private:
    bool done_ = false;
};

class ActionInterval : public FiniteTimeAction {
public:
    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override { return nullptr; }
    bool isDone() const override { return reached(elapsedUs_, durationUs_); }
    void startWithTarget(Node* target) override;
    void stepMicros(std::int64_t dtUs) override;
    std::int64_t getElapsedMicros() const { return elapsedUs_; }
    float getElapsed() const { return float(double(elapsedUs_) / 1e6); }

protected:
    bool initWithDuration(float seconds) {
        setDuration(seconds);
        return true;
    }

    std::int64_t elapsedUs_ = 0;
};

// Progress of a local time within a duration, 1 for a zero duration.
inline double progressOf(std::int64_t us, std::int64_t durationUs) {
    if (durationUs <= 0) return 1.0;
    return double(us) / double(durationUs);
}

}  // namespace eng
