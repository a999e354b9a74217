#pragma once
// The Infinite Duel's registration (the map's child 31991). So far only the
// step that registers, logged until it is built.
#include "platform/base/log.h"
#include "ui/menu_layer.h"

class PopupInfiniteLogin : public MenuLayer {
  public:
    // Registers the name and country and enters the Infinite Duel.
    void setUpUser() { platform::log(platform::LogLevel::Debug, "PopupInfiniteLogin", "setUpUser"); }
    // The serial number drawn for a new name.
    void setUserNumber(int number) {
        platform::log(platform::LogLevel::Debug, "PopupInfiniteLogin", "setUserNumber %d", number);
    }
};
