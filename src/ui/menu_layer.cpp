#include "ui/menu_layer.h"

#include "platform/base/log.h"
#include "platform/engine/director.h"
#include "platform/engine/transition.h"

std::vector<eng::RefPtr<MenuLayer>> MenuLayer::popupArray;
bool MenuLayer::backClick = false;

namespace {

MenuLayer* layerOf(eng::Scene* scene) {
    return scene ? dynamic_cast<MenuLayer*>(scene->getChildByTag(0)) : nullptr;
}

}  // namespace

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

MenuLayer* MenuLayer::getPopup() { return popupArray.empty() ? getLayer() : popupArray.back().get(); }

// Until the screen toolkit exists there is no running layer; the calls are
// logged so that their order can be followed.

void MenuLayer::networkOn() { platform::log(platform::LogLevel::Debug, "MenuLayer", "networkOn"); }

void MenuLayer::networkOff() { platform::log(platform::LogLevel::Debug, "MenuLayer", "networkOff"); }

void MenuLayer::networkDelay(int t, bool late) {
    platform::log(platform::LogLevel::Debug, "MenuLayer", "networkDelay %d %d", t, late ? 1 : 0);
}

void MenuLayer::costSuccess(int i) { platform::log(platform::LogLevel::Debug, "MenuLayer", "costSuccess %d", i); }

void MenuLayer::costFailed(int code) {
    platform::log(platform::LogLevel::Debug, "MenuLayer", "costFailed %d", code);
}


void MenuLayer::signInit(int count, bool on) {
    platform::log(platform::LogLevel::Debug, "MenuLayer", "signInit %d %d", count, on ? 1 : 0);
}

void MenuLayer::editWing() { platform::log(platform::LogLevel::Debug, "MenuLayer", "editWing"); }

void MenuLayer::editGold() { platform::log(platform::LogLevel::Debug, "MenuLayer", "editGold"); }

void MenuLayer::editRuby() { platform::log(platform::LogLevel::Debug, "MenuLayer", "editRuby"); }

void MenuLayer::onGold_B(CRSprite*) {
    platform::log(platform::LogLevel::Debug, "MenuLayer", "onGold_B %s", getName().c_str());
}

void MenuLayer::onRuby_B(CRSprite*) {
    platform::log(platform::LogLevel::Debug, "MenuLayer", "onRuby_B %s", getName().c_str());
}

// The in-play layer's popup holder, the parent's touch switch and hook and the
// opening sound come with the screen toolkit.
MenuLayer* MenuLayer::addPopup(MenuLayer* popup, int z) {
    if (!popup) return nullptr;
    MenuLayer* parent = getPopup();
    if (!parent) return nullptr;
    parent->addChild(popup, z, z);
    popupArray.emplace_back(popup);
    return popup;
}

void MenuLayer::addDoorClose(int sceneId) {
    // The doors are built with the screen toolkit; until then the call is only logged.
    platform::log(platform::LogLevel::Debug, "MenuLayer", "addDoorClose %d", sceneId);
}

void MenuLayer::onClose_B(CRSprite*) {
    platform::log(platform::LogLevel::Debug, "MenuLayer", "onClose_B %s", getName().c_str());
}
