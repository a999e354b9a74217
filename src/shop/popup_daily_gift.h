#pragma once
// The daily gift popup (31998). So far its id and the redraw after a video
// reward, logged until the popup is built.
#include "platform/base/log.h"
#include "ui/menu_layer.h"

class PopupDailyGift : public MenuLayer {
  public:
    static constexpr int kId = 31998;
    using MenuLayer::init;
    bool init() override { return MenuLayer::init(kId, false); }
    // Redraws the daily video gift frames.
    void updateVideo(bool rewarded) {
        platform::log(platform::LogLevel::Debug, "PopupDailyGift", "updateVideo %d", rewarded ? 1 : 0);
    }
};
