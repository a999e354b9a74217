/*
 * Keeps the state the menu layers share and finds the layer in front. init fixes the id and the
 * sub-layer flag, which onEnter and switchTouch read, so it must run before the layer enters a
 * scene. The static members outlive scenes, and getPopup asks the popup stack before it looks at
 * the running scene. The closing flag does not switch touch off; it is only a mark for handlers to
 * test.
 */
#include "ui/menu_layer.h"

#include "platform/engine/action_composite.h"
#include "platform/engine/action_instant.h"
#include "platform/engine/action_interval.h"
#include "platform/engine/director.h"
#include "platform/engine/scroll_view.h"
#include "platform/engine/transition.h"
#include "ui/host.h"

std::vector<eng::RefPtr<MenuLayer>> MenuLayer::popupArray;
std::vector<std::string> MenuLayer::popupDelay;
std::int32_t MenuLayer::nextScene = 0;
bool MenuLayer::backClick = false;
std::int32_t MenuLayer::onceIn = 0;
bool MenuLayer::editorMode = false;
std::int32_t MenuLayer::editorBomb = 0;
bool MenuLayer::invitationAsk = false;
char MenuLayer::invitationAlias[112] = {};
char MenuLayer::invitationId[40] = {};

namespace {

constexpr int kFirstChildTag = 200;

// The parts of a bigger screen: map tabs, the map's bar, the currency bar.
bool isSubLayerId(int id) {
    switch (id) {
        case 2011:
        case 2021:
        case 2031:
        case 2041:
        case 2051:
        case 2081:
        case 2099:
        case MenuLayer::kIdCashBar: return true;
        default: return false;
    }
}

MenuLayer* layerOf(eng::Scene* scene) {
    return scene ? dynamic_cast<MenuLayer*>(scene->getChildByTag(0)) : nullptr;
}

}  // namespace

bool MenuLayer::init(int layerId, bool) {
    if (!CoreLayer::init(kFirstChildTag)) return false;
    m_nLayerId = layerId;
    m_bSubLayer = isSubLayerId(layerId);
    return true;
}

void MenuLayer::onEnter() {
    CoreLayer::onEnter();
    m_bTouchOn = true;
    setTouchMode(eng::TouchMode::OneByOne);
    setTouchEnabled(true);
    // A sub-layer leaves the keyboard alone, so the back key reaches the screen it is part of and
    // is not handled twice.
    if (!m_bSubLayer) setKeyboardEnabled(true);
}

void MenuLayer::onExit() {
    disableTouch();
    CoreLayer::onExit();
}

void MenuLayer::switchTouch(bool on) {
    m_bTouchOn = on;
    setTouchEnabled(on);
    if (!m_bSubLayer) setKeyboardEnabled(on);
    for (int tag : {m_nScrollTag, m_nTextScrollTag}) {
        // Tag 0 means the layer has no such scroll view; looking it up anyway could find an
        // unrelated child.
        if (tag == 0) continue;
        if (auto* view = dynamic_cast<eng::ScrollView*>(getChildByTag(tag))) view->setTouchEnabled(on);
    }
}

void MenuLayer::enableTouch() { switchTouch(true); }

void MenuLayer::disableTouch() { switchTouch(false); }

void MenuLayer::initOn() { m_bClosing = true; }

void MenuLayer::initOff() { m_bClosing = false; }

void MenuLayer::initOn(float t) {
    // An earlier timer still running would clear the flag too soon: after initOn(2) and, a second
    // later, initOn(3), the flag must last the full three seconds.
    stopActionByTag(kTagClosing);
    m_bClosing = true;
    eng::Action* timer =
        eng::Sequence::create(eng::DelayTime::create(t), eng::CallFunc::create([this] { m_bClosing = false; }));
    timer->setTag(kTagClosing);
    runAction(timer);
}

bool MenuLayer::checkOn(std::int32_t mask) {
    // With several bits in mask, one already claimed is enough for false, yet all become claimed:
    // onceIn 4 with mask 6 gives false and leaves 6.
    m_bOnce = (onceIn & mask) == 0;
    onceIn |= mask;
    return m_bOnce;
}

MenuLayer* MenuLayer::getLayer() {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (auto* transition = dynamic_cast<eng::TransitionScene*>(scene)) scene = transition->getInScene();
    return layerOf(scene);
}

MenuLayer* MenuLayer::getLayerNoTransition() {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (dynamic_cast<eng::TransitionScene*>(scene)) return nullptr;
    return layerOf(scene);
}

MenuLayer* MenuLayer::getPopup() {
    if (!popupArray.empty()) return popupArray.back().get();
    MenuLayer* running = getLayer();
    // In play the result is null while the main layer has no MenuLayer under the host tag.
    if (isMainLayer(running)) return dynamic_cast<MenuLayer*>(running->getChildByTag(kTagPlayHost));
    return running;
}
