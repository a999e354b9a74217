/*
 * Builds and runs the actions that do their work in one update call. Each create returns an object
 * already handed to autorelease; update ignores the progress value and acts on target_ or a stored
 * call-back. Show and Hide reverse into each other.
 */
#include "platform/engine/action_instant.h"

#include "platform/engine/node.h"
#include "platform/engine/sprite.h"

namespace eng {

namespace {
template <class T>
T* made(T* a) {
    a->autorelease();
    return a;
}
}  // namespace

CallFunc* CallFunc::create(std::function<void()> fn) {
    auto* a = new CallFunc();
    a->fn_ = std::move(fn);
    return made(a);
}

// The clone gets its own copy of the call-back, but an object pointer captured in it still refers
// to the same object.
CallFunc* CallFunc::clone() const { return create(fn_); }

void CallFunc::update(double) {
    // Held: the call-back may drop the last other reference to this action.
    RefPtr<CallFunc> self(this);
    if (fn_) fn_();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> fn) {
    auto* a = new CallFuncN();
    a->fn_ = std::move(fn);
    return made(a);
}

CallFuncN* CallFuncN::clone() const { return create(fn_); }

void CallFuncN::update(double) {
    RefPtr<CallFuncN> self(this);
    if (fn_ && target_) fn_(target_);
}

Show* Show::create() { return made(new Show()); }

ActionInstant* Show::reverse() const { return Hide::create(); }

void Show::update(double) {
    if (target_) target_->setVisible(true);
}

Hide* Hide::create() { return made(new Hide()); }

ActionInstant* Hide::reverse() const { return Show::create(); }

void Hide::update(double) {
    if (target_) target_->setVisible(false);
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    auto* a = new RemoveSelf();
    a->cleanup_ = cleanup;
    return made(a);
}

void RemoveSelf::update(double) {
    if (target_) target_->removeFromParentAndCleanup(cleanup_);
}

FlipX* FlipX::create(bool flip) {
    auto* a = new FlipX();
    a->flip_ = flip;
    return made(a);
}

void FlipX::update(double) {
    // The cast gives null for a missing target as well as for a node that is not a Sprite, so in
    // both cases the action has no effect.
    if (auto* s = dynamic_cast<Sprite*>(target_)) s->setFlippedX(flip_);
}

FlipY* FlipY::create(bool flip) {
    auto* a = new FlipY();
    a->flip_ = flip;
    return made(a);
}

void FlipY::update(double) {
    if (auto* s = dynamic_cast<Sprite*>(target_)) s->setFlippedY(flip_);
}

}  // namespace eng
