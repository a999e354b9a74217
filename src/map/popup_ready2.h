#pragma once
// The stage-ready screen. So far only the refresh after a social sign-in,
// logged until the screen is built.
#include "platform/base/log.h"
#include "ui/menu_layer.h"

class PopupReady2 : public MenuLayer {
  public:
    // Reloads the stage's friends and rebuilds the friend list.
    void changeFacebookButton() { platform::log(platform::LogLevel::Debug, "PopupReady2", "changeFacebookButton"); }
};
