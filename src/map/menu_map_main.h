#pragma once
// The world map's stage-map tab (child 2021). So far only the refresh that
// the platform callbacks ask for, logged until the tab is built.
#include "platform/base/log.h"
#include "ui/menu_layer.h"

class MenuMapMain : public MenuLayer {
  public:
    // The new marks of claimable achievements and unread mail.
    void changeSundryNewMark() {
        platform::log(platform::LogLevel::Debug, "MenuMapMain", "changeSundryNewMark");
    }
};
