#pragma once
// The Infinite Duel's reward table, opened from the hub. So far only its
// opening, logged until the popup is built.
#include "platform/base/log.h"
#include "ui/menu_layer.h"

class PopupInfiniteReward : public MenuLayer {
  public:
    using MenuLayer::init;
    bool init() override {
        platform::log(platform::LogLevel::Debug, "PopupInfiniteReward", "init");
        return MenuLayer::init();
    }
};
