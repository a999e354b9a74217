/*
 * Keeps a tree of reference-counted nodes and passes transforms, opacity, colour and lifecycle
 * events down it. A parent owns one reference to each child, while the child's pointer back to its
 * parent is plain and is cleared on detaching. Children are sorted lazily: changes just mark the
 * list, and drawing or lookup sorts it. Actions and timers live in the director's managers, keyed
 * by node, and the node's paused flag decides whether new ones start at once. Walks that may run
 * handlers work on held copies, since a handler can add or remove nodes.
 */
#include "platform/engine/node.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <typeinfo>

#include "platform/base/log.h"
#include "platform/engine/action.h"
#include "platform/engine/action_manager.h"
#include "platform/engine/director.h"
#include "platform/engine/engine_thread.h"
#include "platform/engine/event_dispatcher.h"
#include "platform/engine/scheduler.h"

namespace eng {

namespace {
// One counter for all nodes, so a later insertion or reorder has a higher number than every
// earlier one, whichever parent it was under.
std::uint64_t g_arrival = 0;

Scheduler& scheduler() { return *Director::getInstance()->getScheduler(); }
ActionManager& actions() { return *Director::getInstance()->getActionManager(); }

// Children held for the length of a walk that may run game code.
std::vector<RefPtr<Node>> heldChildren(const std::vector<Node*>& children) {
    // Each RefPtr keeps its child alive even if a handler removes it. The copy can go stale, so
    // the callers check `parent_` again before each call.
    return std::vector<RefPtr<Node>>(children.begin(), children.end());
}
}  // namespace

Node* Node::create() { return createAutoreleased<Node>(); }

Node::Node() : arrival_(++g_arrival) {}

Node::~Node() {
    // Nothing may call back into a node that is gone.
    if (Director* d = Director::peekInstance()) {
        // The managers hold this node as a raw target, and the update lambda captures `this`. The
        // director is peeked at and tested for null, so a node can also be destroyed when there is
        // none.
        d->getScheduler()->unscheduleAllForTarget(this);
        d->getActionManager()->removeAllActionsFromTarget(this);
        d->getEventDispatcher()->removeEventListenersForTarget(this);
    }
    // A child may outlive this node through another reference, so its parent pointer is cleared
    // before the release. No exit handlers run on this path.
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
}

// --- children ---

void Node::addChild(Node* child) { addChild(child, child ? child->localZ_ : 0, child ? child->tag_ : INVALID_TAG); }

// The null test is needed here because the tag is read before the three-argument overload can
// reject the child.
void Node::addChild(Node* child, int localZOrder) { addChild(child, localZOrder, child ? child->tag_ : INVALID_TAG); }

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child) {
        platform::log(platform::LogLevel::Warn, "engine", "addChild of a null node");
        return;
    }
    // A node has one parent at a time: to move it, remove it first, holding a reference if the old
    // parent's was the last.
    if (child->parent_) {
        platform::log(platform::LogLevel::Error, "engine", "addChild of a node that already has a parent");
        return;
    }
    if (child == this) return;
    // Linked first, then given its displayed opacity and colour, so that `onEnter` already sees
    // the parent, the tag and the final look.
    insertChild(child, localZOrder, tag);
    if (cascadeOpacity_) child->updateDisplayedOpacity(displayedOpacity_);
    if (cascadeColor_) child->updateDisplayedColor(displayedColor_);
    if (running_) {
        child->onEnter();
        // `onEnter` may have taken the child out again, hence the parent check. If this node's own
        // transition has not finished, the child gets the call later from the parent's walk.
        if (transitionFinished_ && child->parent_ == this) child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Node* child, int z, int tag) {
    checkEngineThread("Node::addChild");
    // The parent's reference, given back in `detachChild` or in the destructor.
    child->retain();
    child->parent_ = this;
    child->localZ_ = z;
    child->tag_ = tag;
    child->arrival_ = ++g_arrival;
    children_.push_back(child);
    childrenSorted_ = false;
}

void Node::sortChildren() const {
    if (childrenSorted_) return;
    // With A and B at z 0 and C at -1, added in that order, the result is C, A, B. Reordering A to
    // 0 again gives it a newer arrival number, hence C, B, A.
    std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        return a->localZ_ != b->localZ_ ? a->localZ_ < b->localZ_ : a->arrival_ < b->arrival_;
    });
    childrenSorted_ = true;
}

// Returns the live list, not a copy: adding or removing children while iterating over it
// invalidates the iteration.
const std::vector<Node*>& Node::getChildren() const {
    sortChildren();
    return children_;
}

Node* Node::getChildByTag(int tag) const {
    // Untagged nodes all carry this value, so a search for it would return an arbitrary untagged
    // child. For duplicate tags the first in drawing order wins.
    if (tag == INVALID_TAG) return nullptr;
    for (Node* c : getChildren())
        if (c->tag_ == tag) return c;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* c : getChildren())
        if (c->name_ == name) return c;
    return nullptr;
}

