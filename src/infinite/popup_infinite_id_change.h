#pragma once
// The Infinite Duel's change of registered id (the map's child 31030). So
// far only the step that moves the registration, logged until it is built.
#include "platform/base/log.h"
#include "ui/menu_layer.h"

class PopupInfiniteIdChange : public MenuLayer {
  public:
    // Moves the registration to the current social id and enters the Infinite Duel.
    void setUpUser() { platform::log(platform::LogLevel::Debug, "PopupInfiniteIdChange", "setUpUser"); }
};
