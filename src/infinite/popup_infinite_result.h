#pragma once
// The Infinite Duel result popup. So far only its share and the end of the
// run, logged until the popup is built.
#include "platform/base/log.h"
#include "ui/menu_layer.h"

class PopupInfiniteResult : public MenuLayer {
  public:
    static constexpr int kZ = 31994;
    // The popup of an ended run (flag 1 from play). Logged until the popup is built.
    using MenuLayer::init;
    bool init(int flag) {
        if (!MenuLayer::init(kZ, false)) return false;
        platform::log(platform::LogLevel::Debug, "PopupInfiniteResult", "init %d", flag);
        return true;
    }
    // Shares the Infinite Duel result.
    void showOff() { platform::log(platform::LogLevel::Debug, "PopupInfiniteResult", "showOff"); }
    // Ends the run: every player down, game over, on to the hub.
    void setIFPlayerDie() { platform::log(platform::LogLevel::Debug, "PopupInfiniteResult", "setIFPlayerDie"); }
    // The submitted run's ranking arrived (true) or could not be had.
    void connectRankFireBase(bool ok) {
        platform::log(platform::LogLevel::Debug, "PopupInfiniteResult", "connectRankFireBase %d", ok ? 1 : 0);
    }
};
