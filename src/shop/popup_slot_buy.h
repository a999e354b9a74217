#pragma once
// Buying a closed hangar job slot (11130). So far its id and its opening,
// logged until the popup is built.
#include "platform/base/log.h"
#include "platform/engine/ref.h"
#include "ui/menu_layer.h"

class PopupSlotBuy : public MenuLayer {
public:
    static constexpr int kLayerId = 11130;
    static PopupSlotBuy* create(int slot) { return eng::createAutoreleased<PopupSlotBuy>(slot); }
    using MenuLayer::init;
    // The slot of the selected job kind offered.
    bool init(int slot) override {
        m_nSlot = slot;
        platform::log(platform::LogLevel::Debug, "PopupSlotBuy", "init %d", slot);
        return MenuLayer::init(kLayerId, false);
    }
    int slot() const { return m_nSlot; }

private:
    int m_nSlot = 0;
};