void Node::detachChild(std::size_t index, bool cleanup) {
    checkEngineThread("Node::removeChild");
    // Holds the child through its handlers, which run while it is still linked to this parent.
    // `index` is not used after them.
    RefPtr<Node> child(children_[index]);
    if (running_ && child->running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    // The exit handlers may have moved things around: look the child up again.
    auto it = std::find(children_.begin(), children_.end(), child.get());
    // A handler has already removed the child, and that call gave back the parent's reference; a
    // second release would unbalance the count.
    if (it == children_.end()) return;
    children_.erase(it);
    child->parent_ = nullptr;
    child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    detachChild(std::size_t(it - children_.begin()), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* c = getChildByTag(tag)) removeChild(c, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // An exit handler may drop the last outside reference to this node, and the loop still reads
    // `children_` after each one.
    RefPtr<Node> self(this);
    while (!children_.empty()) detachChild(children_.size() - 1, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->parent_ != this) return;
    child->localZ_ = localZOrder;
    // Renewed even when z stays the same, so this call also brings a child to the front of its
    // equals.
    child->arrival_ = ++g_arrival;
    childrenSorted_ = false;
}

void Node::setLocalZOrder(int z) {
    // Goes through the parent so that its list is marked for sorting. Without a parent the value
    // is stored, and `addChild` without a z uses it later.
    if (parent_) parent_->reorderChild(this, z);
    else localZ_ = z;
}

// --- geometry ---

AffineTransform Node::getNodeToParentTransform() const {
    // The angle is clockwise with y pointing up: at 90 degrees, (1, 0) maps to (0, -1).
    double radians = double(rotation_) * std::numbers::pi / 180.0;
    float cs = float(std::cos(radians)), sn = float(std::sin(radians));
    AffineTransform t;
    t.a = cs * scaleX_;
    t.b = -sn * scaleX_;
    t.c = sn * scaleY_;
    t.d = cs * scaleY_;
    Vec2 anchor = getAnchorPointInPoints();
    Vec2 at = position_;
    if (ignoreAnchor_) at += anchor;
    // Chooses the translation that puts the anchor point on `at`. For size 100x50, anchor (0.5,
    // 0.5), scale 2, no rotation and position (10, 20), the anchor is (50, 25) and the translation
    // (-90, -30), so (50, 25) lands on (10, 20).
    t.tx = at.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = at.y - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // The outer transform stands on the left, as in `visit`; swapping the factors would apply the
    // parent's transform first.
    for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform() * t;
    return t;
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect(0, 0, contentSize_.width, contentSize_.height));
}

Rect Node::getWorldBoundingBox() const {
    return getNodeToWorldTransform().apply(Rect(0, 0, contentSize_.width, contentSize_.height));
}

// --- opacity and colour ---

void Node::setOpacity(std::uint8_t opacity) {
    realOpacity_ = opacity;
    std::uint8_t parentOpacity = 255;
    // A parent that does not cascade counts as fully opaque.
    if (parent_ && parent_->cascadeOpacity_) parentOpacity = parent_->displayedOpacity_;
    updateDisplayedOpacity(parentOpacity);
}

void Node::updateDisplayedOpacity(std::uint8_t parentOpacity) {
    // Rounds down: 128 under a parent at 128 gives 16384 / 255 = 64. The real opacity is left
    // alone, so repeated updates do not accumulate.
    displayedOpacity_ = std::uint8_t(unsigned(realOpacity_) * parentOpacity / 255);
    if (cascadeOpacity_)
        for (Node* c : children_) c->updateDisplayedOpacity(displayedOpacity_);
}

void Node::setCascadeOpacityEnabled(bool on) {
    if (cascadeOpacity_ == on) return;
    cascadeOpacity_ = on;
    // Switching off passes 255, which returns the children to their own opacity.
    for (Node* c : children_) c->updateDisplayedOpacity(on ? displayedOpacity_ : 255);
}

void Node::setColor(const Color3B& color) {
    realColor_ = color;
    Color3B parentColor = Color3B::WHITE;
    if (parent_ && parent_->cascadeColor_) parentColor = parent_->displayedColor_;
    updateDisplayedColor(parentColor);
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    // Each channel is scaled like opacity: red 200 under a parent's 128 becomes 100. White leaves
    // the colour unchanged.
    displayedColor_ = Color3B(std::uint8_t(unsigned(realColor_.r) * parentColor.r / 255),
                              std::uint8_t(unsigned(realColor_.g) * parentColor.g / 255),
                              std::uint8_t(unsigned(realColor_.b) * parentColor.b / 255));
    if (cascadeColor_)
        for (Node* c : children_) c->updateDisplayedColor(displayedColor_);
}

void Node::setCascadeColorEnabled(bool on) {
    if (cascadeColor_ == on) return;
    cascadeColor_ = on;
    for (Node* c : children_) c->updateDisplayedColor(on ? displayedColor_ : Color3B::WHITE);
}

// --- lifecycle ---

void Node::onEnter() {
    transitionFinished_ = false;
    // Set before the children are walked: a child added by a handler from here on is entered by
    // `addChild`, and the `running_` test below keeps it from entering twice.
    running_ = true;
    resume();
    for (auto& c : heldChildren(children_))
        if (c->parent_ == this && !c->running_) c->onEnter();
}

void Node::onEnterTransitionDidFinish() {
    transitionFinished_ = true;
    for (auto& c : heldChildren(children_))
        if (c->parent_ == this) c->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    for (auto& c : heldChildren(children_))
        if (c->parent_ == this) c->onExitTransitionDidStart();
}

void Node::onExit() {
    pause();
    running_ = false;
    for (auto& c : heldChildren(children_))
        if (c->parent_ == this && c->running_) c->onExit();
}

void Node::cleanup() {
    // Stopping actions or dropping callbacks may release the last other reference to this node,
    // and the children still have to be walked.
    RefPtr<Node> self(this);
    stopAllActions();
    unscheduleAllCallbacks();
    for (auto& c : heldChildren(children_))
        if (c->parent_ == this) c->cleanup();
}

// --- drawing ---

void Node::visit(Renderer& renderer, const AffineTransform& parentTransform, std::uint32_t parentFlags) {
    if (!visible_) return;
    AffineTransform transform = parentTransform * getNodeToParentTransform();
    sortChildren();
    std::size_t i = 0;
    // `i` carries over to the second loop. With children at -1, 0 and 2 the order is -1, this
    // node, 0, 2. An invisible node has returned above, which hides its whole subtree.
    for (; i < children_.size() && children_[i]->localZ_ < 0; ++i) children_[i]->visit(renderer, transform, parentFlags);
    draw(renderer, transform, parentFlags);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, transform, parentFlags);
}

