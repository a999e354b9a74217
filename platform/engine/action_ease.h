/*
 * Declares a base that owns an inner interval action and steers it through the virtual ease
 * function, with one subclass for each curve. The base does the starting, updating and stopping; a
 * subclass supplies its curve, its clone and, where it has one, its reverse.
 */
#pragma once
// Eases: an action run on a curved time. Rate eases use t^rate; back eases
// overshoot by the usual 1.70158; the elastic ease-out swings around the end
// with the given period before it settles.
#include "platform/engine/action.h"

namespace eng {

class ActionEase : public ActionInterval {
public:
    ~ActionEase() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(double t) override;
    ActionInterval* getInnerAction() const { return inner_; }
    // The eased time for t.
    virtual double ease(double t) const = 0;

protected:
    // To be called once, before anything else: it does not release an earlier inner action, and
    // start, update and clone use inner_ without a null check.
    bool initWithAction(ActionInterval* action);
    ActionInterval* inner_ = nullptr;
};

class EaseRateAction : public ActionEase {
public:
    float getRate() const { return rate_; }
    // Takes effect at the next update, even while running. The rate must not be 0 for EaseOut, or
    // for reversing an EaseIn, as both divide by it.
    void setRate(float rate) { rate_ = rate; }

protected:
    float rate_ = 1;
};

class EaseIn : public EaseRateAction {
public:
    static EaseIn* create(ActionInterval* action, float rate);
    EaseIn* clone() const override;
    EaseIn* reverse() const override;
    double ease(double t) const override;
};

class EaseOut : public EaseRateAction {
public:
    static EaseOut* create(ActionInterval* action, float rate);
    EaseOut* clone() const override;
    EaseOut* reverse() const override;
    double ease(double t) const override;
};

class EaseInOut : public EaseRateAction {
public:
    static EaseInOut* create(ActionInterval* action, float rate);
    EaseInOut* clone() const override;
    EaseInOut* reverse() const override;
    double ease(double t) const override;
};

class EaseBackIn : public ActionEase {
public:
    static EaseBackIn* create(ActionInterval* action);
    EaseBackIn* clone() const override;
    // Returns the common base because the opposite of this curve is the other class, EaseBackOut.
    ActionEase* reverse() const override;
    double ease(double t) const override;
};

class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* action);
    EaseBackOut* clone() const override;
    ActionEase* reverse() const override;
    double ease(double t) const override;
};

class EaseBackInOut : public ActionEase {
public:
    static EaseBackInOut* create(ActionInterval* action);
    EaseBackInOut* clone() const override;
    EaseBackInOut* reverse() const override;
    double ease(double t) const override;
};

// Has no reverse of its own, so reverse() gives the inherited null, and a sequence or spawn that
// contains it cannot be reversed either.
class EaseElasticOut : public ActionEase {
public:
    static EaseElasticOut* create(ActionInterval* action, float period = 0.3f);
    EaseElasticOut* clone() const override;
    double ease(double t) const override;
    float getPeriod() const { return period_; }

private:
    float period_ = 0.3f;
};

}  // namespace eng
