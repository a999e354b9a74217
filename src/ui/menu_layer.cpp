#include "ui/menu_layer.h"

#include "platform/base/log.h"

// Until the screen toolkit exists there is no running layer; the calls are
// logged so that their order can be followed.

void MenuLayer::networkOn() { platform::log(platform::LogLevel::Debug, "MenuLayer", "networkOn"); }

void MenuLayer::networkOff() { platform::log(platform::LogLevel::Debug, "MenuLayer", "networkOff"); }

void MenuLayer::costSuccess(int i) { platform::log(platform::LogLevel::Debug, "MenuLayer", "costSuccess %d", i); }

void MenuLayer::costFailed(int code) {
    platform::log(platform::LogLevel::Debug, "MenuLayer", "costFailed %d", code);
}

MenuLayer* MenuLayer::getLayerNoTransition() { return nullptr; }

void MenuLayer::signInit(int count, bool on) {
    platform::log(platform::LogLevel::Debug, "MenuLayer", "signInit %d %d", count, on ? 1 : 0);
}
