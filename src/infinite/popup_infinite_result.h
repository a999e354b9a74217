#pragma once
// The Infinite Duel result popup. So far only its share, logged until the
// popup is built.
#include "platform/base/log.h"
#include "ui/menu_layer.h"

class PopupInfiniteResult : public MenuLayer {
  public:
    // Shares the Infinite Duel result.
    void showOff() { platform::log(platform::LogLevel::Debug, "PopupInfiniteResult", "showOff"); }
};
