// The popup stack and the popups' open and close animations.
#include <algorithm>
#include <array>

#include "app/sound/sound.h"
#include "platform/engine/action_composite.h"
#include "platform/engine/action_ease.h"
#include "platform/engine/action_instant.h"
#include "platform/engine/action_interval.h"
#include "platform/engine/director.h"
#include "platform/engine/event_dispatcher.h"
#include "platform/engine/sprite.h"
#include "play/video/czemgrp.h"
#include "ui/host.h"
#include "ui/menu_layer.h"
#include "ui/popup_flex.h"

namespace {

constexpr float kDelayOnClose = 0.01f;
constexpr float kDelayHeed = 1.5f;
constexpr float kSlide = 360;
constexpr float kFadeRate = 1.8f;

struct PopStyle {
    float duration, startScale;
};
// Styles 0 to 4; every style above 4 times and fades like 4.
constexpr std::array<PopStyle, 5> kPopStyles{{{0.16f, 0.6f}, {0.16f, 0.9f}, {0.24f, 0.5f}, {0.30f, 0.4f}, {0.44f, 0.95f}}};

void dropFromStack(const MenuLayer* popup) {
    auto& stack = MenuLayer::popupArray;
    // The newest entry first: a popup is pushed once.
    auto it = std::find_if(stack.rbegin(), stack.rend(), [&](const auto& p) { return p.get() == popup; });
    // A reverse iterator's base is one element further on, hence the next. For a stack A, B, C
    // with B found, next(it).base() points at B, while it.base() would erase C.
    if (it != stack.rend()) stack.erase(std::next(it).base());
}

// The layer's children and those of its scroll views' inner layers, each with its own copy of make().
template <class Make>
void runOnChildren(CoreLayer* layer, Make make) {
    // The nodes are copied into a list of their own first, so the inner layers' children can be
    // added without altering the layer's child list.
    std::vector<eng::Node*> nodes(layer->getChildren());
    for (CoreLayer* inner : {layer->getScrollViewLayer(), layer->getScrollTextLayer()})
        if (inner) nodes.insert(nodes.end(), inner->getChildren().begin(), inner->getChildren().end());
    for (eng::Node* node : nodes) make(node);
}

}  // namespace

MenuLayer* MenuLayer::addPopup(MenuLayer* popup, int z) {
    if (!popup) return nullptr;
    MenuLayer* parent = nullptr;
    if (!popupArray.empty()) {
        parent = popupArray.back().get();
        if (!parent) return popup;
    } else {
        parent = getLayer();
        if (!parent) return nullptr;
        // In play the main layer is not the parent itself; popups hang on its host child, and
        // without that child none can open.
        if (isMainLayer(parent)) {
            parent = dynamic_cast<MenuLayer*>(parent->getChildByTag(kTagPlayHost));
            if (!parent) return nullptr;
        }
    }
    return openOver(parent, popup, z);
}

MenuLayer* MenuLayer::childPopup(MenuLayer* popup, int z) {
    if (!popup) return nullptr;
    return openOver(this, popup, z);
}

// Both addPopup and childPopup end here. z serves as z order and as tag, so the popup can later be
// found with getChildByTag. The stack entry adds a reference beside the one held through the
// parent.
MenuLayer* MenuLayer::openOver(MenuLayer* parent, MenuLayer* popup, int z) {
    if (auto* flex = dynamic_cast<PopupFlex*>(parent)) {
        // The wait box gives its place to what the wait was for, silently.
        eng::RefPtr<PopupFlex> held(flex);
        // The host has to be read before the box is removed from it. On this path the host's touch
        // is left as it is, and prePopup is not called.
        eng::Node* host = flex->getParent();
        if (!host) return nullptr;
        dropFromStack(flex);
        flex->removeFromParent();
        host->addChild(popup, z, z);
        popupArray.emplace_back(popup);
        return popup;
    }
    // The parent loses touch before the popup is attached, and removePopup gives it back; a main
    // layer is exempt in both places, so the two tests must stay alike.
    if (!isMainLayer(parent)) parent->disableTouch();
    parent->prePopup(popup);
    parent->addChild(popup, z, z);
    popupArray.emplace_back(popup);
    if (!isTutorialPopup(popup)) EffectPlayNew(kSoundOpen, false);
    return popup;
}

void MenuLayer::removePopup() {
    // The stack's reference may be the last one, and members are still used after it is dropped.
    eng::RefPtr<MenuLayer> self(this);
    auto* parent = dynamic_cast<MenuLayer*>(getParent());
    if (parent && !isMainLayer(parent)) parent->enableTouch();
    dropFromStack(this);
    m_aButtons.clear();
    eng::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
}

void MenuLayer::clearPopup(bool close) {
    // Walking a copy keeps the loop valid if a removal changes popupArray, and keeps the popups
    // alive until the end. Going from the top down removes a popup before the one it was opened
    // over.
    const std::vector<eng::RefPtr<MenuLayer>> stack = popupArray;
    if (close) {
        for (auto it = stack.rbegin(); it != stack.rend(); ++it)
            if (*it) (*it)->removeFromParent();
    }
    // Unlike a normal close, this gives no parent its touch back and calls no postPopup.
    popupArray.clear();
}

