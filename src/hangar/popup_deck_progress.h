#pragma once
// The deck job progress popup. So far only the refresh after a video
// speed-up, logged until the popup is built.
#include "platform/base/log.h"
#include "ui/menu_layer.h"

class PopupDeckProgress : public MenuLayer {
  public:
    // Re-reads the selected slot's end time and shows the time taken off.
    void setSlotCompleteTime() {
        platform::log(platform::LogLevel::Debug, "PopupDeckProgress", "setSlotCompleteTime");
    }
};