void Node::draw(Renderer&, const AffineTransform&, std::uint32_t) {}

// --- actions ---

Action* Node::runAction(Action* action) {
    if (!action) {
        platform::log(platform::LogLevel::Warn, "engine", "runAction of a null action");
        return nullptr;
    }
    // Nodes start out paused, so an action run before `onEnter` waits for `resume`.
    actions().addAction(action, this, paused_);
    return action;
}

void Node::stopAction(Action* action) {
    RefPtr<Node> self(this);
    actions().removeAction(action);
}

void Node::stopActionByTag(int tag) {
    RefPtr<Node> self(this);
    actions().removeActionByTag(tag, this);
}

void Node::stopAllActionsByTag(int tag) {
    RefPtr<Node> self(this);
    actions().removeAllActionsByTag(tag, this);
}

void Node::stopAllActions() {
    RefPtr<Node> self(this);
    actions().removeAllActionsFromTarget(this);
}

Action* Node::getActionByTag(int tag) const { return actions().getActionByTag(tag, this); }

std::size_t Node::getNumberOfRunningActions() const { return actions().getNumberOfRunningActionsInTarget(this); }

// --- scheduling ---

void Node::scheduleUpdateWithPriority(int priority) {
    // Calls the virtual `update`, so a subclass's override runs.
    scheduler().scheduleUpdate(this, priority, paused_, [this](float dt) { update(dt); }, this);
}

void Node::unscheduleUpdate() { scheduler().unscheduleUpdate(this); }

void Node::schedule(std::function<void(float)> fn, const std::string& key) {
    schedule(std::move(fn), 0, kRepeatForever, 0, key);
}

void Node::schedule(std::function<void(float)> fn, float interval, const std::string& key) {
    schedule(std::move(fn), interval, kRepeatForever, 0, key);
}

void Node::schedule(std::function<void(float)> fn, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    scheduler().schedule(std::move(fn), this, interval, repeat, delay, paused_, key, this);
}

void Node::scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key) {
    // Interval 0 and repeat 0: one run, after the delay.
    schedule(std::move(fn), 0, 0, delay, key);
}

void Node::unschedule(const std::string& key) { scheduler().unschedule(key, this); }

bool Node::isScheduled(const std::string& key) const { return scheduler().isScheduled(key, this); }

void Node::unscheduleAllCallbacks() { scheduler().unscheduleAllForTarget(this); }

void Node::pause() {
    // Kept on the node as well as sent to the managers, because actions and timers added later
    // take their starting state from it.
    paused_ = true;
    scheduler().pauseTarget(this);
    actions().pauseTarget(this);
}

void Node::resume() {
    paused_ = false;
    scheduler().resumeTarget(this);
    actions().resumeTarget(this);
}

std::string Node::getClassName() const {
    // `*this` is polymorphic, so this names the most derived class, not Node.
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    // The demangler allocates its result with malloc; on failure it is null, which `free` accepts,
    // and the mangled name is used instead.
    std::free(demangled);
    if (name.rfind("eng::", 0) == 0) name.erase(0, 5);
    return name;
}

}  // namespace eng
