#pragma once
// The deck job progress popup. So far its id, its opening and the refresh
// after a video speed-up, logged until the popup is built.
#include "platform/base/log.h"
#include "ui/menu_layer.h"

class PopupDeckProgress : public MenuLayer {
  public:
    static constexpr int kId = 10250;
    using MenuLayer::init;
    // popping: open with the pop-in animation; lockIdle: the idle slots cannot be chosen.
    bool init(bool popping, bool lockIdle) {
        m_bPopping = popping;
        m_bLockIdle = lockIdle;
        platform::log(platform::LogLevel::Debug, "PopupDeckProgress", "init %d %d", popping ? 1 : 0, lockIdle ? 1 : 0);
        return MenuLayer::init(kId, false);
    }
    bool m_bPopping = false;
    bool m_bLockIdle = false;

    // Re-reads the selected slot's end time and shows the time taken off.
    void setSlotCompleteTime() {
        platform::log(platform::LogLevel::Debug, "PopupDeckProgress", "setSlotCompleteTime");
    }
};
