#pragma once
// The friends popup of the home tab. So far only the redraw of its sign-in
// button, logged until the popup is built.
#include "platform/base/log.h"
#include "ui/menu_layer.h"

class PopupHomeFriend : public MenuLayer {
  public:
    static constexpr int kLayerId = 10104;
    using MenuLayer::init;
    bool init() override { return MenuLayer::init(kLayerId, false); }
    void changeFacebookButton(bool busy) {
        platform::log(platform::LogLevel::Debug, "PopupHomeFriend", "changeFacebookButton %d", busy ? 1 : 0);
    }
};
