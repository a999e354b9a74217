#pragma once
// The cash shop popup (layer id 31010), opening on the tab userInfo[22]
// names (0 wings, 1 gold, 2 rubies). So far the tab it opened on and the
// calls of the application core, logged until the shop is built.
#include "app/core/records.h"
#include "platform/base/log.h"
#include "platform/engine/ref.h"
#include "ui/menu_layer.h"

class PopupCash : public MenuLayer {
public:
    static constexpr int kLayerId = 31010;
    static constexpr int kTabCell = 22;  // the userInfo cell of the tab to open on

    static PopupCash* create() { return eng::createAutoreleased<PopupCash>(); }
    using MenuLayer::init;
    bool init() override {
        if (!MenuLayer::init(kLayerId, false)) return false;
        m_nTab = userInfo ? userInfo[kTabCell] : 0;
        return true;
    }
    int tab() const { return m_nTab; }

    void changeRuby() { platform::log(platform::LogLevel::Debug, "PopupCash", "changeRuby"); }
    void changeGold() { platform::log(platform::LogLevel::Debug, "PopupCash", "changeGold"); }
    // The pack buttons, shown or hidden by the pack flags.
    void setPacks() { platform::log(platform::LogLevel::Debug, "PopupCash", "setPacks"); }

private:
    int m_nTab = 0;
};
