/*
 * Connects a layer to the event dispatcher by building listeners whose lambdas forward touches and
 * keys to the layer's virtual handlers. The layer keeps its own reference to each listener beside
 * the dispatcher's registration, and both are given up together in one helper. The touch
 * listener's kind is fixed when it is built, so a change of mode means building another.
 */
#include "platform/engine/director.h"
#include "platform/engine/event_dispatcher.h"
#include "platform/engine/scene.h"

namespace eng {

namespace {
EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }
}  // namespace

// The lambdas capture a raw `this`, so the listeners go while the layer's own part of the object
// still exists, before Node's destructor runs.
Layer::~Layer() {
    dropListener(touchListener_);
    dropListener(keyListener_);
}

// Takes the pointer by reference so that the field itself becomes null, which makes a second call
// harmless. The release pairs with the retain made on enabling.
void Layer::dropListener(EventListener*& listener) {
    if (!listener) return;
    if (Director* d = Director::peekInstance()) d->getEventDispatcher()->removeEventListener(listener);
    listener->release();
    listener = nullptr;
}

void Layer::setTouchEnabled(bool on) {
    if (on == isTouchEnabled()) return;
    // A listener the dispatcher no longer has registered counts as disabled but may still be held
    // here, so it is released before a new one takes its place.
    dropListener(touchListener_);
    if (!on) return;
    EventListener* listener = nullptr;
    if (touchMode_ == TouchMode::OneByOne) {
        auto* one = EventListenerTouchOneByOne::create();
        one->setSwallowTouches(swallowsTouches_);
        one->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
        one->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
        one->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
        one->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
        listener = one;
    } else {
        auto* all = EventListenerTouchAllAtOnce::create();
        all->onTouchesBegan = [this](const std::vector<Touch*>& t, Event* e) { onTouchesBegan(t, e); };
        all->onTouchesMoved = [this](const std::vector<Touch*>& t, Event* e) { onTouchesMoved(t, e); };
        all->onTouchesEnded = [this](const std::vector<Touch*>& t, Event* e) { onTouchesEnded(t, e); };
        all->onTouchesCancelled = [this](const std::vector<Touch*>& t, Event* e) { onTouchesCancelled(t, e); };
        listener = all;
    }
    listener->retain();
    touchListener_ = listener;
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void Layer::setTouchMode(TouchMode mode) {
    if (mode == touchMode_) return;
    touchMode_ = mode;
    if (isTouchEnabled()) {
        // Off and on again, because the two modes use different listener classes. A layer that is
        // not enabled just stores the mode for later.
        setTouchEnabled(false);
        setTouchEnabled(true);
    }
}

void Layer::setSwallowsTouches(bool on) {
    swallowsTouches_ = on;
    // The cast gives null for no listener or an all-at-once one; the stored flag then waits for
    // the next one-by-one listener.
    if (auto* one = dynamic_cast<EventListenerTouchOneByOne*>(touchListener_)) one->setSwallowTouches(on);
}

void Layer::setKeyboardEnabled(bool on) {
    // Runs before the test of `on`, so enabling twice replaces the listener instead of adding a
    // second one.
    dropListener(keyListener_);
    if (!on) return;
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyPressed = [this](KeyCode k, Event* e) { onKeyPressed(k, e); };
    keys->onKeyReleased = [this](KeyCode k, Event* e) { onKeyReleased(k, e); };
    keys->retain();
    keyListener_ = keys;
    dispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

bool Layer::isTouchEnabled() const { return touchListener_ && touchListener_->isRegistered(); }

bool Layer::isKeyboardEnabled() const { return keyListener_ && keyListener_->isRegistered(); }

// These defaults do nothing, so a subclass overrides just the set its touch mode calls: the
// single-touch handlers for OneByOne, the vector ones otherwise.
bool Layer::onTouchBegan(Touch*, Event*) { return false; }
void Layer::onTouchMoved(Touch*, Event*) {}
void Layer::onTouchEnded(Touch*, Event*) {}
void Layer::onTouchCancelled(Touch*, Event*) {}
void Layer::onTouchesBegan(const std::vector<Touch*>&, Event*) {}
void Layer::onTouchesMoved(const std::vector<Touch*>&, Event*) {}
void Layer::onTouchesEnded(const std::vector<Touch*>&, Event*) {}
void Layer::onTouchesCancelled(const std::vector<Touch*>&, Event*) {}
void Layer::onKeyPressed(KeyCode, Event*) {}
void Layer::onKeyReleased(KeyCode, Event*) {}

}  // namespace eng
