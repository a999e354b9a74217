#pragma once
// The world map's stage-map tab (child 2021). So far its id, the ranking
// area and entry the map resets, and the refresh that the platform callbacks
// ask for, logged until the tab is built.
#include "platform/base/log.h"
#include "ui/menu_layer.h"

class MenuMapMain : public MenuLayer {
  public:
    static constexpr int kId = 2021;
    using MenuLayer::init;
    bool init() override { return MenuLayer::init(kId, true); }
    // The area whose ranking the tab shows, and the entry the panel shows.
    int m_nArea = 0;
    static inline int rankCnt = 0;
    // Redraws the area ranking panel.
    void updateRanking() { platform::log(platform::LogLevel::Debug, "MenuMapMain", "updateRanking %d", m_nArea); }
    // The new marks of claimable achievements and unread mail.
    void changeSundryNewMark() {
        platform::log(platform::LogLevel::Debug, "MenuMapMain", "changeSundryNewMark");
    }
};
