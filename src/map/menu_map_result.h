#pragma once
// The world map's result tab (child 2081). So far only the back key and the
// share steps the platform callbacks call, logged until the tab is built.
#include "platform/base/log.h"
#include "ui/menu_layer.h"

class MenuMapResult : public MenuLayer {
public:
    static constexpr int kTag = 2081;
    using MenuLayer::init;
    bool init() override { return MenuLayer::init(kTag, false); }
    void onBackPressed() override;
    // After a successful share of the stage result: its reward once.
    void afterShowOff() { platform::log(platform::LogLevel::Debug, "MenuMapResult", "afterShowOff"); }
    // Shares the stage result through the social bridge.
    static void changeShowOff() {
        platform::log(platform::LogLevel::Debug, "MenuMapResult", "changeShowOff");
    }
};
