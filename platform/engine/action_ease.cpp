/*
 * Runs an inner interval action on bent time. The ease counts the elapsed time itself, over the
 * duration it took from the inner action, and each update passes ease(t) to the inner update; the
 * inner action's own elapsed time is not advanced here. Starting and stopping are passed on, so
 * the inner action is live exactly while the ease has a target. The create functions return null
 * for a null action.
 */
#include "platform/engine/action_ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

namespace {
constexpr double kOvershoot = 1.70158;

}  // namespace

ActionEase::~ActionEase() {
    if (inner_) inner_->release();
}

bool ActionEase::initWithAction(ActionInterval* action) {
    inner_ = action;
    action->retain();
    // Copied once: a later setDuration on the inner action does not change how long the ease runs.
    durationUs_ = action->getDurationMicros();
    return true;
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    // The target is cleared by the base stop below, so the inner action gets one stop for each
    // start.
    if (target_) inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(double t) {
    if (target_) inner_->update(ease(t));
}

// The create functions set up the common parts through this small helper.
#define QV_EASE_CREATE(T)                                  \
    T* T::create(ActionInterval* action) {                  \
        if (!action) return nullptr;                        \
        auto* e = new T();                                  \
        e->initWithAction(action);                          \
        e->autorelease();                                   \
        return e;                                           \
    }
#define QV_EASE_RATE_CREATE(T)                              \
    T* T::create(ActionInterval* action, float rate) {      \
        if (!action) return nullptr;                        \
        auto* e = new T();                                  \
        e->initWithAction(action);                          \
        e->rate_ = rate;                                    \
        e->autorelease();                                   \
        return e;                                           \
    }

QV_EASE_RATE_CREATE(EaseIn)
QV_EASE_RATE_CREATE(EaseOut)
QV_EASE_RATE_CREATE(EaseInOut)
QV_EASE_CREATE(EaseBackIn)
QV_EASE_CREATE(EaseBackOut)
QV_EASE_CREATE(EaseBackInOut)

#undef QV_EASE_CREATE
#undef QV_EASE_RATE_CREATE

EaseIn* EaseIn::clone() const { return create(inner_->clone(), rate_); }
EaseIn* EaseIn::reverse() const {
    ActionInterval* r = inner_->reverse();
    // The rate is inverted: rate 2 comes back as 0.5, which takes t = 0.25 to 0.5 instead of
    // 0.0625.
    return r ? create(r, 1 / rate_) : nullptr;
}
// The rate curves are only defined on 0..1 (an outer ease may overshoot).
double EaseIn::ease(double t) const { return std::pow(std::clamp(t, 0.0, 1.0), double(rate_)); }

EaseOut* EaseOut::clone() const { return create(inner_->clone(), rate_); }
EaseOut* EaseOut::reverse() const {
    ActionInterval* r = inner_->reverse();
    return r ? create(r, 1 / rate_) : nullptr;
}
// The root makes a quick start and a slow end: with rate 2, t = 0.25 gives 0.5.
double EaseOut::ease(double t) const { return std::pow(std::clamp(t, 0.0, 1.0), 1.0 / double(rate_)); }

EaseInOut* EaseInOut::clone() const { return create(inner_->clone(), rate_); }
EaseInOut* EaseInOut::reverse() const {
    ActionInterval* r = inner_->reverse();
    // The curve is symmetric about its middle, so the same rate serves backwards: with rate 2,
    // 0.25 gives 0.125 and 0.75 gives 0.875.
    return r ? create(r, rate_) : nullptr;
}
double EaseInOut::ease(double t) const {
    double b = std::clamp(t, 0.0, 1.0) * 2;
    if (b < 1) return 0.5 * std::pow(b, double(rate_));
    return 1.0 - 0.5 * std::pow(2 - b, double(rate_));
}

EaseBackIn* EaseBackIn::clone() const { return create(inner_->clone()); }
ActionEase* EaseBackIn::reverse() const {
    ActionInterval* r = inner_->reverse();
    // Back-out is back-in mirrored, out(t) = 1 - in(1 - t), so the reversed action retraces the
    // same path.
    return r ? static_cast<ActionEase*>(EaseBackOut::create(r)) : nullptr;
}
double EaseBackIn::ease(double t) const {
    // Keeps both ends exact and lets the overshoot of an outer ease through unbent.
    if (t <= 0 || t >= 1) return t;
    // Dips below 0 before it rises, down to about -0.1 near t = 0.42.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

EaseBackOut* EaseBackOut::clone() const { return create(inner_->clone()); }
ActionEase* EaseBackOut::reverse() const {
    ActionInterval* r = inner_->reverse();
    return r ? static_cast<ActionEase*>(EaseBackIn::create(r)) : nullptr;
}
double EaseBackOut::ease(double t) const {
    if (t <= 0 || t >= 1) return t;
    double u = t - 1;
    return u * u * ((kOvershoot + 1) * u + kOvershoot) + 1;
}

EaseBackInOut* EaseBackInOut::clone() const { return create(inner_->clone()); }
EaseBackInOut* EaseBackInOut::reverse() const {
    ActionInterval* r = inner_->reverse();
    return r ? create(r) : nullptr;
}
double EaseBackInOut::ease(double t) const {
    if (t <= 0 || t >= 1) return t;
    const double o = kOvershoot * 1.525;
    double b = t * 2;
    if (b < 1) return b * b * ((o + 1) * b - o) / 2;
    // Moves the second half to -1..0, the mirror of the first: t = 0.25 gives about -0.1 and t =
    // 0.75 about 1.1.
    b -= 2;
    return b * b * ((o + 1) * b + o) / 2 + 1;
}

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period) {
    if (!action) return nullptr;
    auto* e = new EaseElasticOut();
    e->initWithAction(action);
    e->period_ = period;
    e->autorelease();
    return e;
}
EaseElasticOut* EaseElasticOut::clone() const { return create(inner_->clone(), period_); }
double EaseElasticOut::ease(double t) const {
    // Without this the end would be slightly off: with period 0.3 the formula gives about 1.0005
    // at t = 1.
    if (t <= 0 || t >= 1) return t;
    double p = period_;
    // The shift by a quarter period makes the sine -1 at t = 0, so the curve leaves from 0. It
    // first crosses 1 at t = p / 4, which is 0.075 for period 0.3, and then every half period, in
    // swings that shrink by 2^(-10t).
    return std::pow(2.0, -10 * t) * std::sin((t - p / 4) * 2 * std::numbers::pi / p) + 1;
}

}  // namespace eng
