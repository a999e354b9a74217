#pragma once
// The daily gift popup. So far only the redraw after a video reward,
// logged until the popup is built.
#include "platform/base/log.h"
#include "ui/menu_layer.h"

class PopupDailyGift : public MenuLayer {
  public:
    // Redraws the daily video gift frames.
    void updateVideo(bool rewarded) {
        platform::log(platform::LogLevel::Debug, "PopupDailyGift", "updateVideo %d", rewarded ? 1 : 0);
    }
};
