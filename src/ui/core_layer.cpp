/*
 * Resets a layer's counters and keeps m_aButtons, the list of its touch buttons. A button normally
 * sits as the picture inside a holder, and the holder is what carries the tag, so lookups and
 * removal go from tag to holder to picture.
 */
#include "ui/core_layer.h"

#include <algorithm>

#include "ui/menu_layer.h"

bool CoreLayer::init(int firstTag) {
    if (!eng::Layer::init()) return false;
    m_nTag = firstTag;
    m_nLabelTag = kFirstLabelTag;
    m_nRadioIndex = 0;
    m_bTouchOn = false;
    m_bMultiTouch = false;
    m_bClosing = false;
    m_nSignCount = -1;
    m_aButtons.clear();
    m_aButtons.reserve(kButtonRoom);
    m_nScrollTag = 0;
    m_nTextScrollTag = 0;
    setAnchorPoint(eng::Vec2(0, 0));
    return true;
}

eng::Node* CoreLayer::makeHolder(eng::Vec2 home) {
    eng::Node* holder = eng::Node::create();
    holder->setCascadeOpacityEnabled(true);
    holder->setPosition(home);
    // Sizeless, so the anchor point moves nothing: it remembers the home.
    holder->setAnchorPoint(home);
    return holder;
}

void CoreLayer::registerButton(CRSprite* button) {
    // Null handlers are not onNull: a button without handlers is still listed, which lets a
    // popup's frame swallow taps.
    if (!button || button->getRelease() == crButton(&MenuLayer::onNull)) return;
    m_aButtons.insert(m_aButtons.begin(), eng::RefPtr<CRSprite>(button));
}

bool CoreLayer::hasButton(const CRSprite* button) const {
    return std::any_of(m_aButtons.begin(), m_aButtons.end(), [&](const auto& b) { return b.get() == button; });
}

CRSprite* CoreLayer::buttonOf(eng::Node* child) {
    if (!child) return nullptr;
    // Radios sit straight on the layer without a holder, so the child may be the button itself.
    if (auto* s = dynamic_cast<CRSprite*>(child)) return s;
    return dynamic_cast<CRSprite*>(child->getChildByTag(kTagPicture));
}

void CoreLayer::removeButton(int tag) {
    eng::Node* holder = getChildByTag(tag);
    if (!holder) return;
    // The list holds its own reference, so removing the holder alone would leave the button alive
    // and listed for touches.
    if (auto* button = dynamic_cast<CRSprite*>(holder->getChildByTag(kTagPicture)))
        std::erase_if(m_aButtons, [&](const auto& b) { return b.get() == button; });
    holder->removeFromParentAndCleanup(true);
}
