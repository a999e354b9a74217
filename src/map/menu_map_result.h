#pragma once
// The world map's result tab (child 2081). So far only the back key and the
// share steps the platform callbacks call and the lucky-pack offer after
// the area ranking, logged until the tab is built.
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
    // Set when the area ranking board opens over the result: the tab offers
    // its lucky pack once the board closes.
    inline static bool updateSignal = false;
    // Offers the lucky pack after the stage result.
    void showLuckyPack() { platform::log(platform::LogLevel::Debug, "MenuMapResult", "showLuckyPack"); }
    // Shares the stage result through the social bridge.
    static void changeShowOff() {
        platform::log(platform::LogLevel::Debug, "MenuMapResult", "changeShowOff");
    }
};
