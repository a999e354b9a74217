#pragma once
// The scene-graph node: children ordered by local z (ties in order of
// insertion), a transform from position, anchor point, scale and rotation,
// visibility, opacity and colour with optional cascade to the children, and
// the node's share of the scheduler and the action manager.
//
// Lifecycle: a node added to a running parent gets `onEnter` (and
// `onEnterTransitionDidFinish` once its parent has had it); removing it gives
// `onExitTransitionDidStart` and `onExit`, and with clean-up stops the
// actions and timers of its whole subtree. A node that is not running has its
// actions and timers paused.
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/types.h"

namespace eng {

class Action;
class Renderer;

// Repeat count meaning "until unscheduled".
constexpr unsigned kRepeatForever = 0xFFFFFFFEu;

class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    static Node* create();
    Node();
    ~Node() override;
    virtual bool init() { return true; }

    // --- children ---
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // In drawing order: local z, ties in insertion order.
    const std::vector<Node*>& getChildren() const;
    std::size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void removeFromParent() { removeFromParentAndCleanup(true); }
    virtual void removeFromParentAndCleanup(bool cleanup);
    // Moves the child to the end of its new z rank.
    virtual void reorderChild(Node* child, int localZOrder);

    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    int getLocalZOrder() const { return localZ_; }
    // Changes the z within the parent (reorders it there).
    void setLocalZOrder(int z);
    float getGlobalZOrder() const { return globalZ_; }
    void setGlobalZOrder(float z) { globalZ_ = z; }

    // --- geometry ---
    void setPosition(const Vec2& p) { position_ = p; }
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    // Stored as given, not clamped to 0..1.
    void setAnchorPoint(const Vec2& p) { anchor_ = p; }
    const Vec2& getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const {
        return Vec2(anchor_.x * contentSize_.width, anchor_.y * contentSize_.height);
    }
    // With it set, the position names the lower-left corner; scale and
    // rotation still turn about the anchor point.
    void ignoreAnchorPointForPosition(bool ignore) { ignoreAnchor_ = ignore; }
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }
    virtual void setContentSize(const Size& s) { contentSize_ = s; }
    const Size& getContentSize() const { return contentSize_; }
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScale(float sx, float sy) {
        setScaleX(sx);
        setScaleY(sy);
    }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    // The x scale (the two are equal for every uniformly scaled node).
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Degrees, clockwise.
    void setRotation(float degrees) { rotation_ = degrees; }
    float getRotation() const { return rotation_; }
    virtual void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }

    AffineTransform getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const { return getNodeToParentTransform().inverse(); }
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(const Vec2& world) const { return getWorldToNodeTransform().apply(world); }
    Vec2 convertToWorldSpace(const Vec2& local) const { return getNodeToWorldTransform().apply(local); }
    // The same measured from the anchor point.
    Vec2 convertToNodeSpaceAR(const Vec2& world) const {
        return convertToNodeSpace(world) - getAnchorPointInPoints();
    }
    Vec2 convertToWorldSpaceAR(const Vec2& local) const {
        return convertToWorldSpace(local + getAnchorPointInPoints());
    }
    // The content rectangle in the parent's space.
    Rect getBoundingBox() const;
    // The content rectangle in world space.
    Rect getWorldBoundingBox() const;

    // --- opacity and colour ---
    virtual void setOpacity(std::uint8_t opacity);
    virtual std::uint8_t getOpacity() const { return realOpacity_; }
    std::uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    virtual void updateDisplayedOpacity(std::uint8_t parentOpacity);
    virtual void setCascadeOpacityEnabled(bool on);
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return realColor_; }
    const Color3B& getDisplayedColor() const { return displayedColor_; }
    virtual void updateDisplayedColor(const Color3B& parentColor);
    virtual void setCascadeColorEnabled(bool on);
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    virtual void setOpacityModifyRGB(bool) {}
    virtual bool isOpacityModifyRGB() const { return false; }

    // --- user data: one integer and one float per node ---
    void setUserInt(int v) { userInt_ = v; }
    int getUserInt() const { return userInt_; }
    void setUserFloat(float v) { userFloat_ = v; }
    float getUserFloat() const { return userFloat_; }

    // --- lifecycle ---
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops the actions and timers of this node and its subtree.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // --- drawing ---
    // Draws the children with z below 0, then the node, then the other children.
    virtual void visit(Renderer& renderer, const AffineTransform& parentTransform, std::uint32_t parentFlags);
    virtual void draw(Renderer& renderer, const AffineTransform& transform, std::uint32_t flags);

    // --- actions ---
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // --- scheduling ---
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    // Lower priorities run first; equal priorities in order of scheduling.
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float) {}
    // Keyed timers: every frame, every interval, or interval with repeat and
    // delay (repeat r runs r + 1 times). A new schedule under a key this node
    // already uses replaces the old one.
    void schedule(std::function<void(float)> fn, const std::string& key);
    void schedule(std::function<void(float)> fn, float interval, const std::string& key);
    void schedule(std::function<void(float)> fn, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    // Member-function timers, keyed by the member function.
    template <class T>
    void schedule(void (T::*selector)(float), float interval = 0) {
        schedule(selector, interval, kRepeatForever, 0);
    }
    template <class T>
    void schedule(void (T::*selector)(float), float interval, unsigned repeat, float delay) {
        T* self = static_cast<T*>(this);
        schedule([self, selector](float dt) { (self->*selector)(dt); }, interval, repeat, delay,
                 selectorKey(selector));
    }
    template <class T>
    void scheduleOnce(void (T::*selector)(float), float delay) {
        schedule(selector, 0, 0, delay);
    }
    template <class T>
    void unschedule(void (T::*selector)(float)) {
        unschedule(selectorKey(selector));
    }
    template <class T>
    bool isScheduled(void (T::*selector)(float)) const {
        return isScheduled(selectorKey(selector));
    }
    // Every timer and the per-frame update of this node.
    void unscheduleAllCallbacks();

    // Pauses and resumes this node's actions and timers (not its children's).
    virtual void pause();
    virtual void resume();
    bool isPaused() const { return paused_; }

    // --- description, for the tree dump ---
    // The class name without the engine's namespace.
    std::string getClassName() const;
    // Extra facts of the node's class ("frame=..." for sprites).
    virtual std::string describe() const { return {}; }

private:
    template <class M>
    static std::string selectorKey(M selector) {
        unsigned char bytes[sizeof(M)];
        std::memcpy(bytes, &selector, sizeof(M));
        std::string key = "#sel:";
        static const char* hex = "0123456789abcdef";
        for (unsigned char b : bytes) {
            key += hex[b >> 4];
            key += hex[b & 15];
        }
        return key;
    }
    void sortChildren() const;
    void detachChild(std::size_t index, bool cleanup);
    void insertChild(Node* child, int z, int tag);

    Node* parent_ = nullptr;
    mutable std::vector<Node*> children_;
    mutable bool childrenSorted_ = true;
    std::uint64_t arrival_ = 0;

    int tag_ = INVALID_TAG;
    std::string name_;
    int localZ_ = 0;
    float globalZ_ = 0;

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    bool ignoreAnchor_ = false;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    bool visible_ = true;

    std::uint8_t realOpacity_ = 255, displayedOpacity_ = 255;
    Color3B realColor_, displayedColor_;
    bool cascadeOpacity_ = false, cascadeColor_ = false;

    int userInt_ = 0;
    float userFloat_ = 0;

    bool running_ = false;
    bool transitionFinished_ = false;
    bool paused_ = true;
};

}  // namespace eng
