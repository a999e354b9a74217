#include "platform/engine/event_dispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "platform/base/log.h"
#include "platform/engine/director.h"
#include "platform/engine/engine_thread.h"
#include "platform/engine/transition.h"

namespace eng {

// --- listeners ---

void EventListener::setEnabled(bool on) {
    if (on && !enabled_)
        if (Director* d = Director::peekInstance()) onSince_ = d->getEventDispatcher()->nextStamp();
    enabled_ = on;
}

bool EventListenerTouchOneByOne::hasClaimed(const Touch* touch) const {
    return touch && std::find(claimed_.begin(), claimed_.end(), touch->getSerial()) != claimed_.end();
}

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    auto* l = new EventListenerTouchOneByOne();
    l->autorelease();
    return l;
}

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create() {
    auto* l = new EventListenerTouchAllAtOnce();
    l->autorelease();
    return l;
}

EventListenerKeyboard* EventListenerKeyboard::create() {
    auto* l = new EventListenerKeyboard();
    l->autorelease();
    return l;
}

// --- registration ---

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    checkEngineThread("EventDispatcher::addEventListener");
    if (!listener || !node) {
        platform::log(platform::LogLevel::Error, "engine", "event listener without %s refused",
                      listener ? "a target" : "a listener");
        return;
    }
    if (listener->registered_) {
        platform::log(platform::LogLevel::Error, "engine", "event listener registered twice");
        return;
    }
    listener->registered_ = true;
    listener->target_ = node;
    listener->onSince_ = nextStamp();
    listeners_.emplace_back(listener);
}

void EventDispatcher::unregister(EventListener* listener) {
    listener->registered_ = false;
    listener->target_ = nullptr;
    if (auto* one = dynamic_cast<EventListenerTouchOneByOne*>(listener)) one->claimed_.clear();
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->registered_) return;
    auto it = std::find_if(listeners_.begin(), listeners_.end(),
                           [listener](const RefPtr<EventListener>& l) { return l.get() == listener; });
    if (it == listeners_.end()) return;
    RefPtr<EventListener> hold = *it;  // the erase may drop the last reference
    listeners_.erase(it);
    unregister(listener);
}

void EventDispatcher::removeEventListenersForTarget(Node* target, bool recursive) {
    if (!target) return;
    std::vector<RefPtr<EventListener>> gone;
    auto keep = std::stable_partition(listeners_.begin(), listeners_.end(),
                                      [target](const RefPtr<EventListener>& l) { return l->target_ != target; });
    gone.assign(keep, listeners_.end());
    listeners_.erase(keep, listeners_.end());
    for (auto& l : gone) unregister(l.get());
    if (recursive)
        for (Node* child : target->getChildren()) removeEventListenersForTarget(child, true);
}

void EventDispatcher::removeAllEventListeners() {
    auto all = std::move(listeners_);
    listeners_.clear();
    for (auto& l : all) unregister(l.get());
}

std::vector<EventListener*> EventDispatcher::getListenersForTarget(const Node* target) const {
    std::vector<EventListener*> out;
    for (const auto& l : listeners_)
        if (l->target_ == target) out.push_back(l.get());
    return out;
}

// --- order ---

namespace {
// Numbers the nodes of the running scene in drawing order: the children
// with z below 0, the node, the rest; a transition draws its two scenes
// before its own children.
void number(const Node* node, std::unordered_map<const Node*, std::size_t>& order) {
    if (auto* t = dynamic_cast<const TransitionScene*>(node)) {
        Scene* first = t->isInSceneOnTop() ? t->getOutScene() : t->getInScene();
        Scene* second = t->isInSceneOnTop() ? t->getInScene() : t->getOutScene();
        if (first) number(first, order);
        if (second) number(second, order);
    }
    const auto& children = node->getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) number(children[i], order);
    order.emplace(node, order.size());
    for (; i < children.size(); ++i) number(children[i], order);
}
}  // namespace

bool EventDispatcher::eligible(const EventListener* l, std::uint64_t since) const {
    const Node* n = l->target_;
    return l->registered_ && l->enabled_ && l->onSince_ < since && n && n->isRunning() && !n->isPaused();
}

