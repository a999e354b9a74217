// Screens address their children only by tag: the holder, or a CRSprite added
// directly. A missing child or button changes nothing and answers false.
#include "app/text/text_utils.h"
#include "platform/engine/action_ease.h"
#include "platform/engine/action_interval.h"
#include "play/video/czemgrp.h"
#include "ui/core_layer.h"

namespace {
// The exponent of the ease that resetPosition puts on the way home.
constexpr float kHomeEaseRate = 1.8f;

// f on the child's button; false without one.
template <class F>
bool onButton(const CoreLayer* layer, int tag, F&& f) {
    CRSprite* button = layer->getButton(tag);
    if (!button) return false;
    f(button);
    return true;
}

// Unlike onButton, this hands over the child itself, so on a holder the call reaches the holder
// node and not the picture inside it.
template <class F>
bool onChild(const CoreLayer* layer, int tag, F&& f) {
    eng::Node* child = layer->getChildByTag(tag);
    if (!child) return false;
    f(child);
    return true;
}
}  // namespace

bool CoreLayer::changeSprite(int tag, const std::string& name) {
    eng::Node* child = getChildByTag(tag);
    if (auto* sprite = dynamic_cast<CRSprite*>(child)) {
        sprite->setSpriteFrame(name);
        return true;
    }
    CRSprite* button = buttonOf(child);
    if (!button) return false;
    // The wanted picture is already up, which counts as success without a cache lookup.
    if (button->getFrameName() == name) return true;
    // A frame that is not there keeps the old name, so the name still says what is shown.
    eng::SpriteFrame* frame = eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) return false;
    button->setSpriteFrame(frame);
    button->setFrameName(name);
    return true;
}

// The new name is built by strKind from the stored frame name, with kind 1 for on and 0 for off.
// The switch therefore depends on that name matching what is shown, which is why it is only
// replaced once the frame has been found.
bool CoreLayer::changeOnOff(int tag, bool on) {
    CRSprite* button = getButton(tag);
    if (!button) return false;
    const std::string name = strKind(button->getFrameName(), on ? 1 : 0);
    if (name == button->getFrameName()) return true;
    eng::SpriteFrame* frame = eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) return false;
    button->setSpriteFrame(frame);
    button->setFrameName(name);
    return true;
}

bool CoreLayer::changeColor(int tag, const eng::Color3B& colour) {
    return onButton(this, tag, [&](CRSprite* button) { button->setColor(colour); });
}

bool CoreLayer::changeOpacity(int tag, std::uint8_t opacity) {
    return onChild(this, tag, [&](eng::Node* child) { child->setOpacity(opacity); });
}

bool CoreLayer::changeEnable(int tag, bool on) {
    return onButton(this, tag, [&](CRSprite* button) { button->setEnable(on); });
}

bool CoreLayer::changeDisable(int tag, bool off) {
    return onButton(this, tag, [&](CRSprite* button) { button->setDisable(off); });
}

bool CoreLayer::changeVisible(int tag, bool on) {
    return onChild(this, tag, [&](eng::Node* child) { child->setVisible(on); });
}

bool CoreLayer::changePosition(int tag, eng::Vec2 delta) {
    eng::Node* child = getChildByTag(tag);
    if (!child) return false;
    // delta is taken by value, so whatever ccpRate does to it stays out of the caller's vector.
    // The position and the adjust rectangle below both use the result.
    CZEMGrp::ccpRate(delta);
    child->setPosition(child->getPosition() + delta);
    if (CRSprite* button = buttonOf(child)) {
        // The adjust rectangle moves by the same amount as the child, so the two keep their
        // distance: a final delta of (10, 0) adds 10 to both x values.
        eng::Rect adjust = button->getAdjust();
        adjust.origin += delta;
        button->setAdjust(adjust);
    }
    return true;
}

bool CoreLayer::resetPosition(int tag, float t) {
    eng::Node* child = getChildByTag(tag);
    if (!child) return false;
    // The anchor point is read as a coordinate here, not as a fraction of the size, so the child
    // must be one that keeps its home there. changePosition leaves the anchor alone, so its shifts
    // of the position are undone however many there were.
    const eng::Vec2 home = child->getAnchorPoint();
    if (t > 0 && child->getPosition() != home)
        child->runAction(eng::EaseInOut::create(eng::MoveTo::create(t, home), kHomeEaseRate));
    else
        child->setPosition(home);
    return true;
}

bool CoreLayer::changeEmpty(int tag) {
    return onButton(this, tag, [&](CRSprite* button) { button->setEmpty(true); });
}

bool CoreLayer::changeColorful(int tag) {
    return onButton(this, tag, [&](CRSprite* button) { button->colorful(); });
}

bool CoreLayer::changeGrayscale(int tag) {
    return onButton(this, tag, [&](CRSprite* button) { button->grayscale(); });
}

bool CoreLayer::isEnabled(int tag) const {
    CRSprite* button = getButton(tag);
    return button && button->isVisible() && button->isEnable();
}

bool CoreLayer::isVisibled(int tag) const { return isVisibled(getChildByTag(tag)); }

// A node counts as gone from the moment fadeOut starts on it, although its visible flag only drops
// when the fade ends.
bool CoreLayer::isVisibled(eng::Node* node) {
    return node && node->isVisible() && !node->getActionByTag(kTagFadeOut);
}

bool CoreLayer::noHit(int tag, float t) {
    return onButton(this, tag, [&](CRSprite* button) { button->noHit(t); });
}

bool CoreLayer::changeEffectSoundNum(int tag, int n) {
    return onButton(this, tag, [&](CRSprite* button) { button->setEffectSoundNum(n); });
}

// Turns a pressed button into an index by its holder's tag: tag 203 with base 200 gives 3. Without
// a button or a parent the answer is -1, and a tag below the base is negative too.
int CoreLayer::pushButton(int base, CRSprite* button) {
    if (!button || !button->getParent()) return -1;
    return button->getParent()->getTag() - base;
}

void CoreLayer::callBackRemove(eng::Node* node) {
    if (node) node->removeFromParent();
}
