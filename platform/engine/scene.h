#pragma once
// Scenes, layers and colour layers. Scenes and layers are window-sized and
// positioned by their lower-left corner (the anchor is ignored for position).
#include "platform/engine/event.h"
#include "platform/engine/node.h"

namespace eng {

class EventListener;

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
};

class Layer : public Node {
public:
    static Layer* create();
    ~Layer() override;
    bool init() override;

    // --- touch and keys (layer_input.cpp) ---
    // With touch on, the layer listens in its touch mode (all at once unless
    // set); one by one it swallows what it claims unless told otherwise. The
    // handlers do nothing by default and claim no touch.
    virtual void setTouchEnabled(bool on);
    // False again once the dispatcher has dropped the listener.
    bool isTouchEnabled() const;
    virtual void setTouchMode(TouchMode mode);
    TouchMode getTouchMode() const { return touchMode_; }
    void setSwallowsTouches(bool on);
    bool isSwallowsTouches() const { return swallowsTouches_; }
    // Switching keys on registers a new listener, so a layer switched on
    // while a key is being dispatched does not get that key.
    virtual void setKeyboardEnabled(bool on);
    bool isKeyboardEnabled() const;

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    virtual void onTouchesBegan(const std::vector<Touch*>& touches, Event* event);
    virtual void onTouchesMoved(const std::vector<Touch*>& touches, Event* event);
    virtual void onTouchesEnded(const std::vector<Touch*>& touches, Event* event);
    virtual void onTouchesCancelled(const std::vector<Touch*>& touches, Event* event);
    virtual void onKeyPressed(KeyCode key, Event* event);
    virtual void onKeyReleased(KeyCode key, Event* event);

private:
    void dropListener(EventListener*& listener);
    EventListener* touchListener_ = nullptr;  // counted references
    EventListener* keyListener_ = nullptr;
    TouchMode touchMode_ = TouchMode::AllAtOnce;
    bool swallowsTouches_ = true;
};

// A layer filled with one colour; its opacity is the colour's alpha.
class LayerColor : public Layer {
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool init() override { return initWithColor(Color4B(0, 0, 0, 0)); }
    virtual bool initWithColor(const Color4B& color);
    virtual bool initWithColor(const Color4B& color, float width, float height);
    void changeWidth(float w) { setContentSize(Size(w, getContentSize().height)); }
    void changeHeight(float h) { setContentSize(Size(getContentSize().width, h)); }
    void draw(Renderer& renderer, const AffineTransform& transform, std::uint32_t flags) override;
};

}  // namespace eng
