#pragma once
// The plane upgrade and dismantle set-up popup. So far its id and its
// opening, logged until the popup is built.
#include "platform/base/log.h"
#include "ui/menu_layer.h"

class PopupDeckRemodelingDecomposition : public MenuLayer {
public:
    static constexpr int kId = 10250;
    using MenuLayer::init;
    // popping: open with the pop-in animation.
    bool init(bool popping) {
        m_bPopping = popping;
        platform::log(platform::LogLevel::Debug, "PopupDeckRemodelingDecomposition", "init %d", popping ? 1 : 0);
        return MenuLayer::init(kId, false);
    }
    bool m_bPopping = false;
};
