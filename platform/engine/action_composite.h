#pragma once
// Actions made of actions. A sequence runs its steps one after another and
// hands the time left over at the end of one step to the next, so that a
// chain of steps ends exactly when the sum of their durations has passed. A
// spawn runs its actions together; repeats run one action again and again,
// each round starting from the state the last one left.
#include <type_traits>
#include <vector>

#include "platform/engine/action.h"

namespace eng {

class Sequence : public ActionInterval {
public:
    // Null arguments are skipped, so a trailing nullptr is allowed.
    template <class... A>
    static Sequence* create(A... actions) {
        static_assert((std::is_convertible_v<A, FiniteTimeAction*> && ...), "Sequence takes finite-time actions");
        return createWithVector(std::vector<FiniteTimeAction*>{static_cast<FiniteTimeAction*>(actions)...});
    }
    static Sequence* createWithVector(const std::vector<FiniteTimeAction*>& actions);
    ~Sequence() override;

    Sequence* clone() const override;
    // The reversed steps in reverse order; null when a step has no reverse.
    Sequence* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(double t) override;

private:
    enum class State : std::uint8_t { Idle, Running, Done };
    std::vector<FiniteTimeAction*> steps_;
    std::vector<State> states_;
};

class Spawn : public ActionInterval {
public:
    template <class... A>
    static Spawn* create(A... actions) {
        static_assert((std::is_convertible_v<A, FiniteTimeAction*> && ...), "Spawn takes finite-time actions");
        return createWithVector(std::vector<FiniteTimeAction*>{static_cast<FiniteTimeAction*>(actions)...});
    }
    static Spawn* createWithVector(const std::vector<FiniteTimeAction*>& actions);
    ~Spawn() override;

    Spawn* clone() const override;
    Spawn* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(double t) override;

private:
    std::vector<FiniteTimeAction*> actions_;
    std::vector<bool> done_;
};

class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    ~Repeat() override;

    Repeat* clone() const override;
    Repeat* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(double t) override;
    FiniteTimeAction* getInnerAction() const { return inner_; }

private:
    FiniteTimeAction* inner_ = nullptr;
    unsigned times_ = 0;
    unsigned completed_ = 0;
    bool innerRunning_ = false;
};

class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* action);
    ~RepeatForever() override;

    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
    bool isDone() const override { return false; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void stepMicros(std::int64_t dtUs) override;
    ActionInterval* getInnerAction() const { return inner_; }

private:
    ActionInterval* inner_ = nullptr;
};

}  // namespace eng
