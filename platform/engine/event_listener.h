#pragma once
// Event listeners. A listener belongs to one node (its target) and is tried
// in the scene's order: topmost first, that is higher global z first and,
// within one global z, the node drawn later first. A listener whose target is
// not running or is paused, or that is switched off, gets nothing.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/event.h"

namespace eng {

class EventListener : public Ref {
public:
    enum class Type { TouchOneByOne, TouchAllAtOnce, Keyboard };

    Type getType() const { return type_; }
    // Switched off, it stays registered and gets nothing.
    void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }
    bool isRegistered() const { return registered_; }
    Node* getTarget() const { return target_; }

protected:
    explicit EventListener(Type type) : type_(type) {}

private:
    friend class EventDispatcher;
    Type type_;
    bool enabled_ = true;
    bool registered_ = false;
    Node* target_ = nullptr;      // not a counted reference: the node's end removes its listeners
    std::uint64_t onSince_ = 0;   // the dispatcher's stamp when it was registered or last switched on
};

// Single touches. True from onTouchBegan claims the touch: its moves, end and
// cancel go to this listener; while it swallows (the default) no listener
// below it and no all-at-once listener gets the touch.
class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    void setSwallowTouches(bool on) { swallow_ = on; }
    bool isSwallowTouches() const { return swallow_; }
    bool hasClaimed(const Touch* touch) const;

private:
    friend class EventDispatcher;
    EventListenerTouchOneByOne() : EventListener(Type::TouchOneByOne) {}
    bool swallow_ = true;
    std::vector<std::uint64_t> claimed_;  // serials of the claimed touches
};

// Every touch of a batch that no single-touch listener swallowed.
class EventListenerTouchAllAtOnce : public EventListener {
public:
    static EventListenerTouchAllAtOnce* create();

    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesBegan;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesMoved;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesEnded;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesCancelled;

private:
    EventListenerTouchAllAtOnce() : EventListener(Type::TouchAllAtOnce) {}
};

// Keys reach every keyboard listener, topmost first; none swallows them.
class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();

    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;

private:
    EventListenerKeyboard() : EventListener(Type::Keyboard) {}
};

}  // namespace eng
