/*
 * Turns a touch into moves of the container inside a clipping node and reports the moves to the
 * delegate. A drag moves the container directly; its release hands the last move to a keyed timer
 * that glides on. relocateContainer() then picks the resting offset and, where that differs from
 * the present one, starts an animated move. The dragging flag and the touch id tie the handlers to
 * one finger.
 */
#include "platform/engine/scroll_view.h"

#include <algorithm>
#include <cstdio>

#include "platform/engine/action_composite.h"
#include "platform/engine/action_instant.h"
#include "platform/engine/action_interval.h"
#include "platform/engine/clipping.h"

namespace eng {

namespace {
constexpr int kScrollActionTag = 0x5C011;
const char* const kGlideKey = "scroll_view_glide";
const char* const kAnimatedKey = "scroll_view_animated";
}  // namespace

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    return createWith<ScrollView>([&](ScrollView* v) { return v->initWithViewSize(viewSize, container); });
}

// An animated scroll's end must not call a view that is gone.
ScrollView::~ScrollView() {
    if (container_) container_->stopActionByTag(kScrollActionTag);
}

// The clipper has to exist first: setContainer() adds the container to it, and setViewSize() sets
// its region.
bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!Layer::init()) return false;
    clipper_ = ClippingRectangleNode::create();
    Layer::addChild(clipper_);
    if (!container) container = Layer::create();
    setContainer(container);
    setViewSize(viewSize);
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
    return true;
}

void ScrollView::setViewSize(const Size& size) {
    viewSize_ = size;
    // Called on Node by name, because this class's own setContentSize() would resize the container
    // instead.
    Node::setContentSize(size);
    if (clipper_) clipper_->setClippingRegion(Rect(Vec2::ZERO, size));
}

// Null and the present container are ignored. The new container keeps the position it comes with,
// and that becomes the content offset.
void ScrollView::setContainer(Node* container) {
    if (!container || container == container_) return;
    if (container_) container_->removeFromParent();
    container_ = container;
    container->ignoreAnchorPointForPosition(false);
    // With the anchor at the lower left corner the container's position is the offset itself, and
    // scaling leaves that corner in place.
    container->setAnchorPoint(Vec2::ZERO);
    clipper_->addChild(container);
}

void ScrollView::setContentSize(const Size& size) {
    if (!container_) {
        Node::setContentSize(size);
        return;
    }
    container_->setContentSize(size);
}

const Size& ScrollView::getContentSize() const {
    return container_ ? container_->getContentSize() : Node::getContentSize();
}

void ScrollView::setClippingToBounds(bool on) { clipper_->setClippingEnabled(on); }

bool ScrollView::isClippingToBounds() const { return clipper_->isClippingEnabled(); }

// --- offsets ---

Vec2 ScrollView::getContentOffset() const { return container_->getPosition(); }

// For a view 300 high, content 1000 high gives -700, and at scale 0.5 gives -200. Content 100 high
// gives +200, which lies above the maximum of 0.
Vec2 ScrollView::minContainerOffset() const {
    const Size& c = container_->getContentSize();
    return Vec2(viewSize_.width - c.width * container_->getScaleX(),
                viewSize_.height - c.height * container_->getScaleY());
}

Vec2 ScrollView::maxContainerOffset() const { return Vec2::ZERO; }

// Content smaller than the view stays at its minimum offset: a short list shows at the top.
Vec2 ScrollView::clamped(Vec2 o) const {
    // The lower limit is applied last and so wins when it is above the upper one: with lo 200 and
    // hi 0, an offset of 50 becomes 0 and then 200.
    Vec2 lo = minContainerOffset(), hi = maxContainerOffset();
    return Vec2(std::max(std::min(o.x, hi.x), lo.x), std::max(std::min(o.y, hi.y), lo.y));
}

// Inside the bounds clamped() returns its argument unchanged, so no tolerance is needed.
bool ScrollView::outOfBounds(Vec2 o) const { return !(clamped(o) == o); }

void ScrollView::told() {
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

// An animated move takes its target as given; relocateContainer() passes one that is already
// clamped.
void ScrollView::setContentOffset(Vec2 offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kBounceDuration);
        return;
    }
    if (!bounceable_) offset = clamped(offset);
    container_->setPosition(offset);
    told();
}

