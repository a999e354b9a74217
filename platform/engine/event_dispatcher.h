#pragma once
// The event dispatcher: the director's one table of listeners, each tied to
// its target node.
//
// Touch batches: for each touch in the batch, the single-touch listeners are
// tried topmost first. On Began, a listener whose onTouchBegan returns true
// claims the touch; on Moved, Ended and Cancelled only the listeners that
// claimed the touch are called. A swallowing claimer ends the walk for that
// touch and takes it out of the batch; then every all-at-once listener gets
// the touches left (when any are). Keys go to every keyboard listener,
// topmost first.
//
// Listeners registered or switched on while a dispatch runs do not get that
// event; listeners removed meanwhile get nothing more. A node's listeners are
// removed when the node is destroyed.
#include <cstdint>
#include <vector>

#include "platform/engine/event_listener.h"

namespace eng {

class EventDispatcher {
public:
    // The listener's target is node; the dispatcher keeps a reference to the
    // listener (not to the node). A listener is registered once.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void removeEventListener(EventListener* listener);
    // The target's listeners, and with recursive those of its whole subtree.
    void removeEventListenersForTarget(Node* target, bool recursive = false);
    void removeAllEventListeners();

    // The dispatcher-wide switch: while off, no event reaches any listener.
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }

    void dispatchEvent(Event* event);

    std::vector<EventListener*> getListenersForTarget(const Node* target) const;
    std::size_t getListenerCount() const { return listeners_.size(); }

    // The stamp a listener takes when it is switched on.
    std::uint64_t nextStamp() { return ++stamp_; }

private:
    std::vector<RefPtr<EventListener>> ordered(EventListener::Type type, std::uint64_t since) const;
    bool eligible(const EventListener* l, std::uint64_t since) const;
    void dispatchTouch(EventTouch* event);
    void dispatchKeyboard(EventKeyboard* event);
    void unregister(EventListener* listener);

    std::vector<RefPtr<EventListener>> listeners_;
    bool enabled_ = true;
    std::uint64_t stamp_ = 0;
};

}  // namespace eng
