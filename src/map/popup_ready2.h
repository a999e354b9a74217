#pragma once
// The stage-ready screen (10011). So far its id and the refresh after a
// social sign-in, logged until the screen is built.
#include "platform/base/log.h"
#include "ui/menu_layer.h"

class PopupReady2 : public MenuLayer {
  public:
    static constexpr int kId = 10011;
    using MenuLayer::init;
    bool init() override { return MenuLayer::init(kId, false); }
    // Reloads the stage's friends and rebuilds the friend list.
    void changeFacebookButton() { platform::log(platform::LogLevel::Debug, "PopupReady2", "changeFacebookButton"); }
};
