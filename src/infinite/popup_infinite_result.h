#pragma once
// The Infinite Duel result popup. So far only its share and the end of the
// run, logged until the popup is built.
#include "platform/base/log.h"
#include "ui/menu_layer.h"

class PopupInfiniteResult : public MenuLayer {
  public:
    // Shares the Infinite Duel result.
    void showOff() { platform::log(platform::LogLevel::Debug, "PopupInfiniteResult", "showOff"); }
    // Ends the run: every player down, game over, on to the hub.
    void setIFPlayerDie() { platform::log(platform::LogLevel::Debug, "PopupInfiniteResult", "setIFPlayerDie"); }
};
