#pragma once
// The Infinite Duel's registration (the map's child 31991). So far only the
// step that registers, logged until it is built.
#include "platform/base/log.h"
#include "ui/menu_layer.h"

class PopupInfiniteLogin : public MenuLayer {
  public:
    // Registers the name and country and enters the Infinite Duel.
    void setUpUser() { platform::log(platform::LogLevel::Debug, "PopupInfiniteLogin", "setUpUser"); }
};