void ScrollView::setContentOffsetInDuration(Vec2 offset, float dt) {
    container_->stopActionByTag(kScrollActionTag);
    // The action moves the container without passing through setContentOffset(), so a keyed timer
    // tells the delegate meanwhile; this last call ends the timer and reports the arrival.
    auto* done = CallFunc::create([this] {
        unschedule(kAnimatedKey);
        told();
    });
    auto* move = Sequence::create(MoveTo::create(dt, offset), done);
    // The tag sits on the whole sequence, so stopping it drops the final call together with the
    // move.
    move->setTag(kScrollActionTag);
    container_->runAction(move);
    schedule([this](float) { told(); }, kAnimatedKey);
}

// Only the rests after a touch come here, so the filter sees every one of them.
void ScrollView::relocateContainer(bool animated) {
    Vec2 now = getContentOffset();
    Vec2 to = clamped(now);
    if (filter_) to = clamped(filter_(to));
    // When the container is already at its resting place, no action starts and the delegate is not
    // told.
    if (!(to == now)) setContentOffset(to, animated);
}

// --- the glide ---

void ScrollView::glide(float) {
    if (dragging_) {
        stopGlide();
        return;
    }
    // The step is per frame, whatever the frame's length. A last move of 10 goes on as 10, 9.5,
    // 9.025 and so on, and stops after 45 frames and about 180 points.
    Vec2 next = getContentOffset() + scrollDistance_;
    scrollDistance_ = scrollDistance_ * kDecelerationRate;
    setContentOffset(next);
    // The test uses next, not the container's position: without bounce the position has just been
    // clamped and would never show that the bounds were passed.
    if (scrollDistance_.length() <= kStopDistance || outOfBounds(next)) {
        stopGlide();
        relocateContainer(true);
    }
}

void ScrollView::stopGlide() { unschedule(kGlideKey); }

// --- touch ---

Rect ScrollView::getViewRect() const { return getNodeToWorldTransform().apply(Rect(Vec2::ZERO, viewSize_)); }

bool ScrollView::onTouchBegan(Touch* touch, Event*) {
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    // While one finger holds the view, a second is refused.
    if (dragging_ || !getViewRect().containsPoint(touch->getLocation())) return false;
    stopGlide();
    touchId_ = touch->getId();
    touchPoint_ = convertToNodeSpace(touch->getLocation());
    scrollDistance_ = Vec2::ZERO;
    dragging_ = true;
    touchMoved_ = false;
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event*) {
    if (!dragging_ || touch->getId() != touchId_) return;
    Vec2 point = convertToNodeSpace(touch->getLocation());
    Vec2 move = point - touchPoint_;
    // touchPoint_ stays put until the drag begins, so small moves add up: 3 points and then 5 the
    // same way make 8, and the content moves by all 8. The length is taken before the direction is
    // applied, so a sideways move also starts a drag in a vertical view.
    if (!touchMoved_ && move.length() < kDragThreshold) return;
    touchMoved_ = true;
    touchPoint_ = point;
    switch (direction_) {
        case Direction::VERTICAL: move.x = 0; break;
        case Direction::HORIZONTAL: move.y = 0; break;
        case Direction::NONE: move = Vec2::ZERO; break;
        case Direction::BOTH: break;
    }
    scrollDistance_ = move;
    setContentOffset(getContentOffset() + move);
}

void ScrollView::onTouchEnded(Touch* touch, Event*) {
    if (!dragging_ || touch->getId() != touchId_) return;
    if (touchMoved_) {
        // The glide runs from the timer, after the dragging flag below has been cleared; with the
        // flag set it would stop itself.
        schedule([this](float dt) { glide(dt); }, kGlideKey);
    } else {
        relocateContainer(true);
    }
    dragging_ = false;
    touchMoved_ = false;
    touchId_ = -1;
}

// A cancelled touch does not glide, even after a drag; the content goes straight to its resting
// place.
void ScrollView::onTouchCancelled(Touch* touch, Event*) {
    if (!dragging_ || touch->getId() != touchId_) return;
    dragging_ = false;
    touchMoved_ = false;
    touchId_ = -1;
    relocateContainer(true);
}

std::string ScrollView::describe() const {
    char text[160];
    Vec2 o = getContentOffset();
    const Size& c = getContentSize();
    // snprintf keeps within the buffer; a longer text is cut.
    std::snprintf(text, sizeof text, "view=%gx%g content=%gx%g offset=(%g, %g)", double(viewSize_.width),
                  double(viewSize_.height), double(c.width), double(c.height), double(o.x), double(o.y));
    return text;
}

}  // namespace eng