void MenuLayer::onClose_B(CRSprite*) {
    // The node is still in the scene until onClose_P runs, so the flag tells handlers to ignore
    // input in between.
    m_bClosing = true;
    removePopup();
}

void MenuLayer::onClose_P(CRSprite*) {
    eng::RefPtr<MenuLayer> self(this);
    // The parent is taken before the node leaves it, and held so that postPopup still has a live
    // object to run on.
    eng::RefPtr<eng::Node> parent(getParent());
    removeFromParent();
    if (auto* below = dynamic_cast<MenuLayer*>(parent.get())) below->postPopup();
}

void MenuLayer::onBackPressed() {
    if (this == getLayer()) {
        onBack_B(nullptr);
        return;
    }
    // The press and release steps run back to back here; the reference keeps the popup alive
    // through both.
    eng::RefPtr<MenuLayer> self(this);
    onClose_B(nullptr);
    onClose_P(nullptr);
}

void MenuLayer::onRemove(CRSprite*) {
    eng::RefPtr<MenuLayer> self(this);
    // The same two steps as a close, but the parent's postPopup is not called.
    removePopup();
    removeFromParent();
}

void MenuLayer::delayOnClose() {
    // Only the press half of the close is delayed: the popup leaves the stack, and its node stays
    // in the scene.
    runAction(eng::Sequence::create(eng::DelayTime::create(kDelayOnClose),
                                    eng::CallFunc::create([this] { onClose_B(nullptr); })));
}

void MenuLayer::delayHeed(int n) {
    runAction(eng::Sequence::create(eng::DelayTime::create(kDelayHeed), eng::CallFunc::create([this, n] { callHeed(n); })));
}

void MenuLayer::unload() {
    eng::SpriteFrameCache::getInstance()->removeSpriteFrames();
    eng::TextureCache::getInstance()->removeAllTextures();
}

void MenuLayer::Popping(int style, bool centreAnchor) {
    // No style below 0 is known; such a style pops like 0 rather than read outside the table.
    const PopStyle& pop = kPopStyles[std::size_t(std::clamp(style, 0, 4))];
    const float d = pop.duration;
    if (style < 5) {
        // The layer's present scale is the target, so it must be set before Popping. Style 2 with
        // a scale of 0.8 starts at 0.4 and grows back to 0.8 in 0.24 seconds.
        const float sx = getScaleX(), sy = getScaleY();
        if (centreAnchor) setAnchorPoint(CZEMGrp::ptAnchorCenter / CZEMGrp::fMenuScaleY);
        setScale(sx * pop.startScale);
        runAction(eng::EaseBackOut::create(eng::ScaleTo::create(d, sx, sy)));
    } else if (style == 5) {
        // The layer is shifted out first and then moved back by the same 360, so it ends where it
        // was placed.
        setPositionX(getPositionX() - kSlide);
        runAction(eng::EaseBackOut::create(eng::MoveBy::create(d, eng::Vec2(kSlide, 0))));
    } else if (style != 7) {
        setPositionX(getPositionX() + kSlide);
        runAction(eng::EaseBackOut::create(eng::MoveBy::create(d, eng::Vec2(-kSlide, 0))));
    }
    // The closing flag is held for exactly the length of the animation, so input is ignored while
    // things still move.
    initOn(d);
    // Style 4 both scales and fades; style 7 does not move and only fades.
    if (style >= 4) {
        runOnChildren(this, [d](eng::Node* node) {
            node->setOpacity(0);
            node->runAction(eng::EaseInOut::create(eng::FadeIn::create(d), kFadeRate));
        });
    }
    scheduleOnce([this](float) { postPopping(); }, d, "_post_popping");
}

void MenuLayer::Rapping(float t) {
    // The layer is not removed and the closing flag is not set here; what follows the fade is up
    // to an override of postRapping.
    runOnChildren(this, [t](eng::Node* node) { node->runAction(eng::EaseInOut::create(eng::FadeOut::create(t), kFadeRate)); });
    scheduleOnce([this](float) { postRapping(); }, t, "_post_rapping");
}

void MenuLayer::scalePopup() {
    if (!isInplayHud(getParent())) return;
    // Back to back, the two refresh the play-area factors and leave the menu metrics as they were.
    CZEMGrp::GameDiplaySave();
    CZEMGrp::GameDiplayRestore();
    // Dividing by the game scale cancels it: with a menu scale of 1.5 and a game scale of 2 the
    // factor is 0.75, and 0.75 times 2 is 1.5 again.
    setScaleX(CZEMGrp::fMenuScaleY / CZEMGrp::fGameScaleX);
    setScaleY(CZEMGrp::fMenuScaleY / CZEMGrp::fGameScaleY);
    setPositionX(CZEMGrp::szHalf.width / CZEMGrp::fGameScaleX - CZEMGrp::ptMenuCenter.x);
}
