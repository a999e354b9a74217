#pragma once
// The plane development set-up popup. So far its id and its opening, logged
// until the popup is built.
#include "platform/base/log.h"
#include "ui/menu_layer.h"

class PopupDeckDevelopment : public MenuLayer {
public:
    static constexpr int kId = 10250;
    using MenuLayer::init;
    // popping: open with the pop-in animation.
    bool init(bool popping) {
        m_bPopping = popping;
        platform::log(platform::LogLevel::Debug, "PopupDeckDevelopment", "init %d", popping ? 1 : 0);
        return MenuLayer::init(kId, false);
    }
    bool m_bPopping = false;
};
