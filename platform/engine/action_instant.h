#pragma once
// Actions of no duration: call-backs, show, hide, remove-self and flips.
//
// A call-back may remove its own node or an ancestor, and start and stop any
// action: the action manager holds what it steps. Member call-backs do not
// hold their object; the objects that use them are the node running the
// action or one of its ancestors, whose removal with clean-up stops it.
#include <functional>

#include "platform/engine/action.h"

namespace eng {

class Node;

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> fn);
    template <class T>
    static CallFunc* create(T* object, void (T::*member)()) {
        return create([object, member] { (object->*member)(); });
    }
    CallFunc* clone() const override;
    CallFunc* reverse() const override { return clone(); }
    void update(double t) override;

private:
    std::function<void()> fn_;
};

// A call-back handed the node that runs the action.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> fn);
    template <class T>
    static CallFuncN* create(T* object, void (T::*member)(Node*)) {
        return create([object, member](Node* n) { (object->*member)(n); });
    }
    CallFuncN* clone() const override;
    CallFuncN* reverse() const override { return clone(); }
    void update(double t) override;

private:
    std::function<void(Node*)> fn_;
};

class Show : public ActionInstant {
public:
    static Show* create();
    Show* clone() const override { return create(); }
    ActionInstant* reverse() const override;
    void update(double t) override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    Hide* clone() const override { return create(); }
    ActionInstant* reverse() const override;
    void update(double t) override;
};

// Removes the node from its parent, with clean-up unless told otherwise.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    RemoveSelf* clone() const override { return create(cleanup_); }
    void update(double t) override;

private:
    bool cleanup_ = true;
};

// Flips a sprite.
class FlipX : public ActionInstant {
public:
    static FlipX* create(bool flip);
    FlipX* clone() const override { return create(flip_); }
    FlipX* reverse() const override { return create(!flip_); }
    void update(double t) override;

private:
    bool flip_ = false;
};

class FlipY : public ActionInstant {
public:
    static FlipY* create(bool flip);
    FlipY* clone() const override { return create(flip_); }
    FlipY* reverse() const override { return create(!flip_); }
    void update(double t) override;

private:
    bool flip_ = false;
};

}  // namespace eng
