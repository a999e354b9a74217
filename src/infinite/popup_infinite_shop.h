#pragma once
// The Infinite Duel's badge shop, opened from the hub. So far only its
// opening, logged until the popup is built.
#include "platform/base/log.h"
#include "ui/menu_layer.h"

class PopupInfiniteShop : public MenuLayer {
  public:
    using MenuLayer::init;
    bool init() override {
        platform::log(platform::LogLevel::Debug, "PopupInfiniteShop", "init");
        return MenuLayer::init();
    }
};