std::vector<RefPtr<EventListener>> EventDispatcher::ordered(EventListener::Type type, std::uint64_t since) const {
    std::unordered_map<const Node*, std::size_t> order;
    if (Scene* scene = Director::getInstance()->getRunningScene()) number(scene, order);
    struct Entry {
        RefPtr<EventListener> listener;
        float globalZ;
        std::size_t visit;
    };
    std::vector<Entry> entries;
    for (const auto& l : listeners_) {
        if (l->getType() != type || !eligible(l.get(), since)) continue;
        auto it = order.find(l->target_);
        if (it == order.end()) continue;  // not in the running scene
        entries.push_back({l, l->target_->getGlobalZOrder(), it->second});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.globalZ != b.globalZ ? a.globalZ > b.globalZ : a.visit > b.visit;
    });
    std::vector<RefPtr<EventListener>> out;
    out.reserve(entries.size());
    for (auto& e : entries) out.push_back(e.listener);
    return out;
}

// --- dispatch ---

void EventDispatcher::dispatchEvent(Event* event) {
    checkEngineThread("EventDispatcher::dispatchEvent");
    if (!event || !enabled_) return;
    if (event->getType() == Event::Type::Touch) {
        dispatchTouch(static_cast<EventTouch*>(event));
    } else {
        dispatchKeyboard(static_cast<EventKeyboard*>(event));
    }
    event->setCurrentTarget(nullptr);
}

void EventDispatcher::dispatchTouch(EventTouch* event) {
    std::uint64_t since = nextStamp();
    auto singles = ordered(EventListener::Type::TouchOneByOne, since);
    auto multis = ordered(EventListener::Type::TouchAllAtOnce, since);
    // Holds the touches and the targets for the length of the walk: a handler may remove its own node.
    std::vector<RefPtr<Touch>> held(event->getTouches().begin(), event->getTouches().end());
    std::vector<Touch*> left = event->getTouches();
    const auto code = event->getEventCode();

    for (Touch* touch : event->getTouches()) {
        for (auto& entry : singles) {
            auto* l = static_cast<EventListenerTouchOneByOne*>(entry.get());
            if (!eligible(l, since)) continue;
            RefPtr<Node> target(l->target_);
            event->setCurrentTarget(target.get());
            bool claimed = false;
            if (code == EventTouch::Code::Began) {
                if (l->onTouchBegan && l->onTouchBegan(touch, event)) {
                    claimed = true;
                    if (l->registered_) l->claimed_.push_back(touch->getSerial());
                }
            } else if (l->hasClaimed(touch)) {
                claimed = true;
                if (code == EventTouch::Code::Moved) {
                    if (l->onTouchMoved) l->onTouchMoved(touch, event);
                } else {
                    auto& c = l->claimed_;
                    c.erase(std::remove(c.begin(), c.end(), touch->getSerial()), c.end());
                    auto& fn = code == EventTouch::Code::Ended ? l->onTouchEnded : l->onTouchCancelled;
                    if (fn) fn(touch, event);
                }
            }
            if (claimed && l->swallow_) {
                left.erase(std::remove(left.begin(), left.end(), touch), left.end());
                break;
            }
        }
    }
    if (left.empty()) return;
    for (auto& entry : multis) {
        auto* l = static_cast<EventListenerTouchAllAtOnce*>(entry.get());
        if (!eligible(l, since)) continue;
        RefPtr<Node> target(l->target_);
        event->setCurrentTarget(target.get());
        switch (code) {
            case EventTouch::Code::Began:
                if (l->onTouchesBegan) l->onTouchesBegan(left, event);
                break;
            case EventTouch::Code::Moved:
                if (l->onTouchesMoved) l->onTouchesMoved(left, event);
                break;
            case EventTouch::Code::Ended:
                if (l->onTouchesEnded) l->onTouchesEnded(left, event);
                break;
            case EventTouch::Code::Cancelled:
                if (l->onTouchesCancelled) l->onTouchesCancelled(left, event);
                break;
        }
    }
}

void EventDispatcher::dispatchKeyboard(EventKeyboard* event) {
    std::uint64_t since = nextStamp();
    for (auto& entry : ordered(EventListener::Type::Keyboard, since)) {
        auto* l = static_cast<EventListenerKeyboard*>(entry.get());
        if (!eligible(l, since)) continue;
        RefPtr<Node> target(l->target_);
        event->setCurrentTarget(target.get());
        auto& fn = event->isPressed() ? l->onKeyPressed : l->onKeyReleased;
        if (fn) fn(event->getKeyCode(), event);
    }
}

}  // namespace eng
