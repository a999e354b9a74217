#pragma once
// The scroll view: a window of view size onto a container that scrolls under
// it. The content offset is the container's position; it is held between the
// minimum offset (view size minus content size) and the maximum (0, 0): at
// once when the view does not bounce, after the touch otherwise.
//
// Touch: the view claims a single touch that begins inside its rectangle
// (while it and its ancestors are visible); a move of 7 points or more makes
// it a drag, which moves the content with the finger in the view's
// direction. Let go after a drag, the content glides on: each frame it moves
// by the last move, which shrinks to 95 % a frame, until the move is 1 point
// or less or the content leaves its bounds; then it returns to its bounds in
// 0.15 s. The delegate hears of every change of the offset.
//
// Where the view comes to rest once a touch has let it go (after the glide,
// or at once when the touch did not drag) an owner may choose: the offset
// filter takes that offset, already inside the bounds, and gives the one to
// rest at, which the bounds hold again.
#include <functional>
#include <utility>

#include "platform/engine/scene.h"

namespace eng {

class ClippingRectangleNode;
class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView*) {}
    virtual void scrollViewDidZoom(ScrollView*) {}
};

class ScrollView : public Layer {
public:
    enum class Direction { NONE = -1, HORIZONTAL = 0, VERTICAL = 1, BOTH = 2 };

    static constexpr float kDragThreshold = 7;        // points before a touch is a drag
    static constexpr float kDecelerationRate = 0.95f;  // of the glide, per frame
    static constexpr float kStopDistance = 1;          // points a frame
    static constexpr float kBounceDuration = 0.15f;    // seconds back to the bounds

    // Without a container the view makes an empty layer for one.
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    ~ScrollView() override;
    bool initWithViewSize(const Size& viewSize, Node* container);

    void setViewSize(const Size& size);
    const Size& getViewSize() const { return viewSize_; }
    Node* getContainer() const { return container_; }
    void setContainer(Node* container);
    void setDirection(Direction d) { direction_ = d; }
    Direction getDirection() const { return direction_; }

    // The content size is the container's.
    void setContentSize(const Size& size) override;
    const Size& getContentSize() const;

    void setContentOffset(Vec2 offset, bool animated = false);
    // Moves there over dt seconds: it arrives in the frame in which dt has passed.
    void setContentOffsetInDuration(Vec2 offset, float dt);
    Vec2 getContentOffset() const;
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;

    using OffsetFilter = std::function<Vec2(Vec2)>;
    // Null: the view rests where the touch left it.
    void setOffsetFilter(OffsetFilter filter) { filter_ = std::move(filter); }

    void setBounceable(bool on) { bounceable_ = on; }
    bool isBounceable() const { return bounceable_; }
    void setClippingToBounds(bool on);
    bool isClippingToBounds() const;
    bool isDragging() const { return dragging_; }
    bool isTouchMoved() const { return touchMoved_; }
    // Not a counted reference.
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
    ScrollViewDelegate* getDelegate() const { return delegate_; }

    // The view's rectangle in window points.
    Rect getViewRect() const;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    std::string describe() const override;

private:
    Vec2 clamped(Vec2 offset) const;
    bool outOfBounds(Vec2 offset) const;
    void relocateContainer(bool animated);
    void glide(float dt);
    void stopGlide();
    void told();

    ClippingRectangleNode* clipper_ = nullptr;  // child of the view, parent of the container
    Node* container_ = nullptr;
    Size viewSize_;
    Direction direction_ = Direction::BOTH;
    bool bounceable_ = true;
    bool dragging_ = false, touchMoved_ = false;
    int touchId_ = -1;
    Vec2 touchPoint_;       // the last point of the drag, in the view's space
    Vec2 scrollDistance_;   // the last move, carried on by the glide
    ScrollViewDelegate* delegate_ = nullptr;
    OffsetFilter filter_;
};

}  // namespace eng
