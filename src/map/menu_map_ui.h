#pragma once
// The world map's tab bar (child 2099). So far its id and the calls the map
// and the tutorial make on it, each logged until the bar is built.
#include "platform/base/log.h"
#include "ui/menu_layer.h"

class MenuMapUi : public MenuLayer {
public:
    static constexpr int kId = 2099;
    using MenuLayer::init;
    bool init() override { return MenuLayer::init(kId, true); }
    // Slides the bar in with tab `tab` selected, or away.
    void showUiLow(int tab, bool animate) {
        platform::log(platform::LogLevel::Debug, "MenuMapUi", "showUiLow %d %d", tab, animate ? 1 : 0);
    }
    void hideUiLow(bool animate) {
        platform::log(platform::LogLevel::Debug, "MenuMapUi", "hideUiLow %d", animate ? 1 : 0);
    }
    // The new marks of the tab buttons.
    void changeSundryNewMark() { platform::log(platform::LogLevel::Debug, "MenuMapUi", "changeSundryNewMark"); }
    // The tutorial's arrow over a tab button.
    void setTutoArrow(int n) { platform::log(platform::LogLevel::Debug, "MenuMapUi", "setTutoArrow %d", n); }
    void clearTutoArrow(int n) { platform::log(platform::LogLevel::Debug, "MenuMapUi", "clearTutoArrow %d", n); }
};
