#pragma once
// Buying a closed hangar job slot. So far its id and its opening, logged
// until the popup is built.
#include "platform/base/log.h"
#include "ui/menu_layer.h"

class PopupSlotBuy : public MenuLayer {
public:
    static constexpr int kId = 11130;
    using MenuLayer::init;
    // The slot of the selected job kind offered.
    bool init(int slot) override {
        m_nSlot = slot;
        platform::log(platform::LogLevel::Debug, "PopupSlotBuy", "init %d", slot);
        return MenuLayer::init(kId, false);
    }
    int m_nSlot = 0;
};
