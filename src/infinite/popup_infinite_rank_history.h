#pragma once
// The Infinite Duel's previous day and yearly history popup. So far only the
// redraws its records ask for, logged until the popup is built.
#include "platform/base/log.h"
#include "ui/menu_layer.h"

class PopupInfiniteRankHistory : public MenuLayer {
  public:
    // 0 the previous day's list, 1 the history.
    void updateHistoryScroll(int mode) {
        platform::log(platform::LogLevel::Debug, "PopupInfiniteRankHistory", "updateHistoryScroll %d", mode);
    }
    void drawOwnerRankingInfo() {
        platform::log(platform::LogLevel::Debug, "PopupInfiniteRankHistory", "drawOwnerRankingInfo");
    }
};
