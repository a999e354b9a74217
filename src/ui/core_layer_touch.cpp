// Touch dispatch over the button list, newest first. A handler called from
// here may remove its button, its holder, the whole list or this layer, so
// every walk holds the layer and goes over a counted copy of the list, and
// skips buttons that have left the list or the scene meanwhile.
#include "platform/engine/event.h"
#include "ui/core_layer.h"
#include "ui/menu_layer.h"

bool CoreLayer::touchAllowed() const {
    MenuLayer* running = MenuLayer::getLayerNoTransition();
    if (!running || !running->isVisible() || running->m_bLock || MenuLayer::backClick) return false;
    return !m_bClosing;
}

namespace {
// Still in the layer's list and on the scene: a handler may have taken either away.
bool live(const CoreLayer* layer, const CRSprite* b) { return b->isRunning() && layer->hasButton(b); }
}  // namespace

bool CoreLayer::onTouchBegan(eng::Touch* touch, eng::Event*) {
    if (touch->getId() != 0 && !m_bMultiTouch) return false;
    if (!touchAllowed()) return false;
    return didTouchBegan(convertToNodeSpace(touch->getLocation()));
}

void CoreLayer::onTouchMoved(eng::Touch* touch, eng::Event*) { didTouchMoved(convertToNodeSpace(touch->getLocation())); }

void CoreLayer::onTouchEnded(eng::Touch* touch, eng::Event*) { didTouchEnded(convertToNodeSpace(touch->getLocation())); }

void CoreLayer::onTouchCancelled(eng::Touch*, eng::Event*) { cancelPressed(); }

void CoreLayer::setTouchEnabled(bool on) {
    eng::Layer::setTouchEnabled(on);
    // The end of a touch held now will not reach this layer any more.
    if (!on) cancelPressed();
}

bool CoreLayer::didTouchBegan(const eng::Vec2& p) {
    eng::RefPtr<CoreLayer> self(this);
    const std::vector<eng::RefPtr<CRSprite>> buttons = m_aButtons;
    CRSprite* taken = nullptr;
    for (const auto& b : buttons) {
        if (!live(this, b.get())) continue;
        if (taken) {
            if (b->isPressed()) b->cancel();
            continue;
        }
        if (!b->hitTest(p) || !b->isVisible() || !b->getParent() || !b->getParent()->isVisible()) continue;
        taken = b.get();
        // Hit but disabled or guarded: the touch is taken and nothing is pressed.
        if (!b->isEnable() || b->isGuarded()) continue;
        if (b->kind() == CRSprite::kKindPress) b->beginner();
        // A press handler that took its button off the scene leaves nothing to press.
        if (b->isRunning()) b->bigger();
    }
    return taken != nullptr;
}

void CoreLayer::didTouchMoved(const eng::Vec2& p) {
    eng::RefPtr<CoreLayer> self(this);
    const std::vector<eng::RefPtr<CRSprite>> buttons = m_aButtons;
    bool followed = false;
    for (const auto& b : buttons) {
        if (!b->isPressed() || !live(this, b.get())) continue;
        if (followed) {
            b->cancel();
            continue;
        }
        followed = true;
        if (b->hitTest(p))
            b->bigger();
        else
            b->smaller();
    }
}

void CoreLayer::didTouchEnded(const eng::Vec2& p) {
    eng::RefPtr<CoreLayer> self(this);
    for (const auto& b : m_aButtons) {
        if (!b->isPressed() || !b->isRunning()) continue;
        eng::RefPtr<CRSprite> held(b);
        if (held->hitTest(p))
            held->choice();
        else
            held->cancel();
        return;
    }
}

void CoreLayer::cancelPressed() {
    eng::RefPtr<CoreLayer> self(this);
    const std::vector<eng::RefPtr<CRSprite>> buttons = m_aButtons;
    for (const auto& b : buttons)
        if (b->isPressed() && live(this, b.get())) b->cancel();
}
